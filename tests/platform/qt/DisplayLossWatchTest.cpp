#include "platform/qt/DisplayLossWatch.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr const char* X11Broke = "The X11 connection broke (error 1). Did the X11 server die?";

// The messages the program lives on after run nothing; the platform's last
// words run the action once, however often they are said.
TEST(DisplayLossWatch, ThePlatformsLastWordsRunTheActionOnce)
{
    int runs = 0;
    const DisplayLossWatch watch([&runs] { ++runs; });
    qWarning("QSystemTrayIcon::setVisible: No Icon set");
    qInfo("The X11 connection broke, said as information");
    EXPECT_EQ(runs, 0);
    qWarning("%s", X11Broke);
    EXPECT_EQ(runs, 1);
    qWarning("The Wayland connection broke. Did the Wayland compositor die?");
    EXPECT_EQ(runs, 1);
}

// What the action says while it runs does not start it again.
TEST(DisplayLossWatch, TheActionsOwnWordsDoNotStartItAgain)
{
    int runs = 0;
    const DisplayLossWatch watch([&runs] {
        ++runs;
        qWarning("%s", X11Broke);
    });
    qWarning("%s", X11Broke);
    EXPECT_EQ(runs, 1);
}

// Said on another thread (the Wayland client's reader), the last words wait
// for the window thread to run the action there before they return and the
// platform ends the process.
TEST(DisplayLossWatch, AnotherThreadsLastWordsWaitForTheWindowThreadToAct)
{
    std::atomic<int> runs = 0;
    std::atomic<bool> actedOnWindowThread = false;
    const DisplayLossWatch watch([&] {
        actedOnWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        ++runs;
    });
    std::atomic<int> runsWhenReturned = -1;
    std::thread reader([&] {
        qWarning("The Wayland connection broke. Did the Wayland compositor die?");
        runsWhenReturned = runs.load();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs.load() == 1; }, 5000));
    reader.join();
    EXPECT_TRUE(actedOnWindowThread);
    EXPECT_EQ(runsWhenReturned, 1) << "the reader went on before the action had run";
    EXPECT_EQ(runs, 1);
}

// Once the watch is gone, the handler before it hears the messages again
// and nothing runs.
TEST(DisplayLossWatch, GoneItLeavesTheHandlerAsItWas)
{
    static int heardBefore = 0;
    const QtMessageHandler original =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++heardBefore; });
    int runs = 0;
    {
        const DisplayLossWatch watch([&runs] { ++runs; });
        qWarning("%s", X11Broke);
        EXPECT_EQ(heardBefore, 1) << "the message goes on to the handler before";
    }
    qWarning("%s", X11Broke);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(heardBefore, 2);
    qInstallMessageHandler(original);
}

}  // namespace
