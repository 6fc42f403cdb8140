/*
 * Tests the start state, fixed layout, meta-object and translated texts of Window, plus what its
 * two setters store. Test functions build their own Window, so no state passes between them,
 * except slotTable(), which reads the static meta-object without an instance. Inner widgets and
 * fields are reached through WindowProbe and compared with literal values. One test is data
 * driven: its _data slot supplies rows, and Qt Test runs the test once per row.
 */
#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "windowprobe.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QMetaMethod>
#include <QSpacerItem>
#include <QTranslator>
#include <QtTest>

namespace {

// Marks every text that is looked up in the context "Window".
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // The match is on the exact context, so "Upload" looked up in "Window" becomes "<Upload>".
        if (qstrcmp(context, "Window") == 0)
            return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
        // A null string means "no translation here", so Qt goes on to other translators and
        // finally to the source text.
        return QString();
    }
    // A QTranslator without a loaded file counts as empty by default. This one makes its texts in
    // translate(), so it must report that it has content.
    bool isEmpty() const override { return false; }
};

// Returns the captions in logical column order. Every column needs a header item, because
// horizontalHeaderItem() returns null for one without and the result is dereferenced unchecked.
QStringList headerTexts(QTableWidget *table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts.append(table->horizontalHeaderItem(c)->text());
    return texts;
}

} // namespace

// Qt Test calls the private slots in declaration order and pairs a test with its rows by the _data
// suffix, so both names must change together.
class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, so the setting is in place before any Window
    // computes its size.
    void initTestCase() { useStandardTextSize(); }
    void setHmiPathStoresAndShowsPath_data();
    void setHmiPathStoresAndShowsPath();
    void setArgumentNameKeepsArgument();
    void titleAndFlags();
    void sizeIsFixed();
    void widgetLimits();
    void startsEmpty();
    void slotTable();
    void translatableTexts();
};

void WindowTest::setHmiPathStoresAndShowsPath_data()
{
    QTest::addColumn<QString>("argument");

    // A null argument adds nothing between the separators, so the path ends in "//Hmi" after the
    // application folder.
    QTest::newRow("no argument") << QString();
    QTest::newRow("plain line") << QStringLiteral("Line4");
    QTest::newRow("line in a plant") << QStringLiteral("Plant/Line4");
    // Gives "Line4//Hmi"; the doubled separator must survive, as the test compares the stored path
    // verbatim.
    QTest::newRow("trailing separator") << QStringLiteral("Line4/");
    QTest::newRow("non-ASCII") << QStringLiteral("L\u00ednea\u00e9\u4e2d");
    QTest::newRow("missing folder") << QStringLiteral("NoSuchLine");
}

void WindowTest::setHmiPathStoresAndShowsPath()
{
    QFETCH(QString, argument);
    // Must exist before setHmiPath() runs, since the last check expects no message to have been
    // recorded during the call.
    MessageBoxRecorder recorder;
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + argument
                         + QStringLiteral("/Hmi");

    Window window;
    window.setHmiPath(path);

    QCOMPARE(WindowProbe::hmiPath(window), path);
    // The label differs from the stored path where the native separator is not '/': on Windows
    // "Plant/Line4" is shown as "Plant\Line4".
    QCOMPARE(WindowProbe::folderLabel(window)->text(), QDir::toNativeSeparators(path));
#ifdef Q_OS_WIN
    QVERIFY(!WindowProbe::folderLabel(window)->text().contains('/'));
#endif
    // Setting the path must not by itself list any projects.
    QCOMPARE(WindowProbe::projectTable(window)->rowCount(), 0);
    QVERIFY(recorder.messages().isEmpty());
}

void WindowTest::setArgumentNameKeepsArgument()
{
    Window window;
    // isNull() is stricter than isEmpty(): an empty but assigned string would fail here.
    QVERIFY(WindowProbe::argumentName(window).isNull());
    window.setArgumentName(QStringLiteral("Plant/Line4/"));
    // The trailing separator has to be kept, and the name must not show up in the folder label.
    QCOMPARE(WindowProbe::argumentName(window), QStringLiteral("Plant/Line4/"));
    QVERIFY(WindowProbe::folderLabel(window)->text().isEmpty());
}

