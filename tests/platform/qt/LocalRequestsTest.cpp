#include "platform/qt/LocalRequests.h"
#include "support/WithoutRootPowers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The asking side blocks, so it runs on a thread of its own while the
// listening side's event loop answers.
std::optional<QByteArray> AskWhileServing(const QString& path, const QByteArray& request, int waitMs = 3000)
{
    auto asked = std::async(std::launch::async, [&] { return AskLocal(path, request, waitMs); });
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
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();

    QList<QByteArray> heard;
    LocalRequestServer server([&](const QByteArray& request) {
        heard << request;
        return request == "show\n" ? QByteArray("shown\n") : QByteArray("no\n");
    });
    ASSERT_EQ(server.Listen(path), std::nullopt);

    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "only its owner may reach the socket";

    EXPECT_EQ(AskWhileServing(path, "show\n"), QByteArray("shown\n"));
    EXPECT_EQ(AskWhileServing(path, "something else\n"), QByteArray("no\n"));
    EXPECT_EQ(heard, (QList<QByteArray>{"show\n", "something else\n"}));
}

TEST(LocalRequests, NobodyListeningGivesNoAnswerAfterTheWait)
{
    QTemporaryDir folder;
    EXPECT_EQ(AskLocal(folder.filePath(QStringLiteral("nobody.socket")), "show\n", 300), std::nullopt);
}

TEST(LocalRequests, APathTooLongForASocketIsRefusedWithAReason)
{
    LocalRequestServer server([](const QByteArray&) { return QByteArray(); });
    const QString tooLong = QDir::tempPath() + QLatin1Char('/') + QString(200, QLatin1Char('x'));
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
    int answered = 0;
    LocalRequestServer server([&](const QByteArray&) {
        ++answered;
        return QByteArray("shown\n");
    });
    ASSERT_EQ(server.Listen(path), std::nullopt);
    // Open the socket file itself to others, so only the peer check stands
    // between them and an answer.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);

    auto asked = std::async(std::launch::async, [&] {
        return RunInChild(
            [&]() -> std::string {
                // First make sure the socket itself lets this user in.
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                const QByteArray encoded = QFile::encodeName(path);
                std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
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
    ASSERT_TRUE(verdict.Ran);
    EXPECT_EQ(verdict.Failure, "");
    EXPECT_EQ(answered, 0);
}

}  // namespace
