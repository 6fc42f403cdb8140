// Start-up: each run is a fresh process of this program, to its painted
// window, against a bare Qt widget program.

#include "cases.h"

#include "window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class PaintWatcher : public QObject
{
public:
    // Set by the first paint and not cleared again, so a paint that comes before the waiting loop
    // counts too.
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        // The event is only watched: false passes it on, so the window paints itself as usual.
        return false;
    }
};

} // namespace

// As the program starts: shown, painted once, then given its line.
int childStartup(bool upload)
{
    PaintWatcher watcher;
    if (upload) {
        Window window;
        window.installEventFilter(&watcher);
        window.show();
        // One pass over what is pending gives the window a chance to paint before its line and
        // folder are set. If it painted here, the loop below is skipped.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        window.setArgumentName(QStringLiteral("Bench"));
        window.setHmiPath(hmiPath());
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } else {
        QWidget window;
        QVBoxLayout *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Bare")));
        layout->addWidget(new QPushButton(QStringLiteral("Close")));
        window.installEventFilter(&watcher);
        window.show();
        // WaitForMoreEvents puts the process to sleep until something arrives, so the wait for the
        // paint is no busy loop.
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return 0;
}

Row benchStartup(int runs)
{
    resetHmi();
    const QString self = QCoreApplication::applicationFilePath();
    const auto start = [&](const char *mode) {
        // Captured by value: mode belongs to the call of start, which has returned before measure
        // receives this function.
        return [=] { runQuietly(self, {QStringLiteral("--child"), QString::fromLatin1(mode)}); };
    };
    const double program = measure(runs, [] {}, start("upload"));
    const double baseline = measure(runs, [] {}, start("bare"));
    return {QStringLiteral("start-up to painted window (empty HMI folder) vs bare Qt widget program"),
            QStringLiteral("-"), program, baseline};
}
