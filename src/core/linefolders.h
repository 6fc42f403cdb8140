#ifndef LINEFOLDERS_H
#define LINEFOLDERS_H

#include <QString>
#include <QStringList>

#include <memory>

class FolderHold;

// Where a line's files lie: the line's folder, its HMI folder "<line>/Hmi"
// with the project folders, and the upload log "upload-log.csv" beside the
// HMI folder. A line is named as the program was started with it; its
// folder is "<application folder>/<line>", joined as given, unless its HMI
// folder is set apart from the name. The programs of the application
// folder, the archiver and connect.bat, are found here too.
class LineFolders
{
public:
    explicit LineFolders(const QString &line = QString());

    // Whether the name is a line's: a folder inside the application folder
    // that holds an HMI folder.
    bool isLine() const;
    // The lines that lie directly in a folder (the application folder by
    // default): the names of its folders that hold an HMI folder, sorted.
    static QStringList linesIn(const QString &folder = QString());

    QString name() const { return line; }
    // The HMI folder from elsewhere than the name: the line's folder is
    // then the folder that holds it.
    void setHmiFolder(const QString &path) { hmiPath = path; }

    // Notes which folders the line's and its HMI folder are now; whether
    // they are still those (not gone, as a share that went away, nor
    // another folder in their place).
    void remember();
    bool isStillThere() const;

    // Holds the HMI folder (on Windows the line's folder too) for the
    // rest of the start, so that the work on the line goes through the
    // folders opened, whatever another user renames; false, and why, where
    // it cannot be held: a link in its place is never followed.
    bool hold(QString *error);
    bool isHeld() const { return bool(hmiHold); }
    const FolderHold *hmiFolderHold() const { return hmiHold.get(); }
    // The HMI folder as named, and through the hold (as named where it is
    // not held); a path in the HMI folder given the same way.
    QString hmiFolder() const { return hmiPath; }
    QString heldHmiFolder() const;
    QString throughHold(const QString &path) const;

    QString folder() const;
    QString projectFolder(const QString &project) const;
    QString uploadLog() const;

    // A path's way from a folder, components joined by "/", where the path
    // (made absolute and cleaned, links not resolved) lies inside the
    // folder; else an empty text.
    static QString insideFolder(const QString &folder, const QString &path);

    // 7-Zip's console archiver and the upload script, in the application
    // folder.
    static QString archiver();
    static QString uploadScript();
    // The public keys this computer trusts packages to be signed with.
    static QString trustedKeysFolder();

private:
    QString line;
    QString hmiPath;
    // Device and index of the line's and the HMI folder, once remembered.
    quint64 lineFolder[2] = {0, 0};
    quint64 hmiFolderId[2] = {0, 0};
    bool remembered = false;
    std::shared_ptr<FolderHold> hmiHold;
    std::shared_ptr<FolderHold> lineHold;
};

#endif // LINEFOLDERS_H
