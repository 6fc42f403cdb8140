#include "linechooser.h"

#include "keyboardaccess.h"
#include "linefolders.h"
#include "visibletext.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

LineChooser::LineChooser(const QString &name, const QString &folder, QWidget *parent)
    : QDialog(parent)
    , message(new QLabel)
    , lines(new QListWidget)
    , buttons(new QDialogButtonBox)
{
    setWindowTitle(tr("Select line"));
    const QString where = QDir::toNativeSeparators(folder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                    : folder);
    const QStringList names = LineFolders::linesIn(folder);
    fillLines(names);

    QString text = notALine(name);
    if (names.isEmpty()) {
        text += tr("No line lies beside the program. Lines are looked for in %1: "
                   "each line is a folder there that holds an Hmi folder with the line's packages.")
                    .arg(where);
        lines->hide();
        buttons->setStandardButtons(QDialogButtonBox::Close);
    } else {
        text += tr("Choose the production line to work on:");
        buttons->setStandardButtons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
        lines->setCurrentRow(0);
        connect(lines, &QListWidget::itemActivated, this, &QDialog::accept);
    }
    message->setText(text);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The button box takes its first button for its focus proxy, and a
    // reader then hears the box focused beside the button.
    buttons->setFocusProxy(nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    createLayout();
    resize(420, names.isEmpty() ? 0 : 320);
    // Never wider than the screen it comes up on.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setMaximumWidth(screen->availableGeometry().width());
}

// Each name as it is (control and direction characters made visible),
// the line itself kept beside it.
void LineChooser::fillLines(const QStringList &names)
{
    for (const QString &line : names) {
        QListWidgetItem *item = new QListWidgetItem(visibleText(line), lines);
        item->setData(Qt::UserRole, line);
        item->setToolTip(item->text());
    }
}

// What the program was started with, where it is no line. A long name is
// shortened in its middle, so that the dialog stays on the screen; whole
// in the tooltip.
QString LineChooser::notALine(const QString &name)
{
    if (name.isEmpty())
        return QString();
    const QString shown = visibleText(name);
    const QString shortened = shown.size() > shownNameLength
                                  ? shown.left(shownNameLength / 2) + QChar(0x2026) + shown.right(shownNameLength / 2)
                                  : shown;
    message->setToolTip(shown);
    return tr("No line named \"%1\" lies beside the program.").arg(shortened) + QStringLiteral("\n\n");
}

void LineChooser::createLayout()
{
    QVBoxLayout *layout = new QVBoxLayout;
    layout->addWidget(message);
    layout->addWidget(lines);
    layout->addWidget(buttons);
    setLayout(layout);
    lines->setAccessibleName(tr("Production lines"));
    // One focused object for a reader, a frame around it, as in the window.
    KeyboardAccess::tabLeaves(lines);
    KeyboardAccess::showFocus(this);
    lines->setFocus();
}

QString LineChooser::line() const
{
    // The chosen line: the list has no current item once the focus left it.
    const QList<QListWidgetItem *> chosen = lines->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->data(Qt::UserRole).toString();
}
