#pragma once
#include <QWidget>

#include <functional>
#include <type_traits>
#include <utility>

// Runs one handler that the platform calls. An exception that escapes it
// ends that handler only: its text is shown in a message box and the program
// goes on. Returns false when the handler failed.
bool RunGuarded(QWidget* parent, const std::function<void()>& handler);

// Calls a handler with the signal's arguments, or without them when it takes
// none. Both branches depend on this template's own parameters, so the one
// not taken is never compiled (in a lambda inside Guarded it would be).
template <typename Handler, typename... Args> void CallHandler(const Handler& handler, Args&&... args)
{
    if constexpr (std::is_invocable_v<const Handler&, Args...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}

// The same guard for a slot: connect(button, &QPushButton::clicked, Guarded(this, [this] { ... })).
// A handler that takes none of the signal's arguments is called without them.
template <typename Handler> auto Guarded(QWidget* parent, Handler handler)
{
    return [parent, handler](auto&&... args) {
        RunGuarded(parent, [&] { CallHandler(handler, std::forward<decltype(args)>(args)...); });
    };
}

// Shows an error text the way the guard does.
void ShowErrorMessage(QWidget* parent, const QString& text);
