/*
 * Checks the program's translations by comparing three sources: the .ts files parsed here, the
 * translators that Translations::install puts into the running application, and the texts that
 * real windows and recorded message boxes show. catalogue() supplies the parsed messages both to
 * the completeness test and to englishFragments(), which turns them into the phrases that must not
 * appear on screen. The window tests work on the session's window, fixture and recorder, which
 * init() sets up before each data row and cleanup() takes down. An installed language applies to
 * the whole application, so each row has to start without one.
 */
#include "fileholder.h"
#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "translations.h"
#include "window.h"
#include "windowprobe.h"
#include "windowsession.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// The technician's language: which catalogue a locale gets, that each
// catalogue is complete, and the window and its boxes in each language:
// no English text left where a translation exists, Qt's own buttons in the
// same language, every label whole and the window its size in English.
class LanguagesTest : public QObject, public WindowSession
{
    Q_OBJECT

private slots:
    // QtTest calls this before every data row, not once per test function, so each language gets
    // its own fixture and recorder.
    void init() { setUpSession(); }
    void cleanup();
    void chosenLanguage_data();
    void chosenLanguage();
    void cataloguesAreComplete_data();
    void cataloguesAreComplete();
    void windowAndBoxes_data();
    void windowAndBoxes();
    void windowAndBoxesAt150();

private:
    // One message element of a .ts file. The defaults matter: the parser assigns a fresh Message
    // at each start tag, so flags and translations never carry over from the message before.
    struct Message
    {
        QString context;
        QString source;
        QStringList translations; // one, or the numerus forms
        bool numerus = false;
        // Set when the translation element carries a type attribute with any value, not only
        // "unfinished".
        bool unfinished = false;
    };
    static QList<Message> catalogue(const QString &language);
    static QStringList englishFragments(const QString &language);
    static QStringList textsNotWhole(Window &window);
};

// QtTest runs this after each row even when a failed QVERIFY or QCOMPARE has returned early, so a
// row that fails with a language installed does not pass that language on to the next row.
void LanguagesTest::cleanup()
{
    tearDownSession();
    Translations::remove();
}

// Reads the .ts source of a language in one forward pass. The context name comes before its
// messages, so it is remembered and copied into each one. A file that can't be opened gives an
// empty list, which cataloguesAreComplete() catches by its minimum size.
QList<LanguagesTest::Message> LanguagesTest::catalogue(const QString &language)
{
    QList<Message> messages;
    QFile file(QStringLiteral(TRANSLATIONS_DIR "/upload_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // The message is stored at its end tag, because only then have its source and all its
        // translations been read.
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.append(message);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message();
            message.context = context;
            // The attribute stands on the message's start tag, so the flag is known before the
            // translation element is reached, where it decides how the text is read.
            message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.unfinished = !xml.attributes().value("type").isEmpty();
            // A plural translation holds numerusform child elements, and readElementText() raises
            // an error on child elements by default. So the text is read here only for plain
            // messages, while the plural forms are picked up one by one in the next branch.
            if (!message.numerus)
                message.translations.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("numerusform")) {
            message.translations.append(xml.readElementText());
        }
    }
    return messages;
}

// Pieces of the English texts that a language translates, between their
// placeholders: what must not show once that language is chosen.
QStringList LanguagesTest::englishFragments(const QString &language)
{
    QStringList fragments;
    for (const Message &message : catalogue(language)) {
        // A text that the language spells just as English does would be reported as left over
        // although it is translated, so it gives no fragments.
        if (message.translations.contains(message.source))
            continue;
        // Splitting at placeholders and line breaks leaves pieces that appear unchanged on screen
        // whatever was filled in. Pieces under 12 characters are dropped, since short words could
        // turn up inside other texts. "Not removed: %1\nReason: %2" gives "Not removed:", which
        // has exactly 12 characters and stays, and "Reason:", which has 7 and goes.
        for (const QString &piece : message.source.split(QRegularExpression("%[0-9n]|\\n")))
            if (piece.trimmed().size() >= 12)
                fragments.append(piece.trimmed());
    }
    return fragments;
}

