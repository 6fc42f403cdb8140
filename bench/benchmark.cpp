/*
 * Times the program against a floor, a plain tool or loop doing the same job, and prints both with
 * their ratio. A case lays out its data under workDir(), hands an untimed prepare and the two jobs
 * to measureInTurns, and passes the two medians on in a Row to print. The folders and the output
 * stream are shared between cases, so resetHmi wipes what an earlier case left there. The folders
 * hang on the application's own path, and the event filters on qApp, so the application object
 * must exist first.
 */
#include "benchmark.h"

#include "windowprobe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include "removetree.h"

#include <algorithm>

QTextStream out(stdout);

QString workDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Bench");
}

QString hmiPath()
{
    return workDir() + QStringLiteral("/Hmi");
}

void resetHmi()
{
    removeTree(workDir());
    QDir().mkpath(hmiPath());
}

// Sorts its own copy, so the caller's list keeps its order. The list must not be empty; an even
// count gives the upper of the two middle values: 4, 1, 3, 2 gives index 2 of the sorted list,
// which is 3.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double measure(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// Each round prepares twice, because the program's job may have used up or changed the data. The
// pair holds the program's median first, the floor's second.
QPair<double, double> measureInTurns(int runs, const std::function<void()> &prepare,
                                     const std::function<void()> &program, const std::function<void()> &floor)
{
    QList<double> programTimes;
    QList<double> floorTimes;
    for (int i = 0; i < runs; ++i) {
        programTimes.append(measure(1, prepare, program));
        floorTimes.append(measure(1, prepare, floor));
    }
    return qMakePair(median(programTimes), median(floorTimes));
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

// Output goes to the null device, so no full pipe can stall the program. There is no time limit,
// and a program that cannot be started gives false, as a non-zero exit code does.
bool runQuietly(const QString &program, const QStringList &arguments, const QString &dir)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

QByteArray manifest(int inputs, int outputs, int images)
{
    QByteArray data = "<?xml version=\"1.0\"?>\n<hmiproject><sourcedir/><description>Bench project</description>"
                      "<images><imagesdir>img</imagesdir>";
    for (int i = 0; i < images; ++i)
        data += "<image>i" + QByteArray::number(i) + ".png</image>";
    data += "</images><bin><bindir>bin</bindir><binfile>p.bin</binfile></bin><inputs>";
    for (int i = 0; i < inputs; ++i)
        data += "<input><label>input " + QByteArray::number(i) + "</label><address>I" + QByteArray::number(i)
                + "</address><type>BOOL</type></input>\n";
    data += "</inputs><outputs>";
    for (int i = 0; i < outputs; ++i)
        data += "<output><label>output " + QByteArray::number(i) + "</label><address>Q" + QByteArray::number(i)
                + "</address><type>INT</type></output>\n";
    return data + "</outputs></hmiproject>\n";
}

void print(const QList<Row> &rows)
{
    out << QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
               .arg(QStringLiteral("case"), -72)
               .arg(QStringLiteral("size"), -24)
               .arg(QStringLiteral("program ms"), 10)
               .arg(QStringLiteral("floor ms"), 10)
               .arg(QStringLiteral("ratio"), 6);
    for (const Row &row : rows) {
        out << QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
                   .arg(row.name, -72)
                   .arg(row.size, -24)
                   .arg(row.program, 10, 'f', 1)
                   .arg(row.baseline, 10, 'f', 1)
                   .arg(row.program / row.baseline, 6, 'f', 2);
    }
    out.flush();
}

// The large row must come from ten times the size of the small one; nothing here checks it. Going
// from 40 to 400 ms prints x10.0, which is linear growth.
void printGrowth(const QString &name, const Row &small, const Row &large)
{
    out << QStringLiteral("growth at ten times the size, %1: program x%2, floor x%3\n")
               .arg(name)
               .arg(large.program / small.program, 0, 'f', 1)
               .arg(large.baseline / small.baseline, 0, 'f', 1);
    out.flush();
}

bool isWaitingBox(const QMessageBox *box)
{
    return box->standardButtons() == QMessageBox::NoButton || box->standardButtons() == QMessageBox::Cancel;
}

BoxCloser::BoxCloser()
{
    qApp->installEventFilter(this);
}

BoxCloser::~BoxCloser()
{
    qApp->removeEventFilter(this);
}

bool BoxCloser::eventFilter(QObject *watched, QEvent *event)
{
    QMessageBox *box = qobject_cast<QMessageBox *>(watched);
    // The filter sees Show before the box handles it, so accept waits for the next turn of the
    // event loop. With the box as context, the call is dropped if the box is deleted first.
    if (box && event->type() == QEvent::Show && !isWaitingBox(box))
        QTimer::singleShot(0, box, &QMessageBox::accept);
    return false;
}

CancelClicker::CancelClicker(int delay)
    : delay(delay)
{
    qApp->installEventFilter(this);
}

CancelClicker::~CancelClicker()
{
    qApp->removeEventFilter(this);
}

bool CancelClicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    QMessageBox *box = qobject_cast<QMessageBox *>(watched);
    // Only a box with an answer to give, shown after the click, ends this time; the test for a
    // negative value keeps the first one.
    if (box && event->type() == QEvent::Show && !isWaitingBox(box) && clicked.isValid() && endedAfter < 0)
        endedAfter = clicked.nsecsElapsed() / 1e6;
    if (!box || box->standardButtons() != QMessageBox::Cancel)
        return false;
    if (event->type() == QEvent::Show && !clicked.isValid()) {
        QTimer::singleShot(delay, box, [this, box] {
            // The clock starts before click() because directly connected slots run inside that
            // call: their time counts, and a Hide they cause already finds the clock valid.
            clicked.start();
            box->button(QMessageBox::Cancel)->click();
        });
    } else if (event->type() == QEvent::Hide && clicked.isValid() && closedAfter < 0) {
        closedAfter = clicked.nsecsElapsed() / 1e6;
    }
    return false;
}

std::unique_ptr<Window> startBenchWindow()
{
    return std::unique_ptr<Window>(startWindow(QStringLiteral("Bench"), hmiPath()));
}

ReplacedScript::ReplacedScript(const QByteArray &script)
    : scriptPath(QCoreApplication::applicationDirPath() + QStringLiteral("/connect.bat"))
{
    QFile shipped(scriptPath);
    // The old content must be read before writeFile truncates the file, as the destructor writes
    // this copy back.
    if (shipped.open(QIODevice::ReadOnly))
        original = shipped.readAll();
    writeFile(scriptPath, script);
}

ReplacedScript::~ReplacedScript()
{
    writeFile(scriptPath, original);
}
