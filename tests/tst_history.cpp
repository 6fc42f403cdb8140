/*
 * Checks how a line's upload log is read back into a history and how that history shows in its
 * dialog. Most tests write log bytes by hand at the fixture's log path, then read them with
 * UploadHistory or open a HistoryDialog and wait until it is filled. The tests that start from the
 * main window arm a polling timer before the key or mouse event, because the dialog is looked at
 * and closed from inside the event loop. The chain tests append records through UploadLog instead,
 * then damage one. Expected line numbers, row counts and totals depend on the exact order of the
 * hand-written records.
 */
#include "csvreader.h"
#include "fileholder.h"
#include "historydialog.h"
#include "historymodel.h"
#include "testfiles.h"
#include "translations.h"
#include "hmifixture.h"
#include "linefolders.h"
#include "messageboxrecorder.h"
#include "removetree.h"
#include "systemlog.h"
#include "uploadhistory.h"
#include "uploadlog.h"
#include "uploadresult.h"
#include "window.h"
#include "windowprobe.h"
#include "windowsession.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QtTest>

#include <functional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

Q_DECLARE_METATYPE(UploadHistory::Entry::Kind)

namespace {

// The header of the version before the chain: these logs are older ones.
const QByteArray header = "\xEF\xBB\xBF" + UploadLog::olderHeaderLine().toUtf8() + ",Signed by,Operator\r\n";
// Two full SHA-256 values of 64 hex digits. The dialog's cell shows the first 12 and an ellipsis,
// so digestB stands there as 5f3c9a0e9d7b…, while the tooltip has the whole value.
const QByteArray digestA = "9a3a45d01531a20e89ac6ae10b0b0beb0492acd7216a368aa062d1a5fecaf9cd";
const QByteArray digestB = "5f3c9a0e9d7b1f6a2c4e8b0d3f5a7c9e1b3d5f7a9c0e2b4d6f8a1c3e5b7d9f0a";

// A record as the program writes it.
QByteArray record(const QByteArray &time, const QByteArray &user, const QByteArray &project,
                  const QByteArray &result, const QByteArray &exitCode, const QByteArray &digest)
{
    // A started record has no duration yet, so its seconds field stays empty; any other result
    // gets 2.4.
    const QByteArray seconds = result == "started" ? QByteArray() : QByteArray("2.4");
    return time + "," + user + ",LINE4-PC,Line4," + project + "," + project + ".hmi," + project + "\\bin\\p.bin,6,"
           + digest + "," + result + "," + exitCode + "," + seconds + ",1.5.0\r\n";
}

// The typical run and what a line's log can hold besides: an upload that
// never ended, a record cut short by a crash (the next one on a line of
// its own), a name with a comma, and a line that is no record.
QByteArray typicalLog()
{
    return header + record("2026-12-14T09:41:07+01:00", "anna", "Conveyor", "started", "", digestA)
           + record("2026-12-14T09:41:07+01:00", "anna", "Conveyor", "uploaded", "0", digestA)
           + record("2026-12-14T10:02:30+01:00", "anna", "Conveyor", "started", "", digestA)
           + record("2026-12-14T10:02:30+01:00", "anna", "Conveyor", "cancelled", "", digestA)
           + record("2026-12-14T11:15:00+01:00", "ben", "Press", "started", "", digestB)
           + "2026-12-14T11:20:00+01:00,ben,LINE4-PC,Line4,Press,Press.hmi,Pre\r\n"
           + record("2026-12-14T12:00:00+01:00", "carla", "\"Pa,nel\"", "uploaded", "0", digestB)
           + "this is no record\r\n"
           + record("2026-12-14T13:30:00+01:00", "ben", "Press", "failed", "3", digestB);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The session is set up and torn down around every data row, since QtTest calls init and cleanup
// for each row and not once per test function. A log written by one row is therefore written again
// by the next.
class HistoryTest : public QObject, private WindowSession
{
    Q_OBJECT

private slots:
    void init() { setUpSession(); }
    void cleanup() { tearDownSession(); }

    void readsEachKindOfRecord();
    void logsBegunByEarlierVersions_data();
    void logsBegunByEarlierVersions();
    void manyRecords();
    void dialogFromTheWindow_data();
    void dialogFromTheWindow();
    void noHistoryToShow_data();
    void noHistoryToShow();
    void logHeldByAnotherProgram();
    void longLinesAreCut_data();
    void longLinesAreCut();
    void resultsInTheUsersLanguage_data();
    void resultsInTheUsersLanguage();
    void everyResultReadBackAndShown_data();
    void everyResultReadBackAndShown();
    void namesShownAsTheyAre();
    void lineInAFolderHasItsOwnHistory();
    void chainLineAboveTheTable_data();
    void chainLineAboveTheTable();

private:
    // Has to be called before the event that opens the dialog. It returns at once, and look runs
    // later from a timer, so variables that look captures by reference must live until the dialog
    // has been seen.
    void whileHistoryShows(const std::function<void(HistoryDialog *)> &look);
    QString logPath() const { return fixture->linePath() + "/upload-log.csv"; }

    // Texts of the context menu that the poll met last, kept so that a test can check them after
    // the menu has closed.
    QStringList menuItems;
};

// Looks at the history dialog once it shows, then closes it; a context
// menu that shows first gets its one item chosen.
void HistoryTest::whileHistoryShows(const std::function<void(HistoryDialog *)> &look)
{
    // A timer still fires while a menu or modal dialog runs its own event loop, when the test
    // function itself cannot go on. The lambda copies look, so the caller's temporary may be gone
    // by then.
    QTimer *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [=] {
        if (QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            menuItems.clear();
            for (QAction *action : menu->actions())
                menuItems.append(action->text());
            // Chosen once the menu has gone, as a click on the item does.
            QAction *first = menu->actions().value(0);
            // The action is the context object of the zero timer, so nothing is triggered if it is
            // destroyed along with the menu. The poll keeps running after this, as the dialog has
            // yet to appear.
            menu->close();
            if (first)
                QTimer::singleShot(0, first, &QAction::trigger);
            return;
        }
        HistoryDialog *dialog = qobject_cast<HistoryDialog *>(QApplication::activeModalWidget());
        // The dialog can be on screen before its log has been read, so the poll comes back every
        // 20 ms until it is filled.
        if (!dialog || !dialog->isFilled())
            return;
        // The deletion waits until this handler has returned, so the lambda and its copy of look
        // stay valid for the lines below. Stopping the timer keeps a second poll from entering
        // look while the first is still in it.
        poll->deleteLater();
        poll->stop();
        look(dialog);
        dialog->reject();
    });
    poll->start(20);
}

// Each entry becomes one string of line, kind, user, project and result, so a single comparison
// covers order, pairing and classification together.
void HistoryTest::readsEachKindOfRecord()
{
    writeFile(logPath(), typicalLog());
    const UploadHistory history(logPath());
    QCOMPARE(history.state(), UploadHistory::Read);
    const QList<UploadHistory::Entry> entries = history.entries();
    QStringList seen;
    // The kind is printed as its number: 0 is a whole record, 1 a start that never ended, 2 a
    // record cut short, 3 no record. Reordering the enum would break the expected strings. The
    // last three texts go into one arg call, so a percent sign in a name is not taken for a place
    // marker.
    for (const UploadHistory::Entry &entry : entries)
        seen.append(QString("%1 %2 %3 %4 %5").arg(entry.line).arg(entry.kind).arg(entry.user, entry.project,
                                                                                     HistoryModel::resultText(entry)));
    QCOMPARE(seen, (QStringList{"3 0 anna Conveyor uploaded", "5 0 anna Conveyor cancelled",
                                "6 1 ben Press started, never ended: the panel may hold part of the binary",
                                "7 2 ben Press record cut short", "8 0 carla Pa,nel uploaded",
                                "9 3   not a record of this log (line 9): this is no record",
                                "10 0 ben Press failed"}));
    QCOMPARE(entries.first().time, QStringLiteral("2026-12-14T09:41:07+01:00"));
    // The log's own text is kept in time, while when is the instant it names: 09:41:07 at +01:00
    // is 08:41:07 UTC.
    QCOMPARE(entries.first().when, QDateTime(QDate(2026, 12, 14), QTime(8, 41, 7), Qt::UTC));
    QCOMPARE(entries.first().sha256, QString::fromLatin1(digestA));
    QCOMPARE(entries.last().exitCode, QStringLiteral("3"));
    QCOMPARE(entries.last().packages, QStringLiteral("Press.hmi"));
}

void HistoryTest::logsBegunByEarlierVersions_data()
{
    // Each row adds as many fields to the record as it adds columns to the header, so the two stay
    // in step.
    QTest::addColumn<QByteArray>("columns"); // after Version, in the header and each record
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QString>("signedBy");   // as the history reads it
    QTest::newRow("before signatures") << QByteArray() << QByteArray() << "";
    QTest::newRow("with Signed by only") << QByteArray(",Signed by") << QByteArray(",trusted.pub: line 4")
                                         << "trusted.pub: line 4";
    QTest::newRow("with Signed by and Operator") << QByteArray(",Signed by,Operator")
                                                 << QByteArray(",trusted.pub: line 4,mes-7") << "trusted.pub: line 4";
}

// A log begun by an earlier version keeps its header, and later versions
// add records under it: each such header is the log's, and its records
// read as records.
void HistoryTest::logsBegunByEarlierVersions()
{
    QFETCH(QByteArray, columns);
    QFETCH(QByteArray, fields);
    QFETCH(QString, signedBy);
    // Takes off the two bytes of the line end, adds the extra fields and puts the line end back.
    // The start record below stays without them, so the pair must also match when only its end has
    // the later fields.
    const QByteArray withFields = [&] {
        QByteArray line = record("2026-12-14T09:41:07+01:00", "anna", "Conveyor", "uploaded", "0", digestA);
        return line.left(line.size() - 2) + fields + "\r\n";
    }();
    writeFile(logPath(), "\xEF\xBB\xBF" + UploadLog::olderHeaderLine().toUtf8() + columns + "\r\n"
                             + record("2026-12-14T09:41:07+01:00", "anna", "Conveyor", "started", "", digestA)
                             + withFields);
    const UploadHistory history(logPath());
    QCOMPARE(history.state(), UploadHistory::Read);
    QCOMPARE(history.entries().size(), 1);
    const UploadHistory::Entry entry = history.entries().first();
    QCOMPARE(entry.kind, UploadHistory::Entry::Whole);
    QCOMPARE(entry.line, qint64(3));
    QCOMPARE(HistoryModel::resultText(entry), QStringLiteral("uploaded"));
    QCOMPARE(entry.signedBy, signedBy);
}

// 100,000 uploads: each read, paired with its start, none lost.
void HistoryTest::manyRecords()
{
    QByteArray log = header;
    // Writes 50,000 uploads one minute apart as 100,000 records, a start and an end with the same
    // time. The date has no offset in its text because it is local time, so +01:00 is added by
    // hand.
    for (int i = 0; i < 50000; ++i) {
        const QByteArray time = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i * 60).toString(Qt::ISODate).toUtf8()
                                + "+01:00";
        const QByteArray project = "Project" + QByteArray::number(i % 40);
        log += record(time, "anna", project, "started", "", digestA);
        log += record(time, "anna", project, i % 7 ? "uploaded" : "failed", i % 7 ? "0" : "1", digestA);
    }
    writeFile(logPath(), log);
    const UploadHistory history(logPath());
    QCOMPARE(history.entries().size(), 50000);
    // Nothing may be dropped from the old end of the log at this size.
    QCOMPARE(history.olderLeftOut(), 0);
    int failed = 0;
    for (const UploadHistory::Entry &entry : history.entries()) {
        QCOMPARE(entry.kind, UploadHistory::Entry::Whole);
        failed += entry.result == QLatin1String("failed");
    }
    // An upload fails when i is a multiple of 7, counting 0: 49,999 / 7 is 7,142 whole steps, and
    // with i = 0 that makes 7,143.
    QCOMPARE(failed, 7143);
    // The second argument limits the table to one project; other tests pass an empty string to get
    // every entry.
    HistoryDialog dialog(logPath(), "Project3");
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFilled(), 30000);
    // Project3 has each i with i % 40 equal to 3, which is 50,000 / 40 = 1,250 rows. The newest is
    // i = 49,963, and that many minutes are 34 days, 16 hours and 43 minutes after 1 January, so 4
    // February at 16:43 comes first.
    QCOMPARE(dialog.table()->model()->rowCount(), 1250);
    QCOMPARE(dialog.table()->model()->index(0, HistoryModel::Time).data().toString(),
             QStringLiteral("2026-02-04T16:43:00+01:00"));
}