// The window's texts that are not shown whole: buttons, group titles and
// the tables' column headers.
QStringList LanguagesTest::textsNotWhole(Window &window)
{
    QStringList cut;
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        // The size hint is the width the style wants for the button's text and padding. Hidden
        // buttons are passed over.
        if (button->isVisible() && button->width() < button->sizeHint().width())
            cut.append(button->text());
    }
    for (QGroupBox *box : window.findChildren<QGroupBox *>()) {
        // The 16 pixels leave room for the frame on both sides of the title.
        if (box->width() < box->fontMetrics().horizontalAdvance(box->title()) + 16)
            cut.append(box->title());
    }
    for (QTableWidget *table : {WindowProbe::projectTable(window), WindowProbe::inputTable(window),
                                WindowProbe::outputTable(window)}) {
        QHeaderView *header = table->horizontalHeader();
        for (int i = 0; i < table->columnCount(); ++i) {
            const QString text = table->horizontalHeaderItem(i)->text();
            // The 8 pixels stand for the cell's margins. A text 60 pixels wide therefore needs a
            // section of at least 68, and one of 67 is reported as "(60 of 67 pixels)".
            if (header->sectionSize(i) < header->fontMetrics().horizontalAdvance(text) + 8)
                cut.append(QString("%1 (%2 of %3 pixels)")
                               .arg(text)
                               .arg(header->fontMetrics().horizontalAdvance(text))
                               .arg(header->sectionSize(i)));
        }
    }
    return cut;
}

void LanguagesTest::chosenLanguage_data()
{
    // The locale is what the system would report, the language what install() must return for it.
    // Territories such as AT or CA have to fall back to the plain language.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");

    QTest::newRow("German") << "de_DE" << "de";
    QTest::newRow("Austrian German") << "de_AT" << "de";
    QTest::newRow("French of Canada") << "fr_CA" << "fr";
    QTest::newRow("Italian of Switzerland") << "it_CH" << "it";
    QTest::newRow("Spanish of Mexico") << "es_MX" << "es";
    QTest::newRow("Polish") << "pl_PL" << "pl";
    QTest::newRow("English") << "en_US" << "";
    QTest::newRow("a language without a catalogue") << "pt_BR" << "";
    QTest::newRow("C") << "C" << "";
}

void LanguagesTest::chosenLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // install() returns the code of the catalogue it chose, and an empty string when the program
    // stays in English.
    QCOMPARE(Translations::install(QLocale(locale)), language);
    // The program's texts and Qt's own come in that language, or English.
    const QString title = QCoreApplication::translate("Window", "Select HMI");
    // This context belongs to Qt's own catalogue, so the check fails if only the program's
    // catalogue was loaded.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (language.isEmpty()) {
        QCOMPARE(title, QStringLiteral("Select HMI"));
        QCOMPARE(cancel, QStringLiteral("Cancel"));
    } else {
        QVERIFY(title != QStringLiteral("Select HMI"));
        QVERIFY(cancel != QStringLiteral("Cancel"));
    }
    Translations::remove();
    // With no translator installed, translate() returns its source text, which shows that remove()
    // has really taken the catalogue out.
    QCOMPARE(QCoreApplication::translate("Window", "Select HMI"), QStringLiteral("Select HMI"));
}

void LanguagesTest::cataloguesAreComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Translations::languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every text translated, with the same placeholders, and the program built
// with the catalogue as it is written.
void LanguagesTest::cataloguesAreComplete()
{
    QFETCH(QString, language);
    const QList<Message> messages = catalogue(language);
    // Guards the loop below: with a missing or unreadable file there would be no messages, and the
    // test would pass without checking one.
    QVERIFY(messages.size() > 100);
    QCOMPARE(Translations::install(QLocale(language)), language);
    const QRegularExpression placeholder("%[0-9n]");
    // Gives the set of placeholders in a text. Duplicates are removed and the rest sorted, because
    // a translation may repeat a placeholder or put %2 before %1.
    const auto placeholders = [&](const QString &text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found.append(it.next().captured());
        found.removeDuplicates();
        found.sort();
        return found;
    };
    for (const Message &message : messages) {
        const QString where = message.context + ": " + message.source;
        QVERIFY2(!message.unfinished, qPrintable(where));
        QVERIFY2(!message.translations.isEmpty() && !message.translations.first().isEmpty(), qPrintable(where));
        // A plural form may say "one" in words where the others say %n.
        QCOMPARE(placeholders(message.translations.join(' ')), placeholders(message.source));
        // This compares the compiled catalogue with its .ts source and so finds a stale build.
        // Plural messages are left out because this call passes no count to choose a form by.
        if (!message.numerus) {
            QCOMPARE(QCoreApplication::translate(qPrintable(message.context), qPrintable(message.source)),
                     message.translations.first());
        }
    }
}

