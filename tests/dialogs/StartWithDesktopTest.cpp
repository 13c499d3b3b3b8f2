/*
 * The tests compare a menu item's check mark with the autostart entry on disk, in both directions:
 * triggering the item must write or remove the file, and a file changed elsewhere must show in the
 * mark once the menu opens. Each test makes its TemporaryConfigHome before the menu and keeps it
 * to the end. The failures are provoked through the file system, and the message they cause is
 * read through MessageBoxCatcher.
 */
#include "dialogs/StartWithDesktop.h"

#include "commands/Autostart.h"
#include "mainwindow/MessageBoxCatcher.h"
#include "support/TemporaryConfigHome.h"

#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct MenuWithItem {
    QWidget Window;
    // Window is declared before Menu, its child, so Menu is destroyed first and leaves the
    // window's child list; the other way round, the window would delete a member.
    QMenu Menu{&Window};
    StartWithDesktopAction* Item = nullptr;
    MenuWithItem()
    {
        Menu.addAction(QStringLiteral("Exit"));
        Item = AddStartWithDesktopItem(Menu, &Window);
    }
};

TEST(StartWithDesktop, ACheckItemAtTheEndOfTheMenu)
{
    const TemporaryConfigHome config;
    MenuWithItem menu;
    ASSERT_EQ(menu.Menu.actions().size(), 2);
    EXPECT_EQ(menu.Menu.actions().last(), menu.Item);
    EXPECT_EQ(menu.Item->text(), QStringLiteral("Start with Desktop"));
    EXPECT_TRUE(menu.Item->isCheckable());
    EXPECT_FALSE(menu.Item->isChecked());
}

TEST(StartWithDesktop, OnWritesAnEntryThatStartsThisProgramInTheTrayAndOffRemovesIt)
{
    const TemporaryConfigHome config;
    MenuWithItem menu;
    const fs::path entry = AutostartEntryPath();

    menu.Item->trigger();
    EXPECT_TRUE(menu.Item->isChecked());
    ASSERT_TRUE(fs::exists(entry));
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    EXPECT_NE(Contents(entry).find("\nExec=" + DesktopExecArgument(program) + " /T\n"), std::string::npos)
        << Contents(entry);

    menu.Item->trigger();
    EXPECT_FALSE(menu.Item->isChecked());
    EXPECT_FALSE(fs::exists(entry));
}

TEST(StartWithDesktop, TheMarkFollowsTheFolderEachTimeTheMenuOpens)
{
    const TemporaryConfigHome config;
    MenuWithItem menu;
    WriteAutostartEntry(AutostartEntryPath(), "/usr/bin/miravel");
    EXPECT_FALSE(menu.Item->isChecked()) << "not read before the menu opens";
    emit menu.Menu.aboutToShow();
    EXPECT_TRUE(menu.Item->isChecked());
    RemoveAutostartEntry(AutostartEntryPath());
    emit menu.Menu.aboutToShow();
    EXPECT_FALSE(menu.Item->isChecked());
}

TEST(StartWithDesktop, AFailedWriteSaysWhyAndLeavesTheMarkOff)
{
    const TemporaryConfigHome config;
    // The stream is a temporary, closed at the end of this statement, so the file is on disk
    // before the item is triggered.
    std::ofstream(config.Autostart()) << "a file where the folder should be";
    MenuWithItem menu;
    const MessageBoxCatcher message;
    menu.Item->trigger();
    EXPECT_TRUE(message.Text.startsWith(QStringLiteral("Start with Desktop: cannot "))) << message.Text.toStdString();
    // QAction::trigger flips a checkable action's mark before it signals, so after a failed write
    // the mark has to be taken back.
    EXPECT_FALSE(menu.Item->isChecked());
}

TEST(StartWithDesktop, AFailedRemovalSaysWhyAndLeavesTheMarkOn)
{
    const TemporaryConfigHome config;
    // Something that counts as the entry but cannot be removed.
    fs::create_directories(AutostartEntryPath() / "inside");
    MenuWithItem menu;
    emit menu.Menu.aboutToShow();
    // The mark must be on here: from an unmarked item the trigger would ask for a write, not a
    // removal.
    ASSERT_TRUE(menu.Item->isChecked());
    const MessageBoxCatcher message;
    menu.Item->trigger();
    EXPECT_TRUE(message.Text.contains(QStringLiteral("cannot remove"))) << message.Text.toStdString();
    EXPECT_TRUE(menu.Item->isChecked());
}

}  // namespace
