#include "readerdesktop.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

#ifdef Q_OS_WIN
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace ReaderDesktop {

bool isInside()
{
    return qEnvironmentVariableIsSet("UPLOAD_TEST_DESKTOP");
}

QString startScreen(QProcess &server, const QSize &screen, int taskbarHeight, QString *error)
{
    // The server picks a free display itself and says which: other tests
    // start servers of their own meanwhile.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-dpi"),
                  QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  // What is set on the screen stays there between its clients.
                  QStringLiteral("-noreset")});
    QByteArray number;
    const QDeadlineTimer serverStart(60000);
    while (!number.contains('\n') && server.waitForReadyRead(int(serverStart.remainingTime())))
        number += server.readAllStandardOutput();
    if (!number.contains('\n')) {
        *error = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(server.readAllStandardError());
        return QString();
    }
    const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    if (taskbarHeight > 0) {
        // The free area, as a desktop's panel has its window manager say it.
        QProcess::execute(QStringLiteral("xprop"),
                          {QStringLiteral("-display"), display, QStringLiteral("-root"), QStringLiteral("-f"),
                           QStringLiteral("_NET_SUPPORTED"), QStringLiteral("32a"), QStringLiteral("-set"),
                           QStringLiteral("_NET_SUPPORTED"), QStringLiteral("_NET_WORKAREA")});
        QProcess::execute(QStringLiteral("xprop"),
                          {QStringLiteral("-display"), display, QStringLiteral("-root"), QStringLiteral("-f"),
                           QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"), QStringLiteral("-set"),
                           QStringLiteral("_NET_WORKAREA"),
                           QStringLiteral("0, 0, %1, %2").arg(screen.width()).arg(screen.height() - taskbarHeight)});
    }
    return display;
}

bool runCurrentTest(const QSize &screen, const QProcessEnvironment &extra, QString *output, int taskbarHeight)
{
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
    return run(function, screen, extra, output, taskbarHeight);
}

bool run(const QString &function, const QSize &screen, const QProcessEnvironment &extra, QString *output,
         int taskbarHeight)
{
#ifdef Q_OS_WIN
    Q_UNUSED(function);
    Q_UNUSED(taskbarHeight);
    Q_UNUSED(screen);
    Q_UNUSED(extra);
    *output = QStringLiteral("no X server here: the end-to-end test runs this function under Wine");
    return false;
#else
    QProcess server;
    const QString display = startScreen(server, screen, taskbarHeight, output);
    if (display.isEmpty())
        return false;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QStringLiteral("UPLOAD_TEST_DESKTOP"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The accessibility bus is started as a reader starts it, before the
    // program: the program turns its accessibility on when it sees it.
    child.start(QStringLiteral("dbus-run-session"),
                {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                                "org.a11y.Bus.GetAddress > /dev/null && exec \"$0\" \"$@\""),
                 QCoreApplication::applicationFilePath(), function});
    const bool ended = child.waitForFinished(240000);
    // What the test said, without the D-Bus session's own chatter.
    output->clear();
    for (const QByteArray &line : child.readAll().split('\n')) {
        if (!line.startsWith("dbus-daemon[") && !line.startsWith("QStandardPaths:"))
            *output += QString::fromLocal8Bit(line) + QLatin1Char('\n');
    }
    if (!ended)
        child.kill();
    server.terminate();
    server.waitForFinished(10000);
    return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
#endif
}

bool waitForAccessibility()
{
#ifdef Q_OS_WIN
    // Windows turns it on when a reader first asks a window for its objects
    // (WM_GETOBJECT), and so does the toolkit here. The answer to that
    // question goes through UI Automation, which under Wine ends the
    // program: it is not asked.
    if (QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(true);
#endif
    const QDeadlineTimer deadline(30000);
    while (!QAccessible::isActive() && !deadline.hasExpired())
        QTest::qWait(20);
    return QAccessible::isActive();
}

} // namespace ReaderDesktop
