/*
 * Tests the main window's context menu, the tray menu and the tray button commands through a real
 * MainWindow held by one fixture. Each test gets its own window and scratch folder, the English
 * (United States) locale and a clock fixed at 14 July 2002, so captions and dates are predictable.
 * The tests trigger actions, send events or call TrayNotify(), then look at captions, visibility,
 * the clipboard or the mv.ini written on exit.
 */
#include "commands/FakeWindows.h"
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "dialogs/AnnualWindow.h"
#include "dialogs/MainWindowCommands.h"
#include "dialogs/TrayIcon.h"
#include "dialogs/TrayMenu.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxCatcher.h"
#include "mainwindow/ScratchFolder.h"
#include "mainwindow/StatusBar.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Separators come out as "-", so one list comparison covers the captions, their order and the
// places of the separators.
QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions)
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// This menu has no action for a separator, so a null ItemAction() gives the same "-" as the
// overload above.
QStringList Captions(const OwnerDrawnTrayMenu& menu)
{
    QStringList captions;
    for (int index = 0; index < menu.ItemCount(); ++index)
        captions << (menu.ItemAction(index) != nullptr ? menu.ItemAction(index)->text() : QStringLiteral("-"));
    return captions;
}

class Menus : public ::testing::Test {
protected:
    // The locale and the clock are set before the window is built, so that whatever it reads from
    // them while starting is already fixed.
    Menus()
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2002, 7, 14); });
        Form = std::make_unique<MainWindow>(State);
        Commands = Form->Commands;
    }
    // Open menus are hidden while the window still exists, and the window goes before the test
    // clock does. ContextMenu() makes the menu if the test never asked for it.
    ~Menus() override
    {
        Commands->TrayMenu->hide();
        Commands->ContextMenu()->hide();
        Form.reset();
        SetClock({});
    }

    // Right button on a widget, as the platform reports it.
    void ContextMenuOn(QWidget* widget, QPoint pos)
    {
        // The event carries the point twice, in widget and in screen coordinates; the menu is
        // expected at the screen one.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
        QApplication::sendEvent(widget, &event);
    }

    // Members are built in this order, so the folder and the state exist before the constructor
    // body makes the window that uses them.
    ScratchFolder Scratch;
    ProgramState State;
    std::unique_ptr<MainWindow> Form;
    // Borrowed from Form, so it must not be used after Form.reset().
    MainWindowCommands* Commands = nullptr;
};

TEST_F(Menus, BothMenusHoldTheirItemsInOrder)
{
    // The tray menu's first item says from the start what it will do to the
    // window, hidden before its first show.
    EXPECT_EQ(Captions(*Commands->TrayMenu), QStringList({"Restore", "Annual Calendar", "-", "About", "-", "Exit"}));
    EXPECT_EQ(Captions(Commands->ContextMenu()->actions()),
              QStringList({"Annual Calendar", "Day of Year", "Send To Tray", "-", "Print", "Bitmap", "-", "Options",
                           "Import Holidays...", "-", "Start with Desktop"}));
    EXPECT_EQ(Commands->DayNumberItem->toolTip(), "Day of Year to Date");
    EXPECT_TRUE(Commands->ContextMenu()->toolTipsVisible());
}

// The window's menus cost a start nothing: each is made when first wanted,
// and only once.
TEST_F(Menus, TheWindowsMenusAreMadeWhenFirstWanted)
{
    // This has to come before any call of ContextMenu(), which would make the menu and spoil the
    // check.
    EXPECT_TRUE(Form->findChildren<QMenu*>().isEmpty());
    QMenu* const menu = Commands->ContextMenu();
    EXPECT_EQ(Form->findChildren<QMenu*>(), QList<QMenu*>{menu});
    EXPECT_EQ(Commands->ContextMenu(), menu);
    EXPECT_TRUE(Commands->ImportHolidaysItem != nullptr) << "the commands are there from the start";
}

TEST_F(Menus, ContextMenuOpensOnTheWindowTheCalendarAndTheStatusBar)
{
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    for (QWidget* widget : {static_cast<QWidget*>(Form.get()), static_cast<QWidget*>(Form->Status),
                            static_cast<QWidget*>(Form->MonthView)}) {
        ContextMenuOn(widget, QPoint(10, 5));
        // The menu may open only after sendEvent() has returned, so this waits up to two seconds
        // for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Commands->ContextMenu()->isVisible(); }, 2000))
            << widget->metaObject()->className();
        EXPECT_EQ(Commands->ContextMenu()->pos(), widget->mapToGlobal(QPoint(10, 5)));
        // Without this the menu left open by one widget would satisfy the visibility check of the
        // next.
        Commands->ContextMenu()->hide();
    }
}

TEST_F(Menus, TrayMenuCaptionsFollowTheWindows)
{
    Form->show();
    Commands->PopUpTrayMenu(QPoint(300, 300));
    EXPECT_TRUE(Commands->TrayMenu->isVisible());
    EXPECT_EQ(Commands->TraySendItem->text(), "Send to Tray");
    EXPECT_EQ(Commands->TrayAnnualItem->text(), "Annual Calendar") << "no annual window yet";
    Commands->TrayMenu->hide();

    Form->hide();
    // The fake lives on this test's stack while the window lives until the fixture is torn down,
    // so the pointer is taken back with SetAnnualWindow(nullptr) at the end.
    FakeAnnualWindow annual;
    annual.Visible = true;
    Commands->SetAnnualWindow(&annual);
    Commands->PopUpTrayMenu(QPoint(300, 300));
    EXPECT_EQ(Commands->TraySendItem->text(), "Restore");
    EXPECT_EQ(Commands->TrayAnnualItem->text(), "Hide Annual Calendar");
    Commands->TrayMenu->hide();

    // The window menu's captions are refreshed by this call, where the tray menu's were brought up
    // to date by PopUpTrayMenu().
    Commands->RefreshWindowCaptions();
    EXPECT_EQ(Commands->WindowAnnualItem->text(), "Hide Annual Calendar");
    annual.Visible = false;
    Commands->RefreshWindowCaptions();
    EXPECT_EQ(Commands->WindowAnnualItem->text(), "Annual Calendar");
    Commands->SetAnnualWindow(nullptr);
}

