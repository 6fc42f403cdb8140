#include "displayscaling.h"
#include "elidinglabel.h"
#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "readerdesktop.h"
#include "windowprobe.h"

#include <QHeaderView>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

// The window at a display scale (125 %, 150 %, 200 %) as it is at 100 %,
// only larger. windowAtThisScale looks at the window from inside the
// process, at whatever scale the process runs: on Windows the display's,
// here the one QT_SCALE_FACTOR sets. The other cases start it once per
// scale. Under Wine, the end-to-end test starts it in a Wine prefix set to
// each scale, as a Windows user sets it.
//
// Started with UPLOAD_TEST_SCALE, the window must have that scale; with
// UPLOAD_TEST_MEASURE, its size in device-independent pixels and its scale
// are written to that file.
class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void windowAtThisScale();
    void windowGrowsWithTheScale_data();
    void windowGrowsWithTheScale();
    void staysOnTheScreen_data();
    void staysOnTheScreen();
    void fitsTheScreen_data();
    void fitsTheScreen();

private:
    QString runAtScale(qreal scale, QString *output);
};

namespace {

// Where the sample line's projects lie unpacked in the sources.
const QString sampleProjects = QStringLiteral(SAMPLE_PROJECTS_DIR);

bool copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// The cells whose text is not shown whole: wider than the cell less the
// view's text margins, with ink above or below the row when the line is
// centred in it, or a cell outside the visible part of the table; all in
// the font the cell is drawn with.
QStringList textsNotWhole(QTableWidget *table)
{
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    QStringList cut;
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item)
                continue;
            QFont font = table->font();
            if (item->data(Qt::FontRole).isValid())
                font = item->font().resolve(font);
            const QFontMetrics metrics(font);
            const QRect cell = table->visualItemRect(item);
            const int width = metrics.horizontalAdvance(item->text());
            const int baseline = cell.top() + (cell.height() - metrics.height()) / 2 + metrics.ascent();
            const QRect ink = metrics.tightBoundingRect(item->text()).translated(0, baseline);
            if (width > cell.width() - 2 * margin || ink.top() < cell.top() || ink.bottom() > cell.bottom()
                || !table->viewport()->rect().contains(cell)) {
                cut.append(QString("\"%1\": %2 wide, ink %3 to %4, in a cell at %5,%6 of %7 x %8 "
                                   "in a view of %9 x %10")
                               .arg(item->text())
                               .arg(width)
                               .arg(ink.top())
                               .arg(ink.bottom())
                               .arg(cell.x())
                               .arg(cell.y())
                               .arg(cell.width())
                               .arg(cell.height())
                               .arg(table->viewport()->width())
                               .arg(table->viewport()->height()));
            }
        }
    }
    return cut;
}

} // namespace

// The window at a scale on a screen that holds it at every scale (1920 x
// 1440 at 96 dots per inch, 960 x 720 at 200 %): the headless platform's
// screen, 800 x 600, is smaller than the window, which fits itself to it.
QString ScalingTest::runAtScale(qreal scale, QString *output)
{
    const QString measure = QDir::temp().filePath(QString("upload-scaling-%1-%2.txt")
                                                      .arg(QCoreApplication::applicationPid())
                                                      .arg(scale));
    QFile::remove(measure);
    QProcessEnvironment environment;
    environment.insert("QT_SCALE_FACTOR", QString::number(scale));
    environment.insert("UPLOAD_TEST_MEASURE", measure);
    const bool passed = ReaderDesktop::run("windowAtThisScale", QSize(1920, 1440), environment, output);
    QFile file(measure);
    const QString measured = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    file.remove();
    return passed ? measured : QString();
}

