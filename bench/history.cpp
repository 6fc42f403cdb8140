// The line's upload history: the dialog opened on a long log, against
// reading the same file with a plain CSV reader alone.

#include "cases.h"

#include "csvreader.h"
#include "historydialog.h"
#include "uploadlog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

void benchHistory(int runs)
{
    resetHmi();
    const QString log = workDir() + QStringLiteral("/upload-log.csv");
    QByteArray text = "\xEF\xBB\xBF" + UploadLog::headerLine().toUtf8() + "\r\n";
    const QDateTime first(QDate(2026, 1, 1), QTime(6, 0), Qt::OffsetFromUTC, 3600);
    for (int i = 0; i < 50000; ++i) {
        const QByteArray time = first.addSecs(i * 90).toString(Qt::ISODate).toUtf8();
        const QByteArray project = "Project" + QByteArray::number(i % 40);
        const QByteArray common = time + ",anna,LINE4-PC,Bench," + project + "," + project + ".hmi," + project
                                  + "\\bin\\p.bin,1048576,5f3c9a0e9d7b1f6a2c4e8b0d3f5a7c9e1b3d5f7a9c0e2b4d6f8a1c3e5b7d9f0a,";
        text += common + "started,,,1.5.0\r\n";
        text += common + "uploaded,0,2.4,1.5.0\r\n";
    }
    writeFile(log, text);

    const double program = measure(runs, [] {}, [&] {
        HistoryDialog dialog(log, QStringLiteral("Project3"));
        dialog.show();
        QCoreApplication::processEvents();
    });
    const double floor = measure(runs, [] {}, [&] {
        QFile file(log);
        file.open(QIODevice::ReadOnly);
        QString error;
        readCsv(file.readAll(), &error);
    });
    print({{QStringLiteral("history dialog opened vs the file read by a plain CSV reader"),
            QStringLiteral("100,000 records"), program, floor}});
}
