/*
 * Picks menu captions from window visibility, so that an item names what its next click does.
 */
#include "commands/MenuCaptions.h"

AnnualWindowState StateOf(const AnnualWindowPort* window)
{
    // The default state counts as not existing, which makes AnnualCalendarCaption return nothing.
    if (window == nullptr)
        return {};
    return {true, window->IsWindowVisible()};
}

std::string SendToTrayCaption(bool mainWindowVisible)
{
    return mainWindowVisible ? MenuCaption::SendToTray : MenuCaption::Restore;
}

std::optional<std::string> AnnualCalendarCaption(AnnualWindowState annual)
{
    if (!annual.Exists)
        return std::nullopt;
    return annual.Visible ? MenuCaption::HideAnnualCalendar : MenuCaption::AnnualCalendar;
}
