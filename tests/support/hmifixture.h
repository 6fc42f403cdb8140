#ifndef HMIFIXTURE_H
#define HMIFIXTURE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Lays out a production line with its HMI folder under the test's
// application folder and removes it again when it goes out of scope.
// Scripts installed under the application folder are removed as well,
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

    // Writes an executable script at a path relative to the application folder.
    QString installScript(const QString &relative, const QByteArray &body);
    // Takes a file away from the application folder until the fixture ends.
    void removeAppFile(const QString &relative);

    static QByteArray minimalManifest();
    static QStringList entries(const QString &folder);

private:
    void keepForRestore(const QString &file);

    QString lineName;
    QList<QPair<QString, QByteArray>> replacedScripts;
    QStringList newScripts;
};

// Writes a shell script that records its arguments, one per line, to
// recordPath and exits with exitCode; extra shell lines run before the exit.
QByteArray recordingScript(const QString &recordPath, int exitCode = 0,
                           const QByteArray &extra = QByteArray());

// Packs folders of a staging folder into a package with the real 7-Zip.
bool makePackage(const QString &package, const QString &staging, const QStringList &folders);

// Reads what such a script recorded: one list of arguments per run.
QList<QStringList> recordedRuns(const QString &recordPath);

#endif // HMIFIXTURE_H