void HistoryTest::dialogFromTheWindow_data()
{
    QTest::addColumn<QString>("how"); // Ctrl+H, or the project list's context menu
    QTest::newRow("Ctrl+H") << "shortcut";
    QTest::newRow("History... in the project list's menu") << "menu";
}

// Opened from the window with the Press project selected: its uploads,
// newest first; all of the line's with the switch; the log untouched.
void HistoryTest::dialogFromTheWindow()
{
    QFETCH(QString, how);
    writeFile(logPath(), typicalLog());
    fixture->addProject("Conveyor");
    fixture->addProject("Press");
    start();
    // Rows count from 0 in the order the projects were added, so row 1 is Press.
    clickRow(1);

    QStringList shown;
    QStringList all;
    QString tooltip;
    QString heading;
    QString title;
    QString firstUser;
    // Only looked at here: the dialog closes whatever it holds.
    whileHistoryShows([&](HistoryDialog *dialog) {
        title = dialog->windowTitle();
        QAbstractItemModel *model = dialog->table()->model();
        // Reads the model again on each call, so the same lambda gives the rows before and after
        // the switch is clicked.
        const auto rows = [model] {
            QStringList rows;
            for (int r = 0; r < model->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < model->columnCount(); ++c)
                    cells.append(model->index(r, c).data().toString());
                rows.append(cells.join(" | "));
            }
            return rows;
        };
        heading = dialog->findChild<QLabel *>()->text();
        shown = rows();
        // The tooltip is taken before the switch and the sort, while row 0 is still the newest
        // Press upload.
        tooltip = model->index(0, HistoryModel::Sha256).data(Qt::ToolTipRole).toString();
        dialog->showAllSwitch()->click();
        all = rows();
        // Sorted by another column.
        dialog->table()->sortByColumn(HistoryModel::User, Qt::DescendingOrder);
        firstUser = model->index(0, HistoryModel::User).data().toString();
    });
    if (how == "shortcut") {
        // A shortcut only fires in the active window, so the key must wait until the window system
        // has activated it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->windowHandle(), Qt::Key_H, Qt::ControlModifier);
    } else {
        // The right mouse button on the row, as the window system delivers it.
        QTableWidget *projects = WindowProbe::projectTable(*window);
        // The item's rectangle is in the viewport's coordinates. The event needs that point and
        // its global counterpart, and it goes to the viewport because that is the widget under the
        // mouse.
        const QPoint row = projects->visualItemRect(projects->item(1, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, row, projects->viewport()->mapToGlobal(row));
        QApplication::sendEvent(projects->viewport(), &event);
        // Checked straight after sendEvent, which relies on the menu running its own event loop
        // there: the poll has read and closed it by the time the call returns. The dialog itself
        // only comes with the later trigger, hence the wait below.
        QCOMPARE(menuItems, QStringList{"History..."});
    }
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10000);

    QCOMPARE(title, QStringLiteral("Upload history"));
    QCOMPARE(heading, QStringLiteral("The uploads of Press, newest first."));
    QCOMPARE(firstUser, QStringLiteral("carla"));
    QCOMPARE(shown, (QStringList{
                        "2026-12-14T13:30:00+01:00 | ben | Press | Press.hmi | failed | 3 | 5f3c9a0e9d7b\u2026 | ",
                        "2026-12-14T11:20:00+01:00 | ben | Press | Press.hmi | record cut short |  |  | ",
                        "2026-12-14T11:15:00+01:00 | ben | Press | Press.hmi | started, never ended: the panel may "
                        "hold part of the binary |  | 5f3c9a0e9d7b\u2026 | "}));
    QCOMPARE(tooltip, QString::fromLatin1(digestB));
    // Seven entries: two of Conveyor, three of Press, one of Pa,nel and the line that is no
    // record.
    QCOMPARE(all.size(), 7);
    QVERIFY2(all.first().startsWith("2026-12-14T13:30:00+01:00 | ben | Press"), qPrintable(all.first()));
    QVERIFY2(all.at(1).contains("not a record of this log (line 9)"), qPrintable(all.at(1)));
    QVERIFY2(all.last().startsWith("2026-12-14T09:41:07+01:00 | anna | Conveyor | Conveyor.hmi | uploaded | 0"),
             qPrintable(all.last()));
    QCOMPARE(readFile(logPath()), typicalLog());
    QVERIFY(recorder->messages().isEmpty());
}

