/*
 * Runs a LocalRequestServer and its askers against each other over Unix sockets in temporary
 * folders. The server lives on the test's own thread and takes connections, reads lines and closes
 * idle peers only while that thread processes events, so a test that expects an answer keeps
 * turning the event loop while the asker blocks elsewhere. A line that arrives goes to the handler
 * given at construction, and what the handler returns goes back to the asker. The tests also cover
 * crowding by silent peers, lines sent in parts, paths that cannot be used, and askers of another
 * user.
 */
#include "platform/qt/LocalRequests.h"
#include "support/WithoutRootPowers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The asking side blocks, so it runs on a thread of its own while the
// listening side's event loop answers.
std::optional<QByteArray> AskWhileServing(const QString& path, const QByteArray& request, int waitMs = 3000)
{
    // The thread borrows path, request and waitMs by reference; they stay alive because this
    // function does not return before the thread has finished.
    auto asked = std::async(std::launch::async, [&] { return AskLocal(path, request, waitMs); });
    // Each pass waits up to 5 ms for the answer, then gives the server a turn. Calling get()
    // straight away would block the very thread the server needs, and the request would run into
    // its time limit.
    while (asked.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return asked.get();
}

TEST(LocalRequests, EachRequestLineGetsItsAnswerAndAStaleSocketFileIsReplaced)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("channel.socket"));
    // A file left where the socket goes, as a killed run leaves its socket.
    QFile left(path);
    // An ordinary file is enough here: binding a Unix socket to a path that already exists fails,
    // whatever kind of file is there, so Listen has to clear it first.
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();

    QList<QByteArray> heard;
    // The handler sees the line with its newline still on it, so it compares with "show\n" and not
    // "show".
    LocalRequestServer server([&](const QByteArray& request) {
        heard << request;
        return request == "show\n" ? QByteArray("shown\n") : QByteArray("no\n");
    });
    ASSERT_EQ(server.Listen(path), std::nullopt);

    struct stat status {};
    // st_mode holds the file type beside the permissions: S_ISSOCK tests the type, and the mask
    // 0777 leaves the permission bits alone.
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "only its owner may reach the socket";

    EXPECT_EQ(AskWhileServing(path, "show\n"), QByteArray("shown\n"));
    EXPECT_EQ(AskWhileServing(path, "something else\n"), QByteArray("no\n"));
    EXPECT_EQ(heard, (QList<QByteArray>{"show\n", "something else\n"}));
}

// Peers of the same user that connect and say nothing, as a stuck or hostile
// process would: connected without waiting, so they queue at the socket.
class SilentPeers {
public:
    // Tries count connections and keeps those that succeed, so Connected() can be less than count.
    // The zeroed address supplies the null after the copied path, which must therefore be shorter
    // than sun_path.
    SilentPeers(const QString& path, int count)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
        for (int made = 0; made < count; ++made) {
            const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                ::close(peer);  // the queue is full: the next round
                continue;
            }
            Peers.push_back(peer);
        }
    }
    ~SilentPeers()
    {
        for (const int peer : Peers)
            ::close(peer);
    }
    // A copy would own the same descriptors, and both destructors would close them.
    SilentPeers(const SilentPeers&) = delete;
    SilentPeers& operator=(const SilentPeers&) = delete;

    int Connected() const { return static_cast<int>(Peers.size()); }
    // How many the server has closed: their reads give the end of the file.
    int ClosedByServer() const
    {
        int closed = 0;
        for (const int peer : Peers) {
            char byte = 0;
            // Zero means the other end has closed. A connection still open with nothing to read
            // gives -1 instead, and MSG_DONTWAIT keeps that case from blocking.
            if (::recv(peer, &byte, 1, MSG_DONTWAIT) == 0)
                ++closed;
        }
        return closed;
    }

private:
    std::vector<int> Peers;
};

// Turns the event loop for about the given time. processEvents comes back when nothing is pending,
// so the loop asks again until the time is up; the 10 ms cap keeps a flood of events from
// overrunning it by much.
void ServeFor(int milliseconds)
{
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(LocalRequests, SilentPeersNeitherHoldTheLoopNorKeepARequestOut)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("busy.socket"));
    LocalRequestServer server(
        [](const QByteArray& request) { return request == "show\n" ? QByteArray("shown\n") : QByteArray("no\n"); });
    ASSERT_EQ(server.Listen(path), std::nullopt);

    // Silent peers taken in while the loop runs, more than are ever held.
    std::vector<std::unique_ptr<SilentPeers>> rounds;
    // Up to 32 peers connect over the four rounds, and rounds keeps them all open. Their own side
    // never closes, so staying within the limit is the server's doing.
    for (int round = 0; round < 4; ++round) {
        rounds.push_back(std::make_unique<SilentPeers>(path, 8));
        ServeFor(20);
        EXPECT_LE(server.HeldConnections(), LocalRequestServer::HeldConnectionLimit);
    }
    // And a queue of them that has not been taken yet, ahead of the request.
    SilentPeers waiting(path, 8);
    // No events are processed between connecting these peers and asking, so they are still in the
    // socket's queue when the request joins it behind them. With none connected the test would
    // prove nothing, hence the assertion.
    ASSERT_GT(waiting.Connected(), 0);

    QElapsedTimer asked;
    asked.start();
    EXPECT_EQ(AskWhileServing(path, "show\n", 1000), QByteArray("shown\n"));
    EXPECT_LT(asked.elapsed(), 1000);
    EXPECT_LE(server.HeldConnections(), LocalRequestServer::HeldConnectionLimit);
}