void ScalingTest::windowAtThisScale()
{
    HmiFixture fixture("Scaling");
    for (const char *project : {"Conveyor", "Press"})
        QVERIFY(copyFolder(sampleProjects + "/" + project, fixture.path(project)));
    // A photo much larger than its icon: it is made for the device pixels.
    QImage photo(1280, 960, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    fixture.addProject("Photo", "<hmiproject><sourcedir>src</sourcedir><description>A photo</description>"
                                "<images><image>photo.png</image></images>"
                                "<bin><bindir>bin</bindir><binfile>p.bin</binfile></bin></hmiproject>");
    QVERIFY(photo.save(fixture.path("Photo/photo.png")));

    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWindow(fixture));
    window->keepOnScreen();
    QCoreApplication::processEvents();
    const qreal scale = window->devicePixelRatioF();
    qInfo("display scale %g, window %d x %d device-independent pixels, tables %d wide", scale, window->width(),
          window->height(), WindowProbe::inputTable(*window)->width());
    if (qEnvironmentVariableIsSet("UPLOAD_TEST_SCALE"))
        QVERIFY2(qAbs(scale - qEnvironmentVariable("UPLOAD_TEST_SCALE").toDouble()) < 0.001,
                 qPrintable(QString::number(scale)));

    // The window lies on the screen's free area, Upload and Close with it,
    // also where the screen is smaller than the window would be.
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(available.contains(frame),
             qPrintable(QString("window %1,%2 %3 x %4 on a screen of %5 x %6")
                            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                            .arg(available.width()).arg(available.height())));

    QTableWidget *projects = WindowProbe::projectTable(*window);
    QCOMPARE(tableRows(projects), (QList<QStringList>{{"Conveyor"}, {"Photo"}, {"Press"}}));
    QStringList notWhole = textsNotWhole(projects);

    QListWidget *images = WindowProbe::imageList(*window);
    for (int row = 0; row < projects->rowCount(); ++row) {
        clickProjectRow(*window, row);
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        const QString project = projects->item(row, 0)->text();
        notWhole += textsNotWhole(WindowProbe::inputTable(*window));
        notWhole += textsNotWhole(WindowProbe::outputTable(*window));

        // The captions lie inside the list, which scrolls sideways only.
        QVERIFY2(images->count() > 0, qPrintable(project));
        QVERIFY2(!images->verticalScrollBar()->isVisible(), qPrintable(project));
        for (int i = 0; i < images->count(); ++i) {
            const QRect item = images->visualItemRect(images->item(i));
            QVERIFY2(item.top() >= 0 && item.bottom() < images->viewport()->height(),
                     qPrintable(QString("%1: %2 at %3 to %4 in a list %5 high")
                                    .arg(project, images->item(i)->text())
                                    .arg(item.top()).arg(item.bottom()).arg(images->viewport()->height())));

            // The picture has the display's device pixels: its icon at
            // the strip's size (320 x 240 where the screen holds the
            // window) times the scale.
            const QIcon icon = images->item(i)->icon();
            QVERIFY(!icon.isNull());
            const QList<QSize> sizes = icon.availableSizes();
            QCOMPARE(sizes.size(), 1);
            const QSize expected = (QSizeF(images->iconSize()) * scale).toSize();
            QVERIFY2(qAbs(sizes.first().width() - expected.width()) <= 1
                         && qAbs(sizes.first().height() - expected.height()) <= 1,
                     qPrintable(QString("%1: %2 x %3 device pixels, expected %4 x %5")
                                    .arg(images->item(i)->text())
                                    .arg(sizes.first().width()).arg(sizes.first().height())
                                    .arg(expected.width()).arg(expected.height())));
            const QPixmap shown = icon.pixmap(images->windowHandle(), images->iconSize());
            QVERIFY2(qAbs(shown.devicePixelRatio() - scale) < 0.001,
                     qPrintable(QString::number(shown.devicePixelRatio())));
        }
    }

    QCOMPARE(recorder.messages().size(), 0);

    const QString measure = qEnvironmentVariable("UPLOAD_TEST_MEASURE");
    if (!measure.isEmpty()) {
        QFile file(measure);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString texts;
        for (const QString &text : qAsConst(notWhole))
            texts += text.section(QLatin1Char('"'), 1, 1) + QLatin1Char('\n');
        file.write(QString("%1 %2 %3\n").arg(window->width()).arg(window->height()).arg(scale).toUtf8()
                   + texts.toUtf8());
    }
    // Which texts are cut short depends on the fonts, not on the scale:
    // at 100 % Windows' Tahoma cuts "Two-hand release" short, Linux's
    // wider DejaVu Sans two output labels as well. The cases that start
    // this one at several scales compare these with 100 %.
    qInfo("texts not shown whole: %s", qPrintable(notWhole.join("; ")));
    clickProjectRow(*window, 0);
}

void ScalingTest::windowGrowsWithTheScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void ScalingTest::windowGrowsWithTheScale()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes its scale from the display: the end-to-end test runs windowAtThisScale "
          "under Wine at each scale");
#endif
    QFETCH(qreal, scale);
    QString output;
    const QString atOne = runAtScale(1.0, &output);
    QVERIFY2(!atOne.isEmpty(), qPrintable(output));
    const QString atScale = runAtScale(scale, &output);
    QVERIFY2(!atScale.isEmpty(), qPrintable(output));

    // The same size in device-independent pixels, within a few pixels
    // of text measured at another size: the scale times it on the screen.
    const QStringList one = atOne.section('\n', 0, 0).split(' ');
    const QStringList scaled = atScale.section('\n', 0, 0).split(' ');
    QVERIFY2(qAbs(one.at(0).toInt() - scaled.at(0).toInt()) <= 3
                 && qAbs(one.at(1).toInt() - scaled.at(1).toInt()) <= 3,
             qPrintable(atOne + " / " + atScale));
    QVERIFY2(qAbs(scaled.at(2).toDouble() / one.at(2).toDouble() - scale) < 0.001,
             qPrintable(atOne + " / " + atScale));
    // The texts shown whole at 100 % are shown whole here too.
    QCOMPARE(atScale.section('\n', 1), atOne.section('\n', 1));
}

