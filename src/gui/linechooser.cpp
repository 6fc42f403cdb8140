#include "linechooser.h"

#include "linefolders.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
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
    lines->addItems(names);

    QString text;
    if (!name.isEmpty())
        text = tr("No line named \"%1\" lies beside the program.").arg(name) + QStringLiteral("\n\n");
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
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QVBoxLayout *layout = new QVBoxLayout;
    layout->addWidget(message);
    layout->addWidget(lines);
    layout->addWidget(buttons);
    setLayout(layout);
    lines->setFocus();
    resize(420, names.isEmpty() ? 0 : 320);
}

QString LineChooser::line() const
{
    const QListWidgetItem *item = lines->currentItem();
    return item ? item->text() : QString();
}
