#ifndef LINECHOOSER_H
#define LINECHOOSER_H

#include <QDialog>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QDialogButtonBox;
class QLabel;
class QListWidget;
QT_END_NAMESPACE

// Offered when the program is started without the name of a line, or with
// a name that is no line: the lines that lie beside the program, by name,
// before the window does any work. The chosen line is opened as if it had
// been given on the command line; with none beside the program, the
// dialog says where lines are looked for.
class LineChooser : public QDialog
{
    Q_OBJECT

public:
    // name: what the program was started with; folder: where lines are
    // looked for, the application folder by default.
    explicit LineChooser(const QString &name, const QString &folder = QString(), QWidget *parent = nullptr);

    QString line() const;

    // For the tests: the text above the list, the list and the buttons.
    QLabel *messageLabel() const { return message; }
    QListWidget *lineList() const { return lines; }
    QDialogButtonBox *buttonBox() const { return buttons; }

private:
    void fillLines(const QStringList &names);
    QString notALine(const QString &name);
    void createLayout();

    // How many characters of a name that is no line the text shows.
    static const int shownNameLength = 60;

    QLabel *message;
    QListWidget *lines;
    QDialogButtonBox *buttons;
};

#endif // LINECHOOSER_H