void ScalingTest::staysOnTheScreen_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("the window of a line named with 300 characters") << "long line name";
    QTest::newRow("the box after a start-up of 300 packages, cancelled") << "many packages";
}

// Whatever a line's name or a package's number, the window and its boxes
// fit on the screen, their buttons with them.
void ScalingTest::staysOnTheScreen()
{
    QFETCH(QString, what);
    HmiFixture fixture("Screen");
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(new Window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    const QRect available = window->screen()->availableGeometry();

    if (what == "long line name") {
        // In folders, as a name may be; no such line lies there.
        QStringList folders;
        for (int i = 0; i < 6; ++i)
            folders.append(QString("Plant%1-").arg(i) + QString(42, QChar('a' + i)));
        const QString line = folders.join('/') + "z";
        QCOMPARE(line.size(), 300);
        const QString hmiPath = QCoreApplication::applicationDirPath() + "/" + line + "/Hmi";
        window->setArgumentName(line);
        window->setHmiPath(hmiPath);
        QCoreApplication::processEvents();
        // The size of the window of a short name, which fits the screen's
        // width (on this screen, not its height: windowAtThisScale shows
        // how it is moved so that Upload and Close stay on the screen).
        Window shortName;
        shortName.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shortName));
        shortName.setArgumentName("Line4");
        shortName.setHmiPath(QCoreApplication::applicationDirPath() + "/Line4/Hmi");
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), shortName.size());
        const QRect frame = window->frameGeometry();
        QVERIFY2(frame.width() <= available.width(),
                 qPrintable(QString("window %1,%2 %3 x %4 on a screen of %5 x %6")
                                .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                .arg(available.width()).arg(available.height())));
        auto *label = qobject_cast<ElidingLabel *>(WindowProbe::folderLabel(*window));
        QVERIFY(label);
        const QString path = QDir::toNativeSeparators(hmiPath);
        QCOMPARE(label->text(), path);
        QCOMPARE(label->toolTip(), path);
        // Its beginning and its end, the middle left out, within the label.
        const QString shown = label->shownText();
        QVERIFY2(shown.contains(QChar(0x2026)) && shown.endsWith(QDir::toNativeSeparators("/Hmi"))
                     && path.startsWith(shown.section(QChar(0x2026), 0, 0)) && shown.size() > 20,
                 qPrintable(shown));
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        return;
    }

    for (int i = 0; i < 300; ++i)
        fixture.addFile(QString("package-%1.hmi").arg(i, 3, 10, QLatin1Char('0')), "package");
    fixture.installStandIn(archiverPath, {"sleep 60000"});
    QTimer cancelAtOnce;
    connect(&cancelAtOnce, &QTimer::timeout, this, [&] {
        if (QMessageBox *box = recorder.visibleWaitingBox())
            QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    cancelAtOnce.start(20);
    window->setArgumentName(fixture.line());
    window->setHmiPath(fixture.hmiPath());
    cancelAtOnce.stop();

    QCOMPARE(recorder.messages().size(), 1);
    const ShownBox box = recorder.messages().first();
    QVERIFY2(available.contains(box.frame), qPrintable(QString("box %1 x %2 on a screen of %3 x %4")
                                                           .arg(box.frame.width()).arg(box.frame.height())
                                                           .arg(available.width()).arg(available.height())));
    QCOMPARE(box.text, QStringLiteral("The extraction was cancelled; these packages were not extracted:\n\n"
                                      "package-000.hmi\npackage-001.hmi\npackage-002.hmi\npackage-003.hmi\n"
                                      "package-004.hmi\nand 295 more, listed in the details"));
    // Every one of them behind "Show Details...".
    for (int i = 0; i < 300; ++i)
        QVERIFY(box.details.contains(QString("\npackage-%1.hmi\n").arg(i, 3, 10, QLatin1Char('0'))) || i == 299);
    QVERIFY(box.details.contains("\npackage-299.hmi"));
}

void ScalingTest::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("taskbar"); // its height in pixels, as Windows makes it at the scale
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("smaller"); // whether the window must give back height there
    // Scales Windows offers on these screens, and Windows' "Make text
    // bigger" at 155 %.
    QTest::newRow("125 % on 1366 x 768") << QSize(1366, 768) << 50 << 1.25 << 9.0 << true;
    QTest::newRow("150 % on 1600 x 900") << QSize(1600, 900) << 60 << 1.5 << 9.0 << true;
    QTest::newRow("150 % on Xvfb's 1024 x 768") << QSize(1024, 768) << 0 << 1.5 << 9.0 << true;
    QTest::newRow("14-point text on 1024 x 768") << QSize(1024, 768) << 40 << 1.0 << 14.0 << true;
    QTest::newRow("14-point text at 125 % on 1366 x 768") << QSize(1366, 768) << 50 << 1.25 << 14.0 << true;
    QTest::newRow("200 % on 1920 x 1080") << QSize(1920, 1080) << 80 << 2.0 << 9.0 << true;
    // Where the screen holds it, the window keeps its size, larger with
    // larger text.
    QTest::newRow("100 % on 1024 x 768") << QSize(1024, 768) << 40 << 1.0 << 9.0 << false;
    QTest::newRow("14-point text on 1920 x 1200") << QSize(1920, 1200) << 40 << 1.0 << 14.0 << false;
}

