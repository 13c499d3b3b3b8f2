#pragma once
#include <QWidget>

#include <functional>
#include <type_traits>
#include <utility>

// Runs one handler that the platform calls. An exception that escapes it
// ends that handler only: its text is shown in a message box and the program
// goes on. Returns false when the handler failed.
bool RunGuarded(QWidget* parent, const std::function<void()>& handler);

// The same guard for a slot: connect(button, &QPushButton::clicked, Guarded(this, [this] { ... })).
// A handler that takes none of the signal's arguments is called without them.
template <typename Handler>
auto Guarded(QWidget* parent, Handler handler)
{
    return [parent, handler](auto&&... args) {
        RunGuarded(parent, [&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    };
}

// Shows an error text the way the guard does.
void ShowErrorMessage(QWidget* parent, const QString& text);