void HistoryTest::noHistoryToShow_data()
{
    // The log column is a keyword that the test turns into a file, folder, link or pipe. The told
    // column is only the beginning of the message, with %1 for the log's path.
    QTest::addColumn<QString>("log");  // what lies in the log's place
    QTest::addColumn<QString>("told");
    QTest::newRow("no log") << "none" << "No upload has been recorded on this line yet (%1).";
    QTest::newRow("an empty log") << "empty" << "No upload has been recorded on this line yet (%1).";
    QTest::newRow("its header alone") << "header" << "No upload has been recorded on this line yet (%1).";
    // The text ends after the colon because the reason that follows is the system's own and
    // differs between platforms.
    QTest::newRow("a folder in its place") << "folder" << "The upload log %1 cannot be read: ";
    // In a line folder every technician may write: another file's lines,
    // or a device without end, are never shown as the line's history.
#ifndef Q_OS_WIN
    // Windows lets only privileged users make the link.
    QTest::newRow("a link to another file in its place")
        << "link" << "The upload log %1 cannot be read: it is a link, which is never followed";
    QTest::newRow("a link to an endless device in its place")
        << "zero" << "The upload log %1 cannot be read: it is a link, which is never followed";
    // Opened for reading, a named pipe waits for a writer for good.
    QTest::newRow("a named pipe in its place") << "fifo" << "The upload log %1 cannot be read: it is no plain file";
#endif
}

