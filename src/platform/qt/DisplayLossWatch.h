#pragma once
#include <functional>
#include <memory>

class QObject;

// Qt's X11 and Wayland platforms end the program on the spot when the
// display connection breaks: the X11 one with exit(1), the Wayland one with
// _exit, so neither a window's close, nor aboutToQuit, nor a destructor of
// main runs. The one thing they do first is say so through Qt's message
// handler. While a watch lives, that message runs its action once, on the
// window thread, where the program's state lives, after the message has
// gone on to the handler installed before. Said on another thread (the
// Wayland client reads its connection on one of its own), the message asks
// the window thread to act and holds that thread, and with it the end, until
// the action has run (a few seconds at most). The action must not wait for
// the display: there is none any more.
//
// One watch at a time.
class DisplayLossWatch {
public:
    explicit DisplayLossWatch(std::function<void()> action);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

    // Runs the action if the message tells of a lost display and the action
    // has not run yet; what the message handler calls on the window thread.
    void Hear(const char* message);
    // Runs the action if it has not run yet (on the window thread).
    void Act();

private:
    std::function<void()> Action;
    // Receives another thread's request on the window thread.
    std::unique_ptr<QObject> Errand;
    bool Done = false;
};
