#include "accessibleevents.h"
#include "historydialog.h"
#include "historymodel.h"
#include "hmifixture.h"
#include "keyboardaccess.h"
#include "linechooser.h"
#include "messageboxrecorder.h"
#include "readerdesktop.h"
#include "translations.h"
#include "waitbox.h"
#include "window.h"
#include "windowprobe.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMessageBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

// The window for a technician with a screen reader or without a mouse:
// every control named in the user's language, Tab through the window in
// its reading order and out of every table, Alt+U and Alt+C.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void controlsAreNamed_data();
    void controlsAreNamed();
    void tabGoesInReadingOrder();
    void tabChainWhateverTheOrderOfMaking();
    void oneControlIsFocused();
    void currentCellKeptAfterABox();
    void focusNamesTheChosenProject_data();
    void focusNamesTheChosenProject();
    void uploadAndCloseHaveKeys();
    void waitingIsAnnounced();
    void progressReachesTheFocus_data();
    void progressReachesTheFocus();
    void dialogsAreNamed();
    void dialogsHaveOneFocusedObject_data();
    void dialogsHaveOneFocusedObject();
    void detailsAreReachedByTab();
    void focusIsVisible_data();
    void focusIsVisible();
    void largerTextIsNotCut_data();
    void largerTextIsNotCut();
    void columnsGrowWithTheText();

private:
    // What a test that fails part-way leaves is set back for the next one.
    QPalette startPalette;
    QFont startFont;

    bool ranInReaderDesktop();
    static QString nameOf(QObject *object);
    static void addSampleLine(HmiFixture &fixture);
    static Window *startWithKeyboard(HmiFixture &fixture);
    static QString selectedProject(const QTableWidget *projects)
    {
        return projects->selectedItems().isEmpty() ? QString() : projects->selectedItems().first()->text();
    }
};

QString AccessibilityTest::nameOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The events a reader hears come only from a real window system: the
// current test runs again in a desktop of its own, where it does its
// work, and this says whether it did there (the caller has no more to do).
bool AccessibilityTest::ranInReaderDesktop()
{
    if (ReaderDesktop::isInside())
        return false;
    QString output;
    const bool passed = ReaderDesktop::runCurrentTest(QSize(1024, 768), QProcessEnvironment(), &output);
    [&] {
#ifdef Q_OS_WIN
        QSKIP("no X server here: the end-to-end test runs this function under Wine with the Windows platform");
#endif
        QVERIFY2(passed, qPrintable(output));
    }();
    return true;
}

void AccessibilityTest::addSampleLine(HmiFixture &fixture)
{
    for (const char *project : {"Conveyor", "Press"})
        QVERIFY(QFile::copy(QStringLiteral(SAMPLE_LINE_DIR "/Hmi/") + project + ".hmi",
                            fixture.path(QString(project) + ".hmi")));
}

void AccessibilityTest::initTestCase()
{
    startPalette = QApplication::palette();
    startFont = QApplication::font();
}

void AccessibilityTest::cleanup()
{
    Translations::remove();
    QApplication::setPalette(startPalette);
    QApplication::setFont(startFont);
}

// The window on the sample line, given the keyboard.
Window *AccessibilityTest::startWithKeyboard(HmiFixture &fixture)
{
    addSampleLine(fixture);
    Window *window = startWindow(fixture);
    QApplication::setActiveWindow(window);
    return window;
}

void AccessibilityTest::controlsAreNamed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names"); // the list, the description, the tables, the pictures
    QTest::newRow("English") << "en"
                             << QStringList{"HMI projects", "Description", "Input Vars", "Output Vars", "Pictures"};
    QTest::newRow("German") << "de"
                            << QStringList{"HMI-Projekte", "Beschreibung", "Eingangsvariablen", "Ausgangsvariablen",
                                           "Bilder"};
}