void HistoryTest::noHistoryToShow()
{
    QFETCH(QString, log);
    QFETCH(QString, told);
    // The keyword none matches no branch, so nothing is put at the log's path.
    if (log == "empty")
        writeFile(logPath(), QByteArray());
    else if (log == "header")
        writeFile(logPath(), header);
    else if (log == "folder")
        QVERIFY(QDir().mkpath(logPath()));
    else if (log == "link" || log == "zero") {
        // The device already exists, so only the plain link gets a target file written for it.
        const QString target = log == "zero" ? QStringLiteral("/dev/zero") : fixture->linePath() + "/precious.txt";
        if (log == "link")
            writeFile(target, "precious\r\n");
        QVERIFY(QFile::link(target, logPath()));
    }
#ifndef Q_OS_WIN
    else if (log == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(logPath()).constData(), 0600), 0);
#endif
    HistoryDialog dialog(logPath(), "Press");
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFilled(), 30000);
    // The dialog is never shown in this test, so isVisible would be false for every widget in it.
    // isHidden tells whether the table was hidden on purpose.
    QVERIFY(dialog.table()->isHidden());
    QVERIFY(dialog.showAllSwitch()->isHidden());
    const QString text = dialog.messageLabel()->text();
    QVERIFY2(text.startsWith(told.arg(QDir::toNativeSeparators(logPath()))), qPrintable(text));
    // Checks that a reason follows the colon. The told text still counts the two characters of %1,
    // so the known part of the message is two shorter than this sum, and the reason must have at
    // least three characters.
    if (log == "folder")
        QVERIFY2(text.size() > told.size() + logPath().size(), qPrintable(text));
}

