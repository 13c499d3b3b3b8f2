#pragma once

// Tells the desktop which launcher and icon belong to this program: the
// icon theme entries that lie relative to the program (in the build folder
// as after an install), else those of the user's icon theme.
void ApplyDesktopIdentity();
