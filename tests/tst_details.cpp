#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "windowprobe.h"

#include <QImage>
#include <QLineEdit>
#include <QtTest>

namespace {

QByteArray manifest(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hmiproject><sourcedir/>" + body
           + "</hmiproject>\n";
}

QByteArray variables(const char *kind, int count)
{
    QByteArray list = QByteArray("<") + kind + "s>";
    for (int i = 0; i < count; ++i)
        list += QByteArray("<") + kind + "><label>" + kind + QByteArray::number(i) + "</label><address>A"
                + QByteArray::number(i) + "</address><type>BOOL</type></" + kind + ">";
    return list + QByteArray("</") + kind + "s>";
}

const QByteArray plainBin = "<bin><bindir>bin</bindir><binfile>panel.bin</binfile></bin>";

void writeImage(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, "PNG"));
}

QStringList imageTexts(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

class DetailsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickShowsDetails();
    void tablesAreReplacedNotAppended();
    void missingManifestKeepsPreviousProject();
    void failedReadShowsWhatWasRead();
    void binaryLocation_data();
    void binaryLocation();
    void imageSelection_data();
    void imageSelection();
    void description_data();
    void description();
    void hostileManifestReported_data();
    void hostileManifestReported();
    void cellsSelectableNotEditable();

private:
    void start();
    void clickRow(int row);

    HmiFixture *fixture = nullptr;
    MessageBoxRecorder *recorder = nullptr;
    Window *window = nullptr;
};

void DetailsTest::init()
{
    fixture = new HmiFixture;
    recorder = new MessageBoxRecorder;
}

void DetailsTest::cleanup()
{
    delete window;
    window = nullptr;
    delete recorder;
    delete fixture;
}

void DetailsTest::start()
{
    window = startWindow(*fixture);
}

void DetailsTest::clickRow(int row)
{
    clickProjectRow(*window, row);
}