void WindowTest::titleAndFlags()
{
    Window window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Select HMI"));
    // CustomizeWindowHint turns off the default title bar hints, leaving just the title that is
    // asked for explicitly.
    QCOMPARE(window.windowFlags(),
             Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void WindowTest::sizeIsFixed()
{
    Window window;
    window.show();
    // The layout settles the final size when the window is shown, so sizes are read after this
    // wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // SetFixedSize ties the window to its size hint, which makes minimum, maximum and actual size
    // equal.
    QCOMPARE(window.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.size(), window.sizeHint());
    QVERIFY(window.size() != QSize(600, 600));

    const QSize fixed = window.size();
    // Asks for 200 pixels more each way; the maximum size must cut this back, and pending events
    // are handled before the size is read again.
    window.resize(fixed + QSize(200, 200));
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), fixed);
}

void WindowTest::widgetLimits()
{
    Window window;
    QTableWidget *projects = WindowProbe::projectTable(window);
    QTableWidget *inputs = WindowProbe::inputTable(window);
    QTableWidget *outputs = WindowProbe::outputTable(window);
    QListWidget *images = WindowProbe::imageList(window);
    QTextEdit *description = WindowProbe::descriptionView(window);

    QCOMPARE(projects->columnCount(), 1);
    QCOMPARE(projects->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(projects->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    for (QTableWidget *table : {projects, inputs, outputs}) {
        QCOMPARE(table->maximumHeight(), 100);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        // isHidden() reports an explicit hide. The window is not shown in this test, so
        // isVisible() would be false for any child and prove nothing.
        QVERIFY(table->verticalHeader()->isHidden());
        QVERIFY(!table->showGrid());
        QVERIFY(!table->isSortingEnabled());
    }
    for (QTableWidget *table : {inputs, outputs}) {
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->selectionMode(), QAbstractItemView::ExtendedSelection);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(table->horizontalHeader()->sectionResizeMode(c), QHeaderView::Stretch);
    }
    QCOMPARE(headerTexts(projects), QStringList() << "File Name");
    QCOMPARE(headerTexts(inputs), QStringList() << "Label" << "Address" << "Type");
    QCOMPARE(headerTexts(outputs), QStringList() << "Label" << "Address" << "Type");
    // The tables must be direct children of their group boxes; with another parent the cast gives
    // null and title() is called on it.
    QCOMPARE(qobject_cast<QGroupBox *>(inputs->parentWidget())->title(), QStringLiteral("Input Vars"));
    QCOMPARE(qobject_cast<QGroupBox *>(outputs->parentWidget())->title(), QStringLiteral("Output Vars"));

    // Leaves 40 pixels beyond the 240 pixel icon height. Without wrapping, the images form a
    // single row that scrolls sideways.
    QCOMPARE(images->minimumHeight(), 280);
    QCOMPARE(images->viewMode(), QListView::IconMode);
    QCOMPARE(images->flow(), QListView::LeftToRight);
    QCOMPARE(images->iconSize(), QSize(320, 240));
    QVERIFY(!images->isWrapping());
    QVERIFY(!images->dragEnabled());
    QCOMPARE(images->resizeMode(), QListView::Adjust);
    QCOMPARE(images->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    QVERIFY(description->isReadOnly());
    QCOMPARE(description->maximumHeight(), 100);

    QPushButton *upload = WindowProbe::uploadButton(window);
    QPushButton *close = WindowProbe::closeButton(window);
    QCOMPARE(upload->text(), QStringLiteral("Upload"));
    QCOMPARE(close->text(), QStringLiteral("Close"));
    for (QPushButton *button : {upload, close}) {
        QCOMPARE(button->minimumHeight(), 30);
        QCOMPARE(button->maximumWidth(), 125);
    }
    // With no project chosen, Upload starts disabled while Close can be used at once.
    QVERIFY(!upload->isEnabled());
    QVERIFY(close->isEnabled());

    // The button row: a fixed gap of 310 pixels, then Upload and Close.
    QBoxLayout *mainLayout = qobject_cast<QBoxLayout *>(window.layout());
    QVERIFY(mainLayout);
    // Positions matter: 0 is the folder label, 3 the image list and 4 the button row. Inserting an
    // item shifts these indexes.
    QCOMPARE(mainLayout->count(), 5);
    QCOMPARE(mainLayout->itemAt(0)->widget(), WindowProbe::folderLabel(window));
    QCOMPARE(mainLayout->itemAt(3)->widget(), images);
    // layout() returns null if the item holds a widget or spacer, and the cast passes null
    // through, so the check must come before buttonRow is used.
    QBoxLayout *buttonRow = qobject_cast<QBoxLayout *>(mainLayout->itemAt(4)->layout());
    QVERIFY(buttonRow);
    QCOMPARE(buttonRow->count(), 3);
    QSpacerItem *gap = buttonRow->itemAt(0)->spacerItem();
    QVERIFY(gap);
    QCOMPARE(gap->sizeHint().width(), 310);
    QCOMPARE(gap->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(buttonRow->itemAt(1)->widget(), upload);
    QCOMPARE(buttonRow->itemAt(2)->widget(), close);
}

void WindowTest::startsEmpty()
{
    Window window;
    QVERIFY(WindowProbe::folderLabel(window)->text().isEmpty());
    QCOMPARE(WindowProbe::projectTable(window)->rowCount(), 0);
    QCOMPARE(WindowProbe::inputTable(window)->rowCount(), 0);
    QCOMPARE(WindowProbe::outputTable(window)->rowCount(), 0);
    QCOMPARE(WindowProbe::imageList(window)->count(), 0);
    QVERIFY(WindowProbe::descriptionView(window)->toPlainText().isEmpty());
    // The paths must be null, not merely empty, until something assigns them.
    QVERIFY(WindowProbe::hmiPath(window).isNull());
    QVERIFY(WindowProbe::binaryDir(window).isNull());
    QVERIFY(WindowProbe::binaryFile(window).isNull());
}

void WindowTest::slotTable()
{
    const QMetaObject &meta = Window::staticMetaObject;
    QCOMPARE(QByteArray(meta.className()), QByteArray("Window"));
    // Normalized signatures, without spaces or parameter names, in the order of the meta-object.
    // Adding, renaming or reordering a slot in Window means changing this list too.
    const QList<QByteArray> expected = {"find()", "parseXML(int,int)", "upload()",
                                        "closeApplication()", "enableUpload()"};
    // methodOffset() skips the methods inherited from the base classes, so the difference counts
    // just those Window itself declares.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        QCOMPARE(method.methodSignature(), expected.at(i));
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), QMetaMethod::Private);
    }
}

