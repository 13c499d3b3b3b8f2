#pragma once
#include <QWidget>

// Has assistive technology see the top-level window as a frame, titled by
// its window title, as it sees an application's main window; a plain
// widget window would read as an untitled filler, which screen readers
// skip when asked for the window's title or its status bar.
void ShowAsFrame(QWidget* window);
