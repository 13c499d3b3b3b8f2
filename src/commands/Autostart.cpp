#include "commands/Autostart.h"

#include "date/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* EntryFileName = MIRAVEL_APP_ID ".desktop";

[[noreturn]] void Fail(const char* what, const fs::path& file, const std::string& reason)
{
    throw Exception(std::string("Start with Desktop: cannot ") + what + " " + file.string() + " (" + reason + ")");
}

bool IsSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

bool IsReservedInExec(char c)
{
    // Characters that make an Exec argument need quotes.
    return std::strchr(" \t\n\"'\\><~|&;$*?#()`", c) != nullptr;
}

// The whole of a small text file, or nothing when it cannot be opened.
// Read through the C library: a C++ stream would first set up the C++
// locale with all its facets, which nothing else at start needs.
std::optional<std::string> SmallFileText(const fs::path& file)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "r"), &std::fclose);
    if (!stream)
        return std::nullopt;
    std::string text;
    char block[4096];
    for (size_t got; (got = std::fread(block, 1, sizeof block, stream.get())) > 0;)
        text.append(block, got);
    return text;
}

}  // namespace

fs::path AutostartFolder(const char* xdgConfigHome, const char* home)
{
    if (IsSet(xdgConfigHome) && fs::path(xdgConfigHome).is_absolute())
        return fs::path(xdgConfigHome) / "autostart";
    if (!IsSet(home))
        throw Exception("Start with Desktop: neither XDG_CONFIG_HOME nor HOME names a folder");
    return fs::path(home) / ".config" / "autostart";
}

fs::path AutostartFolder()
{
    return AutostartFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

fs::path AutostartEntryPath()
{
    return AutostartFolder() / EntryFileName;
}

bool AutostartEntryExists(const fs::path& entry)
{
    const std::optional<std::string> content = SmallFileText(entry);
    if (!content)
        return false;
    const auto trimmed = [](const std::string& text) {
        const size_t first = text.find_first_not_of(" \t\r");
        const size_t last = text.find_last_not_of(" \t\r");
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    // Only the keys of the main group count; other groups (actions) may
    // hold keys of the same name.
    bool mainGroup = false;
    for (size_t start = 0; start < content->size();) {
        size_t end = content->find('\n', start);
        if (end == std::string::npos)
            end = content->size();
        const std::string line = trimmed(content->substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.front() == '[') {
            mainGroup = line == "[Desktop Entry]";
            continue;
        }
        const size_t equals = line.find('=');
        if (!mainGroup || equals == std::string::npos)
            continue;
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        // A desktop's settings switch an entry off by keeping it with
        // either of these.
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

std::string DesktopExecArgument(const std::string& argument)
{
    bool quoted = false;
    for (const char c : argument) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            throw Exception("Start with Desktop: the program's path holds a control character: " + argument);
        quoted = quoted || IsReservedInExec(c);
    }
    std::string exec;
    if (quoted) {
        exec += '"';
        for (const char c : argument) {
            if (c == '"' || c == '`' || c == '$' || c == '\\')
                exec += '\\';
            exec += c;
        }
        exec += '"';
    } else {
        exec = argument;
    }
    // The key's value is a string of the file, where a backslash is written
    // twice, and "%" starts a field code unless doubled.
    std::string value;
    for (const char c : exec) {
        if (c == '\\' || c == '%')
            value += c;
        value += c;
    }
    return value;
}

std::string DesktopStringValue(const std::string& text)
{
    std::string value;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            throw Exception("Start with Desktop: the program's path holds a control character: " + text);
        if (c == '\\')
            value += c;
        value += c;
    }
    return value;
}

std::string AutostartEntryText(const fs::path& program)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Miravel\n"
           "Comment=Starts Miravel in the tray\n"
           "Exec=" +
           DesktopExecArgument(program.string()) +
           " /T\n"
           // A desktop skips the entry once the program is gone, instead of
           // failing to start it at every log-in.
           "TryExec=" +
           DesktopStringValue(program.string()) +
           "\n"
           "Icon=" MIRAVEL_APP_ID "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

void WriteAutostartEntry(const fs::path& entry, const fs::path& program)
{
    const std::string text = AutostartEntryText(program);
    std::error_code error;
    fs::create_directories(entry.parent_path(), error);
    if (error)
        Fail("make the folder", entry.parent_path(), error.message());

    // Written beside the entry, then renamed over it, so a failed write
    // never leaves half an entry.
    fs::path scratch = entry;
    scratch += ".new";
    {
        errno = 0;
        std::ofstream file(scratch, std::ios::binary | std::ios::trunc);
        if (!file)
            Fail("write", entry, errno != 0 ? std::strerror(errno) : "the file cannot be opened");
        file << text;
        file.close();
        if (!file) {
            fs::remove(scratch, error);
            Fail("write", entry, "the file could not be written whole");
        }
    }
    fs::rename(scratch, entry, error);
    if (error) {
        const std::string reason = error.message();
        fs::remove(scratch, error);
        Fail("write", entry, reason);
    }
}

void RemoveAutostartEntry(const fs::path& entry)
{
    std::error_code error;
    fs::remove(entry, error);
    if (error)
        Fail("remove", entry, error.message());
}
