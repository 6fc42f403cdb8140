#include "crc32.h"
#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "windowprobe.h"
#include "windowsession.h"

#include "pictureloading.h"

#include <QImage>
#include <QLineEdit>
#include <QtTest>

#include <atomic>
#include <thread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Wraps body in the XML declaration, the root element and an empty sourcedir. The order of
// sections inside body is the caller's: the tests put description first, then images, bin, inputs
// and outputs.
QByteArray manifest(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hmiproject><sourcedir/>" + body
           + "</hmiproject>\n";
}

// Builds a whole section of count numbered BOOL variables, with kind used for both the section and
// its entries. variables("output", 2) gives an outputs element holding output0 at A0 and output1
// at A1, the rows that clickShowsDetails expects.
QByteArray variables(const char *kind, int count)
{
    QByteArray list = QByteArray("<") + kind + "s>";
    for (int i = 0; i < count; ++i)
        list += QByteArray("<") + kind + "><label>" + kind + QByteArray::number(i) + "</label><address>A"
                + QByteArray::number(i) + "</address><type>BOOL</type></" + kind + ">";
    return list + QByteArray("</") + kind + "s>";
}

const QByteArray plainBin = "<bin><bindir>bin</bindir><binfile>panel.bin</binfile></bin>";

// Creates missing parent folders first, because QImage::save() does not. A failed QVERIFY in here
// marks the running test as failed but returns only from this helper, so the caller goes on to its
// next line.
void writeImage(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, "PNG"));
}

// One PNG chunk: big-endian data length, four-letter type, data, then a CRC. The length counts the
// data alone, while the CRC covers type and data; a decoder rejects the chunk if either is
// computed over the wrong part.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray length(4, '\0');
    qToBigEndian(quint32(data.size()), length.data());
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(type + data), crc.data());
    return length + type + data + crc;
}

// A PNG whose header says width x height; its data, compressed with zlib,
// holds the first rows only, which a decoder finds out only after it has
// made room for the whole picture. Black and white unless told: bits a
// channel and PNG's colour type (0 greyscale, 6 RGBA).
QByteArray hugePng(quint32 width, quint32 height, int bitDepth = 1, int colourType = 0)
{
    // The last three of the 13 header bytes stay zero: PNG's standard compression and filter
    // methods, and no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colourType);
    const int channels = colourType == 6 ? 4 : 1;
    // Each PNG row is one filter byte plus its pixels rounded up to whole bytes, and 64 rows are
    // written. At width 40000 and 1 bit that is 1 + 5000 = 5001 bytes a row, 320064 in all; at
    // 6000 pixels of 16-bit RGBA it is 48001 a row. The quint64 cast keeps the product from
    // overflowing before the division.
    const QByteArray rows(64 * int(1 + (quint64(width) * channels * bitDepth + 7) / 8), '\0');
    // The signature's length is given explicitly, as for any binary literal. qCompress() puts a
    // four-byte length of its own before the zlib stream, and mid(4) takes it off because IDAT
    // must begin with the stream itself.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", qCompress(rows).mid(4)) + pngChunk("IEND", QByteArray());
}

