/*
 * Checks HmiProject::read by feeding it XML manifests built in memory and comparing both its
 * result and the fields it leaves behind. Small helpers assemble the documents from shared pieces,
 * and readManifest hands the bytes to the project through a QBuffer. The rows of the _data methods
 * drive read() and hostileManifestsFail(), which start each row with a fresh HmiProject, so no
 * state passes between rows. Failing rows also pin down which fields survive a failed read. The
 * other tests cover external entities, a large manifest and the nesting limit.
 */
#include "hmifixture.h"
#include "hmiproject.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtTest>

// QtTest keeps table cells by their meta type, so the list type has to be known there before
// addColumn, QFETCH and QTEST can use it.
Q_DECLARE_METATYPE(QList<HmiVariable>)

namespace {

// Together with binPart this is the smallest body that read() accepts. The rows that expect a
// missing element to fail write out or leave out single parts instead.
const QByteArray headPart = "<sourcedir>src</sourcedir><description>D</description>";
const QByteArray binPart = "<bin><bindir>b</bindir><binfile>f.bin</binfile></bin>";

// Wraps the body in the XML declaration and the document element. Rows that test the document
// element itself build their bytes by hand.
QByteArray manifest(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hmiproject>" + body + "</hmiproject>\n";
}

QList<HmiVariable> vars(std::initializer_list<HmiVariable> list)
{
    return QList<HmiVariable>(list);
}

// The project comes from the caller, so its fields can be inspected after a failed read too. Empty
// data still gives an open buffer, which read() then sees as an empty file.
bool readManifest(const QByteArray &data, HmiProject &project)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return project.read(&buffer);
}

// Builds a document that is acceptable apart from its depth. The elements sit inside the document
// element, so a depth of 3 gives four levels in all.
QByteArray deeplyNested(int depth)
{
    QByteArray data = "<hmiproject>" + headPart + binPart;
    // Each level costs 7 bytes, 3 for the start tag and 4 for the end tag. Reserving up front
    // avoids repeated copying when the depth is 100000.
    data.reserve(depth * 7 + 100);
    for (int i = 0; i < depth; ++i)
        data += "<a>";
    for (int i = 0; i < depth; ++i)
        data += "</a>";
    return data + "</hmiproject>";
}

QByteArray laughingEntities()
{
    QByteArray data = "<?xml version=\"1.0\"?><!DOCTYPE hmiproject [<!ENTITY l0 \"lol\">";
    // Each entity refers ten times to the one before it: l1 stands for 10 copies of l0, l2 for
    // 100, and l9 for 1,000,000,000 copies of a three-letter text, from a document of a few
    // hundred bytes.
    for (int i = 1; i < 10; ++i) {
        data += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            data += "&l" + QByteArray::number(i - 1) + ";";
        data += "\">";
    }
    return data + "]><hmiproject>" + headPart + binPart + "<x>&l9;</x></hmiproject>";
}

// An entity just below any per-entity limit, referenced very often.
QByteArray wideEntities()
{
    QByteArray data = "<?xml version=\"1.0\"?><!DOCTYPE hmiproject [<!ENTITY w \""
                      + QByteArray(4000, 'w') + "\">]><hmiproject>" + headPart + binPart + "<x>";
    // 200000 references of 3 bytes each make about 600 kB of input, but expanded they would be
    // 200000 * 4000 = 800 million characters. No entity refers to another here, so a check on
    // entity nesting would not notice it.
    for (int i = 0; i < 200000; ++i)
        data += "&w;";
    return data + "</x></hmiproject>";
}

} // namespace

class ManifestTest : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void hostileManifestsFail_data();
    void hostileManifestsFail();
    void externalEntityIsNeverRead();
    void largeManifest();
};

