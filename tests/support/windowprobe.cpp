/*
 * Starts the window, clicks in it, reads its tables and runs programs for the tests. Both
 * startWindow forms end in the one that shows the window before it sets the line's name and HMI
 * path; the window has no parent, so the caller must delete it.
 */
#include "windowprobe.h"

#include "hmifixture.h"
#include "textsize.h"
#include "waitloop.h"

#include <QtTest>

QList<QStringList> tableRows(const QTableWidget *table)
{
    QList<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            // A cell without an item becomes an empty text, so each row has one text per column.
            cells.append(item ? item->text() : QString());
        }
        rows.append(cells);
    }
    return rows;
}

Window *startWindow(const HmiFixture &fixture)
{
    return startWindow(fixture.line(), fixture.hmiPath());
}

Window *startWindow(const QString &line, const QString &hmiPath)
{
    Window *window = new Window;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the window was not exposed");
    window->setArgumentName(line);
    window->setHmiPath(hmiPath);
    return window;
}

void clickProjectRow(Window &window, int row)
{
    QTableWidget *table = WindowProbe::projectTable(window);
    // An item view takes mouse events in its viewport, and visualItemRect uses the viewport's
    // coordinates.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(row, 0)).center());
    QCoreApplication::processEvents();
}

ProgramRun runToEnd(const QString &program, const QStringList &arguments, const RunLimits &limits,
                    const ProgramRun::Output &output)
{
    ProgramJob job(program, arguments, limits, output);
    WaitLoop::run(job);
    return job.result();
}

void useStandardTextSize()
{
    // Only the size changes, and for the whole application: a test that needs the old font back
    // must restore it.
    QFont font = QApplication::font();
    font.setPointSizeF(TextSize::standardPoints);
    QApplication::setFont(font);
}