// Every control Tab reaches has a name a reader speaks, in the user's
// language, and the role of what it is; a picture is named by its caption.
void AccessibilityTest::controlsAreNamed()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    if (language != "en")
        QCOMPARE(Translations::install(QLocale(language)), language);
    HmiFixture fixture;
    addSampleLine(fixture);
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWindow(fixture));
    clickProjectRow(*window, 0);

    const QList<QPair<QWidget *, QAccessible::Role>> controls{
        {WindowProbe::projectTable(*window), QAccessible::Table},
        {WindowProbe::descriptionView(*window), QAccessible::EditableText},
        {WindowProbe::inputTable(*window), QAccessible::Table},
        {WindowProbe::outputTable(*window), QAccessible::Table},
        {WindowProbe::imageList(*window), QAccessible::List},
        {WindowProbe::uploadButton(*window), QAccessible::Button},
        {WindowProbe::closeButton(*window), QAccessible::Button}};
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *control = controls.at(i).first;
        const QString expected = i < names.size() ? names.at(i) : QString();
        const QString name = nameOf(control);
        QVERIFY2(!name.isEmpty(), control->metaObject()->className());
        if (!expected.isEmpty())
            QCOMPARE(name, expected);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->role(), controls.at(i).second);
    }
    // The window is read as a window (a frame), not as a filler in one.
    QCOMPARE(QAccessible::queryAccessibleInterface(window.data())->role(), QAccessible::Window);
    // Every other control that takes the focus is named too.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isVisibleTo(window.data()) && (child->focusPolicy() & Qt::TabFocus)
            && !qobject_cast<QAbstractScrollArea *>(child->parentWidget()))
            QVERIFY2(!nameOf(child).isEmpty(), child->metaObject()->className());
    }
    // A picture is named by its caption.
    QListWidget *pictures = WindowProbe::imageList(*window);
    QVERIFY(pictures->count() > 0);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(pictures);
    QVERIFY(list->childCount() > 0);
    QCOMPARE(list->child(0)->text(QAccessible::Name), pictures->item(0)->text());
}

// Tab goes list, description, tables, pictures, Upload, Close, and out of
// every table; the list has the focus when the window is shown.
void AccessibilityTest::tabGoesInReadingOrder()
{
    HmiFixture fixture;
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWithKeyboard(fixture));
    QVERIFY(QTest::qWaitForWindowActive(window.data()));
    QTableWidget *projects = WindowProbe::projectTable(*window);
    QCOMPARE(QApplication::focusWidget(), projects);
    // The first project chosen with the keyboard (none is at start):
    // Upload becomes possible.
    QTest::keyClick(projects, Qt::Key_Down);
    QCOMPARE(selectedProject(projects),
             QStringLiteral("Conveyor"));
    const QList<QWidget *> order{WindowProbe::descriptionView(*window), WindowProbe::inputTable(*window),
                                 WindowProbe::outputTable(*window),     WindowProbe::imageList(*window),
                                 WindowProbe::uploadButton(*window),    WindowProbe::closeButton(*window),
                                 projects};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// The chain is the order Tab takes, whatever order the controls were made
// in (the window's happen to be made in its reading order). They are made
// so that each link of the chain shows: without it, Tab would go on to the
// control outside the chain.
void AccessibilityTest::tabChainWhateverTheOrderOfMaking()
{
    QWidget window;
    const auto make = [&window](const char *name) {
        QLineEdit *control = new QLineEdit(&window);
        control->setObjectName(QString::fromLatin1(name));
        return control;
    };
    QLineEdit *b = make("b");
    QLineEdit *a = make("a");
    make("outside the chain");
    QLineEdit *d = make("d");
    QLineEdit *c = make("c");
    QLineEdit *e = make("e");
    KeyboardAccess::chain({a, b, c, d, e});
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    a->setFocus(Qt::TabFocusReason);
    for (QLineEdit *next : {b, c, d, e}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next->objectName());
    }
}