// Each row gives the manifest, the expected result and the expected fields. The cells must follow
// the order and the types of the columns below. Failing rows state the fields too, because a
// failed read may leave some of them filled.
void ManifestTest::read_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("imagesDir");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QString>("binDir");
    QTest::addColumn<QString>("binFile");
    QTest::addColumn<QList<HmiVariable>>("inputs");
    QTest::addColumn<QList<HmiVariable>>("outputs");

    // Typed empty values: a cell must have exactly the type of its column, which a bare pair of
    // braces would not supply.
    const QStringList noImages;
    const QList<HmiVariable> none;

    QTest::newRow("only the required elements")
        << manifest(headPart + binPart) << true << "D" << QString() << noImages << "b" << "f.bin" << none << none;
    // The sourcedir element is empty here and the read still succeeds, so its presence is what
    // counts, not its text.
    QTest::newRow("siblings in any order")
        << manifest(binPart + "<description>D</description><sourcedir/>") << true << "D" << QString()
        << noImages << "b" << "f.bin" << none << none;
    QTest::newRow("attributes, comments and unknown elements ignored")
        << manifest("<!-- note --><?pi x?><extra>e</extra>"
                    "<sourcedir a='1'/><description lang='en'>D</description>" + binPart)
        << true << "D" << QString() << noImages << "b" << "f.bin" << none << none;

    // XML names are case-sensitive, so this is a different element although its content is
    // complete.
    QTest::newRow("document element in other case")
        << QByteArray("<HmiProject>" + headPart + binPart + "</HmiProject>") << false << QString() << QString()
        << noImages << QString() << QString() << none << none;
    QTest::newRow("other document element")
        << QByteArray("<project>" + headPart + binPart + "</project>") << false << QString() << QString()
        << noImages << QString() << QString() << none << none;
    // The end tag of the document element is missing. Head and bin parts precede the error, yet
    // the fields are expected empty, so nothing may be stored before the whole document has
    // parsed.
    QTest::newRow("not well-formed")
        << QByteArray("<hmiproject>" + headPart + binPart) << false << QString() << QString() << noImages
        << QString() << QString() << none << none;
    QTest::newRow("empty file") << QByteArray() << false << QString() << QString() << noImages
                                << QString() << QString() << none << none;
    // The description is present but expected empty: a missing sourcedir has to end the read
    // before the description is stored.
    QTest::newRow("no sourcedir")
        << manifest("<description>D</description>" + binPart) << false << QString() << QString()
        << noImages << QString() << QString() << none << none;
    QTest::newRow("no description")
        << manifest("<sourcedir/>" + binPart) << false << QString() << QString() << noImages << QString()
        << QString() << none << none;
    // A description counts as a direct child of the document element, not as a grandchild inside
    // another element.
    QTest::newRow("description only deeper down")
        << manifest("<sourcedir/><about><description>D</description></about>" + binPart) << false
        << QString() << QString() << noImages << QString() << QString() << none << none;
    // What was stored before the failure stays: description and images are expected, while the
    // input is not. This fixes the order in which read() works, with images before the bin part
    // and inputs after it.
    QTest::newRow("no binPart keeps description and images")
        << manifest(headPart + "<images><imagesdir>pics</imagesdir><image>a.png</image></images>"
                    "<inputs><input><label>L</label></input></inputs>")
        << false << "D" << "pics" << QStringList{"a.png"} << QString() << QString() << none << none;
    // The file name is expected empty although it is given, so bindir has to be checked before
    // binfile is stored. The next row shows the reverse case, where bindir is already stored.
    QTest::newRow("binPart without bindir")
        << manifest(headPart + "<bin><binfile>f.bin</binfile></bin>") << false << "D" << QString()
        << noImages << QString() << QString() << none << none;
    QTest::newRow("binPart without binfile keeps bindir")
        << manifest(headPart + "<bin><bindir>b</bindir></bin>") << false << "D" << QString() << noImages
        << "b" << QString() << none << none;

    QTest::newRow("first of two descriptions")
        << manifest("<sourcedir/><description>first</description><description>second</description>" + binPart)
        << true << "first" << QString() << noImages << "b" << "f.bin" << none << none;
    // The text of nested elements is joined in document order with its blanks kept: "Press ",
    // "station", " panel", " v" and "2" become "Press station panel v2".
    QTest::newRow("nested description text joined, markup removed")
        << manifest("<sourcedir/><description>Press <b>station</b> panel<br/> v<i>2</i></description>" + binPart)
        << true << "Press station panel v2" << QString() << noImages << "b" << "f.bin" << none << none;
    // Leading, trailing and inner white space must survive, in the directory and file names as
    // well.
    QTest::newRow("text verbatim")
        << manifest("<sourcedir/><description>  line one\n  line two  </description>"
                    "<bin><bindir> b </bindir><binfile> f.bin </binfile></bin>")
        << true << "  line one\n  line two  " << QString() << noImages << " b " << " f.bin " << none << none;
    // Markup inside CDATA is plain text and must not be stripped as the nested elements above are.
    // Escaped characters arrive decoded.
    QTest::newRow("CDATA and escaped markup")
        << manifest("<sourcedir/><description><![CDATA[<b>bold</b>]]> &amp; &lt;i&gt;</description>" + binPart)
        << true << "<b>bold</b> & <i>" << QString() << noImages << "b" << "f.bin" << none << none;

    // The images keep their order, case and repetitions, and of two imagesdir elements the first
    // wins.
    QTest::newRow("images in document order with duplicates")
        << manifest(headPart + binPart + "<images><image>b.png</image><imagesdir>pics</imagesdir>"
                                 "<image>A.png</image><image>b.png</image><imagesdir>other</imagesdir></images>")
        << true << "D" << "pics" << QStringList{"b.png", "A.png", "b.png"} << "b" << "f.bin" << none << none;
    QTest::newRow("images only from the first container, direct children")
        << manifest(headPart + binPart + "<images><group><image>deep.png</image></group><image>a.png</image></images>"
                                 "<images><image>late.png</image></images>")
        << true << "D" << QString() << QStringList{"a.png"} << "b" << "f.bin" << none << none;

    // Four inputs give three variables. The one with neither label, address nor type is dropped, a
    // missing part becomes an empty text, the first of two labels wins, and a second inputs
    // container is ignored.
    QTest::newRow("input rules")
        << manifest(headPart + binPart + "<inputs>"
                                 "<input><label>L1</label><address>I0.0</address><type>BOOL</type></input>"
                                 "<input><type>INT</type></input>"
                                 "<input><comment>none of the three</comment></input>"
                                 "<input><address>IW2</address><label>L4</label><label>ignored</label></input>"
                                 "</inputs><inputs><input><label>late</label></input></inputs>")
        << true << "D" << QString() << noImages << "b" << "f.bin"
        << vars({{"L1", "I0.0", "BOOL"}, {"", "", "INT"}, {"L4", "IW2", ""}}) << none;
    QTest::newRow("empty inputs") << manifest(headPart + binPart + "<inputs/>") << true << "D" << QString()
                                  << noImages << "b" << "f.bin" << none << none;
    QTest::newRow("outputs with and without type")
        << manifest(headPart + binPart + "<outputs>"
                                 "<output><label>M</label><address>Q0.0</address><type>BOOL</type></output>"
                                 "<output><address>QW2</address><label>S</label></output>"
                                 "</outputs>")
        << true << "D" << QString() << noImages << "b" << "f.bin" << none
        << vars({{"M", "Q0.0", "BOOL"}, {"S", "QW2", ""}});
    // Unlike an empty inputs element, an empty outputs element makes the read fail. The inputs are
    // kept, because they are stored before the outputs are looked at.
    QTest::newRow("outputs without output")
        << manifest(headPart + binPart + "<inputs><input><label>L</label></input></inputs><outputs/>") << false
        << "D" << QString() << noImages << "b" << "f.bin" << vars({{"L", "", ""}}) << none;
    // Reading stops at the first incomplete output. M is kept, and N is not expected although it
    // is complete, since it comes after the faulty one.
    QTest::newRow("output without label keeps earlier outputs")
        << manifest(headPart + binPart + "<outputs>"
                                 "<output><label>M</label><address>Q0.0</address></output>"
                                 "<output><address>Q0.1</address></output>"
                                 "<output><label>N</label><address>Q0.2</address></output>"
                                 "</outputs>")
        << false << "D" << QString() << noImages << "b" << "f.bin" << none << vars({{"M", "Q0.0", ""}});
    QTest::newRow("output without address")
        << manifest(headPart + binPart + "<outputs><output><label>M</label></output></outputs>") << false << "D"
        << QString() << noImages << "b" << "f.bin" << none << none;
}

