#include "window.h"

#include "binaryupload.h"
#include "elidinglabel.h"
#include "extractionreport.h"
#include "folderhold.h"
#include "folderremoval.h"
#include "historydialog.h"
#include "inputguard.h"
#include "keyboardaccess.h"
#include "packagesignature.h"
#include "pictureloading.h"
#include "programrun.h"
#include "screenfit.h"
#include "textsize.h"
#include "uploadresult.h"
#include "visibletext.h"
#include "waitbox.h"
#include "waitloop.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// Every table shows rows of this height at the standard text size, and
// taller ones for larger text.
const int designRowHeight = 15;
// The pictures' size in the strip, where the screen holds the window.
const QSize designPictureSize(320, 240);
// The pictures are never smaller than this where the screen is small.
const int smallestPictureHeight = 80;
// A variable table's width at the standard text size; its columns share it.
const int designVariableTableWidth = 256;

int rowHeightOf(const QTableWidget *table)
{
    return TextSize::scaled(designRowHeight, table->font());
}

// The header's minimum section size follows the font and is larger, and
// resizeSection() never goes below it, so the minimum is lowered to the
// row height first; rows already there take the height.
void applyRowHeight(QTableWidget *table)
{
    const int height = rowHeightOf(table);
    table->verticalHeader()->setMinimumSectionSize(height);
    for (int i = 0; i < table->rowCount(); ++i)
        table->verticalHeader()->resizeSection(i, height);
}

void setUpVariableTable(QTableWidget *table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setHorizontalHeaderLabels(QStringList()
                                     << Window::tr("Label")
                                     << Window::tr("Address")
                                     << Window::tr("Type"));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
}

// How a message comes: on its own, or right after the user cancelled work,
// when the keys that cancelled it may still come.
enum MessageCause { OnItsOwn, AfterCancel };

// A modal message with the single button Ok, as QMessageBox's static
// functions show it, and details the user can open ("Show Details...").
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                 const QString &details, MessageCause cause = OnItsOwn)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    KeyboardAccess::detailsReachable(&box);
    QScopedPointer<InputGuard> guard(cause == AfterCancel ? new InputGuard(&box) : nullptr);
    box.exec();
    // The keyboard goes back to the window, as it was before the box.
    if (parent)
        parent->activateWindow();
}

void fillVariableTable(QTableWidget *table, const QList<HmiVariable> &variables)
{
    table->clearContents();
    table->setRowCount(0);
    table->verticalHeader()->setUpdatesEnabled(false);
    for (int r = 0; r < variables.size(); ++r) {
        const HmiVariable &variable = variables.at(r);
        const QStringList texts = {variable.label, variable.address, variable.type};
        QTableWidgetItem *items[3];
        for (int c = 0; c < 3; ++c) {
            items[c] = new QTableWidgetItem(texts.at(c));
            items[c]->setFlags(items[c]->flags() ^ Qt::ItemIsEditable);
            // Centred vertically as well: a left-aligned text taller than
            // its row (a larger font) is clipped, where without a vertical
            // flag it would not be drawn at all.
            items[c]->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        }
        table->insertRow(r);
        for (int c = 0; c < 3; ++c)
            table->setItem(r, c, items[c]);
    }
    for (int i = 0; i < table->rowCount(); ++i)
        table->verticalHeader()->resizeSection(i, rowHeightOf(table));
    table->verticalHeader()->setUpdatesEnabled(true);
}