TEST(LocalRequests, ASilentConnectionIsClosedAfterTheSilenceLimitAndAHalfLineWaitsForItsEnd)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("slow.socket"));
    LocalRequestServer server([](const QByteArray& request) { return "heard " + request; });
    ASSERT_EQ(server.Listen(path), std::nullopt);

    SilentPeers silent(path, 1);
    ASSERT_EQ(silent.Connected(), 1);
    // Half the limit passes with the peer still held; the second half and 500 ms of slack must
    // then see it closed.
    ServeFor(LocalRequestServer::SilenceLimitMs / 2);
    EXPECT_EQ(silent.ClosedByServer(), 0) << "closed before its time";
    EXPECT_EQ(server.HeldConnections(), 1);
    ServeFor(LocalRequestServer::SilenceLimitMs / 2 + 500);
    EXPECT_EQ(silent.ClosedByServer(), 1) << "a silent connection is held for good";
    EXPECT_EQ(server.HeldConnections(), 0);

    // A line sent in two parts with a pause between is answered whole.
    auto asked = std::async(std::launch::async, [&] {
        // A plain socket is used so that the test itself decides where the line is split.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
        const int peer = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return std::string("no connection");
        ::send(peer, "sh", 2, MSG_NOSIGNAL);
        // The pause lets the server read "sh" on its own. A server that answered whatever had
        // arrived would reply "heard sh" and fail the comparison below.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::send(peer, "ow\n", 3, MSG_NOSIGNAL);
        std::string answer;
        char buffer[64];
        pollfd waiting{peer, POLLIN, 0};
        // Collects the answer until the server closes, a read fails, or 3 seconds pass without
        // input.
        while (::poll(&waiting, 1, 3000) > 0) {
            const ssize_t got = ::read(peer, buffer, sizeof buffer);
            if (got <= 0)
                break;
            answer.append(buffer, static_cast<size_t>(got));
        }
        ::close(peer);
        return answer;
    });
    while (asked.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_EQ(asked.get(), "heard show\n");
}

TEST(LocalRequests, NobodyListeningGivesNoAnswerAfterTheWait)
{
    QTemporaryDir folder;
    // With no server on this thread the loop has nothing to do, so the blocking call can be made
    // directly.
    EXPECT_EQ(AskLocal(folder.filePath(QStringLiteral("nobody.socket")), "show\n", 300), std::nullopt);
}

TEST(LocalRequests, APathTooLongForASocketIsRefusedWithAReason)
{
    LocalRequestServer server([](const QByteArray&) { return QByteArray(); });
    // The 200 letters alone exceed the 108 bytes Linux gives sun_path, however short the temporary
    // folder's path is.
    const QString tooLong = QDir::tempPath() + QLatin1Char('/') + QString(200, QLatin1Char('x'));
    // Listen returns a reason on failure and nullopt on success, while for AskLocal nullopt means
    // that no answer came.
    EXPECT_NE(server.Listen(tooLong), std::nullopt);
    EXPECT_EQ(AskLocal(tooLong, "show\n", 100), std::nullopt);
}

TEST(LocalRequests, TheSocketFileGoesWithTheServer)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gone.socket"));
    {
        LocalRequestServer server([](const QByteArray&) { return QByteArray("x\n"); });
        ASSERT_EQ(server.Listen(path), std::nullopt);
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_FALSE(QFile::exists(path));
}

// Another user who reaches the socket (here through a folder that lets
// everyone in) is not answered.
TEST(LocalRequests, AnotherUserIsNotAnswered)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "needs root to ask as another user";
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ExeOther |
                                                         QFileDevice::ReadOther | QFileDevice::WriteOther));
    const QString path = folder.filePath(QStringLiteral("private.socket"));
    // Counted in this process, where the handler runs, so a request that reached the handler shows
    // even if its answer never got back to the child.
    int answered = 0;
    LocalRequestServer server([&](const QByteArray&) {
        ++answered;
        return QByteArray("shown\n");
    });
    ASSERT_EQ(server.Listen(path), std::nullopt);
    // Open the socket file itself to others, so only the peer check stands
    // between them and an answer.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);

    // The child is run and awaited on another thread, which leaves this one free to serve it.
    auto asked = std::async(std::launch::async, [&] {
        return RunInChild(
            [&]() -> std::string {
                // First make sure the socket itself lets this user in.
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                const QByteArray encoded = QFile::encodeName(path);
                std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
                // Without this probe, a user stopped by file permissions would also get no answer,
                // and the test would pass without the peer check ever being reached.
                const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
                const bool reached = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
                ::close(probe);
                if (!reached)
                    return "the other user could not reach the socket at all";
                const auto answer = AskLocal(path, "show\n", 1500);
                return answer ? "another user was answered: " + answer->toStdString() : std::string();
            },
            true);
    });
    while (asked.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    const ChildVerdict verdict = asked.get();
    // An empty Failure means success only if the child ran, so that is settled first.
    ASSERT_TRUE(verdict.Ran);
    EXPECT_EQ(verdict.Failure, "");
    EXPECT_EQ(answered, 0);
}

}  // namespace
