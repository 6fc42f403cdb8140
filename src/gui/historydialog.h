#ifndef HISTORYDIALOG_H
#define HISTORYDIALOG_H

#include <QDialog>

class HistoryModel;
class HistoryReading;
class ProjectFilter;
class UploadHistory;

QT_BEGIN_NAMESPACE
class QCheckBox;
class QLabel;
class QTableView;
QT_END_NAMESPACE

// The line's upload history: what is on the panel, since when, and who put
// it there. The uploads of the log, newest first, in a table that sorts by
// each column; those of the given project only, until "Show all projects"
// is checked. A log that is missing, empty or cannot be read gets a line
// that says so instead of the table. The log is only read, on another
// thread: the dialog shows at once, with a line that says how far the
// reading is, and the table once it is read.
class HistoryDialog : public QDialog
{
    Q_OBJECT

public:
    // project: the project selected in the window, or empty for all.
    HistoryDialog(const QString &logPath, const QString &project, QWidget *parent = nullptr);
    ~HistoryDialog() override;

    // The log has been read and what it holds is shown.
    bool isFilled() const { return filled; }

    // For the tests: the table, its filter, and the line shown instead.
    QTableView *table() const { return view; }
    QCheckBox *showAllSwitch() const { return showAll; }
    QLabel *messageLabel() const { return message; }
    // The line above the table that says what the log's chain found.
    QLabel *chainLabel() const { return chainLine; }

signals:
    void logRead();

private:
    void readLog();
    void fill();
    void createTable(UploadHistory &history);
    void showNoHistory(const UploadHistory &history, const QString &logPath);
    void fitScreen();
    void showProjects();

    QString logPath;
    QString project;
    QLabel *heading;
    QCheckBox *showAll;
    QLabel *chainLine;
    QTableView *view;
    QLabel *message;
    HistoryModel *model = nullptr;
    ProjectFilter *filter;
    HistoryReading *reading;
    bool filled = false;
};

#endif // HISTORYDIALOG_H