// A reader is told of one focused object at a time: the selected project's
// cell while the list has the focus, and not beside Upload; back in the
// list, the arrow keys go on from the selected project.
void AccessibilityTest::oneControlIsFocused()
{
    HmiFixture fixture;
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWithKeyboard(fixture));
    QVERIFY(QTest::qWaitForWindowActive(window.data()));
    QTableWidget *projects = WindowProbe::projectTable(*window);
    QCOMPARE(QApplication::focusWidget(), projects);
    QAccessibleTableInterface *cells = QAccessible::queryAccessibleInterface(projects)->tableInterface();
    QVERIFY(cells);
    const auto focusedCells = [&] {
        QStringList focused;
        for (int row = 0; row < cells->rowCount(); ++row) {
            if (cells->cellAt(row, 0)->state().focused)
                focused.append(cells->cellAt(row, 0)->text(QAccessible::Name));
        }
        return focused;
    };
    // No project is chosen at start, and no cell is called focused: the
    // list is. Down chooses the first, whose cell is the focused object.
    QCOMPARE(selectedProject(projects), QString());
    QCOMPARE(focusedCells(), QStringList());
    QTest::keyClick(projects, Qt::Key_Down);
    QCOMPARE(selectedProject(projects), QStringLiteral("Conveyor"));
    QCOMPARE(focusedCells(), QStringList{"Conveyor"});
    QTest::keyClick(projects, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != projects);
    QCOMPARE(focusedCells(), QStringList());
    QVERIFY(cells->cellAt(0, 0)->state().selected);
    // Alt+U's button and the others: the list's cell is not focused there.
    WindowProbe::uploadButton(*window)->setFocus();
    QVERIFY(QAccessible::queryAccessibleInterface(WindowProbe::uploadButton(*window))->state().focused);
    QCOMPARE(focusedCells(), QStringList());
    projects->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(focusedCells(), QStringList{"Conveyor"});
    QTest::keyClick(projects, Qt::Key_Down);
    QCOMPARE(selectedProject(projects),
             QStringLiteral("Press"));
    QCOMPARE(focusedCells(), QStringList{"Press"});
}

// A box over the window (here Upload's, from Alt+U) leaves the focus and
// a table's current cell where they were: the arrow keys go on from the
// column they were in, not from the row's first. The project list has one
// column; the variables have three.
void AccessibilityTest::currentCellKeptAfterABox()
{
    HmiFixture fixture;
    fixture.installStandIn("connect.bat", {"exit 0"});
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWithKeyboard(fixture));
    QVERIFY(QTest::qWaitForWindowActive(window.data()));
    QTest::keyClick(WindowProbe::projectTable(*window), Qt::Key_Down);
    QTableWidget *inputs = WindowProbe::inputTable(*window);
    QVERIFY(inputs->rowCount() >= 2);
    inputs->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(inputs, key);
    QCOMPARE(inputs->currentIndex(), inputs->model()->index(0, 2));

    QTest::keyClick(window->windowHandle(), Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages().size(), 1, 60000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(QApplication::focusWidget(), inputs);
    QCOMPARE(inputs->currentIndex(), inputs->model()->index(0, 2));
    QTest::keyClick(inputs, Qt::Key_Down);
    QCOMPARE(inputs->currentIndex(), inputs->model()->index(1, 2));
}

void AccessibilityTest::focusNamesTheChosenProject_data()
{
    QTest::addColumn<QString>("how"); // how the list gets the focus
    QTest::newRow("at start, none chosen") << "start";
    QTest::newRow("back with Shift+Tab") << "backtab";
    QTest::newRow("after the upload's box") << "upload";
    QTest::newRow("after the history") << "history";
}