void DetailsTest::clickShowsDetails()
{
    const QString project = fixture->addProject(
        "Conveyor",
        manifest("<description>Belt conveyor\nsecond line</description>"
                 "<images><imagesdir>images</imagesdir><image>b.png</image><image>A.png</image>"
                 "<image>a.png</image><image>b.png</image></images>"
                 + plainBin
                 + "<inputs><input><label>Start</label><address>I0.0</address><type>BOOL</type></input>"
                   "<input><label>Stop</label><address>I0.1</address><type>BOOL</type></input>"
                   "<input><label>Speed</label><address>IW4</address><type>INT</type></input></inputs>"
                 + variables("output", 2)));
    for (const char *name : {"b.png", "A.png", "a.png"})
        writeImage(project + "/images/" + name);
    start();
    clickRow(0);

    QVERIFY(recorder->messages().isEmpty());
    QTableWidget *inputs = WindowProbe::inputTable(*window);
    QCOMPARE(tableRows(inputs), (QList<QStringList>{{"Start", "I0.0", "BOOL"},
                                                    {"Stop", "I0.1", "BOOL"},
                                                    {"Speed", "IW4", "INT"}}));
    QCOMPARE(tableRows(WindowProbe::outputTable(*window)),
             (QList<QStringList>{{"output0", "A0", "BOOL"}, {"output1", "A1", "BOOL"}}));
    for (QTableWidget *table : {inputs, WindowProbe::outputTable(*window)}) {
        for (int r = 0; r < table->rowCount(); ++r) {
            QCOMPARE(table->rowHeight(r), 15);
            QCOMPARE(table->item(r, 0)->textAlignment(), 1);
            QCOMPARE(table->item(r, 1)->textAlignment(), 132);
            QCOMPARE(table->item(r, 2)->textAlignment(), 132);
            for (int c = 0; c < 3; ++c)
                QCOMPARE(table->item(r, c)->flags(),
                         Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                             | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        }
    }

    QListWidget *images = WindowProbe::imageList(*window);
    QCOMPARE(imageTexts(images), (QStringList{"A.png", "a.png", "b.png"}));
    for (int i = 0; i < images->count(); ++i)
        QVERIFY(!images->item(i)->icon().isNull());

    QCOMPARE(WindowProbe::descriptionView(*window)->toPlainText(), QStringLiteral("Belt conveyor\nsecond line"));
    QCOMPARE(WindowProbe::binaryDir(*window), project + "/bin");
    QCOMPARE(WindowProbe::binaryFile(*window), QStringLiteral("panel.bin"));
    QVERIFY(WindowProbe::uploadButton(*window)->isEnabled());
}

void DetailsTest::tablesAreReplacedNotAppended()
{
    fixture->addProject("Five", manifest("<description>5</description>" + plainBin + variables("input", 4)
                                         + variables("output", 5)));
    fixture->addProject("Two", manifest("<description>2</description>" + plainBin + variables("output", 2)));
    start();

    clickRow(0);
    QCOMPARE(WindowProbe::outputTable(*window)->rowCount(), 5);
    QCOMPARE(WindowProbe::inputTable(*window)->rowCount(), 4);
    clickRow(1);
    QCOMPARE(WindowProbe::outputTable(*window)->rowCount(), 2);
    QCOMPARE(WindowProbe::inputTable(*window)->rowCount(), 0);
    QCOMPARE(tableRows(WindowProbe::outputTable(*window)).value(1),
             (QStringList{"output1", "A1", "BOOL"}));
    // A second click on the same row reads the manifest again.
    clickRow(1);
    QCOMPARE(WindowProbe::outputTable(*window)->rowCount(), 2);
    QVERIFY(recorder->messages().isEmpty());
}

void DetailsTest::missingManifestKeepsPreviousProject()
{
    const QString alpha = fixture->addProject(
        "Alpha", manifest("<description>Alpha panel</description>" + plainBin + variables("input", 3)));
    const QString beta = fixture->addProject("Beta");
    start();
    clickRow(0);
    QVERIFY(QFile::remove(beta + "/manifest.xml"));

    clickRow(1);
    QCOMPARE(recorder->messages().size(), 1);
    const ShownBox box = recorder->messages().first();
    QCOMPARE(box.title, QStringLiteral("Select HMI"));
    // The reason is the system's own wording for a missing file.
    QFile missing(beta + "/manifest.xml");
    QVERIFY(!missing.open(QIODevice::ReadOnly));
    QCOMPARE(box.text, "Cannot read file manifest.xml:\n" + missing.errorString() + ".");
#ifndef Q_OS_WIN
    QCOMPARE(box.text, QStringLiteral("Cannot read file manifest.xml:\nNo such file or directory."));
#endif
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.modal);

    QCOMPARE(WindowProbe::descriptionView(*window)->toPlainText(), QStringLiteral("Alpha panel"));
    QCOMPARE(WindowProbe::inputTable(*window)->rowCount(), 3);
    QCOMPARE(WindowProbe::binaryDir(*window), alpha + "/bin");
    QCOMPARE(WindowProbe::binaryFile(*window), QStringLiteral("panel.bin"));
}

