// The line's upload history: the dialog opened on a long chained log until
// its table is filled, the chain checked on the way, against reading and
// splitting the same file with a plain CSV reader alone; the chain checked
// alone, as --verify-log checks it; the longest time the window went
// without a timer event meanwhile, and the memory the whole program took.

#include "cases.h"

#include "csvreader.h"
#include "historydialog.h"
#include "uploadhistory.h"
#include "uploadlog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

namespace {

// A log of that many uploads, each started and ended: twice as many
// records, chained as the program chains them.
void writeLog(const QString &log, int uploads)
{
    QFile file(log);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const QByteArray header = "\xEF\xBB\xBF" + UploadLog::headerLine().toUtf8() + "\r\n";
    file.write(header);
    QByteArray chain = QCryptographicHash::hash(header, QCryptographicHash::Sha256).toHex();
    const auto chained = [&chain](const QByteArray &record) {
        chain = QCryptographicHash::hash(chain + record, QCryptographicHash::Sha256).toHex();
        return record + ',' + chain + "\r\n";
    };
    const QDateTime first(QDate(2026, 1, 1), QTime(6, 0), Qt::OffsetFromUTC, 3600);
    QByteArray text;
    for (int i = 0; i < uploads; ++i) {
        const QByteArray time = first.addSecs(qint64(i) * 90).toString(Qt::ISODate).toUtf8();
        const QByteArray project = "Project" + QByteArray::number(i % 40);
        const QByteArray common = time + ",anna,LINE4-PC,Bench," + project + "," + project + ".hmi," + project
                                  + "\\bin\\p.bin,1048576,5f3c9a0e9d7b1f6a2c4e8b0d3f5a7c9e1b3d5f7a9c0e2b4d6f8a1c3e5b7d9f0a,";
        text += chained(common + "started,,,1.5.0,,,");
        text += chained(common + "uploaded,0,2.4,1.5.0,,,");
        if (text.size() > 16 * 1024 * 1024) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text);
}

// Peak memory of this process so far, in MiB (Linux).
double peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

} // namespace

void benchHistory(int runs)
{
    resetHmi();
    const QString log = workDir() + QStringLiteral("/upload-log.csv");
    QList<Row> rows;
    QStringList notes;
    for (const int uploads : {50000, 500000}) {
        writeLog(log, uploads);
        double longestStall = 0;
        const auto openDialog = [&] {
            QElapsedTimer sinceTick;
            double longest = 0;
            QTimer ticker;
            ticker.setTimerType(Qt::PreciseTimer);
            QObject::connect(&ticker, &QTimer::timeout, [&] {
                longest = qMax(longest, sinceTick.nsecsElapsed() / 1e6);
                sinceTick.restart();
            });
            sinceTick.start();
            ticker.start(5);
            HistoryDialog dialog(log, QStringLiteral("Project3"));
            dialog.show();
            while (!dialog.isFilled())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::processEvents();
            longestStall = qMax(longestStall, longest);
        };
        const auto readPlainly = [&] {
            QFile file(log);
            file.open(QIODevice::ReadOnly);
            QString error;
            readCsv(file.readAll(), &error);
        };
        bool whole = false;
        const auto checkAlone = [&] {
            QSet<QByteArray> told;
            whole = UploadHistory::checkChain(log, &told).chainSummary().finding.state == LogChain::Finding::Whole;
        };
        // The dialog alone first, for the memory it takes; then each case
        // in turns with the reader, so that a busy machine weighs on both.
        measure(runs, [] {}, openDialog);
        const double peak = peakMemory();
        const QPair<double, double> dialog = measureInTurns(runs, [] {}, openDialog, readPlainly);
        const QPair<double, double> alone = measureInTurns(runs, [] {}, checkAlone, readPlainly);
        if (!whole)
            notes.append(QStringLiteral("the bench's log does not chain"));
        const QString size = QStringLiteral("%1 records").arg(QLocale::c().toString(uploads * 2));
        rows.append({QStringLiteral("history dialog opened and filled, chain checked, vs the file read by a plain CSV "
                                    "reader"),
                     size, dialog.first, dialog.second});
        rows.append({QStringLiteral("the chain checked alone (--verify-log) vs the same reader"), size, alone.first,
                     alone.second});
        notes.append(QStringLiteral("%1 records: the window went at most %2 ms without a timer event; the "
                                    "program's peak memory %3 MB")
                         .arg(QLocale::c().toString(uploads * 2))
                         .arg(longestStall, 0, 'f', 1)
                         .arg(peak, 0, 'f', 0));
    }
    print(rows);
    for (const QString &note : qAsConst(notes))
        out << note << "\n";
    out.flush();
}