// A reader says what it was told of last as the focus came: the chosen
// project's cell, whatever brought the focus to the list; with none
// chosen, the list, which says so.
void AccessibilityTest::focusNamesTheChosenProject()
{
    QFETCH(QString, how);
    if (ranInReaderDesktop())
        return;
    QVERIFY(ReaderDesktop::waitForAccessibility());
    AccessibleEvents events;
    HmiFixture fixture;
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWithKeyboard(fixture));
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    QTableWidget *projects = WindowProbe::projectTable(*window);
    QTRY_COMPARE(QApplication::focusWidget(), projects);
    const auto lastFocus = [&] {
        const QList<AccessibleEvent> told = events.events(QAccessible::Focus);
        return told.isEmpty() ? AccessibleEvent() : told.last();
    };
    if (how == "start") {
        QTRY_VERIFY(lastFocus().object == projects);
        QCOMPARE(lastFocus().child, -1);
        QCOMPARE(lastFocus().name, QStringLiteral("HMI projects"));
        QCOMPARE(lastFocus().description, QStringLiteral("No project is chosen yet; Down chooses the first."));
        // No project was told focused on the way.
        for (const AccessibleEvent &told : events.events(QAccessible::Focus))
            QVERIFY2(told.object != projects || told.child == -1, qPrintable(told.name));
        return;
    }
    QTest::keyClick(projects, Qt::Key_Down);
    QTest::keyClick(projects, Qt::Key_Down);
    QCOMPARE(selectedProject(projects), QStringLiteral("Press"));
    if (how == "backtab") {
        QTest::keyClick(projects, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != projects);
        events.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == "upload") {
        events.clear();
        // Through the window system, where shortcuts are looked up.
        QTest::keyClick(window->windowHandle(), Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.messages().size(), 1, 60000);
        QCOMPARE(recorder.messages().first().text, QStringLiteral("HMI uploaded successfully."));
    } else {
        // The history is closed once it has shown the log.
        QTimer closeHistory;
        connect(&closeHistory, &QTimer::timeout, this, [] {
            if (auto *history = qobject_cast<HistoryDialog *>(QApplication::activeModalWidget())) {
                if (history->isFilled())
                    history->reject();
            }
        });
        closeHistory.start(50);
        events.clear();
        QTest::keyClick(window->windowHandle(), Qt::Key_H, Qt::ControlModifier);
    }
    QTRY_COMPARE(QApplication::focusWidget(), projects);
    QTRY_VERIFY(lastFocus().object == projects && lastFocus().name == QStringLiteral("Press"));
    QVERIFY(lastFocus().child >= 0);
    QVERIFY(lastFocus().focused);
}

// Alt+U and Alt+C, which a reader announces as the buttons' shortcuts; the
// buttons' texts stay as they are.
void AccessibilityTest::uploadAndCloseHaveKeys()
{
    HmiFixture fixture;
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWindow(fixture));
    for (const auto &button : {qMakePair(WindowProbe::uploadButton(*window), QStringLiteral("Alt+U")),
                               qMakePair(WindowProbe::closeButton(*window), QStringLiteral("Alt+C"))}) {
        QCOMPARE(button.first->shortcut(), QKeySequence(button.second));
        QVERIFY(!button.first->text().contains('&'));
        QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(button.first)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QKeySequence(button.second).toString(QKeySequence::NativeText)});
    }
}