// The window on a screen smaller than it would be takes the free area:
// the title bar, the path, the project list with its rows, every picture
// with its caption and both buttons lie on the screen, for each project.
void ScalingTest::fitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, taskbar);
    QFETCH(qreal, scale);
    QFETCH(qreal, points);
    QFETCH(bool, smaller);
    if (!ReaderDesktop::isInside()) {
        QProcessEnvironment environment;
        environment.insert("QT_SCALE_FACTOR", QString::number(scale));
        QString output;
        const bool passed = ReaderDesktop::runCurrentTest(screen, environment, &output, taskbar);
#ifdef Q_OS_WIN
        QSKIP("no X server here: the end-to-end test runs this function under Wine at the scales");
#endif
        QVERIFY2(passed, qPrintable(output));
        return;
    }
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    QApplication::setFont(font);
    HmiFixture fixture("Fit");
    for (const char *project : {"Conveyor", "Press"})
        QVERIFY(copyFolder(sampleProjects + "/" + project, fixture.path(project)));
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(new Window);
    window->show();
    window->keepOnScreen();
    // Under Wine without a window manager the window is never told that it
    // is exposed; it is shown all the same.
    if (!QTest::qWaitForWindowExposed(window.data()))
        qWarning("the window was not exposed");
    window->setArgumentName(fixture.line());
    window->setHmiPath(fixture.hmiPath());
    const QRect available = window->screen()->availableGeometry();
    // The taskbar is left out of it (under Wine, which is told of none by
    // the X server, the free area is the whole screen).
#ifndef Q_OS_WIN
    QCOMPARE(available.height(), qRound((screen.height() - taskbar) / scale));
#endif
    const auto onScreen = [&](QWidget *widget) {
        const QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        return widget->isVisible() && available.contains(shown);
    };
    QListWidget *images = WindowProbe::imageList(*window);
    QTableWidget *projects = WindowProbe::projectTable(*window);
    for (int row = 0; row < projects->rowCount(); ++row) {
        clickProjectRow(*window, row);
        QTRY_VERIFY2(available.contains(window->frameGeometry()),
                     qPrintable(QString("window %1,%2 %3 x %4 on a free area of %5 x %6")
                                    .arg(window->frameGeometry().x()).arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width()).arg(window->frameGeometry().height())
                                    .arg(available.width()).arg(available.height())));
        for (QWidget *part : QList<QWidget *>{WindowProbe::folderLabel(*window), projects,
                              WindowProbe::uploadButton(*window),
                              WindowProbe::closeButton(*window)})
            // The parts' places follow the window's move as the window
            // system tells of it.
            QTRY_VERIFY2(onScreen(part), part->metaObject()->className());
        // The list shows its header and two rows at least.
        QVERIFY(projects->viewport()->height() >= 2 * projects->rowHeight(0));
        QVERIFY(images->count() > 0);
        for (int i = 0; i < images->count(); ++i) {
            const QRect item = images->visualItemRect(images->item(i));
            QVERIFY2(item.top() >= 0 && item.bottom() < images->viewport()->height(),
                     qPrintable(QString("%1 at %2 to %3 in a strip %4 high")
                                    .arg(images->item(i)->text()).arg(item.top()).arg(item.bottom())
                                    .arg(images->viewport()->height())));
        }
    }
    // The pictures are what gives back height first.
    if (smaller)
        QVERIFY2(images->iconSize().height() < 240, qPrintable(QString::number(images->iconSize().height())));
    else
        QCOMPARE(images->iconSize(), QSize(320, 240));
    QCOMPARE(recorder.messages().size(), 0);
}

int main(int argc, char **argv)
{
    // As the program starts.
    enableDisplayScaling();
    QApplication app(argc, argv);
    // The headless platform's own default font is 12 points, three points
    // above what a Linux desktop (and Qt there) gives a program.
    if (QGuiApplication::platformName() == "offscreen")
        QApplication::setFont(QFont("DejaVu Sans", 9));
    ScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