// Opens a named pipe for writing if a reader still waits on it after a
// while: a reader stuck opening it then gets its end, so that a regression
// fails the test instead of hanging it.
class PipeWatchdog
{
public:
    // An empty path starts no thread, so a caller can construct the watchdog whether or not its
    // case has a pipe. The thread uses this object's members, so the object has to outlive it; the
    // destructor sees to that by joining.
    explicit PipeWatchdog(const QString &pipe)
    {
        if (pipe.isEmpty())
            return;
        watcher = std::thread([this, path = QFile::encodeName(pipe)] {
            // Waits up to 300 x 50 ms, about 15 seconds, in short steps so that stop() is held up
            // by one step at most rather than the whole wait.
            for (int i = 0; i < 300 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (done)
                return;
            // Set before the pipe is opened, so that it is already true by the time the stuck
            // reader is released.
            fired = true;
#ifndef Q_OS_WIN
            // With O_NONBLOCK, opening a pipe for writing fails at once when nobody is reading,
            // instead of blocking this thread and with it the join in stop(). When a reader is
            // waiting, the open succeeds and the close gives it end of file.
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
#endif
        });
    }
    ~PipeWatchdog() { stop(); }
    // Can be called more than once: the destructor's call after an explicit one finds nothing left
    // to join. Joining also means that fired no longer changes once this returns, so read it after
    // stop().
    void stop()
    {
        done = true;
        if (watcher.joinable())
            watcher.join();
    }
    // True once the wait ran out with stop() not yet called.
    std::atomic<bool> fired{false};

private:
    std::atomic<bool> done{false};
    std::thread watcher;
};

// The item texts in the order the list shows them, so that comparisons check sorting as well as
// content.
QStringList imageTexts(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

class DetailsTest : public QObject, private WindowSession
{
    Q_OBJECT

private slots:
    void initTestCase() { useStandardTextSize(); }
    void init();
    void cleanup();

    void clickShowsDetails();
    void tablesAreReplacedNotAppended();
    void missingManifestKeepsPreviousProject();
    void failedReadShowsWhatWasRead();
    void imageSelection_data();
    void imageSelection();
    void unusablePicturesAreListedWithoutPicture_data();
    void unusablePicturesAreListedWithoutPicture();
    void picturesWithinTheLimitsAreDecoded_data();
    void picturesWithinTheLimitsAreDecoded();
    void picturesFitTheIconSize_data();
    void picturesFitTheIconSize();
    void picturesPastABudgetAreLeftOut_data();
    void picturesPastABudgetAreLeftOut();
    void description_data();
    void description();
    void hostileManifestReported_data();
    void hostileManifestReported();
    void cellsSelectableNotEditable();

};

void DetailsTest::init()
{
    setUpSession();
}

void DetailsTest::cleanup()
{
    tearDownSession();
}

void DetailsTest::clickShowsDetails()
{
    // The images are named as b, A, a and b again, so one manifest covers both sorting and
    // duplicates, and the inputs mix BOOL with INT to show that the type text is passed through.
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
    // The files have to exist before the click, since an image whose file is missing is left out
    // of the list.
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
            // Labels left, centred in their row; addresses and types centred.
            QCOMPARE(table->item(r, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
            QCOMPARE(table->item(r, 1)->textAlignment(), int(Qt::AlignCenter));
            QCOMPARE(table->item(r, 2)->textAlignment(), int(Qt::AlignCenter));
            // These are Qt's default flags for a table item with ItemIsEditable taken away.
            for (int c = 0; c < 3; ++c)
                QCOMPARE(table->item(r, c)->flags(),
                         Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                             | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        }
    }

    QListWidget *images = WindowProbe::imageList(*window);
    // Capital A sorts before small a, and b.png, named twice, appears once.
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
    // Five has both tables filled and Two has no inputs section at all. The names sort in the
    // order they are added, so row 0 is Five and row 1 is Two under either order.
    fixture->addProject("Five", manifest("<description>5</description>" + plainBin + variables("input", 4)
                                         + variables("output", 5)));
    fixture->addProject("Two", manifest("<description>2</description>" + plainBin + variables("output", 2)));
    start();

    clickRow(0);
    QCOMPARE(WindowProbe::outputTable(*window)->rowCount(), 5);
    QCOMPARE(WindowProbe::inputTable(*window)->rowCount(), 4);
    clickRow(1);
    QCOMPARE(WindowProbe::outputTable(*window)->rowCount(), 2);
    // Zero rows show that the input table is emptied even when the new project brings no inputs to
    // fill it with.
    QCOMPARE(WindowProbe::inputTable(*window)->rowCount(), 0);
    // value(1) returns an empty list when there are too few rows, so a short table fails the
    // comparison instead of reading out of range.
    QCOMPARE(tableRows(WindowProbe::outputTable(*window)).value(1),
             (QStringList{"output1", "A1", "BOOL"}));
    // A second click on the same row reads the manifest again.
    clickRow(1);
    // Appending on the repeated click would give 4 rows here.
    QCOMPARE(WindowProbe::outputTable(*window)->rowCount(), 2);
    QVERIFY(recorder->messages().isEmpty());
}

// A manifest that cannot be opened leaves the details on screen untouched, unlike one that opens
// but does not parse, which failedReadShowsWhatWasRead covers.
void DetailsTest::missingManifestKeepsPreviousProject()
{
    const QString alpha = fixture->addProject(
        "Alpha", manifest("<description>Alpha panel</description>" + plainBin + variables("input", 3)));
    const QString beta = fixture->addProject("Beta");
    start();
    clickRow(0);
    // Removed only after start(), when Beta already has its row, so that the click is what meets
    // the missing file.
    QVERIFY(QFile::remove(beta + "/manifest.xml"));

    clickRow(1);
    QCOMPARE(recorder->messages().size(), 1);
    const ShownBox box = recorder->messages().first();
    QCOMPARE(box.title, QStringLiteral("Select HMI"));
    // The reason is the system's own wording for a missing file.
    QFile missing(beta + "/manifest.xml");
    // Opening the same missing file here yields the platform's own error text, which lets the
    // comparison below hold on every system.
    QVERIFY(!missing.open(QIODevice::ReadOnly));
    QCOMPARE(box.text, "Cannot read file manifest.xml:\n" + missing.errorString() + ".");
#ifndef Q_OS_WIN
    QCOMPARE(box.text, QStringLiteral("Cannot read file manifest.xml:\nNo such file or directory."));
#endif
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.modal);

    // All of these are Alpha's values, its folder included, although Beta's row was the one
    // clicked last.
    QCOMPARE(WindowProbe::descriptionView(*window)->toPlainText(), QStringLiteral("Alpha panel"));
    QCOMPARE(WindowProbe::inputTable(*window)->rowCount(), 3);
    QCOMPARE(WindowProbe::binaryDir(*window), alpha + "/bin");
    QCOMPARE(WindowProbe::binaryFile(*window), QStringLiteral("panel.bin"));
}

void DetailsTest::failedReadShowsWhatWasRead()
{
    fixture->addProject("Alpha", manifest("<description>Alpha</description>" + plainBin
                                          + variables("input", 2) + variables("output", 2)));
    // There is no bin section, and the only input has a label but neither address nor type. The
    // description and the image stand before that point, so they are what can still be shown.
    const QString broken = fixture->addProject(
        "Broken", manifest("<description>Half a manifest</description>"
                           "<images><image>shot.png</image></images>"
                           "<inputs><input><label>never read</label></input></inputs>"));
    writeImage(broken + "/shot.png");
    start();
    // Alpha is shown first so that leftovers would be noticed: its two inputs, two outputs and
    // panel.bin must all be gone after the failed read.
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
    // With no bin section read, the folder falls back to the project's own and the file name stays
    // empty.
    QCOMPARE(WindowProbe::binaryDir(*window), broken);
    QVERIFY(WindowProbe::binaryFile(*window).isEmpty());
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
    // Items keep the relative path the manifest gives, so img/sub.png sorts before top.png.
    // img/top2.png lies on disk but is not named, and so is not listed.
    QTest::newRow("no imagesdir means the project folder")
        << QByteArray("<image>top.png</image><image>img/sub.png</image>")
        << QStringList{"top.png", "img/sub.png", "img/top2.png"} << QStringList{"img/sub.png", "top.png"};
    // The name is looked up as img/top.png, which does not exist; there is no fallback to the
    // project folder.
    QTest::newRow("image in a folder not named") << QByteArray("<imagesdir>img</imagesdir><image>top.png</image>")
                                                 << QStringList{"top.png"} << QStringList();
    // An empty name leads to the img folder itself. That exists, so unlike a missing file it gets
    // an item, with an empty text that sorts first.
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
    // Images that are missing or name a folder are no reason for a message box.
    QVERIFY(recorder->messages().isEmpty());
    QCOMPARE(imageTexts(WindowProbe::imageList(*window)), expected);
}

void DetailsTest::unusablePicturesAreListedWithoutPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tooltip"); // how the tooltip starts

    // That is 1.6 billion pixels claimed by a file whose uncompressed data is only about 320 kB.
    QTest::newRow("40000 x 40000 PNG") << "huge" << "Too large to show: 40000 x 40000 pixels";
    // Each limit alone: a greyscale picture takes a byte a pixel, so only
    // its pixels are too many; a 16-bit RGBA one takes eight, so only the
    // memory to decode it is too much.
    QTest::newRow("8193 x 8192 greyscale, just over the pixel limit")
        << "pixels" << "Too large to show: 8193 x 8192 pixels (at most 67 million are shown).";
    // 6000 x 6000 is 36 million pixels, well under the 67 million limit, but at 8 bytes each they
    // come to 288 million bytes, over the 268 MB one.
    QTest::newRow("6000 x 6000 16-bit RGBA, just over the decoding memory")
        << "memory" << "Too large to show: 6000 x 6000 pixels would take 288 MB to decode (at most 268 MB).";
    QTest::newRow("truncated PNG") << "truncated" << "Cannot be read: ";
    QTest::newRow("text named as a picture") << "text" << "Not a picture that can be read.";
    QTest::newRow("folder named as a picture") << "folder" << "Not a picture file.";
#ifndef Q_OS_WIN
    QTest::newRow("named pipe named as a picture") << "pipe" << "Not a picture file.";
#endif
}

void DetailsTest::unusablePicturesAreListedWithoutPicture()
{
    QFETCH(QString, kind);
    QFETCH(QString, tooltip);
    // good.png is listed after the bad picture, which shows that one unusable file does not stop
    // those behind it from loading.
    const QString project = fixture->addProject(
        "Panel", manifest("<description/><images><image>bad.png</image><image>good.png</image></images>"
                          + plainBin));
    writeImage(project + "/good.png");
    const QString bad = project + "/bad.png";
    QString pipe;
    if (kind == "huge") {
        fixture->addFile("Panel/bad.png", hugePng(40000, 40000));
    } else if (kind == "pixels") {
        fixture->addFile("Panel/bad.png", hugePng(8193, 8192, 8, 0));
    } else if (kind == "memory") {
        fixture->addFile("Panel/bad.png", hugePng(6000, 6000, 16, 6));
    } else if (kind == "truncated") {
        // Large enough that half of it keeps the header whole.
        QImage image(200, 150, QImage::Format_RGB32);
        // Varied colours keep the PNG from compressing to almost nothing. The signature and header
        // chunk take the first 33 bytes, so cutting the file in half leaves them intact and
        // damages only what follows.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x, y, (x * y) % 256));
        QVERIFY(image.save(bad, "PNG"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
    } else if (kind == "text") {
        fixture->addFile("Panel/bad.png", "just text\n");
    } else if (kind == "folder") {
        fixture->addFolder("Panel/bad.png");
    } else if (kind == "pipe") {
#ifndef Q_OS_WIN
        // Opening a pipe for reading blocks until a writer comes, so a click that tried to read
        // this one would hang. Setting pipe arms the watchdog below.
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        pipe = bad;
#endif
    }
    start();

    // Has to be running before the click, and stopped before fired is read.
    PipeWatchdog watchdog(pipe);
    clickRow(0);
    watchdog.stop();
    QVERIFY2(!watchdog.fired, "the click waited on the named pipe");

    QListWidget *images = WindowProbe::imageList(*window);
    QCOMPARE(imageTexts(images), (QStringList{"bad.png", "good.png"}));
    QVERIFY(images->item(0)->icon().isNull());
    QVERIFY2(images->item(0)->toolTip().startsWith(tooltip), qPrintable(images->item(0)->toolTip()));
    QVERIFY(!images->item(1)->icon().isNull());
    QVERIFY(images->item(1)->toolTip().isEmpty());
    QVERIFY(recorder->messages().isEmpty());
}

void DetailsTest::picturesWithinTheLimitsAreDecoded_data()
{
    QTest::addColumn<QByteArray>("png");
    // 8192 x 8192 is 67,108,864 pixels, exactly at the limit; one more column, as in the 8193 row
    // of the test before, goes over it.
    QTest::newRow("8192 x 8192 greyscale, at the pixel limit") << hugePng(8192, 8192, 8, 0);
    // 5700 x 5700 pixels at 8 bytes are 259,920,000 bytes, just under the 268 MB limit.
    QTest::newRow("5700 x 5700 16-bit RGBA, within the decoding memory") << hugePng(5700, 5700, 16, 6);
}

void DetailsTest::picturesWithinTheLimitsAreDecoded()
{
    // The limits let these through to the decoder, which then finds their
    // data cut short: they are not "too large".
    QFETCH(QByteArray, png);
    fixture->addProject("Panel", manifest("<description/><images><image>big.png</image></images>" + plainBin));
    fixture->addFile("Panel/big.png", png);
    start();
    clickRow(0);
    QListWidget *images = WindowProbe::imageList(*window);
    QCOMPARE(imageTexts(images), QStringList{"big.png"});
    QVERIFY2(images->item(0)->toolTip().startsWith("Cannot be read: "), qPrintable(images->item(0)->toolTip()));
}

void DetailsTest::picturesFitTheIconSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");

    // The picture shrinks by the smaller of the two ratios to 320 x 240: 320/1280 is 0.25 and
    // 240/800 is 0.3, so 0.25 gives 320 x 200. For the tall photo 240/1200 = 0.2 decides, giving
    // 120 x 240.
    QTest::newRow("wide screenshot") << QSize(1280, 800) << QSize(320, 200);
    QTest::newRow("tall photo") << QSize(600, 1200) << QSize(120, 240);
    QTest::newRow("small picture is not enlarged") << QSize(32, 24) << QSize(32, 24);
}

void DetailsTest::picturesFitTheIconSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    const QString project = fixture->addProject(
        "Panel", manifest("<description/><images><image>shot.png</image><image>photo.jpg</image></images>"
                          + plainBin));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(project + "/shot.png", "PNG"));
    QVERIFY(image.save(project + "/photo.jpg", "JPG"));
    start();
    clickRow(0);

