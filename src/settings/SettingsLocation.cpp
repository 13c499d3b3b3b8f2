#include "settings/SettingsLocation.h"

#include "settings/SettingsFile.h"

#include <cstdlib>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* ProgramFolderName = "miravel";

bool IsAbsoluteFolder(const char* value)
{
    return value != nullptr && *value != '\0' && fs::path(value).is_absolute();
}

}  // namespace

fs::path SettingsFilePath(bool currentFolderHasFile, const char* xdgConfigHome, const char* home)
{
    if (currentFolderHasFile)
        return SettingsFileName;
    if (IsAbsoluteFolder(xdgConfigHome))
        return fs::path(xdgConfigHome) / ProgramFolderName / SettingsFileName;
    if (IsAbsoluteFolder(home))
        return fs::path(home) / ".config" / ProgramFolderName / SettingsFileName;
    return SettingsFileName;
}

fs::path SettingsFilePath()
{
    std::error_code error;
    // Whatever is there under that name counts, a link or a folder too: the
    // user put it there, and reading or writing it says what is wrong.
    const bool there = fs::exists(fs::symlink_status(SettingsFileName, error));
    return SettingsFilePath(there, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::error_code MakeFoldersFor(const fs::path& file)
{
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (fs::exists(fs::symlink_status(folder, error)))
            break;
        missing.push_back(folder);
        if (folder == folder.parent_path())
            break;
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (!fs::create_directory(*folder, error) && error)
            return error;
        fs::permissions(*folder, fs::perms::owner_all, fs::perm_options::replace, error);
        if (error)
            return error;
    }
    return {};
}