// A reader takes a plain widget for a filler in a window; this one is the
// program's window, a frame.
QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    if (className == QLatin1String("Window") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

Window::Window(QWidget *parent)
    : QWidget(parent)
{
    static const bool readAsWindow = (QAccessible::installFactory(accessibleWindow), true);
    Q_UNUSED(readAsWindow);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    // A long path is shown with its middle left out, whole in the tooltip.
    folderLabel = new ElidingLabel;
    // Shown only where packages must be signed: by which keys.
    trustLabel = new QLabel;
    trustLabel->setWordWrap(true);
    trustLabel->setTextFormat(Qt::PlainText);
    trustLabel->hide();
    createButtons();
    createProjectTable();
    createHistoryAction();
    createDescriptionView();
    createInputTable();
    createOutputTable();
    createImageList();

    QVBoxLayout *mainLayout = new QVBoxLayout;
    mainLayout->setSizeConstraint(QLayout::SetMaximumSize);
    mainLayout->addWidget(folderLabel);
    mainLayout->addLayout(createUpperLayout());
    mainLayout->addLayout(createVariableLayout());
    mainLayout->addWidget(imageList);
    mainLayout->addLayout(createButtonLayout());
    setLayout(mainLayout);

    setWindowTitle(tr("Select HMI"));
    resize(QSize(600, 600));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    applyTextSize();
    setUpKeyboardAndReaders();
}

// The design's heights and widths at the standard text size; larger text
// makes them grow, so that rows, buttons and captions cut none of it.
void Window::applyTextSize()
{
    const auto scaled = [this](int designPixels) { return TextSize::scaled(designPixels, font()); };
    for (QTableWidget *table : {projectTable, inputTable, outputTable}) {
        table->setMaximumHeight(scaled(100));
        applyRowHeight(table);
    }
    descriptionView->setMaximumHeight(scaled(100));
    // The columns grow with the text, as the rows do.
    for (QTableWidget *table : {inputTable, outputTable})
        table->setMinimumWidth(scaled(designVariableTableWidth));
    // The pictures keep their size; their captions take the rest.
    setStripHeight(stripHeight());
    for (QPushButton *button : {uploadButton, closeButton}) {
        button->setMinimumHeight(scaled(30));
        button->setMaximumWidth(scaled(125));
    }
}

// The technician may make text larger while the window is open.
void Window::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && projectTable) {
        applyTextSize();
        if (screenFit)
            screenFit->fit();
    }
}

// The strip of pictures at its full height: the pictures at their size,
// and below them their captions and the scroll bar.
int Window::stripHeight() const
{
    return designPictureSize.height() + TextSize::scaled(40, font());
}

// A lower strip has smaller pictures, so that their captions stay whole.
void Window::setStripHeight(int height)
{
    const int captions = TextSize::scaled(40, font());
    const int pictureHeight = qMin(designPictureSize.height(), height - captions);
    imageList->setIconSize(QSize(designPictureSize.width() * pictureHeight / designPictureSize.height(),
                                 pictureHeight));
    imageList->setMinimumHeight(height);
    imageList->setMaximumHeight(height < stripHeight() ? height : QWIDGETSIZE_MAX);
}

// Where the screen is smaller than the window, the picture strip gives
// back height first, then the variable tables, then the project list and
// the description beside it, each of these down to a header and two rows;
// the path and the buttons keep theirs.
void Window::keepOnScreen()
{
    const auto rowsFloor = [](const QTableWidget *table) {
        return table->horizontalHeader()->sizeHint().height() + 2 * rowHeightOf(table) + 2 * table->frameWidth();
    };
    const auto listHeight = [this] { return TextSize::scaled(100, font()); };
    ScreenFit::Part strip{[this] { return stripHeight(); },
                          [this] { return smallestPictureHeight + TextSize::scaled(40, font()); },
                          [this](int height) { setStripHeight(height); }};
    ScreenFit::Part variables{listHeight,
                              [this, rowsFloor] { return qMax(rowsFloor(inputTable), rowsFloor(outputTable)); },
                              [this](int height) {
                                  inputTable->setMaximumHeight(height);
                                  outputTable->setMaximumHeight(height);
                              }};
    ScreenFit::Part projects{listHeight, [this, rowsFloor] { return rowsFloor(projectTable); },
                             [this](int height) {
                                 projectTable->setMaximumHeight(height);
                                 descriptionView->setMaximumHeight(height);
                             }};
    if (!screenFit)
        screenFit = new ScreenFit(this, {strip, variables, projects});
    screenFit->fit();
}