// The waiting box is named by what it waits for (its title stays the
// design's), and how the work goes reaches a reader as its description:
// the latest progress, at most every few seconds.
void AccessibilityTest::waitingIsAnnounced()
{
    WaitBox box(QStringLiteral("Wait while we process the upload..."), QStringLiteral("connect.bat started."),
                WaitBox::Cancellable);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(box.windowTitle(), QStringLiteral("Select HMI"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Wait while we process the upload..."));
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("connect.bat started."));
    // The box shows each step at once; the reader is told the latest one
    // once the pause since the last announcement is over (a description
    // change is the event it speaks for the focused box).
    for (const char *step : {"connect.bat: copying", "connect.bat: checking", "connect.bat: delivered"})
        box.showProgress(QString::fromLatin1(step));
    QCOMPARE(box.informativeText(), QStringLiteral("connect.bat: delivered"));
    // Told through the box's Cancel, which has the focus.
    QCOMPARE(box.focusWidget(), box.button(QMessageBox::Cancel));
    QAccessibleInterface *cancel = QAccessible::queryAccessibleInterface(box.button(QMessageBox::Cancel));
    QCOMPARE(cancel->text(QAccessible::Description), QStringLiteral("connect.bat started."));
    QTRY_COMPARE_WITH_TIMEOUT(cancel->text(QAccessible::Description), QStringLiteral("connect.bat: delivered"),
                              3 * WaitBox::announcementPause);
    box.finish();
}

void AccessibilityTest::progressReachesTheFocus_data()
{
    QTest::addColumn<bool>("cancellable");
    QTest::newRow("the upload's box, its Cancel focused") << true;
    QTest::newRow("Close's box, without a button") << false;
}

// A reader speaks a description change of the focused object only: the
// progress comes from Cancel where the box has it, else from the box, and
// from nothing else of it, the latest step at most every few seconds.
void AccessibilityTest::progressReachesTheFocus()
{
    QFETCH(bool, cancellable);
    if (ranInReaderDesktop())
        return;
    AccessibleEvents events;
    WaitBox box(QStringLiteral("Wait while we process the upload..."), QStringLiteral("connect.bat started."),
                cancellable ? WaitBox::Cancellable : WaitBox::NotCancellable);
    // Wine gives a window of a program that none of whose windows was
    // clicked no keyboard by itself.
    box.activateWindow();
    QApplication::setActiveWindow(&box);
    QTRY_VERIFY(box.isActiveWindow());
    QVERIFY(ReaderDesktop::waitForAccessibility());
    QWidget *focused = cancellable ? static_cast<QWidget *>(box.button(QMessageBox::Cancel)) : &box;
    if (cancellable)
        QTRY_COMPARE(QApplication::focusWidget(), focused);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(focused);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("connect.bat started."));
    events.clear();
    for (const char *step : {"connect.bat: copying", "connect.bat: checking", "connect.bat: delivered"})
        box.showProgress(QString::fromLatin1(step));
    QTRY_COMPARE_WITH_TIMEOUT(accessible->text(QAccessible::Description), QStringLiteral("connect.bat: delivered"),
                              3 * WaitBox::announcementPause);
    const QList<AccessibleEvent> changes = events.events(QAccessible::DescriptionChanged);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().object.data(), focused);
    QCOMPARE(changes.first().description, QStringLiteral("connect.bat: delivered"));
    QCOMPARE(changes.first().focused, cancellable);
    box.finish();
}

// "Select line" and the history name the lists the technician works in.
void AccessibilityTest::dialogsAreNamed()
{
    HmiFixture fixture;
    LineChooser chooser(QString(), HmiFixture::appDir());
    QListWidget *lines = chooser.findChild<QListWidget *>();
    QVERIFY(lines);
    QCOMPARE(nameOf(lines), QStringLiteral("Production lines"));
    QCOMPARE(chooser.focusWidget(), lines);
    // A digest is shown shortened and read out whole.
    const QByteArray digest = "9a3a45d01531a20e89ac6ae10b0b0beb0492acd7216a368aa062d1a5fecaf9cd";
    QFile log(fixture.linePath() + "/upload-log.csv");
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("2026-12-14T09:41:07+01:00,anna,LINE4-PC,Line4,Conveyor,Conveyor.hmi,Conveyor\\bin\\p.bin,6,"
              + digest + ",uploaded,0,2.4,1.5.0\r\n");
    log.close();
    HistoryDialog history(log.fileName(), QString());
    QCOMPARE(nameOf(history.table()), QStringLiteral("Uploads"));
    // The table has its model once the log is read.
    QTRY_VERIFY(history.table()->model() && history.table()->model()->rowCount() == 1);
    // It opens with the focus in its table.
    QCOMPARE(history.focusWidget(), history.table());
    const QModelIndex shortened = history.table()->model()->index(0, HistoryModel::Sha256);
    QVERIFY(shortened.data().toString().size() < digest.size());
    QAccessibleTableInterface *cells = QAccessible::queryAccessibleInterface(history.table())->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->cellAt(0, HistoryModel::Sha256)->text(QAccessible::Name), QString::fromLatin1(digest));
}

void AccessibilityTest::dialogsHaveOneFocusedObject_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Select line") << "lines";
    QTest::newRow("the history") << "history";
}

