#pragma once

// Gives the pages of freed heap memory back to the system. A start leaves
// holes in the heap where its passing work was (the font configuration, the
// settings file, the icons' decoding); without this their pages stay
// resident for as long as the program sits in the tray.
void ReturnFreedMemory();
