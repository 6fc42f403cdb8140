#ifndef LINEFOLDERS_H
#define LINEFOLDERS_H

#include <QString>
#include <QStringList>

// Where a line's files lie, from the application folder and the line's
// name as the program was started with it, joined as given: the line's
// folder "<application folder>/<line>", its HMI folder "<line>/Hmi" with
// the project folders, and the upload log beside the HMI folder.
class LineFolders
{
public:
    explicit LineFolders(const QString &line);

    // Whether the name is a line's: a folder inside the application folder
    // that holds an HMI folder.
    bool isLine() const;
    // The lines that lie directly in a folder (the application folder by
    // default): the names of its folders that hold an HMI folder, sorted.
    static QStringList linesIn(const QString &folder = QString());

    QString folder() const;
    QString hmiFolder() const;
    QString projectFolder(const QString &project) const;
    QString uploadLog() const;

private:
    QString line;
};

#endif // LINEFOLDERS_H
