#pragma once
#include "commands/AnnualWindowPort.h"

#include <optional>
#include <string>

// The captions of the tray menu and the context menu.
namespace MenuCaption {
inline constexpr const char* SendToTrayDesign = "Send To Tray";
inline constexpr const char* SendToTray = "Send to Tray";
inline constexpr const char* Restore = "Restore";
inline constexpr const char* AnnualCalendar = "Annual Calendar";
inline constexpr const char* HideAnnualCalendar = "Hide Annual Calendar";
inline constexpr const char* DayOfYear = "Day of Year";
inline constexpr const char* DayOfYearHint = "Day of Year to Date";
inline constexpr const char* Print = "Print";
inline constexpr const char* Bitmap = "Bitmap";
inline constexpr const char* Options = "Options";
inline constexpr const char* ImportHolidays = "Import Holidays...";
inline constexpr const char* About = "About";
inline constexpr const char* Exit = "Exit";
}  // namespace MenuCaption

// The tray menu's first item tells what it will do to the main window.
std::string SendToTrayCaption(bool mainWindowVisible);

// The annual item of either menu for the window's state; nothing (the
// caption stays as it is) before the window exists.
std::optional<std::string> AnnualCalendarCaption(AnnualWindowState annual);
