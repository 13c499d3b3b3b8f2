#pragma once
#include "date/DateTime.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Icon styles of the tray (Settings.StdIcoOffset): three sets of the
// resource library, or the user's own icon folder.
inline constexpr int UserIconFolderStyle = 400;

// Where the tray icon of a day comes from.
struct TrayIconSource {
    enum class Kind {
        Library,      // the resource library's "ICON_" + Number
        File,         // an icon file of the user's folder
        Application,  // the application's own icon
    };
    Kind From = Kind::Application;
    int Number = 0;
    // Only an icon from a file has one. Every tick makes a source, and an
    // empty path would still run the C++ filesystem library's code.
    std::optional<std::filesystem::path> File;

    bool operator==(const TrayIconSource&) const = default;
};

// The day of the month, moved up by 31 on a Sunday: the Sunday set.
int SundayShiftedDay(DateTime today);

// The application's own icon: the plain day number in the library.
int ApplicationIconNumber(DateTime today);

// The user's icon file of a number in a folder: "<number>.ico"; the empty
// path when no folder is set.
std::filesystem::path UserIconFile(const std::string& folder, int number);

using FileExists = std::function<bool(const std::filesystem::path&)>;

// The tray icon for today in a style. The library styles give the five
// fixed-day pictures on their dates; the folder style looks for the Sunday
// file, then the plain day's file, then falls back to the application's
// icon. An empty folder means the user has no icons of their own.
TrayIconSource ChooseTrayIcon(
    DateTime today, int style, const std::string& userIconFolder,
    const FileExists& exists = [](const std::filesystem::path& path) {
        std::error_code error;
        return std::filesystem::is_regular_file(path, error);
    });
