#include "csvreader.h"
#include "hmifixture.h"
#include "processcheck.h"
#include "readerdesktop.h"
#include "removetree.h"
#include "winemsiexec.h"

#include <QCryptographicHash>
#include <functional>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

// The typical run, as a user has it: the real program in a real X server
// with the real 7-Zip, driven by mouse and keyboard through xdotool.
// Screenshots of the main window and of each box are kept in
// SCREENSHOT_DIR. A second run takes the Windows application folder that
// scripts/windows builds (UPLOAD_WINDOWS_APP) through the same steps under
// Wine (in the Wine prefix UPLOAD_WINE_PREFIX), once at each display
// scale a Windows user picks (100 %, 125 %, 150 %, 200 %): there the
// window must be its size at 100 % times the scale, and the scaling test
// (UPLOAD_WINDOWS_SCALING_PROBE, with Qt's test library from
// UPLOAD_WINDOWS_QT) looks at it from inside at that scale.
class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void typicalRun_data();
    void typicalRun();
    void startWithoutALine_data();
    void startWithoutALine();
    void germanUnderWineAt150();
    void keyboardOnlyRun_data();
    void keyboardOnlyRun();
    void readByAScreenReader();
    void heardByOrca();

private:
    QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr);
    QList<QRect> windows(const QString &title);
    static QRect geometry(const QList<QByteArray> &fields);
    QImage grab(const QString &window = QStringLiteral("root"));
    void saveShot(const QImage &image, const QString &name);
    void click(const QRect &window, int x, int y);
    static bool hasEnded(QProcess &program);
    QImage showFirstProject(const QRect &main, const QPoint &row, qreal scale);
    QString writeWrapper(const QString &path, const QString &shot, const QString &log, const QString &real,
                         const QString &say = QString());
    QList<int> textBandWidths(const QImage &box);
    bool copyFolder(const QString &from, const QString &to);
    void writeEndlessScript(const QString &path, bool windows);
    void pressReturnUntilGone(const QString &title, const QString &key = QStringLiteral("Return"));
    bool keyUntil(const QString &key, const std::function<bool()> &shown);
    bool layOutApplication(const QString &dir, bool wine, bool fromPackage = false);
    void startProgram(QProcess &upload, bool wine, const QStringList &arguments,
                      const QProcessEnvironment &extra = QProcessEnvironment());
    void setWineScale(const QString &prefix, int dpi);
    void probeWineScale(const QString &prefix, int dpi);
    void probeWineReader(const QString &prefix, int dpi);
    bool runWineTest(const QString &prefix, const QString &executable, const QString &function,
                     const QProcessEnvironment &extra, const QString &onDisplay, QByteArray *log);

    QProcess xServer;
    QString display;
    QString appDir;
    // The window's size under Wine at 100 %, to compare the other scales with.
    QSize wineWindowAt100;
    // What the scaling test measured inside the window at 100 %: its size
    // in device-independent pixels, its scale and the texts not shown whole.
    QString wineProbeAt100;
    // The Wine prefix whose scale a row changed, to be set back to 100 %.
    QString scaledWinePrefix;
};

QByteArray EndToEndTest::run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

// The geometry of every mapped window with exactly this title.
QList<QRect> EndToEndTest::windows(const QString &title)
{
    QList<QRect> found;
    const QList<QByteArray> ids = run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"})
                                      .split('\n');
    for (const QByteArray &id : ids) {
        if (id.trimmed().isEmpty())
            continue;
        found.append(geometry(run("xdotool", {"getwindowgeometry", "--shell", id}).split('\n')));
    }
    return found;
}

// Whether the program has ended, waiting up to 30 s for it. It may have
// ended while the test was waiting for its windows, and waitForFinished
// then says false.
bool EndToEndTest::hasEnded(QProcess &program)
{
    return program.state() == QProcess::NotRunning || program.waitForFinished(30000);
}

// A window's geometry from xdotool's shell form: X=, Y=, WIDTH=, HEIGHT=.
QRect EndToEndTest::geometry(const QList<QByteArray> &fields)
{
    QRect rect;
    for (const QByteArray &field : fields) {
        const int value = field.mid(field.indexOf('=') + 1).toInt();
        if (field.startsWith("X="))
            rect.moveLeft(value);
        else if (field.startsWith("Y="))
            rect.moveTop(value);
        else if (field.startsWith("WIDTH="))
            rect.setWidth(value);
        else if (field.startsWith("HEIGHT="))
            rect.setHeight(value);
    }
    return rect;
}

QImage EndToEndTest::grab(const QString &window)
{
    return QImage::fromData(run("import", {"-window", window, "png:-"}), "PNG");
}

void EndToEndTest::saveShot(const QImage &image, const QString &name)
{
    QDir().mkpath(SCREENSHOT_DIR);
    QVERIFY(image.save(QStringLiteral(SCREENSHOT_DIR) + "/" + name));
}

void EndToEndTest::click(const QRect &window, int x, int y)
{
    run("xdotool", {"mousemove", QString::number(window.x() + x), QString::number(window.y() + y), "click", "1"});
}