// The whole work without a mouse, and every control named for a screen
// reader: Tab goes through the window in its reading order and leaves
// every table (the arrow keys move inside it); Upload and Close answer
// Alt+U and Alt+C, whose texts the design fixes without a mnemonic.
void Window::setUpKeyboardAndReaders()
{
    KeyboardAccess::name(projectTable, tr("HMI projects"));
    describeProjectChoice();
    KeyboardAccess::name(descriptionView, tr("Description"));
    KeyboardAccess::name(inputTable, tr("Input Vars"));
    KeyboardAccess::name(outputTable, tr("Output Vars"));
    KeyboardAccess::name(imageList, tr("Pictures"));
    KeyboardAccess::name(folderLabel, tr("HMI folder"));
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(projectTable),
                                    static_cast<QAbstractItemView *>(inputTable),
                                    static_cast<QAbstractItemView *>(outputTable),
                                    static_cast<QAbstractItemView *>(imageList)})
        KeyboardAccess::tabLeaves(view);
    descriptionView->setTabChangesFocus(true);
    descriptionView->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    uploadButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_U));
    closeButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    KeyboardAccess::chain({projectTable, descriptionView, inputTable, outputTable, imageList, uploadButton,
                           closeButton});
    KeyboardAccess::showFocus(this);
    projectTable->setFocus();
}

Window::~Window() = default;

void Window::setArgumentName(QString argument)
{
    session.setLineName(argument);
    argumentName = session.line().name();
}

void Window::setHmiPath(QString path)
{
    session.setHmiFolder(path);
    hmiPath = session.line().hmiFolder();
    folderLabel->setText(visibleText(QDir::toNativeSeparators(hmiPath)));
    folderLabel->setToolTip(folderLabel->text());
    if (session.open().isHeldElsewhere()) {
        refuseLine();
        return;
    }
    extractPackages();
    trustLabel->setText(visibleText(PackageSignature::statusText(session.trust())));
    trustLabel->setVisible(session.signaturesRequired());
    find();
    // After the waiting box, the keyboard is the window's again, in the
    // project list.
    activateWindow();
}

