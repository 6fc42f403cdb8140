#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "translations.h"
#include "window.h"
#include "windowprobe.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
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
    void cleanup() { Translations::remove(); }

    void controlsAreNamed_data();
    void controlsAreNamed();
    void tabGoesInReadingOrder();
    void uploadAndCloseHaveKeys();

private:
    static QString nameOf(QObject *object);
    static void addSampleLine(HmiFixture &fixture);
};

QString AccessibilityTest::nameOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

void AccessibilityTest::addSampleLine(HmiFixture &fixture)
{
    for (const char *project : {"Conveyor", "Press"})
        QVERIFY(QFile::copy(QStringLiteral(SAMPLE_LINE_DIR "/Hmi/") + project + ".hmi",
                            fixture.path(QString(project) + ".hmi")));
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
    addSampleLine(fixture);
    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(startWindow(fixture));
    QApplication::setActiveWindow(window.data());
    QVERIFY(QTest::qWaitForWindowActive(window.data()));
    QTableWidget *projects = WindowProbe::projectTable(*window);
    QCOMPARE(QApplication::focusWidget(), projects);
    // The first project chosen with the keyboard: Upload becomes possible.
    QTest::keyClick(projects, Qt::Key_Space);
    QCOMPARE(projects->selectedItems().value(0) ? projects->selectedItems().value(0)->text() : QString(),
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

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
