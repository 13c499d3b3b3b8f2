#include "app/HolidayImportCommand.h"

#include "holidays/HolidayImport.h"
#include "holidays/HolidayImportError.h"
#include "mainwindow/ClosedWindowSettings.h"
#include "platform/qt/SystemLocale.h"
#include "settings/ProgramState.h"
#include "settings/SettingsLocation.h"
#include "settings/qt/SettingsFileDisk.h"

#include <QFile>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

constexpr const char* ImportOption = "--import-holidays";
constexpr int ImportFailed = 1;
constexpr int UsageWrong = 2;

HolidayYears YearsFrom(int argc, char** argv)
{
    if (argc < 4)
        return DefaultHolidayYears();
    const int first = ReadHolidayYear(argv[3]);
    // One year given: that year alone.
    return {first, argc > 4 ? ReadHolidayYear(argv[4]) : first};
}

// A settings file that is there but cannot be read would be replaced by
// defaults when written back, so the import stops instead.
void CheckSettingsReadable(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return;
    if (!std::ifstream(file, std::ios::binary))
        throw HolidayImportError("Cannot read the settings file " + file.string() + ".");
}

}  // namespace

std::optional<int> RunHolidayImportCommand(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], ImportOption) != 0)
        return std::nullopt;
    if (argc < 3 || argc > 5) {
        std::cerr << "Usage: miravel " << ImportOption << " FILE.ics [FIRST_YEAR [LAST_YEAR]]\n";
        return UsageWrong;
    }
    try {
        // Dates are written as the program would show them here.
        InstallLocale(ReadSystemLocale());
        const HolidayYears years = YearsFrom(argc, argv);
        const std::filesystem::path settingsFile = SettingsFilePath();
        CheckSettingsReadable(settingsFile);
        const QString settingsName = QFile::decodeName(settingsFile.c_str());
        ProgramState state;
        ClosedWindowSettings window;
        ReadSettingsFile(settingsName, state, window);
        const HolidayMergeCounts counts = ImportHolidayFile(argv[2], years, state.ExclusionDates);
        if (counts.Added > 0)
            WriteSettingsFile(settingsName, state, window);
        std::cout << HolidayMergeText(counts) << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "miravel: " << error.what() << '\n';
        return ImportFailed;
    }
}
