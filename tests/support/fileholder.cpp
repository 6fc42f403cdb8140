#include "fileholder.h"

#include "hmifixture.h"

FileHolder::FileHolder(HmiFixture &fixture, const QString &path, int ms)
{
    if (path.isEmpty())
        return;
    // The running number gives each holder a program and steps file of its own, holder1.exe, then
    // holder2.exe.
    static int holders = 0;
    const QString program = fixture.installStandIn(QStringLiteral("holder%1.exe").arg(++holders),
                                                   {QStringLiteral("hold %1 %2").arg(ms).arg(path)});
    process.start(program, QStringList());
    held = process.waitForReadyRead(10000) && process.readAll().startsWith("held");
}

FileHolder::~FileHolder()
{
    release();
}

void FileHolder::release()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.closeWriteChannel();
    process.waitForFinished(10000);
}