// A log another program holds, as a spreadsheet holds a file it shows, is
// read all the same.
void HistoryTest::logHeldByAnotherProgram()
{
    writeFile(logPath(), typicalLog());
    FileHolder holder(*fixture, logPath());
    if (!holder.held)
        QSKIP("the stand-in cannot hold a file here (on Linux that needs root and a file system with immutable "
              "files)");
    // With no project given, all seven entries of the typical log are expected.
    HistoryDialog dialog(logPath(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFilled(), 30000);
    QCOMPARE(dialog.table()->model()->rowCount(), 7);
    holder.release();
    QCOMPARE(readFile(logPath()), typicalLog());
}

void HistoryTest::longLinesAreCut_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<int>("entries");
    // A log of 100 MB without a line end once froze the window at 500 MB.
    QTest::newRow("10 MB without a line end") << header + QByteArray(10 * 1000 * 1000, 'x') << 1;
    QTest::newRow("a line of 100 kB, then a record")
        << header + QByteArray(100 * 1000, 'x') + "\r\n"
               + record("2026-12-14T09:41:07+01:00", "anna", "Conveyor", "uploaded", "0", digestA)
        << 2;
}

// A line longer than any record is kept cut, as no record, and what is
// held of it stays small; the records after it are read as ever.
void HistoryTest::longLinesAreCut()
{
    QFETCH(QByteArray, log);
    QFETCH(int, entries);
    writeFile(logPath(), log);
    const UploadHistory history(logPath());
    QCOMPARE(history.state(), UploadHistory::Read);
    QCOMPARE(history.entries().size(), entries);
    const UploadHistory::Entry cut = history.entries().first();
    QCOMPARE(cut.kind, UploadHistory::Entry::NoRecord);
    QCOMPARE(cut.line, qint64(2));
    QVERIFY(cut.result.startsWith("xxxx"));
    // Bounds what is kept of the line: its beginning and the closing remark together stay under
    // 300 characters, even for 10 MB of input. A failure prints only the last 80.
    QVERIFY2(cut.result.endsWith("... (a line longer than any record, cut)") && cut.result.size() < 300,
             qPrintable(cut.result.right(80)));
    if (entries == 2) {
        QCOMPARE(history.entries().last().kind, UploadHistory::Entry::Whole);
        QCOMPARE(history.entries().last().user, QStringLiteral("anna"));
    }
}

