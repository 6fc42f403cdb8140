#ifndef READERDESKTOP_H
#define READERDESKTOP_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

// A desktop of its own for a test function that needs a real window
// system, which the headless platform is not: a screen of a given size,
// and a program whose accessibility is on as under a screen reader (the
// headless platform sends a reader no event at all). On Linux an X server
// (Xvfb) with a D-Bus session and the accessibility bus that a reader
// starts; the function runs there in a child process of the test
// executable, on the X11 platform. Under Wine the end-to-end test starts
// the functions with the Windows platform instead.
namespace ReaderDesktop {

// Whether this process is the child that runs the function there.
bool isInside();

// Runs a test function of this executable ("function" or
// "function:data row") in a desktop with this screen (at 96 dots per
// inch), with the variables of extra; true when it passed. What it printed
// goes to *output. A taskbar of taskbarHeight pixels at the bottom of the
// screen is left out of the screen's free area, as Windows leaves it out.
bool run(const QString &function, const QSize &screen, const QProcessEnvironment &extra, QString *output,
         int taskbarHeight = 0);
// The same for the current test function and data row.
bool runCurrentTest(const QSize &screen, const QProcessEnvironment &extra, QString *output,
                    int taskbarHeight = 0);

// Starts an X server with this screen at 96 dots per inch (and a taskbar's
// height left out of its free area) in server; its display, or an empty
// string with the reason in *error.
QString startScreen(QProcess &server, const QSize &screen, int taskbarHeight, QString *error);

// Inside: waits until a reader would be told of events, as when one asks
// for the program's tree; false if that does not come.
bool waitForAccessibility();

} // namespace ReaderDesktop

#endif // READERDESKTOP_H