    QListWidget *images = WindowProbe::imageList(*window);
    QCOMPARE(images->count(), 2);
    for (int i = 0; i < images->count(); ++i) {
        // The item keeps that one small picture and nothing larger.
        QCOMPARE(images->item(i)->icon().availableSizes(), QList<QSize>{shown});
        // The middle pixel shows that the icon holds the picture and not just a blank of the right
        // size. Dark green has a green value of 128; the loose bound leaves room for what JPEG
        // compression and scaling change.
        QCOMPARE(images->item(i)->icon().pixmap(shown).toImage().pixelColor(shown.width() / 2, shown.height() / 2)
                     .green() > 80,
                 true);
    }
}

// The counts follow the PictureLimits constants, but the tooltips spell their figures out and have
// to be changed along with them. Each row reaches one budget alone: at 128 MB about 416 small
// pictures fit, only some 50 million pixels, while twenty of 2000 x 2000 use up 80 million pixels
// but keep under 5 MB as 240 x 240 icons.
void DetailsTest::picturesPastABudgetAreLeftOut_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("fitting"); // how many fit into the budget
    QTest::addColumn<QString>("tooltip");

    // Each fills the icon size: 320 x 240 pixels of 4 bytes kept.
    QTest::newRow("memory of the pictures kept")
        << QSize(400, 300) << QByteArray("PNG") << int(PictureLimits::keptBytes / (320 * 240 * 4))
        << "Left out: the project's pictures would take more than 128 MB.";
    QTest::newRow("pixels to decode")
        << QSize(2000, 2000) << QByteArray("JPG") << int(PictureLimits::decodedPixels / (2000 * 2000))
        << "Left out: the project's pictures have more than 80 million pixels in all.";
}