// As in the window, a reader is told of one focused object wherever Tab
// goes in a dialog (a list's current cell is not focused beside its
// buttons), and a frame goes around it.
void AccessibilityTest::dialogsHaveOneFocusedObject()
{
    QFETCH(QString, dialog);
    HmiFixture fixture;
    QScopedPointer<QDialog> shown;
    if (dialog == "lines") {
        QVERIFY(QDir().mkpath(fixture.linePath() + "/../Line5/Hmi"));
        shown.reset(new LineChooser(QString(), QFileInfo(fixture.linePath()).path()));
        QVERIFY(shown->findChild<QListWidget *>()->count() >= 2);
    } else {
        QFile log(fixture.linePath() + "/upload-log.csv");
        QVERIFY(log.open(QIODevice::WriteOnly));
        for (const char *project : {"Conveyor", "Press"})
            log.write(QByteArray("2026-12-14T09:41:07+01:00,anna,LINE4-PC,Line4,") + project + "," + project
                      + ".hmi,bin\\p.bin,6,9a3a45d01531a20e89ac6ae10b0b0beb0492acd7216a368aa062d1a5fecaf9cd,"
                        "uploaded,0,2.4,1.5.0\r\n");
        log.close();
        auto *history = new HistoryDialog(log.fileName(), QStringLiteral("Conveyor"));
        shown.reset(history);
        QTRY_VERIFY(history->isFilled());
    }
    shown->show();
    QApplication::setActiveWindow(shown.data());
    QVERIFY(QTest::qWaitForWindowActive(shown.data()));
    const std::function<void(QAccessibleInterface *, QStringList *)> collect = [&](QAccessibleInterface *node,
                                                                                  QStringList *focused) {
        if (node->state().focused)
            focused->append(node->text(QAccessible::Name) + " ("
                            + (node->object() ? node->object()->metaObject()->className() : "a cell") + ")");
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface *child = node->child(i))
                collect(child, focused);
        }
    };
    QFocusFrame *frame = shown->findChild<QFocusFrame *>();
    QVERIFY(frame);
    QSet<QWidget *> visited;
    // Around the dialog and back: the list or table, the check box, the buttons.
    for (int stop = 0; stop < 6; ++stop) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && shown->isAncestorOf(focus));
        visited.insert(focus);
        QStringList focused;
        collect(QAccessible::queryAccessibleInterface(shown.data()), &focused);
        // A view without a current cell says nothing of its focus when
        // asked (the toolkit's table interface has no such state); its
        // focus event is what tells a reader.
        const auto *view = qobject_cast<QAbstractItemView *>(focus);
        if (view && !view->currentIndex().isValid())
            QVERIFY2(focused.isEmpty(), qPrintable(QString("at %1: %2").arg(nameOf(focus), focused.join(", "))));
        else
            QVERIFY2(focused.size() == 1, qPrintable(QString("at %1: %2").arg(nameOf(focus), focused.join(", "))));
        QCOMPARE(frame->widget(), focus);
        // Down in the list or table chooses a row: its cell is the focused one.
        if (stop == 0) {
            QTest::keyClick(focus, Qt::Key_Down);
            focused.clear();
            collect(QAccessible::queryAccessibleInterface(shown.data()), &focused);
            QCOMPARE(focused.size(), 1);
            QCOMPARE(focused.first().section(" (", 0, 0),
                     dialog == "lines" ? QStringLiteral("Line5") : QStringLiteral("2026-12-14T09:41:07+01:00"));
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QVERIFY(visited.size() >= 3);
    if (dialog == "lines")
        QCOMPARE(qobject_cast<LineChooser *>(shown.data())->line(), QStringLiteral("Line5"));
}

// A box's details, once shown, are reached with Tab from its button and
// read out as what they are.
void AccessibilityTest::detailsAreReachedByTab()
{
    HmiFixture fixture;
    fixture.addFile("Damaged.hmi", QByteArray("7z\xBC\xAF\x27\x1C", 6) + QByteArray(200, 'x'));
    MessageBoxRecorder recorder;
    // This test answers the box itself, once it has tried Tab there.
    recorder.answerAfter = 24 * 3600 * 1000;
    QStringList reached;
    QString detailsText;
    recorder.onShown = [&](const ShownBox &shown) {
        if (shown.details.isEmpty())
            return;
        QTimer::singleShot(0, [&] {
            QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::ActionRole)
                    button->click();
            }
            QApplication::setActiveWindow(box);
            box->button(QMessageBox::Ok)->setFocus();
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                reached.append(nameOf(QApplication::focusWidget()));
                if (QTextEdit *details = qobject_cast<QTextEdit *>(QApplication::focusWidget()))
                    detailsText = details->toPlainText();
            }
            box->button(QMessageBox::Ok)->click();
        });
    };
    QScopedPointer<Window> window(startWindow(fixture));
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY(!recorder.messages().first().details.isEmpty());
    QVERIFY2(reached.contains(QStringLiteral("Details")), qPrintable(reached.join(", ")));
    QCOMPARE(detailsText, recorder.messages().first().details);
}

