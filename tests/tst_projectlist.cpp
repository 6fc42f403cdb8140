/*
 * Checks how the main window lists the project folders found under an HMI path, and how its table
 * and upload button behave. Each test builds folders on disk with HmiFixture, or names a missing
 * one, and then points a Window at the path. WindowProbe gives access to the table and the button.
 * Tests that use mouse, keyboard or drawn positions show the window and wait for it before filling
 * the table. MessageBoxRecorder is created before the window where a test records message boxes.
 */
#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "removetree.h"
#include "windowprobe.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

class ProjectListTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test, so the setting is made before any window is
    // created.
    void initTestCase() { useStandardTextSize(); }
    void listsProjectFolders_data();
    void listsProjectFolders();
    void missingHmiFolderGivesEmptyList();
    void rowsAreFifteenPixelsHigh();
    void rowsCannotBeEdited();
    void secondFindReflectsDisk();
    void uploadFollowsSelection();

private:
    // Kept out of the slots section, because QtTest would otherwise treat it as a test.
    QStringList startAndList(HmiFixture &fixture, Window &window);
};

// Sets the argument name and then the path, and returns the first column of the table, top to
// bottom. The rows are there as soon as setHmiPath returns, so no event loop is needed in between.
QStringList ProjectListTest::startAndList(HmiFixture &fixture, Window &window)
{
    window.setArgumentName(fixture.line());
    window.setHmiPath(fixture.hmiPath());
    QStringList names;
    for (const QStringList &row : tableRows(WindowProbe::projectTable(window)))
        names.append(row.value(0));
    return names;
}

void ProjectListTest::listsProjectFolders_data()
{
    // The columns files, folders and links describe what is created on disk; expected holds the
    // names in table order.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("links"); // "target>link", target relative to the HMI folder
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    QTest::newRow("manifest file") << QStringList{"Panel/manifest.xml"} << none << none
                                   << QStringList{"Panel"};
    // A folder called manifest.xml counts as well, since it is the existence of the name that is
    // tested.
    QTest::newRow("manifest folder") << none << QStringList{"Panel/manifest.xml"} << none
                                     << QStringList{"Panel"};
    // Listing does not depend on the content: one manifest is empty and the other is cut off in
    // its first tag.
    QTest::newRow("manifest broken or empty still listed")
        << QStringList{"Empty/manifest.xml", "Broken/manifest.xml"} << none << none
        << QStringList{"Broken", "Empty"};
    // A manifest one level deeper does not make the outer folder a project, and neither does an
    // empty folder.
    QTest::newRow("no manifest") << QStringList{"Panel/readme.txt", "Panel/sub/manifest.xml"}
                                 << QStringList{"Bare"} << none << QStringList();
    // The existence test follows the file system: Windows ignores case.
    QTest::newRow("manifest named in other case")
        << QStringList{"Panel/Manifest.XML"} << none << none
#ifdef Q_OS_WIN
        << QStringList{"Panel"};
#else
        << QStringList();
#endif
    // A manifest lying directly in the HMI folder belongs to no project folder, so nothing is
    // listed.
    QTest::newRow("loose files") << QStringList{"panel.zip", "manifest.xml", "notes.txt"} << none
                                 << none << QStringList();
    QTest::newRow("hidden folder") << QStringList{".cache/manifest.xml", "Shown/manifest.xml"}
                                   << none << none << QStringList{"Shown"};
    // The link leads to a folder with a manifest, so it is left out for being a link, not for
    // lacking one.
    QTest::newRow("symbolic link to a project")
        << QStringList{"Real/manifest.xml"} << none << QStringList{"Real>Alias"}
        << QStringList{"Real"};
    QTest::newRow("symbolic link to a file")
        << QStringList{"Real/manifest.xml"} << none << QStringList{"Real/manifest.xml>Loose"}
        << QStringList{"Real"};
    // A plain comparison by character code would put Delta before beta, as capitals sort before
    // small letters.
    QTest::newRow("name order ignoring case")
        << QStringList{"beta/manifest.xml", "Alpha/manifest.xml", "gamma/manifest.xml",
                       "Delta/manifest.xml"}
        << none << none << QStringList{"Alpha", "beta", "Delta", "gamma"};
    QTest::newRow("names with blanks and dots")
        << QStringList{"Line 4 panel/manifest.xml", "panel.hmi.d/manifest.xml"} << none << none
        << QStringList{"Line 4 panel", "panel.hmi.d"};
}

void ProjectListTest::listsProjectFolders()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, links);
    QFETCH(QStringList, expected);

    HmiFixture fixture;
    for (const QString &file : files)
        fixture.addFile(file, file.startsWith("Broken") ? QByteArray("<hmiproject") : QByteArray());
    for (const QString &folder : folders)
        fixture.addFolder(folder);
    // "Real>Alias" splits into the target Real, made absolute through the fixture, and the link
    // name Alias. Links come last so that their targets already exist.
    for (const QString &link : links)
        fixture.addSymLink(fixture.path(link.section('>', 0, 0)), link.section('>', 1, 1));

    MessageBoxRecorder recorder;
    Window window;
    QCOMPARE(startAndList(fixture, window), expected);
    // Filling the table must neither open a message box nor select a row, so the upload button
    // stays disabled until the user picks a project.
    QVERIFY(recorder.messages().isEmpty());
    QVERIFY(!WindowProbe::uploadButton(window)->isEnabled());
    QVERIFY(WindowProbe::projectTable(window)->selectedItems().isEmpty());
}