void DetailsTest::picturesPastABudgetAreLeftOut()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(int, fitting);
    QFETCH(QString, tooltip);
    // Three more than fit, so that the test also sees pictures after the first one left out.
    const int count = fitting + 3;
    QByteArray names;
    // Four padded digits make name order equal to number order; without them p10 would sort before
    // p2 and the index comparison at the end would not hold.
    for (int i = 0; i < count; ++i)
        names += "<image>p" + QByteArray::number(i).rightJustified(4, '0') + ".img</image>";
    const QString project = fixture->addProject("Panel", manifest("<description/><images>" + names + "</images>"
                                                                  + plainBin));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    // The .img ending names no format, so it has to be given to save().
    QVERIFY(image.save(project + "/p0000.img", format.constData()));
    // Copies the encoded file instead of encoding hundreds of times. The names must be padded
    // exactly as in the manifest above.
    for (int i = 1; i < count; ++i)
        QVERIFY(QFile::copy(project + "/p0000.img", project + QString("/p%1.img").arg(i, 4, 10, QLatin1Char('0'))));
    start();
    clickRow(0);

    QListWidget *images = WindowProbe::imageList(*window);
    QCOMPARE(images->count(), count);
    for (int i = 0; i < count; ++i) {
        // In name order: the first ones fit, the rest are left out.
        QCOMPARE(images->item(i)->icon().isNull(), i >= fitting);
        QCOMPARE(images->item(i)->toolTip(), i >= fitting ? tooltip : QString());
    }
}

