#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <list>
#include <optional>

class QSocketNotifier;
class QTimer;

// Requests between two runs of the program by one user: a line asked, a line
// answered, over a socket in the file system that only its owner may reach.
// Written against the system's own sockets, so a start pays for no network
// library.

// The listening side. Each request line is handed to the answerer on the
// event loop; its answer goes back and the connection ends. Connections from
// another user are closed unanswered. No peer can hold the event loop: each
// connection is read as its bytes arrive, one that stays silent is closed
// after a while, and only a few are held at once (a new one pushes out the
// oldest).
class LocalRequestServer : public QObject {
    Q_OBJECT
public:
    using Answerer = std::function<QByteArray(const QByteArray& request)>;

    explicit LocalRequestServer(Answerer answer, QObject* parent = nullptr);
    ~LocalRequestServer() override;
    LocalRequestServer(const LocalRequestServer&) = delete;
    LocalRequestServer& operator=(const LocalRequestServer&) = delete;

    // Replaces a socket file left at the path by a run that ended without
    // removing it. Returns the reason when listening fails.
    std::optional<QString> Listen(const QString& path);

    // How long a connection may take to send its line, and how many are held
    // at once.
    static constexpr int SilenceLimitMs = 2000;
    static constexpr int HeldConnectionLimit = 8;

    // How many connections are held now (for tests).
    int HeldConnections() const;

private:
    struct Connection;

    void Accept();
    void Hold(int descriptor);
    void ReadFrom(Connection& connection);
    void WriteTo(Connection& connection);
    void Drop(const Connection& connection);
    Connection* Find(quint64 id);

    Answerer Answer;
    std::list<Connection> Held;
    quint64 LastId = 0;
    QString Path;
    int Socket = -1;
    QSocketNotifier* Incoming = nullptr;
};

enum LocalConnectTries { ConnectUntilTheWaitEnds, OneConnectTry };

// The asking side: connects (trying again while nobody listens yet, up to the
// wait, unless told to try once), sends the request line and returns the
// answer line, or nothing when no answer came in time.
std::optional<QByteArray> AskLocal(const QString& path, const QByteArray& request, int waitMs,
                                   LocalConnectTries tries = ConnectUntilTheWaitEnds);
