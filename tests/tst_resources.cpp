/*
 * Checks the resources of the Windows program at three stages: the icon and manifest as source
 * files, the resource script as windres compiles it, and the finished executable. readResources
 * and readExecutableResources parse two different binary layouts into the same list of Resource,
 * so checkResources can hold both to one set of expectations. versionStrings and messageTexts
 * decode the two resources whose content is itself a binary structure. The compile test is skipped
 * on Windows and the two tests of the executable are skipped elsewhere, so a full check takes a
 * run on both kinds of platform.
 */
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "uploadversion.h"

namespace {

const QString resourcesDir = QStringLiteral(RESOURCES_DIR);
const QString windres = QStringLiteral("x86_64-w64-mingw32-windres");

// A file that cannot be opened gives the same empty array as an empty file, so callers notice it
// by a size, signature or parse check on the result.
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

// Moves offset past the identifier it read, so two calls in a row read the type and then the name.
// The words FFFF 0018 give "24" and take 4 bytes; the text IDI_ICON1 takes nine UTF-16 units and a
// zero word, 20 bytes.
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
    // An entry starts with two 4-byte sizes, so fewer than 8 remaining bytes cannot begin another
    // one.
    while (offset + 8 <= res.size()) {
        const quint32 dataSize = qFromLittleEndian<quint32>(res.constData() + offset);
        const quint32 headerSize = qFromLittleEndian<quint32>(res.constData() + offset + 4);
        int field = offset + 8;
        Resource resource;
        resource.type = readIdentifier(res, field);
        resource.name = readIdentifier(res, field);
        // The data is found from the header size, not from where field stopped, because the header
        // has more fields after the name.
        resource.data = res.mid(int(offset + headerSize), int(dataSize));
        // This also drops the empty entry with which a 32-bit .res file begins.
        if (dataSize > 0)
            resources.append(resource);
        offset += int(headerSize + dataSize);
        // Entries start on 4-byte boundaries, but the sizes leave out the padding: a 32-byte
        // header with 5 bytes of data ends at 37, and the next entry starts at 40.
        offset = (offset + 3) & ~3;
    }
    return resources;
}

