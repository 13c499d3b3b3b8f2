#include "settings/SettingsLocation.h"

#include "settings/SettingsFile.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstdio>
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

// In plain strings, with lstat and stdio: every start asks for this path,
// and the C++ filesystem library's code would be paged in for it alone.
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

namespace {

// Far beyond any settings file; a longer file is judged by this much.
constexpr std::size_t ReadLimit = 16 * 1024 * 1024;

// Whether a file holds text but no section of the settings file: another
// program's file that happens to bear the name. A file that is no plain
// file or cannot be read is not judged.
bool IsAnotherProgramsFile(const char* name)
{
    struct stat info {};
    if (::stat(name, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr)
        return false;
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while (text.size() < ReadLimit && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed && HoldsTextButNoSection(text);
}

}  // namespace

std::string SettingsFilePath()
{
    // Whatever is there under that name counts, a link or a folder too: the
    // user put it there, and reading or writing it says what is wrong. Only
    // a file that reads as another program's is left alone.
    struct stat info {};
    const bool there = ::lstat(SettingsFileName, &info) == 0;
    const char* xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (there && IsAnotherProgramsFile(SettingsFileName)) {
        std::string elsewhere = SettingsFilePath(false, xdgConfigHome, home);
        if (elsewhere != SettingsFileName) {
            static bool told = false;
            if (!told) {
                std::fprintf(stderr,
                             "Miravel: the %s in the current folder is no Miravel settings file (it has no "
                             "[Settings] or [Exclusions] section); it is left alone, and %s is used.\n",
                             SettingsFileName, elsewhere.c_str());
                told = true;
            }
            return elsewhere;
        }
    }
    return SettingsFilePath(there, xdgConfigHome, home);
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