void LanguagesTest::windowAndBoxes_data()
{
    QTest::addColumn<QString>("language");
    // English has no entry in the language list, so it is added by hand. It runs the same scenario
    // and shows that the expected boxes appear without a catalogue too.
    QTest::newRow("en") << "en";
    for (const QString &language : Translations::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void LanguagesTest::windowAndBoxes()
{
    QFETCH(QString, language);
    const bool english = language == "en";

    // The window's size in English, which no language changes: a text
    // that does not fit is shortened, the window stays.
    QSize englishSize;
    {
        // This window must be measured and destroyed before install() below, so that its size
        // comes from the English texts alone.
        Window englishWindow;
        englishWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&englishWindow));
        englishSize = englishWindow.size();
    }
    // "en" has no catalogue, so install() returns an empty string for that row rather than its
    // code.
    QCOMPARE(Translations::install(QLocale(language)), english ? QString() : language);
    {
        Window translatedWindow;
        translatedWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&translatedWindow));
        QCOMPARE(translatedWindow.size(), englishSize);
    }

    // A project whose upload fails, and a package that is refused.
    fixture->addProject("Panel", "<hmiproject><sourcedir>src</sourcedir><description>d</description>"
                                 "<bin><bindir>bin</bindir><binfile>panel.bin</binfile></bin>"
                                 "<inputs><input><label>Start</label><address>I0.0</address><type>BOOL</type></input></inputs>"
                                 "<outputs><output><label>Run</label><address>Q0.0</address><type>BOOL</type></output></outputs>"
                                 "</hmiproject>");
    fixture->addFile("Panel/bin/panel.bin", "binary");
    // The upload runs this script, whose exit code 3 must show up again in the result box's
    // details.
    fixture->installStandIn("connect.bat", {"say sending", "exit 3"});
    QTemporaryDir staging;
    QFile loose(staging.filePath("loose.txt"));
    QVERIFY(loose.open(QIODevice::WriteOnly));
    loose.close();
    // The package has its only file at the top level instead of inside a project folder, which is
    // the reason the report has to give for refusing it.
    QVERIFY(makePackage(fixture->path("Loose.hmi"), staging.path(), {"loose.txt"}));

    // A file of the project that another program holds: Close cannot
    // remove it (on Linux, an immutable file: root only).
    const QString held = fixture->addFile("Panel/held.txt", "x");
    // The file has to be held before Close is pressed. Whether that worked is read from
    // holder.held further down, as it depends on the platform and on rights.
    FileHolder holder(*fixture, held);

    window = startWindow(*fixture);
    clickRow(0);
    pressUpload();
    // A second window on the line: it says so, and ends the program as
    // soon as the event loop runs.
    Window *second = startWindow(*fixture);
    // Keeps the test from hanging: if the second window does not end the event loop within 30
    // seconds, exec() returns 99 and the comparison with 1 fails.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 1);
    delete second;

    // The window's own texts are gathered before Close is pressed, and those of the boxes are
    // added afterwards.
    QStringList seen{window->windowTitle()};
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (auto *button = qobject_cast<QPushButton *>(widget))
            seen.append(button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            seen.append(box->title());
    }
    for (QTableWidget *table : {WindowProbe::projectTable(*window), WindowProbe::inputTable(*window),
                                WindowProbe::outputTable(*window)}) {
        for (int i = 0; i < table->columnCount(); ++i)
            seen.append(table->horizontalHeaderItem(i)->text());
    }
    QVERIFY2(textsNotWhole(*window).isEmpty(), qPrintable(textsNotWhole(*window).join(", ")));

    pressClose();

    // The boxes: the extraction's waiting box and report, the upload's
    // waiting box and result, the lock's box, Close's waiting box and, where
    // a file can be held, its failure.
    const QList<ShownBox> boxes = recorder->boxes();
    QStringList titles;
    for (const ShownBox &box : boxes) {
        titles.append(box.title);
        seen << box.title << box.text << box.details << box.progress;
    }
    const auto textOf = [](const char *context, const char *source) {
        return QCoreApplication::translate(context, source);
    };
    // Finds a box by how its text begins, so that text filled in later does not matter. Without a
    // match it returns an empty ShownBox, which the check below reports together with the titles
    // that did appear.
    const auto boxWithText = [&](const QString &start) {
        for (const ShownBox &box : boxes)
            if (box.text.startsWith(start))
                return box;
        return ShownBox();
    };
    const ShownBox extracting = boxWithText(textOf("Window", "Wait while we prepare files for uploading."));
    const ShownBox report = boxWithText(textOf("ExtractionReport", "These packages were not extracted:"));
    const ShownBox uploading = boxWithText(textOf("BinaryUpload", "Wait while we process the upload..."));
    const ShownBox result = boxWithText(textOf("BinaryUpload", "An error ocurred during the process."));
    // The line's name is filled in at run time, so only the part before %1 is looked for, in
    // English "The line ".
    const ShownBox lock = boxWithText(textOf("Window", "The line %1 is already open in another window of this "
                                                       "program.\n\nClose that window first, then start the "
                                                       "program again.").section("%1", 0, 0));
    const ShownBox closing = boxWithText(textOf("Window", "Wait while we clean up temporary files."));
    for (const ShownBox *box : {&extracting, &report, &uploading, &result, &lock, &closing})
        QVERIFY2(!box->text.isEmpty(), qPrintable(titles.join(", ")));
    if (holder.held) {
        const ShownBox notRemoved = boxWithText(textOf("Window", "Can't delete temporary files"));
        QCOMPARE(notRemoved.title, textOf("Window", "Error"));
        // Filling %2 with an empty string makes the expected text end right after the reason's
        // label, so the system's own wording of the reason can be anything.
        QVERIFY2(notRemoved.details.startsWith(textOf("FolderRemoval", "Not removed: %1\nReason: %2")
                                                   .arg(QDir::toNativeSeparators(held), QString())),
                 qPrintable(notRemoved.details));
        QVERIFY2(notRemoved.buttonTexts.contains(textOf("QPlatformTheme", "OK")),
                 qPrintable(notRemoved.buttonTexts.join(", ")));
    } else {
        qInfo("no file can be held here: Close's failure is not shown");
    }
    // Released only now, since the file had to stay held while Close tried to remove it.
    holder.release();
    QVERIFY2(report.text.contains("Loose.hmi: " + textOf("PackageChecks", "it would put files directly into the "
                                                                          "HMI folder (%1)").section("%1", 0, 0)),
             qPrintable(report.text));
    QCOMPARE(result.title, textOf("Window", "Upload HMI"));
    QVERIFY2(result.details.contains(textOf("ProgramRun", "ran to exit code %1").arg(3)), qPrintable(result.details));

    // Qt's own buttons in the same language.
    const QString cancel = textOf("QPlatformTheme", "Cancel");
    const QString ok = textOf("QPlatformTheme", "OK");
    const QString showDetails = textOf("QMessageBox", "Show Details...");
    QVERIFY2(extracting.buttonTexts.contains(cancel), qPrintable(extracting.buttonTexts.join(", ")));
    QVERIFY2(uploading.buttonTexts.contains(cancel), qPrintable(uploading.buttonTexts.join(", ")));
    QVERIFY2(result.buttonTexts.contains(ok) && result.buttonTexts.contains(showDetails),
             qPrintable(result.buttonTexts.join(", ")));
    if (english) {
        QCOMPARE(window->windowTitle(), QStringLiteral("Select HMI"));
        QCOMPARE(showDetails, QStringLiteral("Show Details..."));
        QCOMPARE(cancel, QStringLiteral("Cancel"));
        // The remaining checks ask for texts that differ from English, which the English row can't
        // meet.
        return;
    }
    QVERIFY(showDetails != QStringLiteral("Show Details..."));
    QVERIFY(cancel != QStringLiteral("Cancel"));

    // No English text left where the language has its own.
    QStringList left;
    // Fragments contain no line break, so joining with one keeps a fragment from matching across
    // two neighbouring texts.
    const QString all = seen.join('\n');
    for (const QString &fragment : englishFragments(language))
        if (all.contains(fragment))
            left.append(fragment);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
}