void AccessibilityTest::focusIsVisible_data()
{
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("the style's colours") << false;
    QTest::newRow("high contrast, white on black") << true;
}

// Whatever has the focus, an empty table, the description or the picture
// strip too, has a frame around it in the palette's text colour, which
// moves on with Tab; under a high-contrast palette it is that palette's.
void AccessibilityTest::focusIsVisible()
{
    QFETCH(bool, highContrast);
    if (highContrast) {
        // As Windows' "High Contrast Black" gives it.
        QPalette contrast(Qt::white, Qt::black, Qt::white, Qt::white, Qt::gray, Qt::white, Qt::white, Qt::black,
                          Qt::black);
        contrast.setColor(QPalette::ButtonText, Qt::white);
        contrast.setColor(QPalette::Highlight, QColor(0x00, 0xFF, 0xFF));
        contrast.setColor(QPalette::HighlightedText, Qt::black);
        QApplication::setPalette(contrast);
    }
    HmiFixture fixture;
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWithKeyboard(fixture));
    QVERIFY(QTest::qWaitForWindowActive(window.data()));
    const QColor text = window->palette().color(QPalette::WindowText);
    const QColor background = window->palette().color(QPalette::Window);
    QVERIFY(text != background);
    // The pixel left of a control's middle: in its frame, or in the
    // window's background around it.
    const auto besides = [&](QWidget *control) {
        const QImage shot = window->grab().toImage();
        return shot.pixelColor(control->mapTo(window.data(), QPoint(-1, control->height() / 2)));
    };
    const QList<QWidget *> controls{WindowProbe::projectTable(*window), WindowProbe::descriptionView(*window),
                                    WindowProbe::inputTable(*window), WindowProbe::outputTable(*window),
                                    WindowProbe::imageList(*window)};
    for (int i = 0; i < controls.size(); ++i) {
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = controls.at(i);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(besides(focused), text);
        // The others have none.
        for (QWidget *other : controls) {
            if (other != focused)
                QVERIFY2(besides(other) != text, other->metaObject()->className());
        }
    }
    // The path and the pictures' captions are written in the palette's
    // text colours, so that they stay readable on its background.
    const auto holds = [](const QImage &image, const QColor &colour) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(holds(WindowProbe::folderLabel(*window)->grab().toImage(), text));
    clickProjectRow(*window, 0);
    QListWidget *pictures = WindowProbe::imageList(*window);
    QVERIFY(pictures->count() > 0);
    const QRect item = pictures->visualItemRect(pictures->item(0));
    const QRect caption(item.left(), item.top() + pictures->iconSize().height(), item.width(),
                        item.height() - pictures->iconSize().height());
    QVERIFY(holds(pictures->viewport()->grab(caption).toImage(), pictures->palette().color(QPalette::Text)));
}

void AccessibilityTest::largerTextIsNotCut_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("tableHeight");
    QTest::addColumn<int>("stripHeight");
    // The desktop's standard size keeps the design's pixels.
    QTest::newRow("standard, 9 points") << 9.0 << 15 << 100 << 280;
    // Windows' "Make text bigger" at 150 % and at 200 %.
    QTest::newRow("150 %, 13.5 points") << 13.5 << 23 << 150 << 300;
    QTest::newRow("200 %, 18 points") << 18.0 << 30 << 200 << 320;
}

