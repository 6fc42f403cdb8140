// Measures the program against the tools underneath it: each case times the
// program's own code and a floor set by the archiver, the file system or the
// toolkit on the same data in the same run, at one size and at ten times it.

#include "pictureloading.h"
#include "programrun.h"
#include "removetree.h"
#include "window.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImageReader>
#include <QPainter>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Text is buffered here, so the functions that print flush before they return. That matters most
// in the child modes, whose parent reads the figures from a pipe.
QTextStream out(stdout);

// One line of the result table. Both times are median milliseconds; print() derives the ratio from
// them as program / baseline.
struct Row
{
    QString name;
    // Free text for the size column; a case that has no size uses "-".
    QString size;
    double program;
    double baseline;
};

// Lies beside the executable, not in the current directory, so a child process started from the
// same binary finds the folder its parent laid out.
QString workDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Bench");
}

QString hmiPath()
{
    return workDir() + QStringLiteral("/Hmi");
}

// Wipes the whole work folder, not just the HMI folder inside it. Whatever has to outlive a reset,
// such as the package stores, must therefore lie outside workDir().
void resetHmi()
{
    removeTree(workDir());
    QDir().mkpath(hmiPath());
}

// Takes the list by value because it sorts it. With an even count it returns the upper of the two
// middle values: {10, 30} has size 2, index 1, and gives 30. The list must hold at least one
// value, so callers need at least one run.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Median milliseconds of runs of work, each after an untimed prepare.
double measure(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        // Runs before the clock starts, so laying out files does not count towards the time.
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        // Dividing by a floating-point 1e6 keeps fractions of a millisecond, which short cases
        // need.
        times.append(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// Median milliseconds of the program's and the floor's runs, taken in
// turns so that neither gains from the other's leftovers (the page cache,
// writing back what the other wrote).
QPair<double, double> measureInTurns(int runs, const std::function<void()> &prepare,
                                     const std::function<void()> &program, const std::function<void()> &floor)
{
    QList<double> programTimes;
    QList<double> floorTimes;
    // Three runs go program, floor, program, floor, program, floor. The prepare step runs before
    // each of the six, so both sides start from the same files even when the work deletes or
    // changes them.
    for (int i = 0; i < runs; ++i) {
        // With a single run the median is simply that run's time.
        programTimes.append(measure(1, prepare, program));
        floorTimes.append(measure(1, prepare, floor));
    }
    return qMakePair(median(programTimes), median(floorTimes));
}

// Replaces the content of an existing file, or creates a new one in a folder that must exist
// already. The file is flushed and closed when the QFile goes out of scope.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

// Runs a program to its end and returns true only if it finished with exit code 0. Without dir,
// the program inherits this process's working directory.
bool runQuietly(const QString &program, const QStringList &arguments, const QString &dir = QString())
{
    QProcess process;
    process.setWorkingDirectory(dir);
    // Output goes straight to the null device, so this process spends no time reading it, and it
    // does not mix with the result table on stdout.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // -1 waits without a time limit; the default limit of 30 seconds would cut long cases short.
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

// Builds the manifest of a project with the given counts. The inputs come before the outputs, and
// each variable is written as label, address, type; the streaming read in benchClick() relies on
// both orders. The binary is named bin/p.bin, the file that the upload cases create.
QByteArray manifest(int inputs, int outputs, int images)
{
    QByteArray data = "<?xml version=\"1.0\"?>\n<hmiproject><sourcedir/><description>Bench project</description>"
                      "<images><imagesdir>img</imagesdir>";
    // The names i0.png, i1.png and so on must match the pictures that benchClick() saves.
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

// ---- start-up: each run is a fresh process of this program ----

class PaintWatcher : public QObject
{
public:
    // Set when the paint event reaches the filter, which is just before the watched widget handles
    // it.
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        // Returning false lets the event go on to the widget; returning true would swallow the
        // paint.
        return false;
    }
};

// Runs in the child process that benchStartup() times. It returns as soon as the window has been
// painted, so the parent's time covers process start, painting and exit. With upload false it
// shows a bare widget instead, which is the floor.
int childStartup(bool upload)
{
    // Declared before the windows so that it outlives them and they never hold a filter that is
    // gone.
    PaintWatcher watcher;
    if (upload) {
        Window window;
        window.installEventFilter(&watcher);
        window.show();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        window.setArgumentName(QStringLiteral("Bench"));
        window.setHmiPath(hmiPath());
        // WaitForMoreEvents sleeps until an event arrives instead of spinning, so the loop itself
        // uses no processor time while the window comes up.
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } else {
        QWidget window;
        // The layout belongs to the window and passes its widgets to the same parent, so the
        // window's destructor deletes them all.
        QVBoxLayout *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Bare")));
        layout->addWidget(new QPushButton(QStringLiteral("Close")));
        window.installEventFilter(&watcher);
        window.show();
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return 0;
}

Row benchStartup(int runs)
{
    // An empty HMI folder leaves no packages to extract, so only the start-up itself is timed.
    resetHmi();
    const QString self = QCoreApplication::applicationFilePath();
    // The outer lambda takes the mode and returns the work for measure(). The inner one copies
    // what it uses, because the parameter mode is gone by the time measure() calls it.
    const auto start = [&](const char *mode) {
        return [=] { runQuietly(self, {QStringLiteral("--child"), QString::fromLatin1(mode)}); };
    };
    const double program = measure(runs, [] {}, start("upload"));
    const double baseline = measure(runs, [] {}, start("bare"));
    return {QStringLiteral("start-up to painted window (empty HMI folder) vs bare Qt widget program"),
            QStringLiteral("-"), program, baseline};
}

// ---- extraction ----

void makePackages(const QString &store, int count)
{
    // Fills store with count packages, each holding one top-level folder: Project00, Project01 and
    // so on. An old store is removed first, so no package of an earlier, larger count is left
    // over.
    removeTree(store);
    QDir().mkpath(store);
    // The fixed seed gives the same file contents in each run of the benchmark, so its results can
    // be compared with earlier ones.
    QRandomGenerator random(4711);
    for (int p = 0; p < count; ++p) {
        const QString staging = store + QStringLiteral("/staging");
        const QString name = QStringLiteral("Project%1").arg(p, 2, 10, QLatin1Char('0'));
        QDir().mkpath(staging + "/" + name + "/files");
        writeFile(staging + "/" + name + "/manifest.xml", manifest(20, 20, 0));
        // About 3 MB in 300 files of 10 kB that do not compress.
        for (int f = 0; f < 300; ++f) {
            QByteArray data(10240, Qt::Uninitialized);
            // fillRange counts 32-bit words, not bytes: 10240 / 4 = 2560 words fill the block
            // exactly. The block size must stay a multiple of 4, or the last bytes remain
            // uninitialized.
            random.fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
            writeFile(QStringLiteral("%1/%2/files/f%3.dat").arg(staging, name).arg(f), data);
        }
        // 7zz runs inside the staging folder and gets a relative name, so the archive holds
        // "Project00/..." and unpacks straight into a project folder. -mx=1 is the fastest
        // compression level and keeps the set-up short.
        runQuietly(QStringLiteral("7zz"), {"a", "-t7z", "-mx=1", store + "/" + name + ".hmi", name}, staging);
        removeTree(staging);
    }
}

// Packages of a small project each: a manifest and two files of 2 kB.
void makeSmallPackages(const QString &store, int count)
{
    removeTree(store);
    QDir().mkpath(store);
    const QString staging = store + QStringLiteral("/staging");
    // The staging folder collects the projects of all rounds and is removed once at the end. That
    // does not enlarge the packages, since 7zz is given only the one folder to pack.
    for (int p = 0; p < count; ++p) {
        const QString name = QStringLiteral("Small%1").arg(p, 3, 10, QLatin1Char('0'));
        QDir().mkpath(staging + "/" + name + "/bin");
        writeFile(staging + "/" + name + "/manifest.xml", manifest(5, 5, 0));
        // The fill letter runs through a to z and starts again: package 0 gets 'a', package 27
        // gets 27 % 26 = 1, so 'b'.
        writeFile(staging + "/" + name + "/bin/panel.bin", QByteArray(2048, char('a' + p % 26)));
        writeFile(staging + "/" + name + "/notes.txt", QByteArray(2048, 'n'));
        runQuietly(QStringLiteral("7zz"), {"a", "-t7z", "-mx=1", store + "/" + name + ".hmi", name}, staging);
    }
    removeTree(staging);
}

// Puts fresh copies of the packages into an emptied HMI folder. It has to run before each timed
// run, because the run before leaves its extracted folders there.
void layOutPackages(const QString &store)
{
    resetHmi();
    for (const QString &package : QDir(store).entryList({QStringLiteral("*.hmi")}, QDir::Files))
        QFile::copy(store + "/" + package, hmiPath() + "/" + package);
    // What the copy and the removal wrote goes to the disk now, not while
    // the next run is timed.
    ::sync();
}

// The program's start-up on the packages of store against a shell loop
// over them; the store is removed afterwards.
Row measureStartupOnPackages(const QString &store, const QString &loop, int runs, const QString &name,
                             int count)
{
    // The Window of the program's side is built and destroyed inside the timed work, so both count
    // towards its time. The layout of the packages is the untimed prepare step.
    const QPair<double, double> times = measureInTurns(
        runs, [&] { layOutPackages(store); },
        [] {
            Window window;
            window.setArgumentName(QStringLiteral("Bench"));
            // Starts the extraction. The time is right only because the call returns when the work
            // is over.
            window.setHmiPath(hmiPath());
        },
        [&] { runQuietly(QStringLiteral("sh"), {QStringLiteral("-c"), loop, QStringLiteral("sh"), hmiPath()}); });
    // The store belongs to this function once it is passed in; a caller that needs the packages
    // afterwards has to make them again.
    removeTree(store);
    return {name, QStringLiteral("%1 packages").arg(count), times.first, times.second};
}

Row benchSmallPackages(int count, int runs)
{
    // The same store path as in benchExtraction(). The two can share it because the store is
    // cleared before it is filled and removed after it is measured.
    const QString store = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    makeSmallPackages(store, count);
    // "|| exit 1" ends the floor's loop at the first package that 7zz fails to unpack.
    Row row = measureStartupOnPackages(
        store, QStringLiteral("for p in \"$1\"/*.hmi; do 7zz x -y \"$p\" -o\"$1\" >/dev/null || exit 1; done"), runs,
        QStringLiteral("extraction with listing, start-up to filled list vs shell loop of 7zz x"), count);
    // Replaces the generic "500 packages" with "500 small packages", which tells this row from
    // those of benchExtraction().
    row.size = QStringLiteral("%1 small packages").arg(count);
    return row;
}

// Times packages of about 3 MB each. Calling it with 1, 2 and 20 shows how the time grows with the
// number of packages.
Row benchExtraction(int count, int runs)
{
    const QString store = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    makePackages(store, count);
    return measureStartupOnPackages(
        store, QStringLiteral("for p in \"$1\"/*.hmi; do 7zz x -y \"$p\" -o\"$1\" >/dev/null || exit 1; done"), runs,
        QStringLiteral("extraction with listing, start-up to filled list vs shell loop of 7zz x"), count);
}

// A waiting box: no button, or Cancel alone.
bool isWaitingBox(const QMessageBox *box)
{
    // Both tests compare the whole button set, so a box with OK and Cancel is not a waiting box
    // and does get answered.
    return box->standardButtons() == QMessageBox::NoButton || box->standardButtons() == QMessageBox::Cancel;
}

// Answers every message box with buttons as soon as it is shown; waiting
// boxes are left alone.
class BoxCloser : public QObject
{
public:
    // Sees the events of all objects only if it is installed on the application object; the cast
    // then picks out the message boxes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QMessageBox *box = qobject_cast<QMessageBox *>(watched);
        // The filter runs before the box has handled its own show event. The zero timer puts the
        // answer off until control is back in the event loop, when the box is up. Passing box as
        // the context drops the call if the box is deleted first.
        if (box && event->type() == QEvent::Show && !isWaitingBox(box))
            QTimer::singleShot(0, box, &QMessageBox::accept);
        return false;
    }
};

// Clicks Cancel in the first waiting box that has one, after a delay, and
// measures the time from the click to the box gone.
class CancelClicker : public QObject
{
public:
    // The delay is in milliseconds and counts from the moment the waiting box shows, not from the
    // start of the work.
    explicit CancelClicker(int delay)
        : delay(delay)
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An application-wide filter is called for every event, so the two types that matter are
        // picked out before the costlier cast.
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        QMessageBox *box = qobject_cast<QMessageBox *>(watched);
        // A box with other buttons that shows after the click is taken as the sign that the work
        // has ended. The check for a negative value keeps the first such time and ignores later
        // boxes.
        if (box && event->type() == QEvent::Show && !isWaitingBox(box) && clicked.isValid() && endedAfter < 0)
            endedAfter = clicked.nsecsElapsed() / 1e6;
        // From here on only boxes whose sole button is Cancel count; a waiting box without a
        // button cannot be clicked.
        if (!box || box->standardButtons() != QMessageBox::Cancel)
            return false;
        // clicked is invalid until it is first started, which makes it double as the flag "Cancel
        // has been clicked".
        if (event->type() == QEvent::Show && !clicked.isValid()) {
            QTimer::singleShot(delay, box, [this, box] {
                // The clock starts before the click, so work that the click handler does right
                // away is part of the measured time.
                clicked.start();
                box->button(QMessageBox::Cancel)->click();
            });
        } else if (event->type() == QEvent::Hide && clicked.isValid() && closedAfter < 0) {
            closedAfter = clicked.nsecsElapsed() / 1e6;
        }
        return false;
    }
    int delay;
    QElapsedTimer clicked;
    // -1 means "not seen yet" and stays there if the event does not happen, for instance when the
    // box is deleted before the delay is over and so no click follows.
    double closedAfter = -1;
    // Until the box that tells the work was cancelled shows: the programs
    // have ended.
    double endedAfter = -1;
};

// Packages that 7-Zip can only open with a password: start-up until the
// warning that names them has been shown.
Row benchEncryptedExtraction(int count, int runs)
{
    // The warning has to be answered for start-up to go on, so the closer must be installed before
    // the first timed run. It is taken out of the application's filters when it is destroyed at
    // the end of this function.
    BoxCloser closer;
    qApp->installEventFilter(&closer);
    const QString store = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchEncrypted");
    removeTree(store);
    const QString staging = store + QStringLiteral("/staging");
    for (int p = 0; p < count; ++p) {
        const QString name = QStringLiteral("Locked%1").arg(p);
        // Creates the store along with the staging folder inside it, so the store needs no mkpath
        // of its own.
        QDir().mkpath(staging + "/" + name);
        writeFile(staging + "/" + name + "/manifest.xml", manifest(20, 20, 0));
        runQuietly(QStringLiteral("7zz"), {"a", "-t7z", "-psecret", store + "/" + name + ".hmi", name}, staging);
    }
    removeTree(staging);
    // Unlike the other loops, this one goes on after a failure, since 7zz fails on each of these
    // packages. Reading from /dev/null gives its password prompt an end of input instead of a wait
    // for the keyboard.
    return measureStartupOnPackages(
        store, QStringLiteral("for p in \"$1\"/*.hmi; do 7zz x -y \"$p\" -o\"$1\" </dev/null >/dev/null; done"), runs,
        QStringLiteral("encrypted packages, start-up to warning vs 7zz x loop without input"), count);
}

// ---- an outside program that prints without end ----

const char *const floodCommand = "head -c 500000000 /dev/zero";

// The runner on a program that prints 500 MB, in a process of its own so
// that its peak memory is its own; prints that peak in kB.
int childFlood()
{
    // Returns once the command has ended, so the peak read afterwards covers the whole output.
    ProgramRun::run(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLatin1(floodCommand)});
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    // VmHWM is the kernel's high-water mark of resident memory. It covers this process alone, so
    // the memory of sh and head is not in the figure. The prefix "VmHWM:" is 6 characters long,
    // hence mid(6).
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            out << line.mid(6).trimmed() << "\n";
    }
    out.flush();
    return 0;
}