// The same at a display scale of 150 %, where the fonts are measured at
// another size: this executable again, with Qt scaling by 1.5.
void LanguagesTest::windowAndBoxesAt150()
{
    // Keeps the scaled run from starting another copy of itself when the whole executable is run
    // at this scale.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "1.5")
        QSKIP("this run is the one at 150 %");
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt reads this variable when the application object is created, so the scale can't be changed
    // in the running process and a new one is needed.
    environment.insert("QT_SCALE_FACTOR", "1.5");
    run.setProcessEnvironment(environment);
    // Into a file: Wine loses a console program's output into a pipe.
    QTemporaryDir folder;
    const QString log = folder.filePath("log.txt");
    // Only windowAndBoxes is named, so the child process runs that function with all its rows and
    // nothing else. The ",txt" after the path selects QtTest's plain text format.
    run.start(QCoreApplication::applicationFilePath(), {"windowAndBoxes", "-o", log + ",txt"});
    // Up to ten minutes, since the child goes through the whole scenario once for each language.
    QVERIFY(run.waitForFinished(600000));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray output = file.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
    // The total guards against rows that were skipped or never ran, which an exit code of 0 would
    // not show. The 8 are English, five languages, and QtTest's own initTestCase and
    // cleanupTestCase, so another catalogue makes it 9.
    QVERIFY2(output.contains("Totals: 8 passed, 0 failed"), output.constData());
}

// Creates the application object and runs the slots. The moc file is included below because a
// Q_OBJECT class declared in a .cpp file needs its generated code in the same file.
QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
