#pragma once
#include <QIcon>

// The program's own icon, the launcher's calendar page, for the window and
// the tray until the day's icon is made (and whenever the resource library
// has none to give). A plain sheet when the icon files are missing.
QIcon ProgramIcon();
