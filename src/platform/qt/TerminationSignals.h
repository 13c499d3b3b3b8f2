#pragma once
#include <QObject>

class QSocketNotifier;

// Turns the signals that ask a program to end (SIGTERM from a session
// manager or a shutdown, SIGINT from a terminal, SIGHUP when the terminal
// goes) into a Qt signal on the event loop, so the program ends through its
// normal close. The handler itself only writes one byte into a socket pair;
// everything else happens on the window thread. Where the platform has no
// such signals this does nothing.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void Received(int signalNumber);

private:
    void TakeSignal();

    QSocketNotifier* Notifier = nullptr;
};