void DetailsTest::failedReadShowsWhatWasRead()
{
    fixture->addProject("Alpha", manifest("<description>Alpha</description>" + plainBin
                                          + variables("input", 2) + variables("output", 2)));
    const QString broken = fixture->addProject(
        "Broken", manifest("<description>Half a manifest</description>"
                           "<images><image>shot.png</image></images>"
                           "<inputs><input><label>never read</label></input></inputs>"));
    writeImage(broken + "/shot.png");
    start();
    clickRow(0);
    clickRow(1);

    QCOMPARE(recorder->messages().size(), 1);
    const ShownBox box = recorder->messages().first();
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.text, QStringLiteral("Error parsing xml file"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    QCOMPARE(WindowProbe::descriptionView(*window)->toPlainText(), QStringLiteral("Half a manifest"));
    QCOMPARE(imageTexts(WindowProbe::imageList(*window)), QStringList{"shot.png"});
    QCOMPARE(WindowProbe::inputTable(*window)->rowCount(), 0);
    QCOMPARE(WindowProbe::outputTable(*window)->rowCount(), 0);
    QCOMPARE(WindowProbe::binaryDir(*window), broken);
    QVERIFY(WindowProbe::binaryFile(*window).isEmpty());
}

void DetailsTest::binaryLocation_data()
{
    QTest::addColumn<QByteArray>("bin");
    QTest::addColumn<QString>("dir"); // "@" stands for the project folder
    QTest::addColumn<QString>("file");

    QTest::newRow("relative folder") << QByteArray("<bindir>bin</bindir><binfile>p.bin</binfile>")
                                     << "@/bin" << "p.bin";
    QTest::newRow("relative folder with separator")
        << QByteArray("<bindir>out/bin/</bindir><binfile>p.bin</binfile>") << "@/out/bin/" << "p.bin";
    const QByteArray elsewhere = HmiFixture::appDir().toUtf8() + "/firmware";
    QTest::newRow("absolute folder") << QByteArray("<bindir>" + elsewhere + "</bindir><binfile>p.bin</binfile>")
                                     << QString(elsewhere) << "p.bin";
    QTest::newRow("empty folder") << QByteArray("<bindir/><binfile>p.bin</binfile>") << "@" << "p.bin";
    QTest::newRow("file name verbatim") << QByteArray("<bindir>bin</bindir><binfile> sub/p.bin </binfile>")
                                        << "@/bin" << " sub/p.bin ";
}

void DetailsTest::binaryLocation()
{
    QFETCH(QByteArray, bin);
    QFETCH(QString, dir);
    QFETCH(QString, file);
    const QString project = fixture->addProject("Panel", manifest("<description/><bin>" + bin + "</bin>"));
    start();
    clickRow(0);
    QVERIFY(recorder->messages().isEmpty());
    QCOMPARE(WindowProbe::binaryDir(*window), dir.replace("@", project));
    QCOMPARE(WindowProbe::binaryFile(*window), file);
}

void DetailsTest::imageSelection_data()
{
    QTest::addColumn<QByteArray>("images");
    QTest::addColumn<QStringList>("files"); // relative to the project folder, "/" first for absolute
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("key order, case observed")
        << QByteArray("<imagesdir>img</imagesdir><image>b.png</image><image>A.png</image><image>a.png</image>")
        << QStringList{"img/b.png", "img/A.png", "img/a.png"} << QStringList{"A.png", "a.png", "b.png"};
    QTest::newRow("duplicate listed once")
        << QByteArray("<image>x.png</image><image>x.png</image>") << QStringList{"x.png"}
        << QStringList{"x.png"};
    QTest::newRow("missing file left out")
        << QByteArray("<image>there.png</image><image>gone.png</image>") << QStringList{"there.png"}
        << QStringList{"there.png"};
    QTest::newRow("no imagesdir means the project folder")
        << QByteArray("<image>top.png</image><image>img/sub.png</image>")
        << QStringList{"top.png", "img/sub.png", "img/top2.png"} << QStringList{"img/sub.png", "top.png"};
    QTest::newRow("image in a folder not named") << QByteArray("<imagesdir>img</imagesdir><image>top.png</image>")
                                                 << QStringList{"top.png"} << QStringList();
    QTest::newRow("empty image names the folder")
        << QByteArray("<imagesdir>img</imagesdir><image/><image>a.png</image>") << QStringList{"img/a.png"}
        << QStringList{"", "a.png"};
    QTest::newRow("no images") << QByteArray() << QStringList{"a.png"} << QStringList();
}

void DetailsTest::imageSelection()
{
    QFETCH(QByteArray, images);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    const QString project
        = fixture->addProject("Panel", manifest("<description/><images>" + images + "</images>" + plainBin));
    for (const QString &file : files)
        writeImage(project + "/" + file);
    start();
    clickRow(0);
    QVERIFY(recorder->messages().isEmpty());
    QCOMPARE(imageTexts(WindowProbe::imageList(*window)), expected);
}

void DetailsTest::description_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("bold");

    QTest::newRow("plain text with line breaks")
        << QByteArray("Line one\nLine two\n  indented") << "Line one\nLine two\n  indented" << false;
    QTest::newRow("escaped markup is formatted")
        << QByteArray("&lt;b&gt;Press&lt;/b&gt; station") << "Press station" << true;
    QTest::newRow("markup in CDATA is formatted")
        << QByteArray("<![CDATA[<b>Press</b> station]]>") << "Press station" << true;
    QTest::newRow("unescaped markup is dropped") << QByteArray("<b>Press</b> station") << "Press station"
                                                 << false;
    QTest::newRow("empty") << QByteArray() << QString() << false;
}

