#ifndef HMIFIXTURE_H
#define HMIFIXTURE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Where the program looks for 7-Zip, relative to its application folder
// (the folder as the design names it).
extern const QString archiverPath;

// Lays out a production line with its HMI folder under the test's
// application folder and removes it again when it goes out of scope.
// Stand-ins installed under the application folder are removed as well,
// and whatever lay at their place before is put back.
class HmiFixture
{
public:
    explicit HmiFixture(const QString &line = QStringLiteral("Line4"));
    ~HmiFixture();

    static QString appDir();
    QString line() const { return lineName; }
    QString linePath() const;
    QString hmiPath() const;
    // Path of an entry relative to the HMI folder.
    QString path(const QString &relative) const;

    QString addFolder(const QString &relative);
    QString addFile(const QString &relative, const QByteArray &content = QByteArray());
    // A project folder with a manifest; the default one is complete and valid.
    QString addProject(const QString &name, const QByteArray &manifest = minimalManifest());
    QString addSymLink(const QString &target, const QString &relative);

    // Puts the stand-in program at a path relative to the application
    // folder (as 7z.exe, connect.bat, ...), with the steps it is to take
    // when started; see tests/standin/standin.cpp for the steps.
    QString installStandIn(const QString &relative, const QStringList &steps);
    // Takes a file away from the application folder until the fixture ends.
    void removeAppFile(const QString &relative);

    static QByteArray minimalManifest();
    static QStringList entries(const QString &folder);

private:
    void keepForRestore(const QString &file);

    QString lineName;
    QList<QPair<QString, QByteArray>> replacedAppFiles;
    QStringList addedAppFiles;
};

// Writes the stand-in program at an absolute path, with its steps.
void writeStandIn(const QString &program, const QStringList &steps);
// The files that writeStandIn writes for a program path.
QStringList standInFiles(const QString &program);

// Stand-in steps that record the arguments of each run in recordPath and
// exit with exitCode.
QStringList recordingSteps(const QString &recordPath, int exitCode = 0);

// Packs folders of a staging folder into a package with the real 7-Zip
// that lies in the application folder.
// Further 7-Zip switches (a password, say) go before the package.
bool makePackage(const QString &package, const QString &staging, const QStringList &folders,
                 const QStringList &switches = QStringList());

// Names as bytes, UTF-8 or not, as Linux has them (Qt names only UTF-8):
// a file (with content) or a folder under folder, and every entry under a
// folder, its path from there, in byte order. Not on Windows, whose names
// are UTF-16 and Qt's whole.
bool addNamedInBytes(const QString &folder, const QByteArray &name, bool isFolder,
                     const QByteArray &content = QByteArray());
QList<QByteArray> entriesInBytes(const QString &folder);

// Reads what such a stand-in recorded: one list of arguments per run. The
// folders the program extracts into (a package's folder in the start's
// staging folder) have names of their own each run; they are read as
// ".upload-staging-*" (stagingFolder).
QList<QStringList> recordedRuns(const QString &recordPath);
// A staging folder's name as recordedRuns reads it.
extern const QString stagingFolder;

#endif // HMIFIXTURE_H
