#ifndef VERIFYLOG_H
#define VERIFYLOG_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class LogVerification;

// "upload --line LINE --verify-log [--system-log FILE] [--json]": the
// line's upload log checked for plant IT (LogVerification), and what was
// found told: a few lines in the user's language, or with --json one JSON
// document in the log's own words. The log is only read; the line's lock
// is not taken, so that a window may work on the line meanwhile.
class VerifyLog
{
    Q_DECLARE_TR_FUNCTIONS(VerifyLog)

public:
    // The exit code: Done where the log is whole as far as can be told,
    // LogChanged where it is not or cannot be read.
    static int run(const QString &line, const QStringList &systemLogFiles, bool json);

private:
    static void say(const LogVerification &verification, const QString &logPath, const QStringList &systemLogFiles);
    static void sayChain(const LogVerification &verification, const QString &logPath);
    static void saySystemLog(const LogVerification &verification, const QStringList &systemLogFiles);
    static QByteArray document(const LogVerification &verification, const QString &line, const QString &logPath,
                               int exitCode);
};

#endif // VERIFYLOG_H
