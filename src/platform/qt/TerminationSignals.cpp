#include "platform/qt/TerminationSignals.h"

#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The two ends of the hand-over: the handler writes, the event loop reads.
// One set for the process, as signal handlers are.
int Ends[2] = {-1, -1};

extern "C" void HandOver(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Nothing to do when the pipe is full: an end is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(Ends[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (Ends[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Ends) != 0)
        return;
    ::fcntl(Ends[0], F_SETFL, ::fcntl(Ends[0], F_GETFL) | O_NONBLOCK);
    Notifier = new QSocketNotifier(Ends[1], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TerminationSignals::TakeSignal);

    struct sigaction action = {};
    action.sa_handler = HandOver;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : HandledSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (Notifier == nullptr)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : HandledSignals)
        ::sigaction(signalNumber, &action, nullptr);
    ::close(Ends[0]);
    ::close(Ends[1]);
    Ends[0] = Ends[1] = -1;
}

void TerminationSignals::TakeSignal()
{
    unsigned char byte = 0;
    if (::read(Ends[1], &byte, 1) == 1)
        emit Received(byte);
}

#else

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::TakeSignal()
{
}

#endif
