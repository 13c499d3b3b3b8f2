#include "app/DateCalcCommand.h"

#include "app/DateCalcArguments.h"
#include "app/HeadlessDateHost.h"
#include "date/Clock.h"
#include "date/DateParsing.h"
#include "date/ListedDate.h"
#include "date/Locale.h"
#include "datetools/DateTools.h"
#include "datetools/InputMessages.h"
#include "datetools/Keys.h"
#include "datetools/ProgramState.h"
#include "mainwindow/ClosedWindowSettings.h"
#include "mainwindow/StatusText.h"
#include "platform/qt/SystemLocale.h"
#include "settings/SettingsFile.h"
#include "settings/qt/SettingsFileDisk.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace {

constexpr int CalcFailed = 1;
constexpr int UsageWrong = 2;

constexpr const char* IsoPicture = "yyyy-mm-dd";

// A date of the command line: yyyy-mm-dd, or the locale's short date.
DateTime CommandLineDate(const std::string& text)
{
    const std::string& localPicture = CurrentLocale().ShortDatePicture;
    try {
        return FmtStrToDate(IsIsoDateText(text) ? IsoPicture : localPicture, text);
    } catch (const std::exception&) {
        const std::string pictures = localPicture == IsoPicture ? localPicture : IsoPicture + (" or " + localPicture);
        throw DateCalcUsageError("\"" + text + "\" is no date (" + pictures + ")");
    }
}

// The date in the form the left status panel has for it.
std::string CalcDateText(CalcDateForm form, DateTime date)
{
    UserSettings settings;
    switch (form) {
    case CalcDateForm::Iso:
        settings.StatusForm = 5;
        settings.OwnDatePicture = IsoPicture;
        break;
    case CalcDateForm::Short:
        settings.StatusForm = 1;
        break;
    case CalcDateForm::Long:
        settings.StatusForm = 4;
        break;
    case CalcDateForm::JulianDay:
        settings.StatusForm = 2;
        break;
    }
    return StatusDateText(settings, date, {}).Text.value_or(std::string());
}

// The state the main window starts with: the defaults of its creation and
// the settings file of this run over them, the same file the window and the
// import use. The file is only read; one that cannot be read counts as
// absent, as in the window, and says so.
void LoadSettings(ProgramState& state)
{
    ApplyCreationDefaults(state.Settings);
    ClosedWindowSettings window;
    const QString file = SettingsFileForThisRun();
    const SettingsFileReading reading = ReadSettingsFile(file, state, window);
    if (reading.Result == SettingsFileReading::Outcome::Unreadable) {
        std::fprintf(stderr, "Miravel: the settings file %s cannot be read (%s); using the defaults.\n",
                     qPrintable(file), qPrintable(reading.Reason));
    }
}

// Each text typed into the input box and confirmed with Enter, in turn.
int RunCalc(const CalcRequest& request, ProgramState& state)
{
    HeadlessDateHost host;
    DateTools tools(state, host);
    host.SetDate(request.From ? CommandLineDate(*request.From) : Today());
    for (const std::string& text : request.Texts) {
        host.SetRightPanelText("");
        host.SetInputText(text);
        char key = EnterChar;
        tools.CommandBoxKey(key);
        const std::string& message = host.RightPanelText();
        if (message == InputErrorMessage || message == ConvertErrorMessage) {
            std::fprintf(stderr, "%s: %s\n", message.c_str(), text.c_str());
            return CalcFailed;
        }
    }
    std::printf("%s\n", CalcDateText(request.Form, host.GetDate()).c_str());
    return 0;
}

// The span as two dates picked one after the other.
int RunSpan(const SpanRequest& request, ProgramState& state)
{
    HeadlessDateHost host;
    DateTools tools(state, host);
    const DateTime from = CommandLineDate(request.From);
    const DateTime to = CommandLineDate(request.To);
    tools.MeasureSpan(from);
    tools.MeasureSpan(to);
    std::printf("%s\n", host.RightPanelText().c_str());
    return 0;
}

}  // namespace

std::optional<int> RunDateCalcCommand(int argc, char** argv)
{
    std::optional<CalcRequest> calc;
    std::optional<SpanRequest> span;
    try {
        calc = ReadCalcArguments(argc, argv);
        if (!calc)
            span = ReadSpanArguments(argc, argv);
        if (!calc && !span)
            return std::nullopt;
        // No GUI: the core application only tells the utility library's
        // loader where the program lies. It is given no arguments to read.
        int coreArgc = 1;
        const QCoreApplication core(coreArgc, argv);
        InstallLocale(ReadSystemLocale());
        ProgramState state;
        LoadSettings(state);
        return calc ? RunCalc(*calc, state) : RunSpan(*span, state);
    } catch (const DateCalcUsageError& error) {
        std::fprintf(stderr, "miravel: %s (miravel --help shows the usage)\n", error.what());
        return UsageWrong;
    } catch (const std::exception& error) {
        // What the window would show in a message box.
        std::fprintf(stderr, "miravel: %s\n", error.what());
        return CalcFailed;
    }
}
