// Signed packages: start-up to the filled list with every package signed
// and a trusted key, against the same packages with signatures off.

#include "cases.h"

#include "removetree.h"
#include "window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString keysFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/trusted-keys");
}

// Each package of the store signed with minisign itself, and the key.
bool signPackages(const QString &store)
{
    const QString key = store + QStringLiteral("/bench.key");
    if (!runQuietly(QStringLiteral("minisign"), {"-G", "-f", "-W", "-p", store + "/bench.pub", "-s", key}))
        return false;
    for (const QString &package : QDir(store).entryList({QStringLiteral("*.hmi")}, QDir::Files)) {
        if (!runQuietly(QStringLiteral("minisign"), {"-S", "-s", key, "-m", store + "/" + package, "-t", "bench"}))
            return false;
    }
    return true;
}

// The packages and their signatures laid out again before each run.
void layOutSigned(const QString &store)
{
    layOutPackages(store);
    for (const QString &signature : QDir(store).entryList({QStringLiteral("*.minisig")}, QDir::Files))
        QFile::copy(store + "/" + signature, hmiPath() + "/" + signature);
}

Row measureSigned(const QString &store, const QString &size, int runs)
{
    if (!signPackages(store)) {
        out << "minisign could not sign the packages\n";
        return {QStringLiteral("signatures on vs off (minisign failed)"), size, 0, 1};
    }
    QList<double> on;
    QList<double> off;
    for (int i = 0; i < runs; ++i) {
        QDir().mkpath(keysFolder());
        QFile::copy(store + "/bench.pub", keysFolder() + "/bench.pub");
        on.append(measure(1, [&] { layOutSigned(store); }, [] { startBenchWindow(); }));
        removeTree(keysFolder());
        off.append(measure(1, [&] { layOutSigned(store); }, [] { startBenchWindow(); }));
    }
    removeTree(store);
    return {QStringLiteral("extraction with signatures checked vs signatures off, start-up to filled list"), size,
            median(on), median(off)};
}

} // namespace

void benchSignatures(int runs)
{
    const QString store = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    makePackages(store, 20);
    const Row large = measureSigned(store, QStringLiteral("20 packages of 3 MB"), runs);
    makeSmallPackagesIn(store, 500);
    const Row small = measureSigned(store, QStringLiteral("500 small packages"), runs);
    print({large, small});
}