// Another program works on this line, or a lock that none holds is in the
// way: this one touches nothing and ends.
void Window::refuseLine()
{
    const LineLock &lineLock = *session.lock();
    const QString text = lineLock.state() == LineLock::HeldElsewhere
                             ? tr("The line %1 is already open in another window of this program.\n\n"
                                  "Close that window first, then start the program again.")
                                   .arg(QDir::toNativeSeparators(hmiPath))
                             : tr("The line %1 cannot be opened.\n\n%2")
                                   .arg(QDir::toNativeSeparators(hmiPath), lineLock.explanation());
    showMessage(this, QMessageBox::Warning, tr("Select HMI"), text, QString());
    close();
    // Start-up runs before the event loop; the program ends as soon as it runs.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

// Runs an outside program and waits for it, within its limits, while the
// window stays alive. A program counts as successful only when it ended by
// itself with exit code 0; how it ended goes to report, for the user.
bool Window::runProgram(QString program, QStringList arguments, ProgramRun *report)
{
    ProgramJob job(program, arguments, session.limits());
    WaitLoop::run(job);
    if (report)
        *report = job.result();
    return job.result().succeeded();
}

void Window::extractPackages()
{
    WaitBox waitBox(tr("Wait while we prepare files for uploading."), QString(), WaitBox::Cancellable);
    session.extract([&waitBox](Job &job) { WaitLoop::run(job, &waitBox); });
    waitBox.finish();

    const ExtractionReport &report = session.extractionReport();
    if (!report.isEmpty()) {
        showMessage(this, QMessageBox::Warning, tr("Select HMI"), report.text(), report.details(),
                    report.followsCancel() ? AfterCancel : OnItsOwn);
    }
}

void Window::find()
{
    projectTable->setRowCount(0);
    hmiDir = QDir(hmiPath);
    fillProjectList(session.projects());
}

void Window::parseXML(int row, int column)
{
    Q_UNUSED(column);
    const QTableWidgetItem *item = projectTable->item(row, 0);
    if (!item)
        return;
    const LineSession::Details details = session.details(item->text());
    if (details.state == LineSession::Unopened) {
        QMessageBox::warning(this, tr("Select HMI"),
                             tr("Cannot read file %1:\n%2.").arg(QStringLiteral("manifest.xml"), details.error),
                             QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    if (details.state == LineSession::Incomplete)
        QMessageBox::information(this, tr("Error"), tr("Error parsing xml file"), QMessageBox::Ok,
                                 QMessageBox::NoButton);
    fillInputTable(details.manifest.inputs());
    fillOutputTable(details.manifest.outputs());
    const QMap<QString, ProjectPicture> images = loadImages(details.manifest.images(), details.imagesFolder);
    descriptionView->setText(details.manifest.description());
    fillImageList(images);
    showSignature(details.signer);
    binaryDir = details.binaryDir;
    binaryFile = details.binaryFile;
}

void Window::upload()
{
    const QList<QTableWidgetItem *> selected = projectTable->selectedItems();
    const QString name = selected.isEmpty() ? session.uploadProject() : selected.first()->text();
    // The waiting box comes with the first job: an upload refused by its
    // checks shows none.
    QScopedPointer<WaitBox> waitBox;
    const BinaryUpload::Outcome outcome = session.upload(name, [&waitBox](Job &job) {
        if (!waitBox)
            waitBox.reset(new WaitBox(BinaryUpload::waitingText(), QString(), WaitBox::Cancellable));
        WaitLoop::run(job, waitBox.data());
    });
    if (waitBox) {
        waitBox->finish();
        activateWindow();
    }
    // A manifest that could not be read was told of as the project was
    // chosen: only a record that could not be written is told now.
    if (outcome.result.kind() != UploadResult::ManifestUnread)
        showOutcome(outcome);
    else if (!outcome.notRecorded.isEmpty())
        showMessage(this, QMessageBox::Warning, tr("Upload HMI"), outcome.notRecorded, QString());
}

void Window::showOutcome(const BinaryUpload::Outcome &outcome)
{
    const QMessageBox::Icon icon = outcome.kind == BinaryUpload::Outcome::Uploaded    ? QMessageBox::Information
                                   : outcome.kind == BinaryUpload::Outcome::Cancelled ? QMessageBox::Warning
                                                                                      : QMessageBox::Critical;
    showMessage(this, icon, tr("Upload HMI"), outcome.text, outcome.details,
                outcome.kind == BinaryUpload::Outcome::Cancelled ? AfterCancel : OnItsOwn);
}

void Window::closeApplication()
{
    // Nothing where another program holds the line, nor from a line on a
    // share that went away, nor from a folder that took its place.
    const LineSession::Ending ending = session.ending(LineSession::EveryFolder);
    if (!ending.lineGone.isEmpty())
        showMessage(this, QMessageBox::Warning, tr("Select HMI"), ending.lineGone, QString());
    if (ending.removes)
        removeFolders(ending.folders);
    close();
}

// Each folder behind the waiting box, a large tree on another thread so
// that the window stays alive; a folder that stays has its box at once.
void Window::removeFolders(const QStringList &folders)
{
    const auto foldersLeft = [](int left) {
        // English says "1 folder"; other languages have their own plurals.
        return left == 1 ? tr("1 folder left to remove.") : tr("%n folders left to remove.", nullptr, left);
    };
    // Stopping a removal half-way helps nobody: this box has no Cancel.
    WaitBox waitBox(tr("Wait while we clean up temporary files."), foldersLeft(folders.size()));
    const auto removed = [&](const QString &, const FolderRemoval &removal, int left) {
        waitBox.showProgress(foldersLeft(left));
        if (!removal.succeeded()) {
            showMessage(this, QMessageBox::Information, tr("Error"), tr("Can't delete temporary files"),
                        FolderHold::shown(removal.report()));
        }
    };
    session.removeFolders(folders, [&waitBox](Job &job) { WaitLoop::run(job, &waitBox); }, removed);
    waitBox.finish();
}

// The uploads of the line, those of the selected project first.
void Window::showHistory()
{
    const QList<QTableWidgetItem *> selected = projectTable->selectedItems();
    HistoryDialog history(session.line().uploadLog(),
                          selected.isEmpty() ? QString() : selected.first()->text(), this);
    history.exec();
    // The keyboard goes back to the window, as after a box.
    activateWindow();
}

// A row selected with the keyboard is shown as a click shows it, once; a
// click shows its row when the button is released (parseXML).
void Window::showKeyboardSelection()
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const QList<QTableWidgetItem *> selected = projectTable->selectedItems();
    if (!selected.isEmpty() && selected.first()->text() != session.uploadProject())
        parseXML(selected.first()->row(), 0);
}

// Where packages must be signed: who signed the project's package, and
// what the signature says of it.
void Window::showSignature(const Signer &signer)
{
    signatureLabel->setVisible(session.signaturesRequired());
    if (signer.isEmpty()) {
        signatureLabel->setText(tr("Not from a signed package: it is not sent to the panel."));
        return;
    }
    signatureLabel->setText(
        tr("Signed with %1: %2").arg(visibleText(signer.keyFile), visibleText(signer.trustedComment)));
}

void Window::enableUpload()
{
    bool enabled = false;
    for (int i = 0; i < projectTable->rowCount(); ++i) {
        const QTableWidgetItem *item = projectTable->item(i, 0);
        if (item && item->isSelected()) {
            enabled = true;
            break;
        }
    }
    uploadButton->setEnabled(enabled);
    describeProjectChoice();
}

// The list's focus names the chosen project; with none chosen, the list
// itself says so (no project is chosen at start).
void Window::describeProjectChoice()
{
    const QString description = projectTable->selectedItems().isEmpty()
                                    ? tr("No project is chosen yet; Down chooses the first.")
                                    : tr("The projects of the line; choose one to see it and to upload it.");
    if (projectTable->accessibleDescription() != description)
        projectTable->setAccessibleDescription(description);
}

bool Window::containsManifest(QDir dir)
{
    return LineSession::containsManifest(dir);
}

void Window::fillProjectList(const QStringList &names)
{
    projectTable->verticalHeader()->setUpdatesEnabled(false);
    for (const QString &name : names) {
        QTableWidgetItem *item = new QTableWidgetItem(name);
        item->setFlags(item->flags() ^ Qt::ItemIsEditable);
        const int row = projectTable->rowCount();
        projectTable->insertRow(row);
        projectTable->setItem(row, 0, item);
    }
    for (int i = 0; i < projectTable->rowCount(); ++i)
        projectTable->verticalHeader()->resizeSection(i, rowHeightOf(projectTable));
    projectTable->verticalHeader()->setUpdatesEnabled(true);
}

QMap<QString, ProjectPicture> Window::loadImages(const QStringList &names, QString folderPath)
{
    // Every name whose path exists is listed; whether it gives a picture
    // is the picture loading's to find out.
    const QDir dir(folderPath);
    QMap<QString, QString> paths;
    for (int i = 0; i < names.size(); ++i) {
        const QString path = dir.filePath(names.at(i));
        if (QFile::exists(path))
            paths.insert(names.at(i), path);
    }
    return loadPictures(paths, imageList->iconSize(), imageList->devicePixelRatioF());
}

void Window::fillImageList(QMap<QString, ProjectPicture> images)
{
    imageList->clear();
    const QStringList keys = images.keys();
    for (int i = 0; i < keys.size(); ++i) {
        const ProjectPicture picture = images.value(keys.at(i));
        QListWidgetItem *item = new QListWidgetItem(
            picture.image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture.image)), keys.at(i));
        // A reader speaks its caption, and why it shows no picture.
        item->setData(Qt::AccessibleTextRole, keys.at(i));
        if (!picture.problem.isEmpty()) {
            item->setToolTip(picture.problem);
            item->setData(Qt::AccessibleTextRole, keys.at(i) + QStringLiteral(": ") + picture.problem);
        }
        imageList->addItem(item);
    }
}

