#ifndef WINDOWPROBE_H
#define WINDOWPROBE_H

#include "programrun.h"
#include "window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

// Gives the tests the window's widgets and state.
class WindowProbe
{
public:
    static QLabel *folderLabel(Window &w) { return w.folderLabel; }
    static QPushButton *uploadButton(Window &w) { return w.uploadButton; }
    static QPushButton *closeButton(Window &w) { return w.closeButton; }
    static QTableWidget *projectTable(Window &w) { return w.projectTable; }
    static QTableWidget *inputTable(Window &w) { return w.inputTable; }
    static QTableWidget *outputTable(Window &w) { return w.outputTable; }
    static QListWidget *imageList(Window &w) { return w.imageList; }
    static QTextEdit *descriptionView(Window &w) { return w.descriptionView; }
    static QLabel *signatureLabel(Window &w) { return w.signatureLabel; }
    static QLabel *trustLabel(Window &w) { return w.trustLabel; }
    static QString hmiPath(Window &w) { return w.hmiPath; }
    static QString argumentName(Window &w) { return w.argumentName; }
    static QString binaryDir(Window &w) { return w.binaryDir; }
    static QString binaryFile(Window &w) { return w.binaryFile; }
    static QDir hmiDir(Window &w) { return w.hmiDir; }
    // Lists the project folders again, as start-up does.
    static void findProjects(Window &w) { w.find(); }
    static bool runProgram(Window &w, const QString &program, const QStringList &arguments,
                           ProgramRun *report = nullptr)
    {
        return w.runProgram(program, arguments, report);
    }
    // Shorter limits for outside programs, so that a cut-off takes a second.
    static void setRunLimits(Window &w, const RunLimits &limits) { w.session.setLimits(limits); }
    // What the window takes the HMI folder's disk to have free.
    static void setDiskSpace(Window &w, const std::function<DiskSpace(const QString &)> &measure)
    {
        w.session.setDiskSpace(measure);
    }
};

class HmiFixture;

// A limit on an outside program shorter than the real ones, for the tests
// about a limit. The limits count from the program's start, so it is
// longer than the slowest start: cmd.exe under Wine on a busy machine
// takes seconds. Every other test runs with the real limits.
const int shortLimit = 5000;

// The rows of a table as text, one list of cell texts per row.
QList<QStringList> tableRows(const QTableWidget *table);

// A window shown and started on the fixture's line, as the program starts.
Window *startWindow(const HmiFixture &fixture);
// The same on a line of that name whose HMI folder lies there.
Window *startWindow(const QString &line, const QString &hmiPath);

// A mouse click on a row of the project list.
void clickProjectRow(Window &window, int row);

// The desktop's standard text size, for which the window's sizes are
// designed (9 points, as Windows and X11 give it). The offscreen platform
// gives QFont's bare 12 points instead, which no desktop sets.
void useStandardTextSize();

// Runs an outside program to its end while the window stays alive, as
// the window runs the archiver and connect.bat.
ProgramRun runToEnd(const QString &program, const QStringList &arguments, const RunLimits &limits = RunLimits(),
                    const ProgramRun::Output &output = ProgramRun::Output());

#endif // WINDOWPROBE_H