// QCOMPARE and QTEST leave the method at the first mismatch, so a wrong result is reported before
// the fields are looked at.
void ManifestTest::read()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);

    HmiProject project;
    QCOMPARE(readManifest(data, project), ok);
    QTEST(project.description(), "description");
    QTEST(project.imagesDir(), "imagesDir");
    QTEST(project.images(), "images");
    QTEST(project.binDir(), "binDir");
    QTEST(project.binFile(), "binFile");
    QTEST(project.inputs(), "inputs");
    QTEST(project.outputs(), "outputs");
}

void ManifestTest::hostileManifestsFail_data()
{
    QTest::addColumn<QByteArray>("data");

    QByteArray garbage;
    // A fixed formula gives the same bytes on each run. The factor is odd, so the bytes pass
    // through all 256 values before repeating; they start with 13 and 252. The largest product is
    // about 519 million and fits an int.
    for (int i = 0; i < 65536; ++i)
        garbage += char((i * 7919 + 13) % 256);

    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("NUL bytes") << QByteArray("<hmiproject>\0\0\0</hmiproject>", 30);
    QTest::newRow("nested a hundred thousand deep") << deeplyNested(100000);
    // maximumDepth nested elements plus the document element are one level too many.
    // largeManifest() checks that one element fewer is accepted.
    QTest::newRow("nested just beyond the limit") << deeplyNested(HmiProject::maximumDepth);
    // Qt's own parser refuses these before the program's entity check does.
    QTest::newRow("entities expanding exponentially (refused by Qt's parser first)") << laughingEntities();
    QTest::newRow("entity referenced very often (refused by the program's entity check)") << wideEntities();
    // The part before the extra element is a complete, valid manifest, so the trailing element
    // alone must cause the refusal.
    QTest::newRow("text after the document element") << QByteArray(manifest(headPart + binPart) + "<more/>");
}