// Times the runner in a child process against the same command writing to the null device. peak
// must point to a string; each run overwrites it, so it ends with the text that the last child
// printed, unit included.
Row benchFlood(int runs, QString *peak)
{
    const QString self = QCoreApplication::applicationFilePath();
    const double program = measure(runs, [] {}, [&] {
        // The child's output is not redirected as in runQuietly(), because the peak it prints has
        // to be read back.
        QProcess child;
        child.start(self, {QStringLiteral("--child"), QStringLiteral("flood")});
        child.waitForFinished(-1);
        *peak = QString::fromLatin1(child.readAllStandardOutput().trimmed());
    });
    const double baseline = measure(runs, [] {}, [] {
        runQuietly(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLatin1(floodCommand)});
    });
    return {QStringLiteral("program printing 500 MB, runner vs output to /dev/null"), QStringLiteral("-"),
            program, baseline};
}

// ---- project list ----

Row benchProjectList(int count, int runs)
{
    // Each project gets only an empty root element as its manifest, so the case is about finding
    // projects, not about reading large manifests.
    resetHmi();
    for (int i = 0; i < count; ++i) {
        const QString folder = hmiPath() + QStringLiteral("/Project%1").arg(i);
        QDir().mkpath(folder);
        writeFile(folder + "/manifest.xml", "<hmiproject/>");
    }
    Window window;
    window.setArgumentName(QStringLiteral("Bench"));
    window.setHmiPath(hmiPath());
    // The window is built once, outside the timing, and only the listing is repeated. invokeMethod
    // finds the method by its name at run time, so renaming it in Window breaks this call without
    // a compiler error. Within one thread the call is direct and returns when the method does.
    const double program = measure(runs, [] {}, [&] { QMetaObject::invokeMethod(&window, "find"); });
    const double baseline = measure(runs, [] {}, [] {
        // Depth 2 on both ends matches Hmi/ProjectN/manifest.xml and keeps find from descending
        // any further.
        runQuietly(QStringLiteral("find"), {hmiPath(), "-mindepth", "2", "-maxdepth", "2", "-name", "manifest.xml"});
    });
    return {QStringLiteral("project list vs find"), QStringLiteral("%1 folders").arg(count), program, baseline};
}

