#include "historydialog.h"

#include "historymodel.h"
#include "historyreading.h"
#include "keyboardaccess.h"
#include "projectfilter.h"
#include "uploadhistory.h"
#include "waitloop.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

HistoryDialog::HistoryDialog(const QString &logPath, const QString &project, QWidget *parent)
    : QDialog(parent)
    , logPath(logPath)
    , project(project)
    , heading(new QLabel)
    , showAll(new QCheckBox(tr("Show all projects")))
    , chainLine(new QLabel)
    , view(new QTableView)
    , message(new QLabel)
    , filter(new ProjectFilter(this))
    , reading(new HistoryReading(logPath, this))
{
    setWindowTitle(tr("Upload history"));
    setModal(true);
    view->setAccessibleName(tr("Uploads"));
    // One focused object for a reader, a frame around it, as in the window.
    KeyboardAccess::tabLeaves(view);
    KeyboardAccess::showFocus(this);
    message->setWordWrap(true);
    chainLine->setWordWrap(true);
    chainLine->hide();
    showAll->setChecked(project.isEmpty());
    connect(showAll, &QCheckBox::toggled, this, &HistoryDialog::showProjects);

    QDialogButtonBox *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The box takes its button for its focus proxy, and a reader then hears
    // the box focused beside the button.
    buttons->setFocusProxy(nullptr);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(showAll);
    layout->addWidget(chainLine);
    layout->addWidget(view, 1);
    layout->addWidget(message);
    layout->addWidget(buttons);
    showProjects();
    fitScreen();
    readLog();
}

HistoryDialog::~HistoryDialog()
{
    // A long log stops being read when the dialog goes.
    reading->cancel();
}

// The dialog is there at once; the log is read on another thread, and a
// line says how far it is until the table is filled.
void HistoryDialog::readLog()
{
    view->hide();
    message->setText(reading->progressText());
    QTimer *progress = new QTimer(this);
    connect(progress, &QTimer::timeout, this, [this] { message->setText(reading->progressText()); });
    connect(reading, &Job::finished, progress, &QTimer::stop);
    connect(reading, &Job::finished, this, &HistoryDialog::fill);
    progress->start(WaitLoop::progressInterval);
    reading->start();
}

void HistoryDialog::fill()
{
    UploadHistory history = reading->takeResult();
    if (history.state() == UploadHistory::Read && !history.entries().isEmpty())
        createTable(history);
    else
        showNoHistory(history, logPath);
    filled = true;
    emit logRead();
}

// The model holds the uploads newest first, the order the table opens
// in: sorting a long log again there would stall the window. Another
// column's order is made when its header is clicked.
void HistoryDialog::createTable(UploadHistory &history)
{
    const int olderLeftOut = history.olderLeftOut();
    chainLine->setText(HistoryModel::chainText(history.chainSummary()));
    chainLine->setVisible(!chainLine->text().isEmpty());
    model = new HistoryModel(history.takeEntries(), this);
    filter->setSourceModel(model);
    view->setModel(filter);
    QHeaderView *header = view->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    header->setSortIndicator(HistoryModel::Time, Qt::DescendingOrder);
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        if (column == HistoryModel::Time && order == Qt::DescendingOrder)
            filter->sort(-1);
        else
            filter->sort(column, order);
    });
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setSectionResizeMode(HistoryModel::Result, QHeaderView::Stretch);
    view->show();
    // The work starts in the table, the newest upload first.
    view->setFocus();
    view->resizeColumnsToContents();
    view->setColumnWidth(HistoryModel::Result, qMin(view->columnWidth(HistoryModel::Result), 360));
    message->hide();
    if (olderLeftOut > 0) {
        message->setText(tr("The %n oldest records of the log are not shown.", nullptr, olderLeftOut));
        message->show();
    }
}

// A line instead of the table: no upload yet, or a log that cannot be read.
void HistoryDialog::showNoHistory(const UploadHistory &history, const QString &logPath)
{
    view->hide();
    showAll->hide();
    const QString path = QDir::toNativeSeparators(logPath);
    message->setText(history.state() == UploadHistory::Unreadable
                         ? tr("The upload log %1 cannot be read: %2").arg(path, history.errorString())
                         : tr("No upload has been recorded on this line yet (%1).").arg(path));
}

// Sized for the screen it comes up on; every size in device-independent
// pixels, scaled as the window is.
void HistoryDialog::fitScreen()
{
    const QWidget *owner = parentWidget();
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(qMin(960, available.width() * 9 / 10), qMin(560, available.height() * 8 / 10));
}

void HistoryDialog::showProjects()
{
    const bool all = showAll->isChecked() || project.isEmpty();
    filter->setProject(all ? QString() : project);
    heading->setText(all ? tr("The uploads of every project on this line, newest first.")
                         : tr("The uploads of %1, newest first.").arg(project));
}
