#include "platform/qt/TerminationSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The signal reaches the event loop as a Qt signal, and the process lives
// on to close in its own time.
TEST(TerminationSignals, EachEndSignalArrivesOnTheEventLoop)
{
    TerminationSignals endSignals;
    QSignalSpy received(&endSignals, &TerminationSignals::Received);
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        ASSERT_EQ(std::raise(signalNumber), 0);
        EXPECT_EQ(received.count(), 0) << "nothing may happen inside the handler";
        ASSERT_TRUE(received.wait(5000));
        EXPECT_EQ(received.takeFirst().at(0).toInt(), signalNumber);
    }
}

}  // namespace