// ---- a click on a project ----

void fillTableDirectly(QTableWidget *table, const QList<QStringList> &rows)
{
    // Each row must have at least three strings, one for each column. The table owns the items;
    // setting a new one deletes the item that was in the cell, so repeated runs do not pile up old
    // ones.
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c)
            table->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
        // A height of 15 takes effect only because benchClick() lowers the header's minimum
        // section size to 15; the header raises smaller values to its minimum.
        table->verticalHeader()->resizeSection(r, 15);
    }
}

// variables is the number of inputs and also the number of outputs: 500 gives 1000 table rows in
// all.
Row benchClick(int variables, int images, int runs)
{
    resetHmi();
    const QString project = hmiPath() + QStringLiteral("/Project");
    QDir().mkpath(project + "/img");
    writeFile(project + "/manifest.xml", manifest(variables, variables, images));
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    for (int i = 0; i < images; ++i)
        picture.save(QStringLiteral("%1/img/i%2.png").arg(project).arg(i));

    Window window;
    // The window must be visible, or no paint events arrive and the time would leave out the
    // painting.
    window.show();
    window.setArgumentName(QStringLiteral("Bench"));
    window.setHmiPath(hmiPath());
    // Handles the events left from showing and filling the window, so they do not fall into the
    // first timed run.
    QCoreApplication::processEvents();
    const double program = measure(runs, [] {}, [&] {
        // The arguments are row and column. This project is the only one in the folder, so row 0
        // is the one to click.
        QMetaObject::invokeMethod(&window, "parseXML", Q_ARG(int, 0), Q_ARG(int, 0));
        QCoreApplication::processEvents();
    });
    // A hidden window gets no paint events, so the program's window adds nothing to the floor's
    // processEvents calls.
    window.hide();

    // The floor: the same widgets filled in one go from a streaming read.
    QWidget bare;
    QVBoxLayout *layout = new QVBoxLayout(&bare);
    QTableWidget *inputs = new QTableWidget(0, 3);
    QTableWidget *outputs = new QTableWidget(0, 3);
    QListWidget *list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    // The pictures are 320 x 240 as well, so they fit the icons without scaling.
    list->setIconSize(QSize(320, 240));
    list->setWrapping(false);
    for (QTableWidget *table : {inputs, outputs}) {
        table->verticalHeader()->setMinimumSectionSize(15);
        layout->addWidget(table);
    }
    layout->addWidget(list);
    bare.show();
    QCoreApplication::processEvents();
    const double baseline = measure(runs, [] {}, [&] {
        QFile file(project + "/manifest.xml");
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&file);
        QList<QStringList> in;
        QList<QStringList> outRows;
        QStringList imageNames;
        QStringList current;
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            // The reference points into the reader's own data and does not outlast the next read.
            // That is why each branch compares the name first and calls readElementText()
            // afterwards.
            const QStringRef name = reader.name();
            if (name == QLatin1String("label") || name == QLatin1String("address"))
                current.append(reader.readElementText());
            else if (name == QLatin1String("type")) {
                // The type is the last of a variable's three fields, so it completes the row. The
                // first rows go to the inputs: with 500 variables, rows 0 to 499 land in in and
                // rows 500 to 999 in outRows, which fits the order written by manifest().
                current.append(reader.readElementText());
                (in.size() < variables ? in : outRows).append(current);
                // Without this the next variable's fields would be appended to the same row.
                current.clear();
            } else if (name == QLatin1String("image"))
                imageNames.append(reader.readElementText());
        }
        fillTableDirectly(inputs, in);
        fillTableDirectly(outputs, outRows);
        // The tables replace their items cell by cell, but the list only appends, so it has to be
        // emptied before each run.
        list->clear();
        for (const QString &image : imageNames)
            list->addItem(new QListWidgetItem(QIcon(project + "/img/" + image), image));
        QCoreApplication::processEvents();
    });
    // arg() replaces all occurrences of the lowest place marker, so one value fills both: "500+500
    // vars, 5 images".
    return {QStringLiteral("click to filled view vs streaming read and one-go fill"),
            QStringLiteral("%1+%1 vars, %2 images").arg(variables).arg(images), program, baseline};
}

