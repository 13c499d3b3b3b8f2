#pragma once
#include <QIcon>

// The program's own icon, a small calendar sheet, for the window and the
// tray until the day's icon is made (and whenever the resource library
// has none to give).
QIcon ProgramIcon();
