#ifndef BENCHMARK_H
#define BENCHMARK_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>

class Window;

// What every case of the bench shares: where it works, how it measures,
// how it prints, and the window started as the tests start it.

extern QTextStream out;

// One case: the program's median milliseconds against the floor's, the
// tool underneath it on the same data in the same run.
struct Row
{
    QString name;
    QString size;
    double program;
    double baseline;
};

// The bench's line "Bench" beside the program, and its HMI folder.
QString workDir();
QString hmiPath();
// An empty HMI folder.
void resetHmi();

double median(QList<double> values);
// Median milliseconds of runs of work, each after an untimed prepare.
double measure(int runs, const std::function<void()> &prepare, const std::function<void()> &work);
// Median milliseconds of the program's and the floor's runs, taken in
// turns so that neither gains from the other's leftovers (the page cache,
// writing back what the other wrote).
QPair<double, double> measureInTurns(int runs, const std::function<void()> &prepare,
                                     const std::function<void()> &program, const std::function<void()> &floor);

void writeFile(const QString &path, const QByteArray &content);
bool runQuietly(const QString &program, const QStringList &arguments, const QString &dir = QString());
// A manifest with that many inputs, outputs and images.
QByteArray manifest(int inputs, int outputs, int images);

void print(const QList<Row> &rows);
void printGrowth(const QString &name, const Row &small, const Row &large);

// The window started on the bench's line as the tests start it: shown,
// then given its line.
std::unique_ptr<Window> startBenchWindow();

// connect.bat replaced with a script of the case's own while it lives.
class ReplacedScript
{
public:
    explicit ReplacedScript(const QByteArray &script);
    ~ReplacedScript();
    QString path() const { return scriptPath; }

private:
    QString scriptPath;
    QByteArray original;
};

// A waiting box: no button, or Cancel alone.
bool isWaitingBox(const QMessageBox *box);

// Answers every message box with buttons as soon as it is shown; waiting
// boxes are left alone. Installed on the application while it lives.
class BoxCloser : public QObject
{
public:
    BoxCloser();
    ~BoxCloser() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Clicks Cancel in the first waiting box that has one, after a delay, and
// measures the time from the click to the box gone. Installed on the
// application while it lives.
class CancelClicker : public QObject
{
public:
    explicit CancelClicker(int delay);
    ~CancelClicker() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    int delay;
    QElapsedTimer clicked;
    double closedAfter = -1;
    // Until the box that tells the work was cancelled shows: the programs
    // have ended.
    double endedAfter = -1;
};

#endif // BENCHMARK_H