// ---- Close ----

void makeTree(int files)
{
    // Spreads the files over 10 projects, with 50 files to an e folder and 500 to a d folder. For
    // 50000 files each project gets 5000; its file 1234 goes to d2/e24, as 1234 / 500 = 2 and 1234
    // / 50 = 24.
    resetHmi();
    const int projects = 10;
    for (int p = 0; p < projects; ++p) {
        for (int f = 0; f < files / projects; ++f) {
            const QString folder = QStringLiteral("%1/Project%2/d%3/e%4").arg(hmiPath()).arg(p).arg(f / 500).arg(f / 50);
            // Every 50th file is the first in a new e folder, so the folder is created once and
            // not again for the other 49.
            if (f % 50 == 0)
                QDir().mkpath(folder);
            writeFile(QStringLiteral("%1/f%2.dat").arg(folder).arg(f), "x");
        }
    }
}

// ---- a click on a project with pictures ----

// Peak memory of this process so far, in MiB.
double peakMemory()
{
    // The line reads like "VmHWM:  118784 kB". Cutting the prefix, trimming and splitting at the
    // space leaves 118784, and dividing by 1024 gives 116. The result is 0 if there is no such
    // line.
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// In a fresh process: the click on the only project to its painted image
// list, a repaint as when the window is uncovered, and the peak memory.
int childPictures()
{
    // The parent has laid out the project before it starts this process, so the HMI folder must
    // not be reset here.
    Window window;
    window.show();
    window.setArgumentName(QStringLiteral("Bench"));
    window.setHmiPath(hmiPath());
    QCoreApplication::processEvents();
    QListWidget *list = window.findChild<QListWidget *>();
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(&window, "parseXML", Q_ARG(int, 0), Q_ARG(int, 0));
    // repaint() paints at once, where update() would only queue a paint event. The painting
    // therefore falls inside the measured click.
    list->viewport()->repaint();
    const double click = timer.nsecsElapsed() / 1e6;
    timer.restart();
    list->viewport()->repaint();
    const double repaint = timer.nsecsElapsed() / 1e6;
    // Three numbers separated by single spaces, in the order click, repaint, peak;
    // measurePictureClick() reads them by position. Nothing else may be printed in this mode.
    out << click << ' ' << repaint << ' ' << peakMemory() << '\n';
    out.flush();
    return 0;
}

// Click and repaint are milliseconds, peak is MiB. Over several runs the click is the median,
// while the other two are the worst values seen.
struct PictureFigures
{
    double click = 0;
    double repaint = 0;
    double peak = 0;
};

PictureFigures measurePictureClick(int runs)
{
    QList<double> clicks;
    PictureFigures figures;
    for (int i = 0; i < runs; ++i) {
        // Each run needs a new process: the peak memory of a process never goes down, and a second
        // click in the same one could profit from pictures already loaded.
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("pictures")});
        child.waitForFinished(-1);
        const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
        clicks.append(values.value(0).toDouble());
        figures.repaint = qMax(figures.repaint, values.value(1).toDouble());
        figures.peak = qMax(figures.peak, values.value(2).toDouble());
    }
    figures.click = median(clicks);
    return figures;
}

// The project "Project" naming the given picture files, which make writes.
void layOutPictureProject(const QStringList &names, const std::function<void(const QString &)> &make)
{
    // The names go into the XML as they are, so they must not contain characters such as & or <.
    // make is called last, with the picture folder already there, and must write the files under
    // exactly these names.
    resetHmi();
    const QString project = hmiPath() + QStringLiteral("/Project");
    QDir().mkpath(project + "/img");
    QByteArray images;
    for (const QString &name : names)
        images += "<image>" + name.toUtf8() + "</image>";
    writeFile(project + "/manifest.xml",
              "<hmiproject><sourcedir/><description>Pictures</description><images><imagesdir>img</imagesdir>"
                  + images + "</images><bin><bindir>bin</bindir><binfile>p.bin</binfile></bin></hmiproject>\n");
    make(project + "/img");
}

// Draws a gradient with 60 coloured rectangles and 60 lines of text. The seed sets the tint and
// the places, so different seeds give different pictures and the same seed repeats one.
QImage screenshot(const QSize &size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    // seed % 100 keeps the green value between 60 and 159 for seeds from 0 up, well inside the
    // range a colour allows.
    gradient.setColorAt(0, QColor(30, 60 + seed % 100, 120));
    gradient.setColorAt(1, QColor(220, 230, 240));
    painter.fillRect(image.rect(), gradient);
    QRandomGenerator random{quint32(seed)};
    for (int i = 0; i < 60; ++i) {
        painter.fillRect(random.bounded(size.width()), random.bounded(size.height()), 40 + random.bounded(200),
                         20 + random.bounded(80), QColor::fromRgb(random.generate() | 0xff000000));
        painter.drawText(random.bounded(size.width()), random.bounded(size.height()), QStringLiteral("Belt speed 1.25 m/s"));
    }
    return image;
}

