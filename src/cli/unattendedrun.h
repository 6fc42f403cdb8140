#ifndef UNATTENDEDRUN_H
#define UNATTENDEDRUN_H

#include "binaryupload.h"
#include "linesession.h"
#include "packageextraction.h"
#include "rundocument.h"
#include "uploadrecord.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One run of the command line on a line, from its lock to its end: the
// packages extracted as the window extracts them, the projects listed or
// one uploaded through connect.bat as Upload does, then the folders this
// run's packages made removed and the lock let go of; or a check, which
// extracts into staging only and leaves the line as it was. What the
// window would show in a box is printed: plain lines in the user's
// language, or with --json one JSON document on standard output in the
// log's own words; progress and the script's output go to standard error.
class UnattendedRun
{
    Q_DECLARE_TR_FUNCTIONS(UnattendedRun)

public:
    enum Mode { List, Upload, Check };
    struct Request
    {
        QString line;
        Mode mode = List;
        QString project; // the project to upload
        bool json = false;
        QString operatorName;
        // How long to wait for a line that another program works on.
        int waitSeconds = 0;
    };

    explicit UnattendedRun(const Request &request);

    // The command line's exit code.
    int run();

private:
    int openLine();
    int work();
    void extract();
    int list();
    QJsonObject listed(const QString &name);
    int check();
    QJsonObject checked(const PackageExtraction::Outcome &outcome);
    int upload();
    int uploadOutcome(const BinaryUpload::Outcome &outcome, const UploadRecord &record);
    void cleanUp();
    void say(const QString &text) const;
    int end(int exitCode, const QString &result = QString(), const QString &reason = QString());

    Request request;
    LineSession session;
    RunDocument document;
    // The packages the extraction refused or could not extract.
    QJsonArray refusedPackages;
    QJsonArray notRemoved;
};

#endif // UNATTENDEDRUN_H
