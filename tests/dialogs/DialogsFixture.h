#pragma once
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "dialogs/AnnualWindow.h"
#include "dialogs/DayNumberWindow.h"
#include "dialogs/MainWindowCommands.h"
#include "dialogs/SecondaryWindows.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScratchFolder.h"
#include "mainwindow/StatusBar.h"
#include "platform/qt/DesignFaces.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The real main window, today Wednesday 15 June 2005, with its two smaller
// windows, in the faces the program registers at start; the resource
// library is looked for in the given folders (the test program's own by
// default, where the build puts it).
class DialogsTest : public ::testing::Test {
protected:
    explicit DialogsTest(QStringList libraryFolders = PluginFolders())
    {
        RegisterMissingFaces();
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2005, 6, 15); });
        Form = std::make_unique<MainWindow>(State);
        // The day-change timer's first tick, taken now and not left to
        // fire while a test waits between its steps.
        Form->Commands->DayWatchTick();
        Form->Commands->DayWatchTimer->stop();
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Windows = std::make_unique<SecondaryWindows>(State, *Form, *Form, std::move(libraryFolders));
    }
    ~DialogsTest() override
    {
        Windows.reset();
        Form.reset();
        SetClock({});
    }

    QString Left() const { return Form->Status->PanelText(0); }
    QString Right() const { return Form->Status->PanelText(1); }
    DateTime MainDate() const { return Form->MonthView->Calendar().GetDate(); }

    ScratchFolder Scratch;
    ProgramState State;
    std::unique_ptr<MainWindow> Form;
    std::unique_ptr<SecondaryWindows> Windows;
};