void HistoryTest::resultsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("logged"); // as the program writes it into the log
    QTest::addColumn<QString>("shown");  // to a German user
    QTest::newRow("uploaded") << "uploaded" << "hochgeladen";
    QTest::newRow("failed") << "failed" << "fehlgeschlagen";
    QTest::newRow("cancelled") << "cancelled" << "abgebrochen";
    QTest::newRow("cut off") << "cut off after 10 seconds without any output" << "nach 10 Sekunden ohne Ausgabe abgebrochen";
    QTest::newRow("changed during the upload")
        << "failed: the binary changed during the upload"
        << "fehlgeschlagen: die Binärdatei wurde während des Hochladens geändert";
    // Each pair is the part after "not started: " in the log and its German counterpart. File
    // names and the system's own error text inside a reason are the same on both sides.
    const QList<QPair<QString, QString>> reasons{
        {"the binary was not found", "die Binärdatei wurde nicht gefunden"},
        {"the binary lies outside its project's folder", "die Binärdatei liegt außerhalb des Projektordners"},
        {"a name the upload script cannot take safely", "ein Name, den das Upload-Skript nicht sicher übernehmen kann"},
        {"the binary is a link", "die Binärdatei ist ein Link"},
        {"the binary has more than one hard link", "die Binärdatei hat mehr als einen harten Link"},
        {"the binary is not one its packages held", "die Binärdatei stammt nicht aus den Paketen des Projekts"},
        {"the binary changed since it was extracted", "die Binärdatei wurde seit dem Entpacken geändert"},
        {"its manifest could not be read", "sein Manifest konnte nicht gelesen werden"},
        {"connect.bat was not found", "connect.bat wurde nicht gefunden"},
        {"not from a signed package", "nicht aus einem signierten Paket"},
        {"Part.hmi not extracted whole", "Part.hmi nicht vollständig entpackt"},
        {"the binary could not be opened: Permission denied",
         "die Binärdatei konnte nicht geöffnet werden: Permission denied"}};
    for (const auto &reason : reasons)
        QTest::newRow(qPrintable("not started: " + reason.first)) << "not started: " + reason.first
                                                                 << "nicht gestartet: " + reason.second;
    // A result of another version: as it stands.
    QTest::newRow("unknown") << "queued for the panel" << "queued for the panel";
}

// The log stays English, as other programs read it; the dialog shows the
// results it knows in the user's language, the log's own words in the
// tooltip, and what it does not know as it stands.
void HistoryTest::resultsInTheUsersLanguage()
{
    QFETCH(QString, logged);
    QFETCH(QString, shown);
    writeFile(logPath(), header + record("2026-12-14T09:41:07+01:00", "anna", "Conveyor", logged.toUtf8(), "0", digestA));
    // The language is installed before the dialog is made and removed once the texts are copied.
    // The comparisons come after the removal, so a mismatch does not leave German on for the tests
    // that follow.
    QCOMPARE(Translations::install(QLocale("de")), QStringLiteral("de"));
    HistoryDialog dialog(logPath(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFilled(), 30000);
    const QModelIndex result = dialog.table()->model()->index(0, HistoryModel::Result);
    const QString text = result.data().toString();
    const QString tooltip = result.data(Qt::ToolTipRole).toString();
    Translations::remove();
    QCOMPARE(text, shown);
    // A result shown as it was logged has no second wording to explain, so its tooltip is not
    // checked.
    if (shown != logged)
        QCOMPARE(tooltip, shown + "\nIm Protokoll: " + logged);
}

void HistoryTest::everyResultReadBackAndShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("part");
    // The rows come from the list of kinds itself, so a kind added to that list is tested without
    // a change here. A kind whose text carries a detail needs a branch below to supply it.
    for (const UploadResult::Kind kind : UploadResult::kinds()) {
        QString part;
        if (kind == UploadResult::NotExtractedWhole)
            part = "Part.hmi, Rest.hmi";
        else if (kind == UploadResult::SilentCutOff || kind == UploadResult::OverallCutOff)
            part = "10 seconds";
        else if (kind == UploadResult::BinaryNotOpened || kind == UploadResult::ScriptNotStarted)
            part = "Permission denied";
        const UploadResult result(kind, part);
        QTest::newRow(qPrintable(result.logText())) << int(kind) << part;
    }
}

