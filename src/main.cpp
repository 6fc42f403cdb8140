#include "window.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Window window;
    window.show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    window.setArgumentName(QString(argv[1]));
    window.setHmiPath(QCoreApplication::applicationDirPath() + QStringLiteral("/")
                      + QString(argv[1]) + QStringLiteral("/Hmi"));

    return app.exec();
}
