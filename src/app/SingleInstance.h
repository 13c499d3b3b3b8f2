#pragma once
#include "platform/qt/LocalRequests.h"

#include <QLockFile>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

// One Miravel per user and display. The first run holds a lock file and
// listens on a socket in the user's runtime folder; a later run finds
// the lock held, asks the first one to show its window, and ends. A lock
// left by a run that was killed is taken over, and its socket replaced.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    SingleInstance();
    ~SingleInstance() override;

    // Returns the exit status when another Miravel runs on this display and
    // has been handed the start (a start in the tray only ends); returns
    // nothing when this run is the one, or when no runtime folder is there to
    // arrange it in.
    std::optional<int> HandOver(bool startInTray);

    // What the running one answers to a request line other than the show
    // request: an answer line, or nothing for a line it does not know.
    using RequestHandler = std::function<std::optional<std::string>(const std::string& line)>;
    void SetRequestHandler(RequestHandler handler);

    // Sends a request line to each Miravel that runs for this user, on any
    // display, until `taken` accepts an answer line. Returns whether one was
    // accepted; false when none runs or none answers so.
    static bool AskEachRunning(const std::string& request, const std::function<bool(const std::string&)>& taken);

signals:
    // A later start asked for the main window.
    void ShowRequested();

private:
    void Listen();
    QByteArray Answer(const QByteArray& request);
    std::optional<int> AskToShow();

    RequestHandler Handler;
    QString SocketPath;
    std::unique_ptr<QLockFile> Lock;
    LocalRequestServer Server;
};
