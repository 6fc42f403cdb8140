// The project list against find, and a click on a project against a
// streaming read that fills the same widgets in one go.

#include "cases.h"

#include "window.h"
#include "windowprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>

Row benchProjectList(int count, int runs)
{
    resetHmi();
    for (int i = 0; i < count; ++i) {
        const QString folder = hmiPath() + QStringLiteral("/Project%1").arg(i);
        QDir().mkpath(folder);
        writeFile(folder + "/manifest.xml", "<hmiproject/>");
    }
    const std::unique_ptr<Window> window = startBenchWindow();
    // The window is started once, outside the timing, so only the search for projects is measured,
    // on folders that stay unchanged between runs.
    const double program = measure(runs, [] {}, [&] { WindowProbe::findProjects(*window); });
    const double baseline = measure(runs, [] {}, [] {
        // Depth 2 is a manifest directly inside a project folder, such as
        // Hmi/Project0/manifest.xml; find looks no deeper.
        runQuietly(QStringLiteral("find"), {hmiPath(), "-mindepth", "2", "-maxdepth", "2", "-name", "manifest.xml"});
    });
    return {QStringLiteral("project list vs find"), QStringLiteral("%1 folders").arg(count), program, baseline};
}


namespace {

// The row count comes first, since setItem needs an existing cell. The table owns the items and
// deletes the old ones when a later run replaces them. Each row must hold at least three texts.
void fillTableDirectly(QTableWidget *table, const QList<QStringList> &rows)
{
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c)
            table->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
        table->verticalHeader()->resizeSection(r, 15);
    }
}

} // namespace

Row benchClick(int variables, int images, int runs)
{
    resetHmi();
    const QString project = hmiPath() + QStringLiteral("/Project");
    QDir().mkpath(project + "/img");
    writeFile(project + "/manifest.xml", manifest(variables, variables, images));
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    for (int i = 0; i < images; ++i)
        picture.save(QStringLiteral("%1/img/i%2.png").arg(project).arg(i));

    std::unique_ptr<Window> window = startBenchWindow();
    // Handles what start-up left in the queue, so that the first timed click does not pay for it.
    QCoreApplication::processEvents();
    const double program = measure(runs, [] {}, [&] {
        clickProjectRow(*window, 0);
        // Brings the posted events and repaints that the click causes into the measured time; the
        // floor ends in the same way.
        QCoreApplication::processEvents();
    });
    // Hidden so that its repaints do not fall into the floor's time.
    window->hide();

    // The floor: the same widgets filled in one go from a streaming read.
    QWidget bare;
    QVBoxLayout *layout = new QVBoxLayout(&bare);
    QTableWidget *inputs = new QTableWidget(0, 3);
    QTableWidget *outputs = new QTableWidget(0, 3);
    QListWidget *list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(320, 240));
    list->setWrapping(false);
    for (QTableWidget *table : {inputs, outputs}) {
        // Without this lower minimum the header could refuse the 15 pixels that fillTableDirectly
        // asks for.
        table->verticalHeader()->setMinimumSectionSize(15);
        layout->addWidget(table);
    }
    layout->addWidget(list);
    bare.show();
    QCoreApplication::processEvents();
    const double baseline = measure(runs, [] {}, [&] {
        QFile file(project + "/manifest.xml");
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&file);
        QList<QStringList> in;
        QList<QStringList> outRows;
        QStringList imageNames;
        QStringList current;
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            // This reference points into the reader's own data, and readElementText moves the
            // reader on, so name must not be used after that call.
            const QStringRef name = reader.name();
            // The order of manifest() matters here: label and address gather in current, and type
            // completes the row of three. Inputs are written first, so with 100 variables rows 1
            // to 100 go to in and row 101 starts outRows.
            if (name == QLatin1String("label") || name == QLatin1String("address"))
                current.append(reader.readElementText());
            else if (name == QLatin1String("type")) {
                current.append(reader.readElementText());
                (in.size() < variables ? in : outRows).append(current);
                current.clear();
            } else if (name == QLatin1String("image"))
                imageNames.append(reader.readElementText());
        }
        fillTableDirectly(inputs, in);
        fillTableDirectly(outputs, outRows);
        // Deletes the items of the run before, so each run fills an empty list instead of adding
        // to it.
        list->clear();
        for (const QString &image : imageNames)
            list->addItem(new QListWidgetItem(QIcon(project + "/img/" + image), image));
        QCoreApplication::processEvents();
    });
    // The first number stands for inputs and outputs alike, as both %1 take the same argument: 200
    // gives "200+200 vars".
    return {QStringLiteral("click to filled view vs streaming read and one-go fill"),
            QStringLiteral("%1+%1 vars, %2 images").arg(variables).arg(images), program, baseline};
}
