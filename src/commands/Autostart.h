#pragma once
#include <filesystem>
#include <string>

// "Start with Desktop": an entry in the user's XDG autostart folder that
// starts the program in the tray when the desktop session begins.

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when XDG_CONFIG_HOME
// is unset, empty or not an absolute path. Throws Exception when HOME is
// needed and unset too.
std::filesystem::path AutostartFolder();
// The program's entry in that folder.
std::filesystem::path AutostartEntryPath();

// The same from given values, so a caller need not touch the environment.
// A null pointer stands for an unset variable.
std::filesystem::path AutostartFolder(const char* xdgConfigHome, const char* home);

// Whether the entry is there and switched on (a desktop's settings may keep
// an entry but switch it off with Hidden=true or
// X-GNOME-Autostart-enabled=false).
bool AutostartEntryExists(const std::filesystem::path& entry);

// Writes the entry, whole or not at all, making the folder when missing.
// Throws Exception naming the file and the reason when it cannot.
void WriteAutostartEntry(const std::filesystem::path& entry, const std::filesystem::path& program);
// Removes the entry; nothing to do when it is missing. Throws Exception
// naming the file and the reason when it cannot.
void RemoveAutostartEntry(const std::filesystem::path& entry);

// The text of the entry: the program by its full path with "/T", and the
// same path as TryExec, so a desktop passes over an entry whose program has
// been removed.
std::string AutostartEntryText(const std::filesystem::path& program);
// One argument of a desktop entry's Exec key, quoted when it needs to be
// and escaped as a string value of the file, so a path with blanks, quotes,
// "$", "%" or backslashes names the same file. Throws Exception for a line
// break or other control character, which the key cannot carry.
std::string DesktopExecArgument(const std::string& argument);
// A text as a desktop entry's string value (TryExec's path): a backslash
// written twice. Throws Exception for a control character, as above.
std::string DesktopStringValue(const std::string& text);