void DetailsTest::description_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("bold");

    QTest::newRow("plain text with line breaks")
        << QByteArray("Line one\nLine two\n  indented") << "Line one\nLine two\n  indented" << false;
    // The XML reader turns the entities back into angle brackets, so the description's text is
    // itself markup and is shown as rich text.
    QTest::newRow("escaped markup is formatted")
        << QByteArray("&lt;b&gt;Press&lt;/b&gt; station") << "Press station" << true;
    QTest::newRow("markup in CDATA is formatted")
        << QByteArray("<![CDATA[<b>Press</b> station]]>") << "Press station" << true;
    // Here b is an XML element inside the description: its text is kept and the bold is lost.
    QTest::newRow("unescaped markup is dropped") << QByteArray("<b>Press</b> station") << "Press station"
                                                 << false;
    QTest::newRow("empty") << QByteArray() << QString() << false;
}

void DetailsTest::description()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, plain);
    QFETCH(bool, bold);
    // Shown first, so that the empty row proves the old text is cleared and not just left alone.
    fixture->addProject("Old", manifest("<description>previous text</description>" + plainBin));
    fixture->addProject("Panel", manifest("<description>" + description + "</description>" + plainBin));
    start();
    clickRow(0);
    clickRow(1);
    QTextEdit *view = WindowProbe::descriptionView(*window);
    QCOMPARE(view->toPlainText(), plain);
    // The view's HTML writes bold as font-weight:600, which makes this the test for real
    // formatting rather than for the letters alone.
    QCOMPARE(view->toHtml().contains("font-weight:600"), bold);
}

