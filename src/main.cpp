#include "window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
#ifndef Q_OS_WIN
    // On Windows the toolkit takes every window's icon from the
    // executable's IDI_ICON1 resource.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/upload.ico")));
#endif
    Window window;
    window.show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    window.setArgumentName(QString(argv[1]));
    window.setHmiPath(QCoreApplication::applicationDirPath() + QStringLiteral("/")
                      + QString(argv[1]) + QStringLiteral("/Hmi"));

    return app.exec();
}