// A stand-in placed in front of a real program: it notes the windows that
// are open and takes a screenshot the first time it runs, then hands over.
// Given a line to say, it says it first and gives the waiting box a moment
// to show it, as a slow upload script does.
QString EndToEndTest::writeWrapper(const QString &path, const QString &shot, const QString &log,
                                   const QString &real, const QString &say)
{
    QFile::rename(path, real);
    QFile wrapper(path);
    wrapper.open(QIODevice::WriteOnly);
    const QByteArray first = say.isEmpty() ? QByteArray() : "echo '" + say.toUtf8() + "'\nsleep 1\n";
    wrapper.write("#!/bin/sh\n" + first +
                  "if [ ! -f '" + shot.toUtf8() + "' ]; then\n"
                  "  for w in $(xdotool search --onlyvisible --name '^Select HMI$'); do\n"
                  "    xdotool getwindowgeometry --shell $w | tr '\\n' ' '; echo; done > '" + log.toUtf8() + "'\n"
                  "  import -window root '" + shot.toUtf8() + "'\n"
                  "fi\n"
                  "exec '" + real.toUtf8() + "' \"$@\"\n");
    wrapper.close();
    wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Presses Return (or another key) until the box with this title has gone:
// a key sent before the box has the keyboard on a busy machine is lost.
// The box is given the keyboard first, as a window manager gives it a new
// window (the X server here has none): a box that a program shows before
// any of its windows was clicked does not have it otherwise under Wine.
void EndToEndTest::pressReturnUntilGone(const QString &title, const QString &key)
{
    QElapsedTimer pressing;
    pressing.start();
    while (!windows(title).isEmpty() && pressing.elapsed() < 60000) {
        int found = 1;
        run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$", "windowfocus"}, &found);
        if (found == 0)
            run("xdotool", {"key", key});
        QElapsedTimer sincePress;
        sincePress.start();
        while (!windows(title).isEmpty() && sincePress.elapsed() < 3000)
            QTest::qWait(100);
    }
    QVERIFY2(windows(title).isEmpty(), qPrintable(title));
}

// A fresh application folder with the program, the archiver and
// connect.bat as the build lays them out (the Windows one from
// UPLOAD_WINDOWS_APP), and a line Line4 with a package.
bool EndToEndTest::layOutApplication(const QString &dir, bool wine, bool fromPackage)
{
    removeTree(dir);
    const QString archiverDir = dir + "/" + QFileInfo(archiverPath).path();
    if (fromPackage) {
        // Installed silently from the Windows Installer package, as plant
        // IT does; what an earlier run left installed goes first.
        const QString prefix = qEnvironmentVariable("UPLOAD_WINE_PREFIX");
        const QString package = qEnvironmentVariable("UPLOAD_WINDOWS_MSI");
        wineMsiexec(prefix, {"/x", package});
        if (wineMsiexec(prefix, {"/i", package, "SAMPLELINE=1", "INSTALLDIR=Z:" + QString(dir).replace('/', '\\')}) != 0
            || !QFileInfo(dir + "/upload.exe").isFile())
            return false;
        removeTree(dir + "/Line4");
    } else if (wine) {
        if (!copyFolder(qEnvironmentVariable("UPLOAD_WINDOWS_APP"), dir))
            return false;
        removeTree(dir + "/Line4");
        removeTree(dir + "/delivered");
    } else if (!QDir().mkpath(archiverDir) || !QFile::copy(UPLOAD_EXECUTABLE, dir + "/upload")
               || !QFile::copy(HmiFixture::appDir() + "/" + archiverPath,
                               archiverDir + "/7z.exe")
               || !QFile::copy(HmiFixture::appDir() + "/connect.bat", dir + "/connect.bat")) {
        return false;
    }
    return QDir().mkpath(dir + "/Line4/Hmi")
        && QFile::copy(SAMPLE_LINE_DIR "/Hmi/Conveyor.hmi", dir + "/Line4/Hmi/Conveyor.hmi");
}

// Clicks the project list's row until it shows selected (the list is
// filled just after the waiting box has gone, which a busy machine makes
// later), then waits for the images below the variable tables. Returns
// the last screenshot, or a null image when either did not come.
QImage EndToEndTest::showFirstProject(const QRect &main, const QPoint &row, qreal scale)
{
    QImage shot;
    const auto rowSelected = [&] {
        shot = grab();
        const QRgb c = shot.isNull() ? 0 : shot.pixel(main.x() + int(150 * scale), main.y() + row.y());
        return qBlue(c) > qRed(c) + 60;
    };
    QElapsedTimer clicking;
    clicking.start();
    bool selected = false;
    while (!selected && clicking.elapsed() < 60000) {
        click(main, row.x(), row.y());
        QElapsedTimer sinceClick;
        sinceClick.start();
        while (!(selected = rowSelected()) && sinceClick.elapsed() < 3000)
            QTest::qWait(100);
    }
    if (!selected)
        return QImage();
    const QPoint picture(main.x() + int(100 * scale), main.y() + int(350 * scale));
    QElapsedTimer waiting;
    waiting.start();
    while (shot = grab(), shot.isNull() || shot.pixel(picture) == qRgb(255, 255, 255)) {
        if (waiting.elapsed() > 30000)
            return QImage();
        QTest::qWait(100);
    }
    return shot;
}

// Starts the program of the application folder in the X server.
void EndToEndTest::startProgram(QProcess &upload, bool wine, const QStringList &arguments,
                                const QProcessEnvironment &extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert(extra);
    upload.setProcessChannelMode(QProcess::ForwardedChannels);
    if (wine) {
        // Wine starts a Windows program only; the waiting boxes are not
        // photographed there. Nothing from the build is on the search
        // path, so the folder must bring all it needs.
        environment.insert("WINEPREFIX", qEnvironmentVariable("UPLOAD_WINE_PREFIX"));
        environment.insert("WINEDEBUG", "-all");
        environment.remove("WINEPATH");
        upload.setProcessEnvironment(environment);
        upload.start("wine", QStringList{appDir + "/upload.exe"} + arguments);
    } else {
        environment.insert("QT_QPA_PLATFORM", "xcb");
        upload.setProcessEnvironment(environment);
        upload.start(appDir + "/upload", arguments);
    }
}

// An upload script that says it retries, for ever: on Linux it notes its
// process id.
void EndToEndTest::writeEndlessScript(const QString &path, bool windows)
{
    QFile::remove(path);
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    if (windows) {
        script.write("@echo off\r\n:again\r\necho retrying...\r\nping -n 2 127.0.0.1 > nul\r\ngoto again\r\n");
    } else {
        script.write("#!/bin/sh\necho $$ > '" + QFile::encodeName(appDir) + "/endless.pid'\n"
                     "while :; do echo retrying...; sleep 0.1; done\n");
    }
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Copies a folder with everything in it.
bool EndToEndTest::copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// Sets the display scale of the Wine prefix as a Windows user sets it, for
// the programs started from now on.
void EndToEndTest::setWineScale(const QString &prefix, int dpi)
{
    scaledWinePrefix = dpi == 96 ? QString() : prefix;
    QProcess wine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WINEPREFIX", prefix);
    environment.insert("WINEDEBUG", "-all");
    wine.setProcessEnvironment(environment);
    // Wine's own processes, and a program a failed row left, keep the
    // scale they started with: they are ended before and after.
    const auto restartWine = [&] {
        wine.start("wineserver", {"-k"});
        wine.waitForFinished(60000);
        wine.start("wineserver", {"-w"});
        wine.waitForFinished(60000);
    };
    restartWine();
    wine.start("wine", {"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                        "/d", QString::number(dpi), "/f"});
    QVERIFY(wine.waitForFinished(60000));
    QCOMPARE(wine.exitCode(), 0);
    restartWine();
}

// The scaling test's look from inside the program's window, at the scale
// the Wine prefix has: every text whole, the captions inside the list, the
// pictures at the display's device pixels.
void EndToEndTest::probeWineScale(const QString &prefix, int dpi)
{
    const QString probe = qEnvironmentVariable("UPLOAD_WINDOWS_SCALING_PROBE");
    const QString qt = qEnvironmentVariable("UPLOAD_WINDOWS_QT");
    if (probe.isEmpty() || qt.isEmpty()) {
        qWarning("no scaling probe given: scripts/windows gives it");
        return;
    }
    QFile::remove(appDir + "/tst_scaling.exe");
    QVERIFY(QFile::copy(probe, appDir + "/tst_scaling.exe"));
    QFile::remove(appDir + "/Qt5Test.dll");
    QVERIFY(QFile::copy(qt + "/bin/Qt5Test.dll", appDir + "/Qt5Test.dll"));
    const QString log = appDir + "/scaling-probe.txt";
    QProcess wine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("WINEPREFIX", prefix);
    environment.insert("WINEDEBUG", "-all");
    environment.remove("WINEPATH");
    // The Windows platform, not the headless one, so that the display's
    // scale applies.
    environment.remove("WINEQT_QPA_PLATFORM");
    environment.insert("UPLOAD_TEST_SCALE", QString::number(dpi / 96.0));
    const QString measure = appDir + "/scaling-measure.txt";
    QFile::remove(measure);
    environment.insert("UPLOAD_TEST_MEASURE", measure);
    wine.setProcessEnvironment(environment);
    wine.setWorkingDirectory(appDir);
    // Wine loses a console program's output; Qt Test writes a log file.
    wine.start("wine", {appDir + "/tst_scaling.exe", "windowAtThisScale", "-o", "scaling-probe.txt,txt"});
    QVERIFY(wine.waitForFinished(120000));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray result = file.readAll();
    QVERIFY2(wine.exitCode() == 0 && result.contains("PASS   : ScalingTest::windowAtThisScale()"),
             result.constData());

    // The same layout in device-independent pixels, and the same texts
    // shown whole, as at 100 %.
    QFile measured(measure);
    QVERIFY(measured.open(QIODevice::ReadOnly));
    const QString inside = QString::fromUtf8(measured.readAll());
    if (dpi == 96) {
        wineProbeAt100 = inside;
        return;
    }
    if (wineProbeAt100.isEmpty()) {
        qWarning("the row at 100 %% gives the measures to compare with");
        return;
    }
    const QStringList one = wineProbeAt100.section('\n', 0, 0).split(' ');
    const QStringList scaled = inside.section('\n', 0, 0).split(' ');
    QVERIFY2(qAbs(one.at(0).toInt() - scaled.at(0).toInt()) <= 6
                 && qAbs(one.at(1).toInt() - scaled.at(1).toInt()) <= 6,
             qPrintable(wineProbeAt100 + " / " + inside));
    QCOMPARE(inside.section('\n', 1), wineProbeAt100.section('\n', 1));
}

// A test function of a Windows test executable (beside the Windows
// application, with Qt's test library) under Wine, with the Windows
// platform in the X server onDisplay, as inside a desktop of its own
// (ReaderDesktop); true when it passed, its log in *log.
bool EndToEndTest::runWineTest(const QString &prefix, const QString &executable, const QString &function,
                               const QProcessEnvironment &extra, const QString &onDisplay, QByteArray *log)
{
    // In an application folder of its own: the test's fixtures lay out
    // lines there and remove them again.
    const QString folder = HmiFixture::appDir() + "/e2e-wine-probe";
    if (!QFileInfo::exists(folder + "/upload.exe") && !copyFolder(qEnvironmentVariable("UPLOAD_WINDOWS_APP"), folder)) {
        *log = "cannot copy the Windows application folder";
        return false;
    }
    const QString name = QFileInfo(executable).fileName();
    QFile::remove(folder + "/" + name);
    QFile::remove(folder + "/Qt5Test.dll");
    if (!QFile::copy(executable, folder + "/" + name)
        || !QFile::copy(qEnvironmentVariable("UPLOAD_WINDOWS_QT") + "/bin/Qt5Test.dll", folder + "/Qt5Test.dll")) {
        *log = "cannot copy " + executable.toUtf8();
        return false;
    }
    const QString logFile = folder + "/" + name + ".txt";
    QFile::remove(logFile);
    QProcess wine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    environment.insert("DISPLAY", onDisplay);
    environment.insert("WINEPREFIX", prefix);
    environment.insert("WINEDEBUG", "-all");
    environment.remove("WINEPATH");
    environment.remove("WINEQT_QPA_PLATFORM");
    environment.insert("UPLOAD_TEST_DESKTOP", "1");
    wine.setProcessEnvironment(environment);
    wine.setWorkingDirectory(folder);
    wine.start("wine", {folder + "/" + name, function, "-o", name + ".txt,txt"});
    const bool ended = wine.waitForFinished(240000);
    QFile file(logFile);
    *log = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no log");
    return ended && wine.exitCode() == 0 && log->contains("Totals: ") && log->contains(" 0 failed");
}

// At this scale under Wine, with the Windows platform: a reader hears the
// progress from the focused Cancel and the chosen project as the list
// gets the focus (tst_accessibility), and on a screen that Windows offers
// this scale on, with its taskbar, the window fits the free area
// (tst_scaling). UPLOAD_WINDOWS_TESTS names the Windows tests' folder.
void EndToEndTest::probeWineReader(const QString &prefix, int dpi)
{
    const QString tests = qEnvironmentVariable("UPLOAD_WINDOWS_TESTS");
    if (tests.isEmpty()) {
        qWarning("no Windows tests given: scripts/windows gives them");
        return;
    }
    QByteArray log;
    for (const char *function : {"progressReachesTheFocus", "focusNamesTheChosenProject"}) {
        QVERIFY2(runWineTest(prefix, tests + "/tst_accessibility/tst_accessibility.exe", function,
                             QProcessEnvironment(), display, &log),
                 log.constData());
    }
    struct Screen { int dpi; QSize size; const char *row; };
    const QList<Screen> screens{{96, QSize(1024, 768), "fitsTheScreen:14-point text on 1024 x 768"},
                                {120, QSize(1366, 768), "fitsTheScreen:125 % on 1366 x 768"},
                                {144, QSize(1600, 900), "fitsTheScreen:150 % on 1600 x 900"},
                                {192, QSize(1920, 1080), "fitsTheScreen:200 % on 1920 x 1080"}};
    for (const Screen &screen : screens) {
        if (screen.dpi != dpi)
            continue;
        // Wine takes no taskbar's free area from the X server
        // (_NET_WORKAREA), and only the screen sizes of a display's modes:
        // the free area is the whole screen there, and Wine's own server,
        // which keeps the screen it saw first, starts anew on it.
        QProcess server;
        QString error;
        const QString small = ReaderDesktop::startScreen(server, screen.size, 0, &error);
        QProcess::execute("env", {"WINEPREFIX=" + prefix, "wineserver", "-k"});
        QVERIFY2(!small.isEmpty(), qPrintable(error));
        const bool passed = runWineTest(prefix, tests + "/tst_scaling/tst_scaling.exe", screen.row,
                                        QProcessEnvironment(), small, &log);
        QProcess::execute("env", {"WINEPREFIX=" + prefix, "wineserver", "-k"});
        server.terminate();
        server.waitForFinished(10000);
        QVERIFY2(passed, log.constData());
    }
}

// The widths of the lines of text in a box's picture, top to bottom.
QList<int> EndToEndTest::textBandWidths(const QImage &box)
{
    QList<int> widths;
    int left = -1;
    int right = -1;
    for (int y = 0; y <= box.height(); ++y) {
        int rowLeft = -1;
        int rowRight = -1;
        for (int x = 0; y < box.height() && x < box.width(); ++x) {
            if (qGray(box.pixel(x, y)) < 100) {
                rowLeft = rowLeft < 0 ? x : rowLeft;
                rowRight = x;
            }
        }
        if (rowLeft >= 0) {
            left = left < 0 ? rowLeft : qMin(left, rowLeft);
            right = qMax(right, rowRight);
        } else if (left >= 0) {
            widths.append(right - left + 1);
            left = right = -1;
        }
    }
    return widths;
}

void EndToEndTest::initTestCase()
{
#ifdef Q_OS_WIN
    QSKIP("the X server and xdotool run on the build machine: scripts/windows runs this test's "
          "Wine row from the Linux build");
#endif
    int number = 90;
    while (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) || QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
        ++number;
    display = QString(":%1").arg(number);
    // A screen that holds the window at 200 %, at the 96 dpi of a common
    // desktop screen. Without -noreset the server resets each time its
    // last client leaves (between the runs), and a program that connects
    // during the reset is turned away: "could not connect to display".
    xServer.start("Xvfb", {display, "-screen", "0", "1920x1440x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"});
    QVERIFY2(xServer.waitForStarted(), "Xvfb did not start");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)), 20000);
}

void EndToEndTest::cleanupTestCase()
{
    // The prefix is the test suite's too.
    if (!scaledWinePrefix.isEmpty())
        setWineScale(scaledWinePrefix, 96);
    xServer.terminate();
    xServer.waitForFinished(5000);
    // Empty when the set-up failed before the run laid anything out.
    if (!appDir.isEmpty())
        removeTree(appDir);
    // Where the Windows tests ran under Wine.
    removeTree(HmiFixture::appDir() + "/e2e-wine-probe");
}

void EndToEndTest::typicalRun_data()
{
    // Where the first project row, the Upload and the Close button lie in
    // the window: the fonts differ, and so do the heights.
    // At 100 %; they grow with the display scale (dots per inch / 96).
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QPoint>("firstRow");
    QTest::addColumn<QPoint>("uploadFromBottomRight");
    QTest::addColumn<QPoint>("closeFromBottomRight");
    QTest::addColumn<QPoint>("cancelFromBottomRight"); // in the upload's waiting box

    QTest::newRow("Linux") << "linux" << 96 << QPoint(50, 63) << QPoint(205, 27) << QPoint(74, 27)
                           << QPoint(52, 23);
    for (const int dpi : {96, 120, 144, 192}) {
        QTest::addRow("Windows under Wine at %d %%", dpi * 100 / 96)
            << "wine" << dpi << QPoint(40, 60) << QPoint(201, 25) << QPoint(74, 25) << QPoint(52, 23);
    }
    QTest::newRow("Windows installed from the package") << "msi" << 96 << QPoint(40, 60) << QPoint(201, 25)
                                                        << QPoint(74, 25) << QPoint(52, 23);
}

void EndToEndTest::typicalRun()
{
    QFETCH(QString, system);
    QFETCH(int, dpi);
    QFETCH(QPoint, firstRow);
    QFETCH(QPoint, uploadFromBottomRight);
    QFETCH(QPoint, closeFromBottomRight);
    QFETCH(QPoint, cancelFromBottomRight);
    const bool fromPackage = system == "msi";
    const bool wine = system == "wine" || fromPackage;
    const qreal scale = dpi / 96.0;
    firstRow *= scale;
    uploadFromBottomRight *= scale;
    closeFromBottomRight *= scale;
    cancelFromBottomRight *= scale;
    const QString windowsApp = qEnvironmentVariable("UPLOAD_WINDOWS_APP");
    const QString winePrefix = qEnvironmentVariable("UPLOAD_WINE_PREFIX");
    if (wine && (windowsApp.isEmpty() || winePrefix.isEmpty()))
        QSKIP("no Windows application folder given: scripts/windows runs this row");
    if (fromPackage && qEnvironmentVariableIsEmpty("UPLOAD_WINDOWS_MSI"))
        QSKIP("no Windows package given: scripts/windows runs this row");

    // A fresh application folder with the program, the archiver and
    // connect.bat as the build lays them out, and a line with a package.
    appDir = HmiFixture::appDir() + "/e2e-" + system;
    const QString archiverDir = appDir + "/" + QFileInfo(archiverPath).path();
    QVERIFY(layOutApplication(appDir, wine, fromPackage));
    const QStringList before = HmiFixture::entries(appDir + "/Line4/Hmi");
    const QString shots = SCREENSHOT_DIR;
    QDir().mkpath(shots);
    // What the upload script says first; the waiting box shows it in place
    // of its first line, "connect.bat started.", which is about half as wide.
    const QString uploadProgress = "Sending conveyor.bin to panel 4-1";
    const QString prefix = !wine ? QString()
                         : fromPackage ? QString("wine-installed-")
                         : dpi == 96 ? QString("wine-") : QString("wine-%1-").arg(dpi * 100 / 96);
    if (wine) {
        setWineScale(winePrefix, dpi);
        probeWineScale(winePrefix, dpi);
        if (!fromPackage && !QTest::currentTestFailed())
            probeWineReader(winePrefix, dpi);
        if (QTest::currentTestFailed()) {
            setWineScale(winePrefix, 96);
            return;
        }
    }

    if (!wine) {
        // The stand-ins take their screenshot only where none lies yet.
        for (const char *shot : {"waiting-extraction.png", "waiting-upload.png"})
            QFile::remove(shots + "/" + shot);
        writeWrapper(archiverDir + "/7z.exe", shots + "/waiting-extraction.png",
                     appDir + "/extract-windows.txt", archiverDir + "/7z-real");
        writeWrapper(appDir + "/connect.bat", shots + "/waiting-upload.png", appDir + "/upload-windows.txt",
                     appDir + "/connect-real.bat", uploadProgress);
    }
    QProcess upload;
    startProgram(upload, wine, {"Line4"});
    QVERIFY(upload.waitForStarted());

    if (!wine) {
        // The waiting box stood beside the main window while 7-Zip ran.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(appDir + "/extract-windows.txt"), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(windows("Select HMI").size() == 1, 60000);
        QFile extractWindows(appDir + "/extract-windows.txt");
        QVERIFY(extractWindows.open(QIODevice::ReadOnly));
        QCOMPARE(extractWindows.readAll().count('\n'), 2);
    }
    QTRY_VERIFY_WITH_TIMEOUT(windows("Select HMI").size() == 1
                                 && QFileInfo::exists(appDir + "/Line4/Hmi/Conveyor/manifest.xml"),
                             60000);

    const QRect main = windows("Select HMI").first();
    QVERIFY(main.width() > 400 && main.height() > 400);
    if (wine && dpi == 96)
        wineWindowAt100 = main.size();
    if (wine && dpi != 96) {
        // Everything scales alike: the window is its size at 100 % times
        // the scale, within the rounding of text measured at another size
        // (Tahoma's lines are a little lower at larger sizes: 5 pixels in
        // the window's 600 at 150 %).
        if (wineWindowAt100.isEmpty()) {
            qWarning("the row at 100 %% gives the size to compare with");
        } else {
            const QSize expected = wineWindowAt100 * scale;
            QVERIFY2(qAbs(main.width() - expected.width()) <= 8 * scale
                         && qAbs(main.height() - expected.height()) <= 8 * scale,
                     qPrintable(QString("%1 x %2, expected %3 x %4")
                                    .arg(main.width()).arg(main.height())
                                    .arg(expected.width()).arg(expected.height())));
        }
    }

    // The project row is the first row of the list at the top left.
    const QImage shot = showFirstProject(main, firstRow, scale);
    QVERIFY(!shot.isNull());
    saveShot(shot.copy(main), prefix + "main-window.png");

    // Upload, then the result box.
    click(main, main.width() - uploadFromBottomRight.x(), main.height() - uploadFromBottomRight.y());
    QTRY_VERIFY_WITH_TIMEOUT(!windows("Upload HMI").isEmpty(), 60000);
    const QRect box = windows("Upload HMI").first();
    saveShot(grab().copy(box), prefix + "upload-result.png");
    QFile delivered(appDir + "/Line4/delivered/conveyor.bin");
    QVERIFY(delivered.open(QIODevice::ReadOnly));
    QVERIFY(delivered.readAll().startsWith("CONVEYOR-HMI-RUNTIME"));
    if (!wine) {
        QFile uploadWindows(appDir + "/upload-windows.txt");
        QVERIFY(uploadWindows.open(QIODevice::ReadOnly));
        const QList<QByteArray> open = uploadWindows.readAll().trimmed().split('\n');
        QCOMPARE(open.size(), 2); // the main window and the waiting box

        // The waiting box: its text, then the script's line below it, about
        // as wide, then its Cancel button.
        QRect waiting;
        for (const QByteArray &line : open) {
            const QRect rect = geometry(line.split(' '));
            if (rect.size() != main.size())
                waiting = rect;
        }
        QVERIFY(waiting.isValid());
        const QImage waitingShot = QImage(shots + "/waiting-upload.png").copy(waiting);
        const QList<int> lines = textBandWidths(waitingShot);
        QVERIFY2(lines.size() > 2 && lines.at(1) > lines.at(0) * 4 / 5 && lines.at(2) < lines.at(0) / 2,
                 qPrintable(QString("lines of text %1 wide").arg(
                     [&] { QStringList w; for (int x : lines) w << QString::number(x); return w.join(", "); }())));
    }
    // OK is the box's default button.
    pressReturnUntilGone("Upload HMI");

    // An upload that goes on retrying: a click on Close while it runs goes
    // nowhere, and Cancel in its waiting box stops it with a warning.
    writeEndlessScript(appDir + "/connect.bat", wine);
    click(main, main.width() - uploadFromBottomRight.x(), main.height() - uploadFromBottomRight.y());
    QTRY_VERIFY_WITH_TIMEOUT(windows("Select HMI").size() == 2, 60000);
    QRect waitingBox;
    for (const QRect &rect : windows("Select HMI")) {
        if (rect.size() != main.size())
            waitingBox = rect;
    }
    QVERIFY(waitingBox.isValid());
    click(main, main.width() - closeFromBottomRight.x(), main.height() - closeFromBottomRight.y());
    // Behind the click on Close in the window system's queue. A click that
    // comes before the box takes input on a busy machine is lost: it goes
    // again while the waiting box stays.
    QElapsedTimer clicking;
    clicking.start();
    while (windows("Upload HMI").isEmpty() && windows("Select HMI").size() == 2 && clicking.elapsed() < 60000) {
        // Where the box is now: it fits itself to each progress line, and
        // a click at its first place can miss Cancel.
        for (const QRect &rect : windows("Select HMI")) {
            if (rect.size() != main.size())
                waitingBox = rect;
        }
        click(waitingBox, waitingBox.width() - cancelFromBottomRight.x(), waitingBox.height() - cancelFromBottomRight.y());
        QElapsedTimer sinceClick;
        sinceClick.start();
        while (windows("Upload HMI").isEmpty() && sinceClick.elapsed() < 3000)
            QTest::qWait(100);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!windows("Upload HMI").isEmpty(), 60000);
    const QRect cancelled = windows("Upload HMI").first();
    QImage cancelledShot;
    // The warning icon is yellow; the text is longer than the success's.
    const auto yellowish = [](QRgb c) { return qRed(c) > 180 && qGreen(c) > 140 && qBlue(c) < 90; };
    QTRY_VERIFY_WITH_TIMEOUT((cancelledShot = grab().copy(cancelled), [&] {
                                 for (int y = 0; y < cancelledShot.height(); ++y)
                                     for (int x = 0; x < cancelledShot.width() / 4; ++x)
                                         if (yellowish(cancelledShot.pixel(x, y)))
                                             return true;
                                 return false;
                             }()),
                             10000);
    saveShot(cancelledShot, prefix + "upload-cancelled.png");
    QVERIFY2(cancelled.width() * cancelled.height() > box.width() * box.height() * 3 / 2,
             qPrintable(QString("%1 x %2 / %3 x %4")
                            .arg(cancelled.width()).arg(cancelled.height()).arg(box.width()).arg(box.height())));
    pressReturnUntilGone("Upload HMI");
    // The click on Close did nothing, then or after.
    QCOMPARE(windows("Select HMI").size(), 1);

    // Escape pressed twice, 200 ms apart, and Escape held: the first press
    // cancels, and what follows of it does not dismiss the warning unseen.
    for (const QStringList &keys : {QStringList{"key", "--delay", "200", "Escape", "Escape"},
                                    QStringList{"keydown", "Escape", "sleep", "1.5", "keyup", "Escape"}}) {
        click(main, main.width() - uploadFromBottomRight.x(), main.height() - uploadFromBottomRight.y());
        QTRY_VERIFY_WITH_TIMEOUT(windows("Select HMI").size() == 2, 60000);
        // A key sent before the box has the keyboard on a busy machine is
        // lost: the keys go again while the waiting box stays.
        QElapsedTimer pressing;
        pressing.start();
        while (windows("Upload HMI").isEmpty() && pressing.elapsed() < 60000) {
            run("xdotool", keys);
            QElapsedTimer sinceKeys;
            sinceKeys.start();
            while (windows("Upload HMI").isEmpty() && sinceKeys.elapsed() < 3000)
                QTest::qWait(100);
        }
        QVERIFY2(!windows("Upload HMI").isEmpty(), qPrintable(keys.join(' ')));
        QTest::qWait(700);
        QVERIFY2(!windows("Upload HMI").isEmpty(), qPrintable("dismissed by " + keys.join(' ')));
        pressReturnUntilGone("Upload HMI");
    }
    QCOMPARE(windows("Select HMI").size(), 1);
    QCOMPARE(upload.state(), QProcess::Running);
    QVERIFY(QFileInfo::exists(appDir + "/Line4/Hmi/Conveyor/manifest.xml"));
    if (!wine) {
        QFile pid(appDir + "/endless.pid");
        QVERIFY(pid.open(QIODevice::ReadOnly));
        QVERIFY(!isProcessRunning(pid.readAll().trimmed().toLongLong()));
    }
    // Both uploads are in the line's log, the binary with its digest.
    QFile log(appDir + "/Line4/upload-log.csv");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QString error;
    const QList<QStringList> records = readCsv(log.readAll(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Each upload's record as it started, then the one of its result.
    QCOMPARE(records.size(), 9);
    QFile binary(appDir + "/Line4/delivered/conveyor.bin");
    QVERIFY(binary.open(QIODevice::ReadOnly));
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(binary.readAll(), QCryptographicHash::Sha256).toHex());
    for (int i = 1; i <= 8; ++i) {
        QCOMPARE(records.at(i).mid(3, 3), (QStringList{"Line4", "Conveyor", "Conveyor.hmi"}));
        QCOMPARE(records.at(i).at(8), digest);
        QVERIFY(!records.at(i).at(1).isEmpty());
        QVERIFY(!records.at(i).at(2).isEmpty());
        QCOMPARE(records.at(i).at(9), QString(i % 2 ? "started" : i == 2 ? "uploaded" : "cancelled"));
        if (i % 2 == 0)
            QCOMPARE(records.at(i).at(0), records.at(i - 1).at(0));
    }

    // Close: the extracted folder goes, the program ends with 0.
    click(main, main.width() - closeFromBottomRight.x(), main.height() - closeFromBottomRight.y());
    QVERIFY(hasEnded(upload));
    QCOMPARE(upload.exitStatus(), QProcess::NormalExit);
    QCOMPARE(upload.exitCode(), 0);
    QCOMPARE(HmiFixture::entries(appDir + "/Line4/Hmi"), before);
    if (wine)
        setWineScale(winePrefix, 96);
    if (fromPackage)
        QCOMPARE(wineMsiexec(winePrefix, {"/x", qEnvironmentVariable("UPLOAD_WINDOWS_MSI")}), 0);
    QVERIFY(removeTree(appDir));
    appDir.clear();
}

void EndToEndTest::startWithoutALine_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QPoint>("closeFromBottomRight");
    QTest::newRow("Linux") << "linux" << QPoint(74, 27);
    QTest::newRow("Windows under Wine") << "wine" << QPoint(74, 25);
}

// Started without a line, the program offers the lines beside it: Escape
// ends it with 0 and nothing touched; started with a name that is no line,
// Return opens the first line offered as if it had been named.
void EndToEndTest::startWithoutALine()
{
    QFETCH(QString, system);
    QFETCH(QPoint, closeFromBottomRight);
    const bool wine = system == "wine";
    if (wine && (qEnvironmentVariableIsEmpty("UPLOAD_WINDOWS_APP") || qEnvironmentVariableIsEmpty("UPLOAD_WINE_PREFIX")))
        QSKIP("no Windows application folder given: scripts/windows runs this row");

    appDir = HmiFixture::appDir() + "/e2e-choose-" + system;
    QVERIFY(layOutApplication(appDir, wine));
    QVERIFY(QDir().mkpath(appDir + "/Line5/Hmi"));
    QVERIFY(QDir().mkpath(appDir + "/Docs"));
    const QStringList before = HmiFixture::entries(appDir);

    QProcess cancelled;
    startProgram(cancelled, wine, {});
    QVERIFY(cancelled.waitForStarted());
    QList<QRect> chooser;
    QTRY_VERIFY_WITH_TIMEOUT((chooser = windows("Select line")).size() == 1, 60000);
    if (!wine)
        saveShot(grab().copy(chooser.first()), "select-line.png");
    pressReturnUntilGone("Select line", "Escape");
    QVERIFY(hasEnded(cancelled));
    QCOMPARE(cancelled.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cancelled.exitCode(), 0);
    QVERIFY(windows("Select HMI").isEmpty());
    QCOMPARE(HmiFixture::entries(appDir), before);

    QProcess chosen;
    startProgram(chosen, wine, {"Lnie4"});
    QVERIFY(chosen.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(windows("Select line").size() == 1, 60000);
    pressReturnUntilGone("Select line");
    QTRY_VERIFY_WITH_TIMEOUT(windows("Select HMI").size() == 1
                                 && QFileInfo::exists(appDir + "/Line4/Hmi/Conveyor/manifest.xml"),
                             60000);
    const QRect main = windows("Select HMI").first();
    click(main, main.width() - closeFromBottomRight.x(), main.height() - closeFromBottomRight.y());
    QVERIFY(hasEnded(chosen));
    QCOMPARE(chosen.exitCode(), 0);
    QCOMPARE(HmiFixture::entries(appDir), before);
    QVERIFY(removeTree(appDir));
    appDir.clear();
}

// A German technician's Windows at 150 %: Wine takes the display language
// from the Unix locale it starts in (de_DE.UTF-8, which scripts/windows
// makes). The window comes in German at one and a half times its size, the
// project is shown, and Close ends the program; the screenshot is kept as
// wine-de-150-main-window.png.
void EndToEndTest::germanUnderWineAt150()
{
    const QString winePrefix = qEnvironmentVariable("UPLOAD_WINE_PREFIX");
    if (qEnvironmentVariableIsEmpty("UPLOAD_WINDOWS_APP") || winePrefix.isEmpty())
        QSKIP("no Windows application folder given: scripts/windows runs this test");
    appDir = HmiFixture::appDir() + "/e2e-german";
    QVERIFY(layOutApplication(appDir, true));
    const QStringList before = HmiFixture::entries(appDir + "/Line4/Hmi");
    const qreal scale = 1.5;
    setWineScale(winePrefix, 144);

    QProcessEnvironment german;
    german.insert("LC_ALL", "de_DE.UTF-8");
    german.insert("LANG", "de_DE.UTF-8");
    QProcess upload;
    startProgram(upload, true, {"Line4"}, german);
    QVERIFY(upload.waitForStarted());
    const QString title = QStringLiteral("HMI ausw\u00e4hlen");
    QTRY_VERIFY_WITH_TIMEOUT(windows(title).size() == 1
                                 && QFileInfo::exists(appDir + "/Line4/Hmi/Conveyor/manifest.xml"),
                             60000);
    const QRect main = windows(title).first();
    QVERIFY2(main.width() > 600 * scale * 0.9, qPrintable(QString::number(main.width())));

    const QImage shot = showFirstProject(main, QPoint(int(40 * scale), int(60 * scale)), scale);
    QVERIFY(!shot.isNull());
    saveShot(shot.copy(main), "wine-de-150-main-window.png");

    // "Schlie\u00dfen" is the rightmost button, wider than "Close" to the left.
    click(main, main.width() - int(74 * scale), main.height() - int(25 * scale));
    QVERIFY(hasEnded(upload));
    QCOMPARE(upload.exitCode(), 0);
    QCOMPARE(HmiFixture::entries(appDir + "/Line4/Hmi"), before);
    setWineScale(winePrefix, 96);
    QVERIFY(removeTree(appDir));
    appDir.clear();
}

void EndToEndTest::keyboardOnlyRun_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QPoint>("secondRow"); // the project list's second row, in the window
    QTest::newRow("Linux") << "linux" << QPoint(50, 78);
    QTest::newRow("Windows under Wine") << "wine" << QPoint(40, 75);
}

// The whole work with the keyboard alone, through the X server: the
// window has the keyboard when it is shown, in the project list; Down
// chooses the first project, Down again the second, Alt+U uploads it, Return takes the result
// box, and Alt+C, which reaches the window again after the box, closes.
// A key that comes before the window takes input on a busy machine is
// lost: each goes again until what it does shows.
void EndToEndTest::keyboardOnlyRun()
{
    QFETCH(QString, system);
    QFETCH(QPoint, secondRow);
    const bool wine = system == "wine";
    if (wine && (qEnvironmentVariableIsEmpty("UPLOAD_WINDOWS_APP") || qEnvironmentVariableIsEmpty("UPLOAD_WINE_PREFIX")))
        QSKIP("no Windows application folder given: scripts/windows runs this row");
    appDir = HmiFixture::appDir() + "/e2e-keyboard-" + system;
    QVERIFY(layOutApplication(appDir, wine));
    QVERIFY(QFile::copy(SAMPLE_LINE_DIR "/Hmi/Press.hmi", appDir + "/Line4/Hmi/Press.hmi"));
    QProcess upload;
    startProgram(upload, wine, {"Line4"});
    QVERIFY(upload.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(windows("Select HMI").size() == 1
                                 && QFileInfo::exists(appDir + "/Line4/Hmi/Press/manifest.xml"),
                             60000);
    const QRect main = windows("Select HMI").first();
    const auto keyUntil = [&](const QString &key, const std::function<bool()> &shown) {
        QElapsedTimer pressing;
        pressing.start();
        while (!shown() && pressing.elapsed() < 60000) {
            run("xdotool", {"key", key});
            QElapsedTimer sinceKey;
            sinceKey.start();
            while (!shown() && sinceKey.elapsed() < 3000)
                QTest::qWait(100);
        }
        return shown();
    };
    const auto secondSelected = [&] {
        const QImage shot = grab();
        const QRgb c = shot.isNull() ? 0 : shot.pixel(main.topLeft() + secondRow);
        return qBlue(c) > qRed(c) + 60;
    };
    // Down until the second row shows chosen (the last row: a Down more
    // changes nothing).
    QVERIFY2(keyUntil("Down", secondSelected), "Down did not choose the second project");
    QVERIFY(keyUntil("alt+u", [&] { return !windows("Upload HMI").isEmpty(); }));
    QVERIFY(QFileInfo::exists(appDir + "/Line4/delivered/press.bin"));
    pressReturnUntilGone("Upload HMI");
    QVERIFY(keyUntil("alt+c", [&] { return upload.state() == QProcess::NotRunning; }));
    QCOMPARE(upload.exitCode(), 0);
    QCOMPARE(HmiFixture::entries(appDir + "/Line4/Hmi"), (QStringList{"Conveyor.hmi", "Press.hmi"}));
    removeTree(appDir);
    appDir.clear();
}

// A screen reader's user does the work through AT-SPI, from outside the
// program (tests/atspi/reader.py, with Debian's pyatspi, in a D-Bus session
// of its own): the tree names the project list with its projects, Upload
// and Close; choosing the first project through the table, pressing Upload
// through its action, then the result box's OK and Close, uploads it; the
// script's line reaches the reader as the description of the focused
// Cancel, and from no other object.
void EndToEndTest::readByAScreenReader()
{
    appDir = HmiFixture::appDir() + "/e2e-reader";
    QVERIFY(layOutApplication(appDir, false));
    QVERIFY(QFile::copy(SAMPLE_LINE_DIR "/Hmi/Press.hmi", appDir + "/Line4/Hmi/Press.hmi"));
    // The upload goes on once the reader has heard its first line (the
    // file seen), saying how long it has waited meanwhile, as a slow panel
    // makes it: each line is new, so that the waiting box's description
    // goes on changing for a reader whose listener came late.
    const QString seen = appDir + "/seen";
    QVERIFY(QFile::rename(appDir + "/connect.bat", appDir + "/connect-real.bat"));
    QFile script(appDir + "/connect.bat");
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho 'connect.bat: reaching panel 4-1'\n"
                 "i=0\nwhile [ ! -f '" + seen.toUtf8() + "' ] && [ $i -lt 120 ]; do\n"
                 "  echo \"connect.bat: waiting for the panel ($i s)\"; sleep 1; i=$((i + 1))\ndone\n"
                 "exec '" + appDir.toUtf8() + "/connect-real.bat' \"$@\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcess reader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    reader.setProcessEnvironment(environment);
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start("dbus-run-session", {"--", "/usr/bin/python3", ATSPI_READER, appDir + "/upload", "Line4", seen});
    QVERIFY(reader.waitForStarted());
    QVERIFY(reader.waitForFinished(10 * 60000));
    const QByteArray said = reader.readAll();
    QVERIFY2(reader.exitCode() == 0, said.constData());
    // Every change of the progress came from the focused object, Cancel.
    QVERIFY2(!said.contains("unfocused: "), said.constData());
    for (const char *line : {"projects: Conveyor, Press\n", "buttons: Upload, Close\n",
                             "progress: connect.bat: ", "announced: connect.bat: ", ", by the focused push button Cancel\n",
                             "result: HMI uploaded successfully.\n",
                             "exit: 0\n"})
        QVERIFY2(said.contains(line), said.constData());
    QVERIFY(QFileInfo::exists(appDir + "/Line4/delivered/conveyor.bin"));
    QCOMPARE(HmiFixture::entries(appDir + "/Line4/Hmi"), (QStringList{"Conveyor.hmi", "Press.hmi"}));
    removeTree(appDir);
    appDir.clear();
}

// Presses a key until what it does shows: a key that comes before the
// window takes input on a busy machine is lost.
bool EndToEndTest::keyUntil(const QString &key, const std::function<bool()> &shown)
{
    QElapsedTimer pressing;
    pressing.start();
    while (!shown() && pressing.elapsed() < 60000) {
        run("xdotool", {"key", key});
        QElapsedTimer sinceKey;
        sinceKey.start();
        while (!shown() && sinceKey.elapsed() < 3000)
            QTest::qWait(100);
    }
    return shown();
}

// What a technician hears from Orca, Debian's screen reader
// (tests/atspi/orca.sh, with Orca's speech written to its debug file), doing
// the work with keys alone: the project list says that no project is
// chosen; Down names the first; during the upload the script's lines are
// spoken as they come, at most every three seconds; then the result; back
// in the list, the chosen project is named again. What Orca said is kept as
// orca-speech.txt beside the screenshots. Where the machine has no Orca,
// readByAScreenReader checks the same events through AT-SPI.
void EndToEndTest::heardByOrca()
{
    if (QStandardPaths::findExecutable("orca").isEmpty())
        QSKIP("no Orca on this machine (scripts/install-deps installs it): readByAScreenReader checks the "
              "events through AT-SPI");
    appDir = HmiFixture::appDir() + "/e2e-orca";
    QVERIFY(layOutApplication(appDir, false));
    QVERIFY(QFile::rename(appDir + "/connect.bat", appDir + "/connect-real.bat"));
    QFile script(appDir + "/connect.bat");
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ni=0\nwhile [ $i -lt 10 ]; do\n"
                 "  echo \"connect.bat: waiting for the panel ($i s)\"; sleep 1; i=$((i + 1))\ndone\n"
                 "exec '" + appDir.toUtf8() + "/connect-real.bat' \"$@\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString debug = appDir + "/orca-debug.out";
    QVERIFY(QDir().mkpath(appDir + "/orca-home"));
    QProcess orca;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    // Orca keeps its settings in the home folder: a fresh one, its defaults.
    environment.insert("HOME", appDir + "/orca-home");
    orca.setProcessEnvironment(environment);
    orca.setProcessChannelMode(QProcess::MergedChannels);
    orca.start("dbus-run-session", {"--", "sh", ORCA_LISTENER, appDir + "/upload", "Line4", debug,
                                    appDir + "/orca-home/prefs"});
    QVERIFY(orca.waitForStarted());
    // What Orca has said so far, a line each.
    const auto spoken = [&] {
        QStringList said;
        QFile file(debug);
        if (!file.open(QIODevice::ReadOnly))
            return said;
        // "14:37:24.370327 - SPEECH OUTPUT: 'text'{'established': False}"
        static const QRegularExpression speech("^(\\d\\d:\\d\\d:\\d\\d\\.\\d{3})\\d* - SPEECH OUTPUT: '(.*)' ?\\{.*\\}$");
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QRegularExpressionMatch match = speech.match(QString::fromUtf8(line));
            if (match.hasMatch())
                said.append(match.captured(1) + " " + match.captured(2).trimmed());
        }
        return said;
    };
    const auto saidAfter = [&](const QString &text, int from = 0) {
        const QStringList said = spoken();
        for (int i = from; i < said.size(); ++i) {
            if (said.at(i).mid(13) == text)
                return i;
        }
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(saidAfter("No project is chosen yet; Down chooses the first.") >= 0, 120000);
    QVERIFY2(saidAfter("HMI projects.") >= 0, qPrintable(spoken().join('\n')));
    QVERIFY2(keyUntil("Down", [&] { return saidAfter("Conveyor.") >= 0; }), qPrintable(spoken().join('\n')));
    const int beforeUpload = spoken().size();
    QVERIFY(keyUntil("alt+u", [&] { return !windows("Upload HMI").isEmpty(); }));
    // The result box is answered once the reader has said it.
    QTRY_VERIFY_WITH_TIMEOUT(saidAfter("HMI uploaded successfully.", beforeUpload) >= 0, 60000);
    pressReturnUntilGone("Upload HMI");
    QTRY_VERIFY_WITH_TIMEOUT(saidAfter("Conveyor.", beforeUpload) >= 0, 60000);
    QVERIFY(keyUntil("alt+c", [&] { return orca.state() != QProcess::Running; }));
    QVERIFY(hasEnded(orca));
    const QByteArray output = orca.readAll();
    QVERIFY2(output.contains("exit: 0\n"), output.constData());
    const QStringList said = spoken();
    QDir().mkpath(SCREENSHOT_DIR);
    QFile kept(QStringLiteral(SCREENSHOT_DIR) + "/orca-speech.txt");
    QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kept.write(said.join('\n').toUtf8() + '\n');
    kept.close();

    // The upload's waiting box, the script's lines as they came, the result.
    const int box = saidAfter("alert Wait while we process the upload...", beforeUpload);
    const int result = saidAfter("HMI uploaded successfully.", beforeUpload);
    QVERIFY2(box >= 0 && result > box, qPrintable(said.join('\n')));
    QStringList progress;
    QList<qreal> times;
    for (int i = box; i < result; ++i) {
        if (said.at(i).mid(13).contains("connect.bat: waiting for the panel")) {
            progress.append(said.at(i).mid(13));
            const QTime time = QTime::fromString(said.at(i).left(12), "hh:mm:ss.zzz");
            times.append(time.msecsSinceStartOfDay() / 1000.0);
        }
    }
    QVERIFY2(progress.size() >= 3, qPrintable(said.join('\n')));
    QCOMPARE(progress.removeDuplicates(), 0);
    for (int i = 2; i < times.size(); ++i)
        QVERIFY2(times.at(i) - times.at(i - 1) > 2.5, qPrintable(said.join('\n')));
    QVERIFY(QFileInfo::exists(appDir + "/Line4/delivered/conveyor.bin"));
    removeTree(appDir);
    appDir.clear();
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
