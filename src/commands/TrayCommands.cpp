/*
 * Shows and hides the main window and, along with it, the annual window. AnnualWindowShown is only
 * read here, never cleared, so an annual window hidden with the main one is brought back with it.
 * Hiding depends on a tray being available.
 */
#include "commands/TrayCommands.h"

#include "commands/MenuCaptions.h"

namespace {

void ShowAnnualWhenMeantToBeShown(const TrayCommandTargets& targets)
{
    if (targets.Annual != nullptr && targets.AnnualWindowShown)
        targets.Annual->ShowWindow();
}

void SendWindowsAway(const TrayCommandTargets& targets)
{
    if (!targets.TrayAvailable) {
        // Hidden with no tray icon to click, the window would be lost.
        targets.Window.MinimizeWindow();
        // Leaves before the annual window is touched, so without a tray that one stays on screen.
        return;
    }
    targets.Window.HideWindow();
    if (targets.Annual != nullptr && targets.AnnualWindowShown)
        targets.Annual->HideWindow();
}

}  // namespace

void TrayLeftButton(const TrayCommandTargets& targets)
{
    if (!targets.Window.IsWindowVisible())
        targets.Window.ShowWindow();
    targets.Window.RestoreWindow();
    targets.Window.BringWindowToFront();
    ShowAnnualWhenMeantToBeShown(targets);
}

std::string TrayToggleWindow(const TrayCommandTargets& targets)
{
    if (targets.Window.IsWindowVisible()) {
        SendWindowsAway(targets);
        // The caption is the same whether the window was hidden or only minimised.
        return MenuCaption::Restore;
    }
    targets.Window.ShowWindow();
    targets.Window.RestoreWindow();
    ShowAnnualWhenMeantToBeShown(targets);
    return MenuCaption::SendToTray;
}

void SendToTray(const TrayCommandTargets& targets)
{
    SendWindowsAway(targets);
}