QImage photo(const QSize &size, int seed)
{
    // Starts from the drawn picture and changes the brightness of each pixel at random, which
    // leaves the encoder far more detail than flat areas would.
    QImage image = screenshot(size, seed);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        // Treating the line as QRgb values depends on the 32-bit format that screenshot() gives
        // its image.
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The noise ranges from -20 to 19 and is the same for all three channels. qBound keeps
            // the sums in range: 250 + 19 = 269 becomes 255, and 5 - 20 = -15 becomes 0.
            const int noise = int(random.bounded(40)) - 20;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + noise, 255), qBound(0, qGreen(c) + noise, 255),
                           qBound(0, qBlue(c) + noise, 255));
        }
    }
    return image;
}

// The floor: the same files decoded and fitted into the icon size one
// after the other, each as small as its decoder allows.
double decodeInOneThread(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QImageReader reader(folder + "/" + name);
        // The size comes from the file's header, before the pixels are decoded. Keeping the aspect
        // ratio, 1920 x 1080 becomes 320 x 180 and 1280 x 800 becomes 320 x 200.
        const QSize target = reader.size().scaled(QSize(320, 240), Qt::KeepAspectRatio);
        if (reader.supportsOption(QImageIOHandler::ScaledSize))
            reader.setScaledSize(target);
        const QImage image = reader.read();
        // Scales afterwards only if the decoder has not already delivered the target size. The
        // result is dropped, since only the time spent counts.
        if (image.size() != target)
            image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return timer.nsecsElapsed() / 1e6;
}

// Numbers are padded to three digits, so sorting by name gives the numeric order: p002 comes
// before p010.
QStringList pictureNames(int count, const QString &suffix)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("p%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(suffix));
    return names;
}

// "photos" selects JPEG files of 1920 x 1080; any other kind gives PNG files of 1280 x 800.
Row benchPictures(const QString &kind, int runs)
{
    const bool jpeg = kind == QLatin1String("photos");
    const QSize size = jpeg ? QSize(1920, 1080) : QSize(1280, 800);
    const QStringList names = pictureNames(20, jpeg ? QStringLiteral("jpg") : QStringLiteral("png"));
    // The index serves as the seed, so the 20 pictures differ from one another.
    layOutPictureProject(names, [&](const QString &folder) {
        for (int i = 0; i < names.size(); ++i)
            (jpeg ? photo(size, i) : screenshot(size, i)).save(folder + "/" + names.at(i), jpeg ? "JPG" : "PNG", 90);
    });
    const double program = measurePictureClick(runs).click;
    QList<double> floors;
    // Decodes the very files that the program has just shown, which layOutPictureProject() left in
    // place. Another reset between the two measurements would leave the floor nothing to read.
    for (int i = 0; i < runs; ++i)
        floors.append(decodeInOneThread(hmiPath() + QStringLiteral("/Project/img")));
    return {QStringLiteral("click to painted view vs decoding the pictures in one thread"),
            QStringLiteral("20 %1 of %2 x %3").arg(jpeg ? QStringLiteral("JPEG photos") : QStringLiteral("PNG screenshots"))
                .arg(size.width()).arg(size.height()),
            program, median(floors)};
}

// Pictures that hung the window or took gigabytes before they were
// checked before decoding; the figures from before come from the same
// machine kind, measured with the program as it was.
void benchHostilePictures(int runs)
{
    // before is fixed text printed next to the new figures and is not measured here. layOut must
    // run before the case is measured, as it resets the HMI folder and writes the pictures.
    struct Case
    {
        QString name;
        QString before;
        std::function<void()> layOut;
    };
    // Returns the layout function for a square picture. Both inner lambdas copy side and truncate,
    // because they run long after this call has returned.
    const auto huge = [](int side, bool truncate) {
        return [=] {
            layOutPictureProject({QStringLiteral("huge.png")}, [=](const QString &folder) {
                // One bit per pixel keeps the set-up small: 40000 x 40000 / 8 is 200 MB, where 32
                // bits per pixel would take 6.4 GB. The single colour also compresses to a small
                // file.
                QImage image(side, side, QImage::Format_Mono);
                image.fill(0);
                image.save(folder + "/huge.png", "PNG");
                if (truncate) {
                    QFile file(folder + "/huge.png");
                    file.open(QIODevice::ReadWrite);
                    // Cutting the file in half leaves the header at its start whole, so the
                    // picture still reports its full size while its data ends early.
                    file.resize(file.size() / 2);
                }
            });
        };
    };
    const QList<Case> cases = {
        {QStringLiteral("one 40000 x 40000 PNG"), QStringLiteral("100 s, 12.5 GB"), huge(40000, false)},
        {QStringLiteral("one 20000 x 20000 PNG"), QStringLiteral("26 s, 3.2 GB"), huge(20000, false)},
        {QStringLiteral("the same PNG truncated"), QStringLiteral("40 s, then 44 s a repaint"), huge(20000, true)},
        {QStringLiteral("200 JPEG photos of 4000 x 3000"), QStringLiteral("56 s, 9.4 GB"),
         [] {
             const QStringList names = pictureNames(200, QStringLiteral("jpg"));
             layOutPictureProject(names, [&](const QString &folder) {
                 // Only one photo is drawn and encoded; the other 199 are copies of its file. The
                 // program still has 200 separate files to load.
                 photo(QSize(4000, 3000), 1).save(folder + "/" + names.first(), "JPG", 90);
                 for (int i = 1; i < names.size(); ++i)
                     QFile::copy(folder + "/" + names.first(), folder + "/" + names.at(i));
             });
         }},
        {QStringLiteral("a named pipe as a picture"), QStringLiteral("blocks until killed"),
         [] {
             // Opening a pipe for reading waits until something opens it for writing, and nothing
             // here does. A loader that simply opened this file would stay stuck.
             layOutPictureProject({QStringLiteral("pipe.png")}, [](const QString &folder) {
                 ::mkfifo(QFile::encodeName(folder + "/pipe.png").constData(), 0600);
             });
         }},
        {QStringLiteral("20 PNG screenshots of 1280 x 800"), QStringLiteral("850 ms, 116 MB"),
         [] {
             // Uses the same sizes and seeds as the screenshots of benchPictures(), here with the
             // repaint time and the peak memory shown too.
             const QStringList names = pictureNames(20, QStringLiteral("png"));
             layOutPictureProject(names, [&](const QString &folder) {
                 for (int i = 0; i < names.size(); ++i)
                     screenshot(QSize(1280, 800), i).save(folder + "/" + names.at(i), "PNG");
             });
         }},
    };
    // A negative field width aligns to the left and a positive one to the right. The widths must
    // match those of the rows printed below, or the columns no longer line up.
    out << QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
               .arg(QStringLiteral("pictures named by the manifest"), -36)
               .arg(QStringLiteral("click ms"), 9)
               .arg(QStringLiteral("repaint ms"), 10)
               .arg(QStringLiteral("peak MB"), 8)
               .arg(QStringLiteral("before"));
    for (const Case &c : cases) {
        c.layOut();
        const PictureFigures figures = measurePictureClick(runs);
        out << QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
                   .arg(c.name, -36)
                   .arg(figures.click, 9, 'f', 1)
                   .arg(figures.repaint, 10, 'f', 1)
                   .arg(figures.peak, 8, 'f', 0)
                   .arg(c.before);
        // Cases can take long, so each line is written out as soon as it is known.
        out.flush();
    }
}