void Window::fillInputTable(const QList<HmiVariable> &variables)
{
    fillVariableTable(inputTable, variables);
}

void Window::fillOutputTable(const QList<HmiVariable> &variables)
{
    fillVariableTable(outputTable, variables);
}

void Window::createButtons()
{
    uploadButton = new QPushButton(tr("Upload"));
    uploadButton->setEnabled(false);

    closeButton = new QPushButton(tr("Close"));

    // The design reaches the slots by their signatures, as the meta-object
    // names them; the window's other connections are pointer-to-member.
    connect(uploadButton, SIGNAL(clicked()), this, SLOT(upload()));
    connect(closeButton, SIGNAL(clicked()), this, SLOT(closeApplication()));
}

void Window::createProjectTable()
{
    projectTable = new QTableWidget(0, 1);
    projectTable->setSelectionMode(QAbstractItemView::SingleSelection);
    projectTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    projectTable->setHorizontalHeaderLabels(QStringList() << tr("File Name"));
    projectTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    projectTable->verticalHeader()->hide();
    projectTable->setShowGrid(false);

    connect(projectTable, SIGNAL(cellClicked(int,int)), this, SLOT(parseXML(int,int)));
    connect(projectTable, SIGNAL(itemSelectionChanged()), this, SLOT(enableUpload()));
    connect(projectTable, &QTableWidget::itemSelectionChanged, this, &Window::showKeyboardSelection);
}

