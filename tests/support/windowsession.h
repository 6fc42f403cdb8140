#ifndef WINDOWSESSION_H
#define WINDOWSESSION_H

class HmiFixture;
class MessageBoxRecorder;
class Window;

// What a test of the window sets up for each test function and takes down
// after it: a fresh line, a recorder of the boxes shown, and, once started,
// the window on the line. A test class derives from it beside QObject and
// calls setUpSession() in init() and tearDownSession() in cleanup().
class WindowSession
{
protected:
    void setUpSession();
    void tearDownSession();

    // Starts the window on the fixture's line as the program starts; the
    // boxes of the start-up are forgotten.
    void start();
    // A click on a row of the project list, on Upload, on Close.
    void clickRow(int row);
    void pressUpload();
    void pressClose();

    HmiFixture *fixture = nullptr;
    MessageBoxRecorder *recorder = nullptr;
    Window *window = nullptr;
};

#endif // WINDOWSESSION_H
