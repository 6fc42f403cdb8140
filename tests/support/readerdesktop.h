#ifndef READERDESKTOP_H
#define READERDESKTOP_H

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

// Runs the current test function and data row of this executable in a
// desktop with this screen (at 96 dots per inch), with the variables of
// extra; true when it passed. What it printed goes to *output.
bool runCurrentTest(const QSize &screen, const QProcessEnvironment &extra, QString *output);

// Inside: waits until a reader would be told of events, as when one asks
// for the program's tree; false if that does not come.
bool waitForAccessibility();

} // namespace ReaderDesktop

#endif // READERDESKTOP_H