void DetailsTest::hostileManifestReported_data()
{
    QTest::addColumn<QByteArray>("data");

    // 200000 elements are opened and none is closed, which would exhaust the stack of a reader
    // that recurses once per level.
    QByteArray deep = "<hmiproject><sourcedir/><description>D</description>" + plainBin;
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE hmiproject [<!ENTITY l0 \"lol\">";
    // Each entity holds ten of the one before, so l9 expands to 10^9 times "lol", three billion
    // characters from a file of a few hundred bytes.
    for (int i = 1; i < 10; ++i) {
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            laughs += "&l" + QByteArray::number(i - 1) + ";";
        laughs += "\">";
    }
    laughs += "]><hmiproject><sourcedir/><description>&l9;</description>" + plainBin + "</hmiproject>";
    QByteArray garbage(100000, '\0');
    // A fixed formula gives the same bytes on every run. 131 is odd, so all 256 byte values occur
    // before the sequence repeats; it begins 7, 138, 13.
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
    // This holds for the deeply nested row as well, although its description D stands before the
    // nesting.
    QVERIFY(WindowProbe::descriptionView(*window)->toPlainText().isEmpty());

    // The program carries on as usual.
    clickRow(1);
    // Still the one message from the first click: opening the good project adds none.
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
    // Mouse events go to the viewport, the widget that receives them in an item view and whose
    // coordinates visualItemRect() uses.
    QTest::mouseClick(inputs->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // selectedRows() counts a row only when all its columns are selected, so this also shows that
    // clicking one cell selects the whole row.
    QCOMPARE(inputs->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(inputs->selectionModel()->selectedRows().first().row(), 1);

    // Double click, F2 and plain typing are the usual ways into a cell editor. An open editor
    // would be a QLineEdit below the table, which is what the search looks for.
    QTest::mouseDClick(inputs->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QTest::keyClick(inputs, Qt::Key_F2);
    QTest::keyClicks(inputs, "zz");
    QVERIFY(!inputs->findChild<QLineEdit *>());
    QCOMPARE(inputs->item(1, 0)->text(), QStringLiteral("input1"));

    // Several rows at once.
    QTest::mouseClick(inputs->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      inputs->visualItemRect(inputs->item(2, 0)).center());
    // Row 1 is still selected from the first click, and the click with Control adds row 2 to it.
    QCOMPARE(inputs->selectionModel()->selectedRows().size(), 2);
}

// Supplies main() with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DetailsTest)
#include "tst_details.moc"