// Text made larger while the window is open: the rows, the tables, the
// picture strip and the buttons grow with it, so that the German button
// texts and a picture's caption are not cut.
void AccessibilityTest::largerTextIsNotCut()
{
    QFETCH(qreal, points);
    QFETCH(int, rowHeight);
    QFETCH(int, tableHeight);
    QFETCH(int, stripHeight);
    QCOMPARE(Translations::install(QLocale("de")), QStringLiteral("de"));
    useStandardTextSize();
    HmiFixture fixture;
    addSampleLine(fixture);
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWindow(fixture));
    clickProjectRow(*window, 0);
    QFont larger = QApplication::font();
    larger.setPointSizeF(points);
    QApplication::setFont(larger);
    QCoreApplication::processEvents();

    for (QTableWidget *table : {WindowProbe::projectTable(*window), WindowProbe::inputTable(*window),
                                WindowProbe::outputTable(*window)}) {
        QVERIFY(table->rowCount() > 0);
        for (int row = 0; row < table->rowCount(); ++row)
            QCOMPARE(table->rowHeight(row), rowHeight);
        QCOMPARE(table->maximumHeight(), tableHeight);
    }
    for (QPushButton *button : {WindowProbe::uploadButton(*window), WindowProbe::closeButton(*window)}) {
        const QFontMetrics metrics(button->font());
        QVERIFY2(button->width() >= metrics.horizontalAdvance(button->text()) + 8, qPrintable(button->text()));
        QVERIFY(button->height() >= metrics.height());
    }
    QListWidget *pictures = WindowProbe::imageList(*window);
    QVERIFY(pictures->count() > 0);
    // The picture with its caption fits the strip above its scroll bar.
    QVERIFY2(pictures->visualItemRect(pictures->item(0)).bottom() < pictures->viewport()->height(),
             qPrintable(QString::number(pictures->visualItemRect(pictures->item(0)).bottom())));
    QCOMPARE(pictures->minimumHeight(), stripHeight);
}

// The variable tables' columns grow with the text, as the rows do: at 14
// points each column is wider by about as much as the text, and every label the
// standard size shows whole is whole, for both projects.
void AccessibilityTest::columnsGrowWithTheText()
{
    useStandardTextSize();
    HmiFixture fixture;
    addSampleLine(fixture);
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWindow(fixture));
    const QList<QTableWidget *> tables{WindowProbe::inputTable(*window), WindowProbe::outputTable(*window)};
    // Per project and table: each column's width, and the labels shown whole.
    const auto measure = [&](QList<int> *widths, QStringList *whole) {
        for (int project = 0; project < 2; ++project) {
            clickProjectRow(*window, project);
            for (QTableWidget *table : tables) {
                for (int column = 0; column < table->columnCount(); ++column)
                    widths->append(table->columnWidth(column));
                const QFontMetrics metrics(table->font());
                for (int row = 0; row < table->rowCount(); ++row) {
                    const QString label = table->item(row, 0)->text();
                    if (metrics.horizontalAdvance(label) + 8 <= table->columnWidth(0))
                        whole->append(label);
                }
            }
        }
    };
    QList<int> standardWidths;
    QStringList standardWhole;
    measure(&standardWidths, &standardWhole);
    QVERIFY(!standardWhole.isEmpty());
    QFont larger = QApplication::font();
    larger.setPointSizeF(14);
    QApplication::setFont(larger);
    QCoreApplication::processEvents();
    QList<int> largerWidths;
    QStringList largerWhole;
    measure(&largerWidths, &largerWhole);
    QCOMPARE(largerWidths.size(), standardWidths.size());
    for (int i = 0; i < largerWidths.size(); ++i)
        // Within the few pixels the standard size's fonts differ by.
        QVERIFY2(largerWidths.at(i) >= standardWidths.at(i) * 14 / 9 * 97 / 100,
                 qPrintable(QString("%1 wide at 14 points, %2 at 9").arg(largerWidths.at(i)).arg(standardWidths.at(i))));
    for (const QString &label : qAsConst(standardWhole))
        QVERIFY2(largerWhole.contains(label), qPrintable(label + " is cut at 14 points"));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
