#include "settings/SettingsLocation.h"

#include "settings/SettingsFile.h"

#include <sys/stat.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* ProgramFolderName = "miravel";

bool IsAbsoluteFolder(const char* value)
{
    return value != nullptr && value[0] == '/';
}

// A folder and the names under it, with one separator between each.
std::string Below(std::string folder, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (folder.back() != '/')
            folder += '/';
        folder += name;
    }
    return folder;
}

}  // namespace

// In plain strings and with lstat: every start asks for this path, and the
// C++ filesystem library's code would be paged in for it alone.
std::string SettingsFilePath(bool currentFolderHasFile, const char* xdgConfigHome, const char* home)
{
    if (currentFolderHasFile)
        return SettingsFileName;
    if (IsAbsoluteFolder(xdgConfigHome))
        return Below(xdgConfigHome, {ProgramFolderName, SettingsFileName});
    if (IsAbsoluteFolder(home))
        return Below(home, {".config", ProgramFolderName, SettingsFileName});
    return SettingsFileName;
}

std::string SettingsFilePath()
{
    // Whatever is there under that name counts, a link or a folder too: the
    // user put it there, and reading or writing it says what is wrong.
    struct stat info {};
    const bool there = ::lstat(SettingsFileName, &info) == 0;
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