void ProjectListTest::missingHmiFolderGivesEmptyList()
{
    MessageBoxRecorder recorder;
    Window window;
    // A path that does not exist is treated like an empty folder, without a message.
    window.setHmiPath(HmiFixture::appDir() + QStringLiteral("/NoSuchLine/Hmi"));
    QCOMPARE(WindowProbe::projectTable(window)->rowCount(), 0);
    QVERIFY(!WindowProbe::uploadButton(window)->isEnabled());
    QVERIFY(recorder.messages().isEmpty());
}

void ProjectListTest::rowsAreFifteenPixelsHigh()
{
    HmiFixture fixture;
    // The number is padded to two digits, giving Project00 to Project39.
    for (int i = 0; i < 40; ++i)
        fixture.addProject(QStringLiteral("Project%1").arg(i, 2, 10, QLatin1Char('0')));

    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startAndList(fixture, window);

    QTableWidget *table = WindowProbe::projectTable(window);
    QCOMPARE(table->rowCount(), 40);
    for (int i = 0; i < table->rowCount(); ++i) {
        QCOMPARE(table->rowHeight(i), 15);
        // The vertical header determines the row heights, so its sections are checked next to the
        // table's own answer.
        QCOMPARE(table->verticalHeader()->sectionSize(i), 15);
    }
    // What is drawn follows: the second row starts 15 pixels below the first.
    QCOMPARE(table->visualItemRect(table->item(1, 0)).top()
                 - table->visualItemRect(table->item(0, 0)).top(),
             15);
}

void ProjectListTest::rowsCannotBeEdited()
{
    HmiFixture fixture;
    fixture.addProject(QStringLiteral("Alpha"));
    fixture.addProject(QStringLiteral("Beta"));

    MessageBoxRecorder recorder;
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startAndList(fixture, window);

    QTableWidget *table = WindowProbe::projectTable(window);
    QTableWidgetItem *item = table->item(0, 0);
    // These are the default flags of a table item without Qt::ItemIsEditable. Comparing the whole
    // set also catches a flag that was dropped by accident.
    QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                                | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    QCOMPARE(item->type(), int(QTableWidgetItem::Type));

    const QPoint centre = table->visualItemRect(item).center();
    // Tries the usual ways to start editing: double click, F2 and typing. The click goes to the
    // viewport, since item views receive their mouse events there.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClicks(table, QStringLiteral("xyz"));
    QCoreApplication::processEvents();
    // An open editor for a text cell would be a QLineEdit somewhere below the table.
    QVERIFY(!table->findChild<QLineEdit *>());
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Alpha"));
}

void ProjectListTest::secondFindReflectsDisk()
{
    HmiFixture fixture;
    fixture.addProject(QStringLiteral("Alpha"));
    const QString beta = fixture.addProject(QStringLiteral("Beta"));

    Window window;
    QCOMPARE(startAndList(fixture, window), (QStringList{"Alpha", "Beta"}));

    QVERIFY(removeTree(beta));
    fixture.addProject(QStringLiteral("Charlie"));
    // Calls the slot by name, which works whatever its access level. invokeMethod returns false if
    // there is no such slot, so a renamed one fails here.
    QVERIFY(QMetaObject::invokeMethod(&window, "find"));

    QStringList names;
    for (const QStringList &row : tableRows(WindowProbe::projectTable(window)))
        names.append(row.value(0));
    QCOMPARE(names, (QStringList{"Alpha", "Charlie"}));
    // Both sides pass through QDir, so a difference in spelling such as a trailing slash does not
    // matter.
    QCOMPARE(WindowProbe::hmiDir(window).path(), QDir(fixture.hmiPath()).path());
    // The table was filled anew, so the row height has to hold for the new rows too.
    for (int i = 0; i < WindowProbe::projectTable(window)->rowCount(); ++i)
        QCOMPARE(WindowProbe::projectTable(window)->rowHeight(i), 15);
}

void ProjectListTest::uploadFollowsSelection()
{
    HmiFixture fixture;
    fixture.addProject(QStringLiteral("Alpha"));
    fixture.addProject(QStringLiteral("Beta"));

    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startAndList(fixture, window);
    QTableWidget *table = WindowProbe::projectTable(window);
    QPushButton *upload = WindowProbe::uploadButton(window);
    QVERIFY(!upload->isEnabled());

    table->selectRow(1);
    QVERIFY(upload->isEnabled());
    // Selecting a whole row yields one item, so a row has a single filled cell.
    QCOMPARE(table->selectedItems().size(), 1);

    table->clearSelection();
    QVERIFY(!upload->isEnabled());

    // Arrow keys move the selection without a click.
    table->setFocus();
    // NoUpdate makes the first row current without selecting it. The Down key then moves to the
    // second row and selects it, which is why Beta is expected.
    table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    QTest::keyClick(table, Qt::Key_Down);
    QVERIFY(upload->isEnabled());
    QCOMPARE(table->selectedItems().value(0)->text(), QStringLiteral("Beta"));

    // Only one row at a time, however the user tries.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      table->visualItemRect(table->item(0, 0)).center());
    // Ctrl+click on another row may move the selection or clear it; both are accepted, but two
    // selected rows are not.
    QVERIFY(table->selectedItems().size() <= 1);

    // Removing the rows takes the selection with them, and the button has to follow although
    // nobody clicked.
    table->setRowCount(0);
    QVERIFY(!upload->isEnabled());
}

// The moc output is included because the Q_OBJECT class lives in this source file.
QTEST_MAIN(ProjectListTest)
#include "tst_projectlist.moc"
