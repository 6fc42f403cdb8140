#include "commandline.h"
#include "displayscaling.h"
#include "linechooser.h"
#include "linefolders.h"
#include "trace.h"
#include "translations.h"
#include "window.h"

#include <QApplication>
#include <QIcon>

namespace {

int runWindow(int argc, char **argv)
{
    const qint64 windowBegin = Trace::now();
    enableDisplayScaling();
    QApplication app(argc, argv);
    Translations::install();
#ifndef Q_OS_WIN
    // On Windows the toolkit takes every window's icon from the
    // executable's IDI_ICON1 resource.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/upload.ico")));
#endif
#ifdef Q_OS_WIN
    // Windows hands main its arguments in the ANSI code page, which cannot
    // hold every name; Qt takes them from the wide command line instead.
    QStringList arguments = QCoreApplication::arguments();
#else
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
#endif
    // "upload -- -Line" names a line that begins with "-".
    if (arguments.value(1) == QLatin1String("--"))
        arguments.removeAt(1);
    LineFolders line(arguments.value(1));
    // Without the name of a line (a double-click, the Start menu) or with
    // one that is no line, the technician picks one before anything is
    // touched; Cancel ends the program as if it had not been started.
    if (!line.isLine()) {
        LineChooser chooser(line.name());
        if (chooser.exec() != QDialog::Accepted)
            return 0;
        line = LineFolders(chooser.line());
    }

    Window window;
    window.show();
    // The keyboard works in it at once, its project list first.
    window.activateWindow();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    window.keepOnScreen();
    Trace::step("window shown", windowBegin);

    window.setArgumentName(line.name());
    window.setHmiPath(line.hmiFolder());

    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // The bench's trace of a start begins here (off by default).
    Trace::step("main", Trace::now());
    // The command line needs no display: a scheduled task, a service
    // account or a server without X runs it. The window's application
    // comes only with the window.
    if (CommandLine::isWanted(argc, argv)) {
        QCoreApplication app(argc, argv);
        return CommandLine::run(QCoreApplication::arguments());
    }
    return runWindow(argc, argv);
}
