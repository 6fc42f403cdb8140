#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

const QString resourcesDir = QStringLiteral(RESOURCES_DIR);
const QString windres = QStringLiteral("x86_64-w64-mingw32-windres");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One resource of a compiled .res file: its type and name, each either a
// number or a text.
struct Resource
{
    QString type;
    QString name;
    QByteArray data;
};

QString readIdentifier(const QByteArray &res, int &offset)
{
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(res.constData() + at); };
    if (word(offset) == 0xFFFF) {
        const QString number = QString::number(word(offset + 2));
        offset += 4;
        return number;
    }
    QString text;
    while (word(offset) != 0) {
        text += QChar(word(offset));
        offset += 2;
    }
    offset += 2;
    return text;
}

QList<Resource> readResources(const QByteArray &res)
{
    QList<Resource> resources;
    int offset = 0;
    while (offset + 8 <= res.size()) {
        const quint32 dataSize = qFromLittleEndian<quint32>(res.constData() + offset);
        const quint32 headerSize = qFromLittleEndian<quint32>(res.constData() + offset + 4);
        int field = offset + 8;
        Resource resource;
        resource.type = readIdentifier(res, field);
        resource.name = readIdentifier(res, field);
        resource.data = res.mid(int(offset + headerSize), int(dataSize));
        if (dataSize > 0)
            resources.append(resource);
        offset += int(headerSize + dataSize);
        offset = (offset + 3) & ~3;
    }
    return resources;
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void iconHoldsFourSizes();
    void manifestAsksForInvokerAndCommonControls();
    void resourceScriptCompiles();
};

void ResourcesTest::iconHoldsFourSizes()
{
    const QByteArray ico = readFile(resourcesDir + "/upload.ico");
    QVERIFY(ico.size() > 6);
    QCOMPARE(qFromLittleEndian<quint16>(ico.constData()), quint16(0));
    QCOMPARE(qFromLittleEndian<quint16>(ico.constData() + 2), quint16(1)); // an icon, not a cursor
    const int count = qFromLittleEndian<quint16>(ico.constData() + 4);
    QList<int> sizes;
    for (int i = 0; i < count; ++i) {
        const uchar *entry = reinterpret_cast<const uchar *>(ico.constData()) + 6 + 16 * i;
        const int width = entry[0] ? entry[0] : 256;
        const int height = entry[1] ? entry[1] : 256;
        QCOMPARE(width, height);
        const quint32 size = qFromLittleEndian<quint32>(entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        QVERIFY(offset + size <= quint32(ico.size()));
        sizes.append(width);
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 32, 64, 128}));
}

void ResourcesTest::manifestAsksForInvokerAndCommonControls()
{
    QDomDocument document;
    QString error;
    QVERIFY2(document.setContent(readFile(resourcesDir + "/upload.exe.manifest"), true, &error),
             qPrintable(error));
    const QDomElement level = document.elementsByTagNameNS("urn:schemas-microsoft-com:asm.v3",
                                                           "requestedExecutionLevel").item(0).toElement();
    QCOMPARE(level.attribute("level"), QStringLiteral("asInvoker"));
    QCOMPARE(level.attribute("uiAccess"), QStringLiteral("false"));

    const QDomNodeList identities = document.elementsByTagNameNS("urn:schemas-microsoft-com:asm.v1",
                                                                 "assemblyIdentity");
    QCOMPARE(identities.size(), 1);
    const QDomElement controls = identities.item(0).toElement();
    QCOMPARE(controls.parentNode().nodeName(), QStringLiteral("dependentAssembly"));
    QCOMPARE(controls.attribute("name"), QStringLiteral("Microsoft.Windows.Common-Controls"));
    QCOMPARE(controls.attribute("version"), QStringLiteral("6.0.0.0"));
    QCOMPARE(controls.attribute("type"), QStringLiteral("win32"));
}

void ResourcesTest::resourceScriptCompiles()
{
    QTemporaryDir out;
    const QStringList common = {"--preprocessor=cpp", "-I", resourcesDir, resourcesDir + "/upload.rc"};

    QProcess object;
    object.start(windres, common + QStringList{"-O", "coff", "-o", out.filePath("upload_res.o")});
    QVERIFY2(object.waitForFinished(60000), qPrintable(windres + " did not run"));
    QVERIFY2(object.exitCode() == 0, object.readAllStandardError().constData());
    const QByteArray coff = readFile(out.filePath("upload_res.o"));
    QVERIFY(coff.size() > 20);
    QCOMPARE(qFromLittleEndian<quint16>(coff.constData()), quint16(0x8664)); // x86-64 COFF
    QVERIFY(coff.contains(".rsrc"));

    QProcess res;
    res.start(windres, common + QStringList{"-O", "res", "-o", out.filePath("upload.res")});
    QVERIFY(res.waitForFinished(60000));
    QVERIFY2(res.exitCode() == 0, res.readAllStandardError().constData());
    const QList<Resource> resources = readResources(readFile(out.filePath("upload.res")));

    int images = 0;
    bool group = false;
    bool manifest = false;
    for (const Resource &resource : resources) {
        if (resource.type == "3") // RT_ICON: one image each
            ++images;
        if (resource.type == "14" && resource.name == "IDI_ICON1") { // RT_GROUP_ICON
            group = true;
            QCOMPARE(qFromLittleEndian<quint16>(resource.data.constData() + 4), quint16(4));
        }
        if (resource.type == "24" && resource.name == "1") { // RT_MANIFEST
            manifest = true;
            QCOMPARE(resource.data, readFile(resourcesDir + "/upload.exe.manifest"));
        }
    }
    QCOMPARE(images, 4);
    QVERIFY(group);
    QVERIFY(manifest);
}

QTEST_GUILESS_MAIN(ResourcesTest)
#include "tst_resources.moc"
