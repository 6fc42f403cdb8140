/*
 * Holds one test's fixture, recorder and window. The click and press methods dereference window,
 * so start must come before them.
 */
#include "windowsession.h"

#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "windowprobe.h"

#include <QtTest>

void WindowSession::setUpSession()
{
    fixture = new HmiFixture;
    recorder = new MessageBoxRecorder;
}

void WindowSession::tearDownSession()
{
    // The window goes first, while its recorder and fixture still exist; it is null if start was
    // never called.
    delete window;
    window = nullptr;
    delete recorder;
    recorder = nullptr;
    delete fixture;
    fixture = nullptr;
}

void WindowSession::start()
{
    window = startWindow(*fixture);
    recorder->clear();
}

void WindowSession::clickRow(int row)
{
    clickProjectRow(*window, row);
}

void WindowSession::pressUpload()
{
    QPushButton *button = WindowProbe::uploadButton(*window);
    // A failed QVERIFY leaves only this method; the caller goes on without a click.
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowSession::pressClose()
{
    QTest::mouseClick(WindowProbe::closeButton(*window), Qt::LeftButton);
}
