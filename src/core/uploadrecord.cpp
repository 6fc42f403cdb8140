#include "uploadrecord.h"

#include "programrun.h"
#include "uploadresult.h"
#include "uploadversion.h"

#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

// The name the system knows the user by, not one the environment claims.
QString userName()
{
#ifdef Q_OS_WIN
    wchar_t name[257];
    DWORD size = 257;
    return GetUserNameW(name, &size) ? QString::fromWCharArray(name) : QString();
#else
    const passwd *entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::geteuid());
#endif
}

} // namespace

UploadRecord UploadRecord::now()
{
    UploadRecord record;
    const QDateTime local = QDateTime::currentDateTime();
    // With its offset, so that records of several sites and of the two
    // sides of a clock change sort and compare.
    record.time = local.toOffsetFromUtc(local.offsetFromUtc());
    record.user = userName();
    record.computer = QSysInfo::machineHostName();
    record.version = QStringLiteral(UPLOAD_VERSION_TEXT);
    return record;
}

void UploadRecord::setEnding(const ProgramRun &run)
{
    exitCode = run.ending() == ProgramRun::Exited ? QString::number(run.exitCode()) : QString();
    result = UploadResult::ofScript(run).logText();
}