// The line's history, from the project list's context menu and with
// Ctrl+H anywhere in the window.
void Window::createHistoryAction()
{
    historyAction = new QAction(tr("History..."), this);
    historyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    historyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(historyAction);
    connect(historyAction, &QAction::triggered, this, &Window::showHistory);
    projectTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(projectTable, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu;
        menu.addAction(historyAction);
        menu.exec(projectTable->viewport()->mapToGlobal(at));
    });
}

void Window::createDescriptionView()
{
    descriptionView = new QTextEdit(this);
    descriptionView->setReadOnly(true);
    // Shown only where packages must be signed.
    signatureLabel = new QLabel;
    signatureLabel->setWordWrap(true);
    signatureLabel->setTextFormat(Qt::PlainText);
    signatureLabel->hide();
}

void Window::createInputTable()
{
    inputTable = new QTableWidget(0, 3);
    setUpVariableTable(inputTable);
}

void Window::createOutputTable()
{
    outputTable = new QTableWidget(0, 3);
    setUpVariableTable(outputTable);
}

void Window::createImageList()
{
    imageList = new QListWidget;
    imageList->setViewMode(QListView::IconMode);
    imageList->setFlow(QListView::LeftToRight);
    imageList->setDragEnabled(false);
    imageList->setIconSize(designPictureSize);
    imageList->setWrapping(false);
    imageList->setResizeMode(QListView::Adjust);
    imageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The project list beside the description.
QLayout *Window::createUpperLayout()
{
    QGridLayout *upperLayout = new QGridLayout;
    upperLayout->setSizeConstraint(QLayout::SetMaximumSize);
    upperLayout->addWidget(projectTable, 0, 0);
    upperLayout->addWidget(descriptionView, 0, 1);
    upperLayout->addWidget(signatureLabel, 1, 0, 1, 2);
    upperLayout->addWidget(trustLabel, 2, 0, 1, 2);
    return upperLayout;
}

// The input and the output variables, side by side in their group boxes.
QLayout *Window::createVariableLayout()
{
    QGridLayout *middleLayout = new QGridLayout;
    middleLayout->addWidget(createVariableBox(tr("Input Vars"), inputTable), 0, 0);
    middleLayout->addWidget(createVariableBox(tr("Output Vars"), outputTable), 0, 1);
    return middleLayout;
}

QGroupBox *Window::createVariableBox(const QString &title, QTableWidget *table)
{
    QGridLayout *layout = new QGridLayout;
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    layout->addWidget(table, 0, 0);
    QGroupBox *box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

// Upload and Close at the right.
QLayout *Window::createButtonLayout()
{
    QHBoxLayout *buttonLayout = new QHBoxLayout;
    buttonLayout->setSizeConstraint(QLayout::SetMaximumSize);
    buttonLayout->addSpacing(310);
    buttonLayout->addWidget(uploadButton);
    buttonLayout->addWidget(closeButton);
    return buttonLayout;
}
