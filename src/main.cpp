#include "displayscaling.h"
#include "linefolders.h"
#include "window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    enableDisplayScaling();
    QApplication app(argc, argv);
#ifndef Q_OS_WIN
    // On Windows the toolkit takes every window's icon from the
    // executable's IDI_ICON1 resource.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/upload.ico")));
#endif
    Window window;
    window.show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    keepButtonsOnScreen(&window);

#ifdef Q_OS_WIN
    // Windows hands main its arguments in the ANSI code page, which cannot
    // hold every name; Qt takes them from the wide command line instead.
    const QString argument = QCoreApplication::arguments().value(1);
#else
    const QString argument = QString(argv[1]);
#endif
    window.setArgumentName(argument);
    window.setHmiPath(LineFolders(argument).hmiFolder());

    return app.exec();
}
