#include "app/HolidayImportCommand.h"

#include "app/CommandLine.h"

#include "app/SingleInstance.h"
#include "datetools/ProgramState.h"
#include "holidays/HolidayHandoff.h"
#include "holidays/HolidayImport.h"
#include "holidays/HolidayImportError.h"
#include "mainwindow/ClosedWindowSettings.h"
#include "outside/HolidayReaderLibrary.h"
#include "platform/qt/SystemLocale.h"
#include "settings/qt/SettingsFileDisk.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* ImportOption = "--import-holidays";
constexpr int ImportFailed = 1;
constexpr int UsageWrong = UnknownArgumentsStatus;

HolidayYears YearsFrom(int argc, char** argv)
{
    if (argc < 4)
        return DefaultHolidayYears();
    const int first = ReadHolidayYear(argv[3]);
    // One year given: that year alone.
    return {first, argc > 4 ? ReadHolidayYear(argv[4]) : first};
}

// Hands the days to a Miravel that runs for the same settings file; its
// close would otherwise write its own list over the import. Returns its
// counts, or nothing when no such Miravel answers.
std::optional<HolidayMergeCounts> HandToRunningMiravel(const QString& settingsFile, const std::vector<DateTime>& dates)
{
    const std::string request = HolidayHandoffRequest({SettingsFileIdentity(settingsFile).toStdString(), dates});
    // Qt's notes on the way (no runtime folder set, and the like) are not
    // the command's output.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::optional<HolidayMergeCounts> counts;
    SingleInstance::AskEachRunning(request, [&counts](const std::string& answer) {
        counts = ReadHolidayHandoffAnswer(answer);
        return counts.has_value();
    });
    qInstallMessageHandler(previous);
    return counts;
}

void PrintOutcome(const HolidayMergeCounts& counts, const HolidayReading& holidays, const HolidayYears& years)
{
    std::printf("%s\n", HolidayMergeText(counts).c_str());
    if (const std::string note = HolidayNoDayNote(holidays, years); !note.empty())
        std::printf("%s\n", note.c_str());
    for (const std::string& line : HolidaySkippedLines(holidays.Skipped))
        std::printf("%s\n", line.c_str());
}

}  // namespace

std::optional<int> RunHolidayImportCommand(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], ImportOption) != 0)
        return std::nullopt;
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "Usage: miravel %s FILE.ics [FIRST_YEAR [LAST_YEAR]]\n", ImportOption);
        return UsageWrong;
    }
    // The holiday reader is found beside the program, which an application
    // object (not a display) tells.
    int coreArgc = 1;
    const QCoreApplication application(coreArgc, argv);
    try {
        // Dates are written as the program would show them here.
        InstallLocale(ReadSystemLocale());
        const HolidayYears years = YearsFrom(argc, argv);
        const QString settingsFile = SettingsFileForThisRun();
        const HolidayReading holidays = ReadHolidayFileThroughLibrary(argv[2], years);
        if (const auto counts = HandToRunningMiravel(settingsFile, holidays.Dates)) {
            PrintOutcome(*counts, holidays, years);
            return 0;
        }
        ProgramState state;
        ClosedWindowSettings window;
        // A settings file that is there but cannot be read would be replaced
        // by defaults when written back, so the import stops instead.
        const SettingsFileReading reading = ReadSettingsFile(settingsFile, state, window);
        if (reading.Result == SettingsFileReading::Outcome::Unreadable) {
            throw HolidayImportError("Cannot read the settings file " + settingsFile.toStdString() + " (" +
                                     reading.Reason.toStdString() + "); nothing was imported.");
        }
        const HolidayMergeCounts counts = MergeHolidayDates(state.ExclusionDates, holidays.Dates);
        if (counts.Added > 0)
            WriteSettingsFile(settingsFile, state, window);
        PrintOutcome(counts, holidays, years);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "miravel: %s\n", error.what());
        return ImportFailed;
    }
}
