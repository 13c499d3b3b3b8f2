#pragma once
#include <filesystem>
#include <string>
#include <system_error>

// Which settings file a run uses. A "mv.ini" in the current folder stays
// the user's: a file kept beside their work, or an older install's. Without
// one the file lives in the user's config folder,
// $XDG_CONFIG_HOME/miravel/mv.ini, or ~/.config/miravel/mv.ini when that
// variable is unset, empty or not an absolute path. With neither an
// absolute XDG_CONFIG_HOME nor an absolute HOME there is no config folder,
// and the current folder's file is used after all.
// A null pointer stands for an unset variable.
std::string SettingsFilePath(bool currentFolderHasFile, const char* xdgConfigHome, const char* home);

// The same, from this process's environment and current folder. A file in
// the current folder counts unless it reads as another program's (text, but
// no [Settings] or [Exclusions] section): that one is left alone for the
// config folder's, which one line on standard error says, once a run.
std::string SettingsFilePath();

// Makes the folders missing on the way to a file, for the user alone (as
// the config folders of a home are). Returns the error of the first folder
// that could not be made, or none.
std::error_code MakeFoldersFor(const std::filesystem::path& file);