// Every result the program writes, as the history reads it back: the
// same result, and in the user's words. One added to the upload and not
// to the history would stand there in English.
void HistoryTest::everyResultReadBackAndShown()
{
    QFETCH(int, kind);
    QFETCH(QString, part);
    const UploadResult result(UploadResult::Kind(kind), part);
    // Reading the logged text must give back both the kind and its part, and writing that result
    // again must give the same text.
    QCOMPARE(UploadResult::fromLog(result.logText()), result);
    QCOMPARE(UploadResult::fromLog(result.logText()).logText(), result.logText());
    QCOMPARE(Translations::install(QLocale("de")), QStringLiteral("de"));
    const QString shown = HistoryModel::shownResult(result.logText());
    Translations::remove();
    // With German installed, an unchanged text means that a translation is absent. The second
    // condition also catches a text translated only in part, with its English beginning left in
    // place.
    QVERIFY2(shown != result.logText() && !shown.contains("not started"), qPrintable(shown));
    // The system's reason stands as the system gave it.
    if (result.logReason() != part)
        QVERIFY2(!shown.contains(result.logReason()), qPrintable(shown));
    // With the translation removed, the shown result must be the log's English text again.
    QCOMPARE(HistoryModel::shownResult(result.logText()), result.logText());
}

// Names in the log come from packages and from other programs: shown
// with direction and control characters made visible.
void HistoryTest::namesShownAsTheyAre()
{
    // The project name is split into two literals because the e of "el" is a hex digit and would
    // otherwise be read as part of the escape before it. The bytes are U+202E, which reverses the
    // direction of the text after it.
    writeFile(logPath(), header + record("2026-12-14T09:41:07+01:00", "an\x01na", "Pan\xE2\x80\xAE" "el", "uploaded", "0",
                                         digestA));
    HistoryDialog dialog(logPath(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFilled(), 30000);
    QAbstractItemModel *model = dialog.table()->model();
    QCOMPARE(model->index(0, HistoryModel::Project).data().toString(), QStringLiteral("Pan<U+202E>el"));
    // The control character 0x01 appears as U+2401, its symbol in the control pictures that start
    // at U+2400.
    QCOMPARE(model->index(0, HistoryModel::User).data().toString(), QStringLiteral("an\u2401na"));
}

// A line named with a folder (Plant/Line4) is a line of its own beside
// Line4: its history is its own log's.
void HistoryTest::lineInAFolderHasItsOwnHistory()
{
    // Line4 gets a log of its own with other users, so reading the wrong log would show anna, ben
    // or carla and not dora alone.
    writeFile(logPath(), typicalLog());
    HmiFixture plant("Plant/Line4");
    QVERIFY(LineFolders("Plant/Line4").isLine());
    writeFile(plant.linePath() + "/upload-log.csv",
              header + record("2026-12-15T08:00:00+01:00", "dora", "Press", "uploaded", "0", digestB));
    plant.addProject("Press");
    QScopedPointer<Window> plantWindow(startWindow(plant));
    clickProjectRow(*plantWindow, 0);

    QStringList users;
    whileHistoryShows([&](HistoryDialog *dialog) {
        // Showing all projects makes sure that no entry of the other line is merely hidden by the
        // project filter.
        dialog->showAllSwitch()->click();
        QAbstractItemModel *model = dialog->table()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            users.append(model->index(r, HistoryModel::User).data().toString());
    });
    plantWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(plantWindow.data()));
    QTest::keyClick(plantWindow->windowHandle(), Qt::Key_H, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!users.isEmpty(), 10000);
    QCOMPARE(users, QStringList{"dora"});
    // The window goes before its folder is removed. The tree is removed from Plant down, not just
    // from Line4, so the parent folder does not stay behind.
    plantWindow.reset();
    removeTree(HmiFixture::appDir() + "/Plant");
}

namespace {

// Uploads appended as the program appends them, each started and ended,
// a day apart from 2026-12-14 09:41 on, Conveyor and Press in turns.
void appendUploads(const QString &log, int count, const QString &from = "2026-12-14T09:41:00+01:00")
{
    const QDateTime first = QDateTime::fromString(from, Qt::ISODate);
    for (int i = 0; i < count; ++i) {
        UploadRecord record = UploadRecord::now();
        record.time = first.addDays(i);
        record.line = "Line4";
        record.project = i % 2 ? "Press" : "Conveyor";
        record.sha256 = QString::fromLatin1(digestA);
        // The same record is appended twice with only the result changed. Both share one time and
        // project, so the history joins them into one upload of two lines.
        for (const QString &result : {QStringLiteral("started"), QStringLiteral("uploaded")}) {
            record.result = result;
            QString error;
            QVERIFY2(UploadLog::append(log, record, &error), qPrintable(error));
        }
    }
}

QStringList repeated(int count, const QString &text)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(text);
    return texts;
}

} // namespace