void DetailsTest::description()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, plain);
    QFETCH(bool, bold);
    fixture->addProject("Old", manifest("<description>previous text</description>" + plainBin));
    fixture->addProject("Panel", manifest("<description>" + description + "</description>" + plainBin));
    start();
    clickRow(0);
    clickRow(1);
    QTextEdit *view = WindowProbe::descriptionView(*window);
    QCOMPARE(view->toPlainText(), plain);
    QCOMPARE(view->toHtml().contains("font-weight:600"), bold);
}

void DetailsTest::hostileManifestReported_data()
{
    QTest::addColumn<QByteArray>("data");

    QByteArray deep = "<hmiproject><sourcedir/><description>D</description>" + plainBin;
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE hmiproject [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i) {
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            laughs += "&l" + QByteArray::number(i - 1) + ";";
        laughs += "\">";
    }
    laughs += "]><hmiproject><sourcedir/><description>&l9;</description>" + plainBin + "</hmiproject>";
    QByteArray garbage(100000, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) % 256);

    QTest::newRow("deeply nested") << deep;
    QTest::newRow("exponential entities") << laughs;
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("empty") << QByteArray();
}

void DetailsTest::hostileManifestReported()
{
    QFETCH(QByteArray, data);
    fixture->addProject("Bad", data);
    fixture->addProject("Good", manifest("<description>fine</description>" + plainBin + variables("input", 1)));
    start();

    clickRow(0);
    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().text, QStringLiteral("Error parsing xml file"));
    QVERIFY(WindowProbe::descriptionView(*window)->toPlainText().isEmpty());

    // The program carries on as usual.
    clickRow(1);
    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(WindowProbe::descriptionView(*window)->toPlainText(), QStringLiteral("fine"));
    QCOMPARE(WindowProbe::inputTable(*window)->rowCount(), 1);
}

void DetailsTest::cellsSelectableNotEditable()
{
    fixture->addProject("Panel", manifest("<description/>" + plainBin + variables("input", 3)));
    start();
    clickRow(0);

    QTableWidget *inputs = WindowProbe::inputTable(*window);
    const QPoint cell = inputs->visualItemRect(inputs->item(1, 0)).center();
    QTest::mouseClick(inputs->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QCOMPARE(inputs->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(inputs->selectionModel()->selectedRows().first().row(), 1);

    QTest::mouseDClick(inputs->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QTest::keyClick(inputs, Qt::Key_F2);
    QTest::keyClicks(inputs, "zz");
    QVERIFY(!inputs->findChild<QLineEdit *>());
    QCOMPARE(inputs->item(1, 0)->text(), QStringLiteral("input1"));

    // Several rows at once.
    QTest::mouseClick(inputs->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      inputs->visualItemRect(inputs->item(2, 0)).center());
    QCOMPARE(inputs->selectionModel()->selectedRows().size(), 2);
}

QTEST_MAIN(DetailsTest)
#include "tst_details.moc"