// The resources linked into a Windows executable: the resource directory
// of its PE image, walked from type to name to language.
QList<Resource> readExecutableResources(const QByteArray &exe)
{
    QList<Resource> resources;
    // Reads outside the file give 0, here and in u32, so a truncated image yields zero counts and
    // addresses instead of a read past the buffer.
    const auto u16 = [&](qint64 at) {
        return at >= 0 && at + 2 <= exe.size() ? qFromLittleEndian<quint16>(exe.constData() + at) : 0;
    };
    const auto u32 = [&](qint64 at) {
        return at >= 0 && at + 4 <= exe.size() ? qFromLittleEndian<quint32>(exe.constData() + at) : 0u;
    };
    if (!exe.startsWith("MZ"))
        return resources;
    // The DOS header keeps the offset of the PE header at 0x3c.
    const qint64 pe = u32(0x3c);
    // The length is given explicitly because the signature contains zero bytes, at which a plain C
    // string would end.
    if (exe.mid(int(pe), 4) != QByteArray("PE\0\0", 4))
        return resources;
    const qint64 coff = pe + 4;
    const int sections = u16(coff + 2);
    const qint64 optional = coff + 20;
    const bool pe32plus = u16(optional) == 0x20b;
    // The data directories start 112 bytes into a PE32+ optional header and 96 bytes into a PE32
    // one. Each takes 8 bytes and the resource directory is the third, hence 112 + 16 = 128 for a
    // 64-bit program.
    const qint64 resourceEntry = optional + (pe32plus ? 112 : 96) + 2 * 8;
    const quint32 resourceRva = u32(resourceEntry);
    // The section table follows the optional header, whose size varies and is therefore read from
    // the COFF header.
    const qint64 sectionTable = optional + u16(coff + 16);

    // Turns an address in the loaded image into an offset in the file.
    const auto fileOffset = [&](quint32 rva) -> qint64 {
        for (int i = 0; i < sections; ++i) {
            const qint64 header = sectionTable + 40 * i;
            const quint32 address = u32(header + 12);
            // The size in memory and the size in the file can differ either way, so the larger one
            // decides whether an address belongs to the section.
            const quint32 size = qMax(u32(header + 8), u32(header + 16));
            // With a section loaded at 0x5000 and stored at 0x2c00, the address 0x5010 becomes the
            // file offset 0x2c10.
            if (rva >= address && rva < address + size)
                return qint64(rva - address) + u32(header + 20);
        }
        return -1;
    };
    const qint64 root = fileOffset(resourceRva);
    if (root < 0)
        return resources;

    // With the high bit set, the other 31 bits are an offset from the root to a counted UTF-16
    // string, a length word and then the characters. Otherwise the field is the number itself, so
    // 0x0000000E gives "14", the same form that readIdentifier returns.
    const auto identifier = [&](quint32 field) {
        if (!(field & 0x80000000u))
            return QString::number(field);
        const qint64 at = root + (field & 0x7fffffffu);
        QString text;
        for (int i = 0; i < u16(at); ++i)
            text += QChar(u16(at + 2 + 2 * i));
        return text;
    };
    // A directory has a 16-byte header that ends with the counts of named and numbered entries;
    // entries of 8 bytes follow. Each pair holds an entry's identifier and its offset field.
    const auto entries = [&](qint64 directory) {
        QList<QPair<quint32, quint32>> found;
        const int count = u16(directory + 12) + u16(directory + 14);
        for (int i = 0; i < count; ++i)
            found.append({u32(directory + 16 + 8 * i), u32(directory + 20 + 8 * i)});
        return found;
    };
    for (const auto &type : entries(root)) {
        // The high bit of the offset field marks a subdirectory and has to be masked off. Offsets
        // at each level count from the root, not from the directory that holds them.
        for (const auto &name : entries(root + (type.second & 0x7fffffffu))) {
            for (const auto &language : entries(root + (name.second & 0x7fffffffu))) {
                // The language level points to a data entry instead of another directory. A
                // resource in two languages is listed twice, without its language.
                const qint64 data = root + language.second;
                Resource resource;
                resource.type = identifier(type.first);
                resource.name = identifier(name.first);
                // Unlike the directory offsets, the data entry holds an address in the loaded
                // image, so it has to go through fileOffset.
                resource.data = exe.mid(int(fileOffset(u32(data))), int(u32(data + 4)));
                resources.append(resource);
            }
        }
    }
    return resources;
}

// The strings of a version resource and its fixed file version: blocks of
// their length, their value's length, their type (1: text), a key in
// UTF-16, then the value and the child blocks, each on a 4-byte boundary.
QMap<QString, QString> versionStrings(const QByteArray &data)
{
    const auto u16 = [&](int at) {
        return at >= 0 && at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
    };
    QMap<QString, QString> strings;
    // A std::function, because the lambda calls itself for the child blocks. Strings from all
    // levels land in one map, where a later key replaces an equal earlier one.
    std::function<void(int, int)> walk = [&](int at, int end) {
        while (at + 6 <= end) {
            const int length = u16(at);
            // A length below the 6-byte block header would not move the walk forward reliably;
            // zero would repeat the same block forever.
            if (length < 6)
                return;
            const int valueLength = u16(at + 2);
            const bool text = u16(at + 4) == 1;
            int p = at + 6;
            QString key;
            while (p + 2 <= at + length && u16(p) != 0) {
                key += QChar(u16(p));
                p += 2;
            }
            // Skips the key's zero word and rounds up. VS_VERSION_INFO has 15 characters, so in a
            // block at 0 its key ends at 36, the zero word at 38, and the value starts at 40.
            p = (p + 2 + 3) & ~3;
            if (key == "VS_VERSION_INFO" && valueLength >= 16) {
                const quint32 high = qFromLittleEndian<quint32>(data.constData() + p + 8);
                const quint32 low = qFromLittleEndian<quint32>(data.constData() + p + 12);
                strings.insert("fixed file version", QString("%1.%2.%3.%4").arg(high >> 16).arg(high & 0xffff)
                                                         .arg(low >> 16).arg(low & 0xffff));
            }
            if (text && valueLength > 0) {
                QString value;
                for (int i = 0; i < valueLength && u16(p + 2 * i) != 0; ++i)
                    value += QChar(u16(p + 2 * i));
                strings.insert(key, value);
            }
            // The value length counts UTF-16 units for text and bytes for binary data, so text is
            // doubled. For a block without children the start lies at or near its end, and the
            // inner walk returns at once.
            walk((p + (text ? 2 * valueLength : valueLength) + 3) & ~3, at + length);
            at = (at + length + 3) & ~3;
        }
    };
    walk(0, data.size());
    return strings;
}