TEST_F(Menus, ExitClosesTheWindowTheNormalWay)
{
    Form->show();
    QSignalSpy closed(Form.get(), &MainWindow::Closed);
    Commands->ExitItem->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(QFile::exists(Scratch.FilePath(QStringLiteral("mv.ini"))));
}

TEST_F(Menus, ExitFromTheTrayWhileHiddenStillWritesTheSettings)
{
    // The window is never shown here. Its position must still reach the file, as Left=120.
    Form->move(120, 140);
    QSignalSpy closed(Form.get(), &MainWindow::Closed);
    Commands->PopUpTrayMenu(QPoint(300, 300));
    OwnerDrawnTrayMenu& menu = *Commands->TrayMenu;
    // Counting separators, the items are Restore 0, Annual Calendar 1, About 3 and Exit 5. A
    // release alone, with no press before it, is enough to choose one.
    QTest::mouseRelease(&menu, Qt::LeftButton, {}, menu.ItemRect(5).center());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(closed.count(), 1);
    QFile file(Scratch.FilePath(QStringLiteral("mv.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains("Left=120")) << saved.constData();
}

TEST_F(Menus, AboutReachesTheUtilityLibrary)
{
    // The catcher has to be in place before the trigger, as it collects the text of the message
    // box that About opens.
    MessageBoxCatcher about;
    Commands->AboutItem->trigger();
    EXPECT_TRUE(about.Text.contains("Miravel")) << about.Text.toStdString();
}

TEST_F(Menus, MiddleButtonCopiesTodayNotTheCalendarsDate)
{
    // The calendar is moved away from the clock's day, so a copy of the wrong date would read
    // 2/3/2001 instead.
    Form->SetDate(MakeDate(2001, 2, 3));
    Commands->TrayNotify(MainWindowCommands::TrayButton::Middle);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "7/14/2002");
}

// An icon that is no status-notifier item (an XEmbed tray, or none) keeps
// the right button for the program's own menu, though a host menu is there.
TEST_F(Menus, RightButtonOpensTheTrayMenu)
{
    ASSERT_FALSE(Commands->Tray->HostDrawsMenu()) << "no status-notifier host in this test";
    Commands->TrayNotify(MainWindowCommands::TrayButton::Right);
    EXPECT_TRUE(Commands->TrayMenu->isVisible());
}

// Every tray is offered the tray menu's commands as a plain menu for its
// host to draw (a status-notifier item takes it): the same actions, whose
// captions are those of the moment from the first request on, without the
// host having to say first that it is about to show the menu.
TEST_F(Menus, TheTraysHostIsOfferedTheTrayMenuWithTheCaptionsOfTheMoment)
{
    QMenu* hostMenu = Commands->Tray->HostMenu();
    ASSERT_NE(hostMenu, nullptr);
    // An ASSERT, because the fixed indexes up to 5 below need all six entries to be there.
    ASSERT_EQ(Captions(hostMenu->actions()), QStringList({"Restore", "Annual Calendar", "-", "About", "-", "Exit"}));
    const QList<QAction*> items = hostMenu->actions();
    EXPECT_EQ(items[0], Commands->TraySendItem);
    EXPECT_EQ(items[1], Commands->TrayAnnualItem);
    EXPECT_EQ(items[3], Commands->AboutItem);
    EXPECT_EQ(items[5], Commands->ExitItem);

    Form->show();
    EXPECT_EQ(Captions(hostMenu->actions())[0], "Send to Tray");
    // The annual window is made by this first trigger; MadeAnnualWindow() then hands it out so
    // that the test can hide and show it directly.
    Commands->TrayAnnualItem->trigger();
    AnnualWindow* annual = Commands->Windows().MadeAnnualWindow();
    ASSERT_NE(annual, nullptr);
    EXPECT_EQ(Captions(hostMenu->actions())[1], "Hide Annual Calendar");
    // Both windows hidden (as Send to Tray does), each by itself.
    annual->hide();
    Form->hide();
    EXPECT_EQ(Captions(hostMenu->actions()).mid(0, 2), QStringList({"Restore", "Annual Calendar"}));
    annual->show();
    Form->show();
    EXPECT_EQ(Captions(hostMenu->actions()).mid(0, 2), QStringList({"Send to Tray", "Hide Annual Calendar"}));
    annual->hide();
}

TEST_F(Menus, WithoutATraySendToTrayMinimises)
{
    if (TrayIcon::TrayAvailable())
        GTEST_SKIP() << "this platform has a tray";
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Commands->WindowSendItem->trigger();
    // Qt still counts a minimised window as visible, so both checks are needed to tell minimising
    // from hiding.
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Form->isMinimized());
    Commands->TrayNotify(MainWindowCommands::TrayButton::Left);
    EXPECT_FALSE(Form->isMinimized());
}

}  // namespace