// Several rows contain a valid head and bin part, so empty fields show that the refusal came
// before anything was stored.
void ManifestTest::hostileManifestsFail()
{
    QFETCH(QByteArray, data);
    HmiProject project;
    QVERIFY(!readManifest(data, project));
    QVERIFY(project.description().isEmpty());
    QVERIFY(project.binFile().isEmpty());
}

// Tries three ways in which XML can point to another file: an entity used in the content, a
// parameter entity used inside the DOCTYPE, and an external DTD.
void ManifestTest::externalEntityIsNeverRead()
{
    QTemporaryFile secret;
    QVERIFY(secret.open());
    secret.write("SECRET-CONTENT");
    // Without the flush the text could still sit in the write buffer, and a parser that did open
    // the file would find nothing to reveal.
    secret.flush();
    const QByteArray url = QUrl::fromLocalFile(secret.fileName()).toEncoded();

    const QList<QByteArray> manifests = {
        "<?xml version=\"1.0\"?><!DOCTYPE hmiproject [<!ENTITY e SYSTEM \"" + url + "\">]>"
        "<hmiproject><sourcedir/><description>&e;</description>" + binPart + "</hmiproject>",
        "<?xml version=\"1.0\"?><!DOCTYPE hmiproject [<!ENTITY % p SYSTEM \"" + url + "\"> %p;]>"
        "<hmiproject><sourcedir/><description>D</description>" + binPart + "</hmiproject>",
        "<?xml version=\"1.0\"?><!DOCTYPE hmiproject SYSTEM \"" + url + "\">"
        "<hmiproject><sourcedir/><description>D</description>" + binPart + "</hmiproject>",
    };
    for (const QByteArray &data : manifests) {
        HmiProject project;
        // The result is ignored on purpose: in this loop it matters whether the file's text gets
        // into the description, not whether the manifest is accepted.
        readManifest(data, project);
        QVERIFY2(!project.description().contains("SECRET"), data.constData());
    }
    // A declared entity is refused outright.
    HmiProject project;
    QVERIFY(!readManifest(manifests.first(), project));
}

// Guards against limits that are too tight: thousands of variables and nesting right up to the
// limit must still be read.
void ManifestTest::largeManifest()
{
    QByteArray body = headPart + binPart + "<inputs>";
    for (int i = 0; i < 5000; ++i)
        body += "<input><label>in" + QByteArray::number(i) + "</label><address>I" + QByteArray::number(i)
                + "</address><type>BOOL</type></input>";
    body += "</inputs><outputs>";
    for (int i = 0; i < 5000; ++i)
        body += "<output><label>out" + QByteArray::number(i) + "</label><address>Q" + QByteArray::number(i)
                + "</address></output>";
    body += "</outputs><images>";
    for (int i = 0; i < 50; ++i)
        body += "<image>img" + QByteArray::number(i) + ".png</image>";
    body += "</images>";

    HmiProject project;
    QVERIFY(readManifest(manifest(body), project));
    QCOMPARE(project.inputs().size(), 5000);
    QCOMPARE(project.outputs().size(), 5000);
    QCOMPARE(project.images().size(), 50);
    // Numbering starts at 0, so the last of 5000 inputs is number 4999. Checking one end of each
    // list shows that the order holds.
    QCOMPARE(project.inputs().last(), HmiVariable("in4999", "I4999", "BOOL"));
    QCOMPARE(project.outputs().first(), HmiVariable("out0", "Q0", ""));

    // Nesting up to the limit is still an ordinary manifest.
    HmiProject nested;
    QVERIFY(readManifest(deeplyNested(HmiProject::maximumDepth - 1), nested));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included below it.
QTEST_MAIN(ManifestTest)
#include "tst_manifest.moc"
