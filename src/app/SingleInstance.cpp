#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace {

const QByteArray ShowRequest = "show\n";
const QByteArray Shown = "shown\n";
constexpr int AnswerWaitMs = 5000;

// The display this run belongs to, as a file-name part: the X display
// without its screen number (":0.0" and ":0" are one display), or the
// Wayland socket.
QString DisplayKey()
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
        display.remove(QRegularExpression(QStringLiteral("\\.[0-9]+$")));
    }
    if (display.isEmpty())
        display = QGuiApplication::platformName();
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return QGuiApplication::platformName() + QLatin1Char('-') + display;
}

}  // namespace

SingleInstance::SingleInstance()
{
    connect(&Server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = Server.nextPendingConnection())
            Answer(socket);
    });
}

SingleInstance::~SingleInstance() = default;

std::optional<int> SingleInstance::HandOver(bool startInTray)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        return std::nullopt;
    const QString base = QDir(folder).filePath(QStringLiteral("miravel-") + DisplayKey());
    SocketPath = base + QStringLiteral(".socket");

    Lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Held for the whole run: never stale by age, only when its process is
    // gone.
    Lock->setStaleLockTime(0);
    if (Lock->tryLock(0)) {
        Listen();
        return std::nullopt;
    }
    if (Lock->error() != QLockFile::LockFailedError) {
        // No lock can be made here; run alone rather than not at all.
        std::fprintf(stderr, "Miravel: cannot keep to one run per display (no lock in %s)\n", qPrintable(folder));
        Lock.reset();
        return std::nullopt;
    }
    Lock.reset();
    if (startInTray)
        return 0;
    return AskToShow();
}

void SingleInstance::Listen()
{
    // A socket file left by a killed run would make listening fail.
    QLocalServer::removeServer(SocketPath);
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!Server.listen(SocketPath))
        std::fprintf(stderr, "Miravel: later starts cannot reach this one (%s)\n", qPrintable(Server.errorString()));
}

void SingleInstance::Answer(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine())
            return;
        if (socket->readLine() == ShowRequest) {
            emit ShowRequested();
            socket->write(Shown);
        }
        socket->disconnectFromServer();
    });
}

std::optional<int> SingleInstance::AskToShow()
{
    // The running one may hold the lock but not listen yet: try for a while.
    QElapsedTimer waited;
    waited.start();
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(SocketPath);
        if (socket.waitForConnected(500))
            break;
        if (waited.elapsed() > AnswerWaitMs) {
            std::fprintf(stderr, "Miravel runs already on this display but does not answer.\n");
            return 1;
        }
        QThread::msleep(100);
    }
    socket.write(ShowRequest);
    QByteArray answer;
    while (!answer.endsWith('\n') && waited.elapsed() <= AnswerWaitMs) {
        if (!socket.waitForReadyRead(AnswerWaitMs))
            break;
        answer += socket.readAll();
    }
    if (answer != Shown) {
        std::fprintf(stderr, "Miravel runs already on this display but did not show its window.\n");
        return 1;
    }
    return 0;
}
