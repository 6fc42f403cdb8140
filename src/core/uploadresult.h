#ifndef UPLOADRESULT_H
#define UPLOADRESULT_H

#include <QCoreApplication>
#include <QList>
#include <QString>

class ProgramRun;

// How an upload ended, or why it never started: one value for the upload,
// its record, both front ends and the history. Each kind has its words in
// the log, in English as other programs read them, and the user's,
// translated; a few carry a part of their own (the packages, the system's
// reason, a duration), which neither translates. A result that an older
// or another program wrote is read back by its words; one this version
// does not know stands as it was written.
class UploadResult
{
    Q_DECLARE_TR_FUNCTIONS(UploadResult)

public:
    enum Kind {
        // The script started, or was about to.
        Started,
        Uploaded,
        Failed,
        Cancelled,
        Crashed,
        SilentCutOff,  // part: the limit, as the log writes it ("10 seconds")
        OverallCutOff, // part: the limit
        ChangedDuring, // the binary changed while the script sent it
        // Never started ("not started: ..." in the log).
        NotExtractedWhole, // part: the packages, joined by ", "
        NotSigned,
        BinaryNotFound,
        BinaryOutsideFolder,
        UnsafeName,
        BinaryIsLink,
        BinaryNotOpened, // part: the system's reason
        HardLinks,
        NotAsHeld,
        ChangedSinceExtracted,
        ManifestUnread,
        ProjectFolderIsLink,
        StartNotRecorded,
        LineGone, // never recorded: the line's folder went away
        ScriptNotFound,
        ScriptNotStarted, // part: the system's reason, or another version's
        // A result this version does not know, in part as written; empty:
        // no result at all.
        Other
    };

    UploadResult() = default;
    explicit UploadResult(Kind kind, const QString &part = QString());

    // How the upload script's run ended.
    static UploadResult ofScript(const ProgramRun &run);
    // A result as the log holds it.
    static UploadResult fromLog(const QString &logged);
    // Every kind but Other, in the order above.
    static QList<Kind> kinds();

    Kind kind() const { return resultKind; }
    QString part() const { return resultPart; }
    bool isEmpty() const { return resultKind == Other && resultPart.isEmpty(); }
    // The upload never started.
    bool isRefusal() const { return resultKind >= NotExtractedWhole && resultKind <= ScriptNotStarted; }

    // As the log writes it ("not started: the binary is a link"), and of a
    // refusal only the reason ("the binary is a link").
    QString logText() const;
    QString logReason() const;
    // The same for the user ("not started: ..." translated), and of a
    // refusal the reason alone.
    QString shownText() const;
    QString shownReason() const;

    bool operator==(const UploadResult &other) const
    {
        return resultKind == other.resultKind && resultPart == other.resultPart;
    }
    bool operator!=(const UploadResult &other) const { return !(*this == other); }

private:
    Kind resultKind = Other;
    QString resultPart;
};

#endif // UPLOADRESULT_H