void HistoryTest::chainLineAboveTheTable_data()
{
    // The log column says how to build the file: "whole 3" appends three uploads, while the other
    // words choose a branch in the test.
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");         // above the table
    QTest::addColumn<QStringList>("results");  // the table's, newest first

    QTest::newRow("a whole log") << "whole 3" << "" << "The log is whole: 3 uploads since 2026-12-14"
                                 << QStringList{"uploaded", "uploaded", "uploaded"};
    QTest::newRow("one upload") << "whole 1" << "" << "The log is whole: 1 upload since 2026-12-14"
                                << QStringList{"uploaded"};
    QTest::newRow("a result changed")
        << "changed" << ""
        << "The log was changed at the record of 2026-12-15 09:41 (Press): the 12 uploads after it cannot be trusted"
        << repeated(12, "cannot be trusted: uploaded") + QStringList{"the log was changed here: failed", "uploaded"};
    QTest::newRow("the last record changed")
        << "last changed" << "" << "The log was changed at the record of 2026-12-15 09:41 (Press), the last upload it holds"
        << QStringList{"the log was changed here: failed", "uploaded"};
    QTest::newRow("a log of older versions")
        << "older" << "" << "The log was written before its records were chained: it cannot be checked."
        << QStringList{"failed"};
    QTest::newRow("a log of older versions chained since")
        << "older then chained" << ""
        << "The log is whole: 2 uploads since 2026-12-18. The 6 older uploads were recorded before the log was chained."
        << QStringList{"uploaded", "uploaded", "failed"};
    QTest::newRow("in German") << "changed" << "de"
                               << "Das Protokoll wurde bei dem Eintrag vom 2026-12-15 09:41 (Press) geändert: den 12 "
                                  "Uploads danach kann nicht vertraut werden"
                               << repeated(12, "nicht vertrauenswürdig: hochgeladen")
                                      + QStringList{"das Protokoll wurde hier geändert: fehlgeschlagen", "hochgeladen"};
}

// The line above the table says what the log's chain found, and the
// uploads it cannot vouch for say so where their result stands.
void HistoryTest::chainLineAboveTheTable()
{
    QFETCH(QString, log);
    QFETCH(QString, language);
    QFETCH(QString, line);
    QFETCH(QStringList, results);
    // Points the system log at a path that this test never creates while the records are made, and
    // back to /dev/log afterwards.
    SystemLog::setSocketPath(fixture->linePath() + "/no-syslog");
    if (log.startsWith("whole")) {
        appendUploads(logPath(), log.section(' ', 1).toInt());
    } else if (log == "changed" || log == "last changed") {
        appendUploads(logPath(), log == "changed" ? 14 : 2);
        QByteArray bytes = readFile(logPath());
        // The second upload's result, line 5.
        const int at = bytes.indexOf(",uploaded,", bytes.indexOf("2026-12-15T09:41:00+01:00,") + 30);
        writeFile(logPath(), bytes.replace(at, 10, ",failed,"));
    } else {
        writeFile(logPath(), typicalLog());
        if (log == "older then chained")
            appendUploads(logPath(), 2, "2026-12-18T08:00:00+01:00");
    }
    SystemLog::setSocketPath("/dev/log");
    if (!language.isEmpty())
        QCOMPARE(Translations::install(QLocale(language)), language);
    HistoryDialog dialog(logPath(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isFilled(), 30000);
    const QString shown = dialog.chainLabel()->text();
    // The dialog is not shown here either, so isHidden is asked and not isVisible.
    const bool visible = !dialog.chainLabel()->isHidden();
    QStringList table;
    QAbstractItemModel *model = dialog.table()->model();
    // Stops at the shorter of the two, so a row of test data may name just the newest results. A
    // table with too few rows still fails the comparison.
    for (int r = 0; r < model->rowCount() && r < results.size(); ++r)
        table.append(model->index(r, HistoryModel::Result).data().toString());
    Translations::remove();
    QCOMPARE(shown, line);
    QVERIFY(visible);
    QCOMPARE(table, results);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the full definition.
QTEST_MAIN(HistoryTest)
#include "tst_history.moc"
