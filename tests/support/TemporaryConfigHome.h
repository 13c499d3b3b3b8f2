/*
 * Ties a process-wide environment change and a scratch folder to one object's lifetime, so
 * overlapping instances must end in reverse order of creation.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

// A fresh, empty folder set as XDG_CONFIG_HOME for as long as this lives;
// the variable's old value comes back afterwards.
class TemporaryConfigHome {
public:
    TemporaryConfigHome()
    {
        std::random_device random;
        Folder = std::filesystem::temp_directory_path() / ("miravel-config-" + std::to_string(random()));
        std::filesystem::create_directories(Folder);
        // Copied before setenv replaces the value; Previous stays empty if the variable was unset,
        // which is not the same as set to an empty text.
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            Previous = old;
        setenv("XDG_CONFIG_HOME", Folder.c_str(), 1);
    }
    ~TemporaryConfigHome()
    {
        if (Previous)
            setenv("XDG_CONFIG_HOME", Previous->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        // Without owner rights on autostart, remove_all could not empty it. Errors, such as
        // autostart never having been made, are dropped so the destructor does not throw.
        std::filesystem::permissions(Folder / "autostart", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Folder, ignored);
    }
    TemporaryConfigHome(const TemporaryConfigHome&) = delete;
    TemporaryConfigHome& operator=(const TemporaryConfigHome&) = delete;

    std::filesystem::path Path() const { return Folder; }
    std::filesystem::path Autostart() const { return Folder / "autostart"; }

private:
    std::filesystem::path Folder;
    std::optional<std::string> Previous;
};
