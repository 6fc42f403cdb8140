#ifndef UNATTENDEDRUN_H
#define UNATTENDEDRUN_H

#include "binaryupload.h"
#include "linesession.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class PackageExtraction;

// One run of the command line on a line, from its lock to its end: the
// packages extracted as the window extracts them, the projects listed or
// one uploaded through connect.bat as Upload does, then what was extracted
// removed and the lock let go of. What the window would show in a box is
// printed: plain lines in the user's language, or with --json one JSON
// document on standard output in the log's own words; progress and the
// script's output go to standard error.
class UnattendedRun
{
    Q_DECLARE_TR_FUNCTIONS(UnattendedRun)

public:
    struct Request
    {
        QString line;
        QString project; // the project to upload
        bool upload = false;
        bool json = false;
        QString operatorName;
    };

    explicit UnattendedRun(const Request &request);

    // The command line's exit code.
    int run();

private:
    int work();
    void extract();
    int list();
    QJsonObject listed(const QString &name);
    int upload();
    QString foundProject() const;
    int uploadOutcome(const BinaryUpload::Outcome &outcome, const UploadRecord &record);
    void cleanUp();
    void say(const QString &text) const;
    void finishDocument(int exitCode);

    Request request;
    LineSession session;
    // The packages the extraction refused or could not extract.
    QJsonArray refusedPackages;
    QJsonObject document;
    QJsonArray notRemoved;
};

#endif // UNATTENDEDRUN_H