void WindowTest::translatableTexts()
{
    MarkingTranslator translator;
    // Has to be installed before the window is built, because the texts are looked up during
    // construction. The widgets keep their own copies, so the marks remain after the translator is
    // removed.
    QCoreApplication::installTranslator(&translator);
    Window window;
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(window.windowTitle(), QStringLiteral("<Select HMI>"));
    QCOMPARE(headerTexts(WindowProbe::projectTable(window)), QStringList() << "<File Name>");
    QCOMPARE(headerTexts(WindowProbe::inputTable(window)),
             QStringList() << "<Label>" << "<Address>" << "<Type>");
    QCOMPARE(headerTexts(WindowProbe::outputTable(window)),
             QStringList() << "<Label>" << "<Address>" << "<Type>");
    QStringList groupTitles;
    for (QGroupBox *box : window.findChildren<QGroupBox *>())
        groupTitles.append(box->title());
    // Sorting makes the comparison independent of the order in which the boxes were created. The
    // list must match exactly, so a third group box would fail the test.
    groupTitles.sort();
    QCOMPARE(groupTitles, QStringList() << "<Input Vars>" << "<Output Vars>");
    QCOMPARE(WindowProbe::uploadButton(window)->text(), QStringLiteral("<Upload>"));
    QCOMPARE(WindowProbe::closeButton(window)->text(), QStringLiteral("<Close>"));
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