Row benchClose(int files, int runs)
{
    // Both sides delete the tree, so it has to be built anew before each timed run of either.
    const QPair<double, double> times = measureInTurns(
        runs, [&] { makeTree(files); },
        [] {
            // Building the window and listing the folder are part of the program's time here;
            // stallOfClose() leaves them out.
            Window window;
            window.setArgumentName(QStringLiteral("Bench"));
            window.setHmiPath(hmiPath());
            QMetaObject::invokeMethod(&window, "closeApplication");
        },
        [] {
            // rm is started without a shell, so a wildcard would not be expanded and the folders
            // are named one by one. The HMI folder itself stays.
            QStringList folders;
            for (const QString &name : QDir(hmiPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                folders.append(hmiPath() + "/" + name);
            runQuietly(QStringLiteral("rm"), QStringList{QStringLiteral("-rf")} + folders);
        });
    return {QStringLiteral("Close vs rm -rf"), QStringLiteral("%1 files").arg(files), times.first, times.second};
}

// ---- long work: the window stays alive ----

void print(const QList<Row> &rows);

// The longest time the GUI thread goes without handling a timer event while
// it watches: a timer that should fire every 5 ms notes the largest gap.
class StallWatch : public QObject
{
public:
    StallWatch()
    {
        // The default timer type may shift its ticks to save wake-ups; a precise one keeps the
        // normal gap close to 5 ms, so larger gaps stand out.
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout, this, [this] {
            // The timer fires only when the thread gets back to its event loop. With ticks at 5
            // and 10 ms and then a call that blocks until 250 ms, the next tick notes a gap of 240
            // ms.
            longest = qMax(longest, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        sinceTick.start();
        ticker.start(5);
    }
    double stop()
    {
        ticker.stop();
        // Includes the time since the last tick, which no further tick will record. If the thread
        // was blocked from start to end, this is the whole span.
        return qMax(longest, sinceTick.nsecsElapsed() / 1e6);
    }

private:
    QTimer ticker;
    QElapsedTimer sinceTick;
    double longest = 0;
};

// Both figures are milliseconds: the longest gap between timer events, and the whole work.
struct StallRow
{
    QString name;
    double stall;
    double total;
};

// Start-up on the packages lying in the HMI folder, watched.
StallRow stallOfStartup(const QString &name)
{
    QElapsedTimer timer;
    timer.start();
    StallWatch watch;
    // The packages must already lie in the HMI folder, put there by layOutPackages(). The watch
    // starts before the window is built, so building it counts as well.
    Window window;
    window.setArgumentName(QStringLiteral("Bench"));
    window.setHmiPath(hmiPath());
    // The values in braces are evaluated from left to right, so the watch is stopped before the
    // total is read.
    return {name, watch.stop(), timer.nsecsElapsed() / 1e6};
}

// A package of about 800 MB unpacked that 7-Zip packs to about 650 MB:
// 600 MB that do not compress and 200 MB of text that does.
void makeLargePackage(const QString &store)
{
    removeTree(store);
    const QString staging = store + QStringLiteral("/staging/Large");
    QDir().mkpath(staging + "/data");
    writeFile(staging + "/manifest.xml", manifest(20, 20, 0));
    QRandomGenerator random(815);
    for (int f = 0; f < 6; ++f) {
        QFile file(QStringLiteral("%1/data/noise%2.bin").arg(staging).arg(f));
        file.open(QIODevice::WriteOnly);
        QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
        // 25 blocks of 4 MiB make exactly 100 MiB a file, the size that benchLongWork() checks for
        // after the extraction. The block is refilled each time, as a repeated one would compress.
        for (int b = 0; b < 25; ++b) {
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            file.write(block);
        }
    }
    for (int f = 0; f < 2; ++f) {
        QFile file(QStringLiteral("%1/data/log%2.txt").arg(staging).arg(f));
        file.open(QIODevice::WriteOnly);
        QByteArray lines;
        // Stops at the first line that reaches 100 MiB, so the file can end slightly above it. Its
        // exact size is therefore not a fixed number.
        for (int i = 0; lines.size() < 100 * 1024 * 1024; ++i)
            lines += QByteArray("line ") + QByteArray::number(i) + " belt speed " + QByteArray::number(random.bounded(3000))
                     + " mm/s, jam sensor clear\n";
        file.write(lines);
    }
    // Runs in the parent of the Large folder, so the package unpacks to Hmi/Large.
    runQuietly(QStringLiteral("7zz"), {"a", "-t7z", "-mx=1", store + "/Large.hmi", "Large"}, store + "/staging");
    removeTree(store + "/staging");
}

// An upload script that works for 8 seconds, saying so now and then.
StallRow stallOfUpload()
{
    resetHmi();
    const QString project = hmiPath() + QStringLiteral("/Panel");
    QDir().mkpath(project + "/bin");
    writeFile(project + "/manifest.xml", manifest(5, 5, 0));
    writeFile(project + "/bin/p.bin", "binary");
    // The script beside the program is swapped for a test script for the length of this case. Its
    // old content exists only in the variable original until it is written back, so this function
    // must not return before that.
    const QString script = QCoreApplication::applicationDirPath() + QStringLiteral("/connect.bat");
    QFile shipped(script);
    shipped.open(QIODevice::ReadOnly);
    const QByteArray original = shipped.readAll();
    shipped.close();
    writeFile(script, "#!/bin/sh\nfor i in 1 2 3 4 5 6 7 8; do echo \"block $i of 8\"; sleep 1; done\n");

    BoxCloser closer;
    qApp->installEventFilter(&closer);
    Window window;
    window.setArgumentName(QStringLiteral("Bench"));
    window.setHmiPath(hmiPath());
    // Selects the project in row 0, the only one; the upload then works on that selection.
    QMetaObject::invokeMethod(&window, "parseXML", Q_ARG(int, 0), Q_ARG(int, 0));
    QElapsedTimer timer;
    timer.start();
    StallWatch watch;
    // A direct call that comes back when the upload is over, so the watch and the timer cover all
    // of it. The closer answers the boxes with buttons that would otherwise wait for a user.
    QMetaObject::invokeMethod(&window, "upload");
    const StallRow row{QStringLiteral("an upload script working for 8 s"), watch.stop(), timer.nsecsElapsed() / 1e6};
    qApp->removeEventFilter(&closer);
    writeFile(script, original);
    return row;
}

// The tree and the window are ready before the clock starts, so both figures are about the closing
// alone.
StallRow stallOfClose(int files)
{
    makeTree(files);
    Window window;
    window.setArgumentName(QStringLiteral("Bench"));
    window.setHmiPath(hmiPath());
    QElapsedTimer timer;
    timer.start();
    StallWatch watch;
    QMetaObject::invokeMethod(&window, "closeApplication");
    return {QStringLiteral("Close of %1 files").arg(files), watch.stop(), timer.nsecsElapsed() / 1e6};
}

// The upload with its log: the SHA-256 of a 200 MB binary inside the
// upload (the upload of the large binary less that of a small one, with
// a script that ends at once) against sha256sum of the same file, and the
// upload of a small binary against the script run alone.
void benchUploadLog(int runs)
{
    const QString script = QCoreApplication::applicationDirPath() + QStringLiteral("/connect.bat");
    QFile shipped(script);
    shipped.open(QIODevice::ReadOnly);
    const QByteArray original = shipped.readAll();
    shipped.close();
    // A script that ends at once leaves the program's own work as nearly all of the upload time.
    // The previous content is written back near the end.
    writeFile(script, "#!/bin/sh\nexit 0\n");
    resetHmi();
    QDir().mkpath(hmiPath() + "/Small/bin");
    writeFile(hmiPath() + "/Small/manifest.xml", manifest(5, 5, 0));
    writeFile(hmiPath() + "/Small/bin/p.bin", "binary");
    QDir().mkpath(hmiPath() + "/Large/bin");
    writeFile(hmiPath() + "/Large/manifest.xml", manifest(5, 5, 0));
    {
        // The inner block closes the file, so all its data has been handed to the system before an
        // upload reads it. 50 blocks of 4 MiB make 200 MiB.
        QFile large(hmiPath() + "/Large/bin/p.bin");
        large.open(QIODevice::WriteOnly);
        QRandomGenerator random(99);
        QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
        for (int b = 0; b < 50; ++b) {
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            large.write(block);
        }
    }
    BoxCloser closer;
    qApp->installEventFilter(&closer);
    Window window;
    window.setArgumentName(QStringLiteral("Bench"));
    window.setHmiPath(hmiPath());
    // Returns the work for one table row: select the project, then upload it. The row is copied
    // into the lambda and the window is held by reference, so the window must outlive the
    // measurements.
    const auto uploadOf = [&](int row) {
        return [&window, row] {
            QMetaObject::invokeMethod(&window, "parseXML", Q_ARG(int, row), Q_ARG(int, 0));
            QMetaObject::invokeMethod(&window, "upload");
        };
    };
    // Rows in name order: Large, Small. The file is read from the cache in
    // every run, after a first read.
    runQuietly(QStringLiteral("cat"), {hmiPath() + "/Large/bin/p.bin"});
    const double large = measure(runs, [] {}, uploadOf(0));
    const double small = measure(runs, [] {}, uploadOf(1));
    const double sha256sum = measure(runs, [] {}, [] {
        runQuietly(QStringLiteral("sha256sum"), {hmiPath() + "/Large/bin/p.bin"});
    });
    // Runs the same script through the program's own runner, with the folder and the name of the
    // small binary as arguments. What the upload takes beyond this is its own overhead.
    const double scriptAlone = measure(runs, [] {}, [&] { ProgramRun::run(script, {hmiPath() + "/Small/bin", "p.bin"}); });
    qApp->removeEventFilter(&closer);
    writeFile(script, original);
    // If the large upload took 700 ms and the small one 50 ms, the hash would be charged with 650
    // ms. The subtraction cancels what both uploads share, such as the start of the script.
    print({{QStringLiteral("SHA-256 inside the upload vs sha256sum"), QStringLiteral("200 MB binary"), large - small,
            sha256sum},
           {QStringLiteral("upload with its log vs the script run alone"), QStringLiteral("6-byte binary"), small,
            scriptAlone}});
}

// The time from a click on Cancel to the waiting box gone: an upload
// script that retries for ever, cancelled after half a second, and the
// extraction of 20 packages, cancelled a tenth of a second in.
void benchCancel(int runs)
{
    const QString script = QCoreApplication::applicationDirPath() + QStringLiteral("/connect.bat");
    QFile shipped(script);
    shipped.open(QIODevice::ReadOnly);
    const QByteArray original = shipped.readAll();
    shipped.close();
    // This script has no end of its own, so the upload comes back only because the clicker cancels
    // it.
    writeFile(script, "#!/bin/sh\nwhile :; do echo retrying...; sleep 0.1; done\n");
    QList<double> uploads;
    QList<double> uploadsEnded;
    for (int i = 0; i < runs; ++i) {
        resetHmi();
        QDir().mkpath(hmiPath() + "/Panel/bin");
        writeFile(hmiPath() + "/Panel/manifest.xml", manifest(5, 5, 0));
        writeFile(hmiPath() + "/Panel/bin/p.bin", "binary");
        // Both filters are made anew for each run, because a clicker clicks only once and keeps
        // the times of that click.
        BoxCloser closer;
        CancelClicker clicker(500);
        qApp->installEventFilter(&closer);
        qApp->installEventFilter(&clicker);
        Window window;
        window.setArgumentName(QStringLiteral("Bench"));
        window.setHmiPath(hmiPath());
        QMetaObject::invokeMethod(&window, "parseXML", Q_ARG(int, 0), Q_ARG(int, 0));
        // Returns after the cancelled work has ended and its box has been answered, so the
        // clicker's times are complete when they are read below.
        QMetaObject::invokeMethod(&window, "upload");
        qApp->removeEventFilter(&clicker);
        qApp->removeEventFilter(&closer);
        uploads.append(clicker.closedAfter);
        uploadsEnded.append(clicker.endedAfter);
    }
    writeFile(script, original);

    const QString packages = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    makePackages(packages, 20);
    QList<double> extractions;
    QList<double> extractionsEnded;
    for (int i = 0; i < runs; ++i) {
        // A cancelled extraction may leave part of its folders behind, so each run starts from a
        // fresh layout.
        layOutPackages(packages);
        BoxCloser closer;
        CancelClicker clicker(100);
        qApp->installEventFilter(&closer);
        qApp->installEventFilter(&clicker);
        {
            Window window;
            window.setArgumentName(QStringLiteral("Bench"));
            window.setHmiPath(hmiPath());
        }
        qApp->removeEventFilter(&clicker);
        qApp->removeEventFilter(&closer);
        extractions.append(clicker.closedAfter);
        extractionsEnded.append(clicker.endedAfter);
    }
    removeTree(packages);
    out << QStringLiteral("%1 | %2 | %3\n").arg(QStringLiteral("cancelled work (median of %1)").arg(runs), -48)
               .arg(QStringLiteral("click to box gone, ms"), 22)
               .arg(QStringLiteral("click to programs ended and the warning shown, ms"), 50);
    out << QStringLiteral("%1 | %2 | %3\n").arg(QStringLiteral("an upload script retrying for ever"), -48)
               .arg(median(uploads), 22, 'f', 1).arg(median(uploadsEnded), 50, 'f', 1);
    out << QStringLiteral("%1 | %2 | %3\n").arg(QStringLiteral("extraction of 20 packages of 3 MB"), -48)
               .arg(median(extractions), 22, 'f', 1).arg(median(extractionsEnded), 50, 'f', 1);
    out.flush();
}

void benchLongWork(int runs)
{
    QList<StallRow> stalls;
    const QString packages = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    makePackages(packages, 20);
    layOutPackages(packages);
    stalls << stallOfStartup(QStringLiteral("extraction of 20 packages of 3 MB"));
    removeTree(packages);

    // This store is used twice, for the watched start-up and for the timed comparison at the end,
    // which also removes it.
    const QString large = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchLarge");
    makeLargePackage(large);
    layOutPackages(large);
    stalls << stallOfStartup(QStringLiteral("extraction of a package of %1 MB")
                                 .arg(QFileInfo(large + "/Large.hmi").size() / 1000000));
    // Has to be checked before the upload and Close cases, since both reset the HMI folder. The
    // noise file has an exact expected size; for the text file it is enough that it is not empty.
    const bool whole = QFileInfo(hmiPath() + "/Large/data/log1.txt").size() > 0
                       && QFileInfo(hmiPath() + "/Large/data/noise5.bin").size() == 100 * 1024 * 1024;
    stalls << stallOfUpload() << stallOfClose(50000);

    out << QStringLiteral("%1 | %2 | %3\n")
               .arg(QStringLiteral("long work"), -48)
               .arg(QStringLiteral("longest without a timer event, ms"), 34)
               .arg(QStringLiteral("whole work, ms"), 14);
    for (const StallRow &row : qAsConst(stalls)) {
        out << QStringLiteral("%1 | %2 | %3\n")
                   .arg(row.name, -48)
                   .arg(row.stall, 34, 'f', 1)
                   .arg(row.total, 14, 'f', 1);
    }
    out << "the large package was extracted whole: " << (whole ? "yes" : "no") << "\n\n";
    out.flush();

    // Comes after the stall table and needs the store still in place; the layout step copies the
    // package afresh for each run.
    print({measureStartupOnPackages(
        large, QStringLiteral("for p in \"$1\"/*.hmi; do 7zz x -y \"$p\" -o\"$1\" >/dev/null || exit 1; done"), runs,
        QStringLiteral("extraction with listing of one large package vs 7zz x"), 1)});
}

// Prints the heading and one line for each row. A ratio of 1.50 means the program took one and a
// half times as long as the floor.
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

// The two rows must come from the same case, the second at ten times the size. Work that grows in
// step with the size shows about x10: 40 ms and 400 ms print as x10.0. A much larger factor than
// the floor's points to work that grows faster than the data.
void printGrowth(const QString &name, const Row &small, const Row &large)
{
    out << QStringLiteral("growth at ten times the size, %1: program x%2, floor x%3\n")
               .arg(name)
               .arg(large.program / small.program, 0, 'f', 1)
               .arg(large.baseline / small.baseline, 0, 'f', 1);
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Cases open and close many windows in one process. Without this, closing the last visible one
    // would ask the application to quit in the middle of a run.
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments();
    // The named child modes must be tested before the general one below, which treats any other
    // mode as a start-up and would show a bare window for them. value() returns an empty string
    // when an argument is missing, so no count check is needed.
    if (arguments.value(1) == QLatin1String("--child") && arguments.value(2) == QLatin1String("flood"))
        return childFlood();
    if (arguments.value(1) == QLatin1String("--child") && arguments.value(2) == QLatin1String("pictures"))
        return childPictures();
    if (arguments.value(1) == QLatin1String("--child"))
        return childStartup(arguments.value(2) == QLatin1String("upload"));
    // One run makes each median a single measurement: quick, but open to chance.
    const bool quick = arguments.contains(QStringLiteral("--quick"));
    const int runs = quick ? 1 : 5;
    // The options are tested in this order and the first one found ends the program, so only one
    // group runs even if several are given.
    if (arguments.contains(QStringLiteral("--extraction"))) {
        // Only start-up on packages, at 1, 2 and 20 of them: sh scripts/bench --extraction
        // (with taskset -c 0 in front of the program for one core)
        print({benchExtraction(1, quick ? 1 : 5), benchExtraction(2, quick ? 1 : 5), benchExtraction(20, quick ? 1 : 5),
               benchSmallPackages(500, quick ? 1 : 5)});
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--upload-log"))) {
        // Only the upload with its log: sh scripts/bench --upload-log
        benchUploadLog(quick ? 1 : 5);
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--cancel"))) {
        // Only Cancel: sh scripts/bench --cancel
        benchCancel(quick ? 1 : 5);
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--close"))) {
        // Only Close: sh scripts/bench --close
        print({benchClose(5000, quick ? 1 : 5), benchClose(50000, quick ? 1 : 5)});
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--long-work"))) {
        // Only the window's life during long work: sh scripts/bench --long-work
        benchLongWork(quick ? 1 : 5);
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--pictures"))) {
        // Only the pictures: sh scripts/bench --pictures
        print({benchPictures(QStringLiteral("screenshots"), runs), benchPictures(QStringLiteral("photos"), runs)});
        out << "\n";
        benchHostilePictures(quick ? 1 : 3);
        removeTree(workDir());
        return 0;
    }

    QList<Row> rows;
    // The start-up row is printed at once, before the long cases, and stays in the list, so it
    // appears again in the full table.
    rows << benchStartup(runs);
    print(rows);
    // These rows are kept in variables because they are needed twice: in the table and, in pairs
    // of one to ten in size, for the growth lines.
    const Row extractSmall = benchExtraction(2, quick ? 1 : 3);
    const Row extractLarge = benchExtraction(20, quick ? 1 : 3);
    const Row listSmall = benchProjectList(200, runs);
    const Row listLarge = benchProjectList(2000, runs);
    const Row clickSmall = benchClick(500, 5, runs);
    const Row clickLarge = benchClick(5000, 50, runs);
    const Row closeSmall = benchClose(5000, quick ? 1 : 3);
    const Row closeLarge = benchClose(50000, quick ? 1 : 3);
    // Filled by benchFlood() while the rows are collected, so it can be printed only after that.
    QString floodPeak;
    rows << extractSmall << extractLarge << benchEncryptedExtraction(2, quick ? 1 : 3) << listSmall
         << listLarge << clickSmall << clickLarge << closeSmall << closeLarge
         << benchFlood(quick ? 1 : 3, &floodPeak) << benchPictures(QStringLiteral("screenshots"), runs)
         << benchPictures(QStringLiteral("photos"), runs);
    out << "\n";
    print(rows);
    out << "\n";
    printGrowth(QStringLiteral("extraction"), extractSmall, extractLarge);
    printGrowth(QStringLiteral("project list"), listSmall, listLarge);
    printGrowth(QStringLiteral("click"), clickSmall, clickLarge);
    printGrowth(QStringLiteral("Close"), closeSmall, closeLarge);
    out << "peak memory of the runner's process while the program printed 500 MB: " << floodPeak << "\n";
    out.flush();
    out << "\n";
    benchHostilePictures(quick ? 1 : 3);
    removeTree(workDir());
    return 0;
}