// The texts of a message table by their ids: blocks of ids, each entry
// its length, its flags (1: UTF-16) and its text.
QMap<quint32, QString> messageTexts(const QByteArray &data)
{
    const auto u32 = [&](int at) {
        return at >= 0 && at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0u;
    };
    const auto u16 = [&](int at) {
        return at >= 0 && at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
    };
    QMap<quint32, QString> texts;
    // The table starts with the number of blocks. Each takes 12 bytes: the first id, the last id
    // and the offset of the first entry.
    for (quint32 block = 0; block < u32(0); ++block) {
        const int at = 4 + 12 * int(block);
        int entry = int(u32(at + 8));
        // Entries carry no id and differ in length, so an id is matched to its text by stepping
        // through the block from its first entry.
        for (quint32 id = u32(at); id <= u32(at + 4) && entry < data.size(); ++id) {
            const int length = u16(entry);
            // An entry shorter than its own 4-byte header would stall the stepping, so the rest of
            // the block is given up.
            if (length < 4)
                break;
            QString text;
            for (int i = entry + 4; i + 2 <= entry + length && u16(i) != 0; i += 2)
                text += QChar(u16(i));
            texts.insert(id, text);
            entry += length;
        }
    }
    return texts;
}

// The icon group IDI_ICON1 with its four images, the application manifest
// as resource 1, with the program's own manifest as its content, the
// version that Explorer shows, and a message for each event id.
void checkResources(const QList<Resource> &resources)
{
    // A failed QCOMPARE or QVERIFY2 returns from this function alone, not from the test that
    // called it. Both callers therefore make the call their last step.
    QMap<quint32, QString> messages;
    QMap<QString, QString> version;
    int images = 0;
    QList<int> groupSizes;
    QByteArray manifest;
    for (const Resource &resource : resources) {
        if (resource.type == "3") // RT_ICON: one image each
            ++images;
        if (resource.type == "14" && resource.name == "IDI_ICON1") { // RT_GROUP_ICON
            const int count = qFromLittleEndian<quint16>(resource.data.constData() + 4);
            // Group entries take 14 bytes after a 6-byte header, so the second width is at byte
            // 20. The bound keeps a count larger than the data from reading beyond it.
            for (int i = 0; i < count && 6 + 14 * (i + 1) <= resource.data.size(); ++i) {
                const uchar width = uchar(resource.data.at(6 + 14 * i));
                // The width is one byte, in which 0 stands for 256.
                groupSizes.append(width ? width : 256);
            }
        }
        if (resource.type == "24" && resource.name == "1") // RT_MANIFEST
            manifest = resource.data;
        if (resource.type == "16" && resource.name == "1") // RT_VERSION
            version = versionStrings(resource.data);
        if (resource.type == "11" && resource.name == "1") // RT_MESSAGETABLE
            messages = messageTexts(resource.data);
    }
    // QMap returns its keys in ascending order, so the order of the blocks in the table does not
    // matter.
    QCOMPARE(messages.keys(), (QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(messages.value(2).section("%n", 0, 0), QStringLiteral("An upload ended: %5 was uploaded to the panel of line %4."));
    // The numbers are positions in the event's string list, so a message that shifts them would
    // show the wrong values. Trimming allows for a line break at the end of the stored text.
    for (const QString &text : messages)
        QVERIFY2(text.contains("%nSHA-256: %9%nResult: %10%n") && text.trimmed().endsWith("%nChain: %16"),
                 qPrintable(text));
    QCOMPARE(version.value("FileVersion"), QStringLiteral(UPLOAD_VERSION));
    // The build beside the version, as --version and the upload log say it.
    QCOMPARE(version.value("ProductVersion"), QStringLiteral(UPLOAD_VERSION_TEXT));
    // The key is the one versionStrings makes up for the binary version, which has four numbers;
    // the fourth is expected to be 0.
    QCOMPARE(version.value("fixed file version"), QStringLiteral(UPLOAD_VERSION) + ".0");
    QCOMPARE(version.value("ProductName"), QStringLiteral("upload"));
    QCOMPARE(version.value("FileDescription"),
             QStringLiteral("Uploads HMI projects to the panels of a production line"));
    QCOMPARE(images, 4);
    // The order of images within the group is not part of the requirement.
    std::sort(groupSizes.begin(), groupSizes.end());
    QCOMPARE(groupSizes, (QList<int>{16, 32, 64, 128}));
    QCOMPARE(manifest, readFile(resourcesDir + "/upload.exe.manifest"));
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void iconHoldsFourSizes();
    void manifestAsksForInvokerAndCommonControls();
    void resourceScriptCompiles();
    void executableCarriesIconAndManifest();
    void eventsReadAsTheEventViewerShowsThem();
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
        // Entries in an .ico file take 16 bytes, two more than in a group resource. They are read
        // as uchar because a width of 128 would turn negative in a signed char.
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
    // The true turns on namespace processing, without which the lookups by namespace below would
    // find nothing.
    QVERIFY2(document.setContent(readFile(resourcesDir + "/upload.exe.manifest"), true, &error),
             qPrintable(error));
    // If the element is missing, item(0) gives a null element with empty attributes, and the
    // comparisons fail without a crash.
    const QDomElement level = document.elementsByTagNameNS("urn:schemas-microsoft-com:asm.v3",
                                                           "requestedExecutionLevel").item(0).toElement();
    QCOMPARE(level.attribute("level"), QStringLiteral("asInvoker"));
    QCOMPARE(level.attribute("uiAccess"), QStringLiteral("false"));

    const QDomNodeList identities = document.elementsByTagNameNS("urn:schemas-microsoft-com:asm.v1",
                                                                 "assemblyIdentity");
    // Exactly one identity, inside the dependency: the manifest is expected to give none for the
    // program itself.
    QCOMPARE(identities.size(), 1);
    const QDomElement controls = identities.item(0).toElement();
    QCOMPARE(controls.parentNode().nodeName(), QStringLiteral("dependentAssembly"));
    QCOMPARE(controls.attribute("name"), QStringLiteral("Microsoft.Windows.Common-Controls"));
    QCOMPARE(controls.attribute("version"), QStringLiteral("6.0.0.0"));
    QCOMPARE(controls.attribute("type"), QStringLiteral("win32"));
}

void ResourcesTest::resourceScriptCompiles()
{
#ifdef Q_OS_WIN
    QSKIP("the resource compiler runs on the build machine; the built executable is checked instead");
#endif
    QTemporaryDir out;
    // Shared by both runs, so the object file and the .res file come from the same script and
    // include paths and differ in output format alone.
    const QStringList common = {"--preprocessor=cpp", "-I", resourcesDir, "-I", GENERATED_DIR,
                                resourcesDir + "/upload.rc"};

    QProcess object;
    object.start(windres, common + QStringList{"-O", "coff", "-o", out.filePath("upload_res.o")});
    // This fails when windres cannot be started as well as when it takes longer than a minute.
    QVERIFY2(object.waitForFinished(60000), qPrintable(windres + " did not run"));
    QVERIFY2(object.exitCode() == 0, object.readAllStandardError().constData());
    const QByteArray coff = readFile(out.filePath("upload_res.o"));
    QVERIFY(coff.size() > 20);
    QCOMPARE(qFromLittleEndian<quint16>(coff.constData()), quint16(0x8664)); // x86-64 COFF
    QVERIFY(coff.contains(".rsrc"));

    // The second run writes the .res format, which can be read entry by entry without following an
    // object file's sections and relocations.
    QProcess res;
    res.start(windres, common + QStringList{"-O", "res", "-o", out.filePath("upload.res")});
    QVERIFY(res.waitForFinished(60000));
    QVERIFY2(res.exitCode() == 0, res.readAllStandardError().constData());
    checkResources(readResources(readFile(out.filePath("upload.res"))));
}

void ResourcesTest::executableCarriesIconAndManifest()
{
#ifndef Q_OS_WIN
    QSKIP("only the Windows executable carries Windows resources");
#endif
    const QByteArray exe = readFile(QStringLiteral(UPLOAD_EXECUTABLE));
    QVERIFY2(exe.startsWith("MZ"), UPLOAD_EXECUTABLE);
    checkResources(readExecutableResources(exe));
}

// An event's text as the Event Viewer makes it: the message of its id in
// upload.exe, the source's EventMessageFile, with the event's strings.
void ResourcesTest::eventsReadAsTheEventViewerShowsThem()
{
#ifndef Q_OS_WIN
    QSKIP("the Event Viewer's call is Windows'");
#else
    // Loaded as data, the program's resources can be read without running any of its code.
    HMODULE messages = LoadLibraryExW(reinterpret_cast<const wchar_t *>(QStringLiteral(UPLOAD_EXECUTABLE).utf16()),
                                      nullptr, LOAD_LIBRARY_AS_DATAFILE);
    QVERIFY2(messages, qPrintable(qt_error_string(int(GetLastError()))));
    // The position decides the placeholder: the fourth string, Line4, fills %4 and the fifth,
    // Conveyor, fills %5. There are sixteen because the messages go up to %16.
    const QStringList strings{"2026-12-14T09:41:07+01:00", "anna", "LINE4-PC", "Line4", "Conveyor", "Conveyor.hmi",
                              "Conveyor\\bin\\conveyor.bin", "48", "bb28", "uploaded", "0", "2.4", UPLOAD_VERSION, "",
                              "mes-7", "3f9a"};
    // Holds bare pointers into the strings, which must stay alive and unchanged until
    // FormatMessageW has returned.
    QVector<DWORD_PTR> arguments;
    for (const QString &string : strings)
        arguments.append(DWORD_PTR(string.utf16()));
    wchar_t text[4096];
    // The array flag makes Windows read the arguments as an array of pointers instead of a real
    // va_list, hence the cast. The 2 is the message id, and the result is the length without the
    // closing zero, or 0 on failure.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY, messages, 2,
                                        MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text, 4096,
                                        reinterpret_cast<va_list *>(arguments.data()));
    FreeLibrary(messages);
    QVERIFY2(length > 0, qPrintable(qt_error_string(int(GetLastError()))));
    // Each %n has become a CR LF pair, and the empty fourteenth string leaves "Signed by: " with
    // its trailing space.
    QCOMPARE(QString::fromWCharArray(text, int(length)),
             QStringLiteral("An upload ended: Conveyor was uploaded to the panel of line Line4.\r\n\r\n"
                            "Time: 2026-12-14T09:41:07+01:00\r\nUser: anna\r\nComputer: LINE4-PC\r\nLine: Line4\r\n"
                            "Project: Conveyor\r\nPackages: Conveyor.hmi\r\nBinary: Conveyor\\bin\\conveyor.bin\r\n"
                            "Size: 48\r\nSHA-256: bb28\r\nResult: uploaded\r\nExit code: 0\r\nSeconds: 2.4\r\n"
                            "Version: " UPLOAD_VERSION "\r\nSigned by: \r\nOperator: mes-7\r\nChain: 3f9a\r\n"));
#endif
}

// No test here opens a window, so the program runs without a display.
QTEST_GUILESS_MAIN(ResourcesTest)
#include "tst_resources.moc"
