#include "dialogs/TrayIcon.h"
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "dialogs/MainWindowCommands.h"
#include "dialogs/ProgramIcon.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScratchFolder.h"
#include "mainwindow/StatusBar.h"
#include "outside/ResourceLibrary.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage PictureOf(const QIcon& icon, int side = 32)
{
    return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The tray keeps its icons at the sizes trays take (16 to 24 pixels), and
// is compared at one of them.
constexpr int TraySide = 22;

QImage TrayPictureOf(const QIcon& icon)
{
    return PictureOf(icon, TraySide);
}

// The window with its tray icon on a Sunday, the 14th; the plug-in
// libraries lie beside the test program.
class TrayIconAndTimer : public ::testing::Test {
protected:
    TrayIconAndTimer()
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2002, 7, 14); });
        Form = std::make_unique<MainWindow>(State);
        Commands = Form->Commands;
    }
    ~TrayIconAndTimer() override
    {
        Form.reset();
        SetClock({});
    }

    void RefreshNow()
    {
        Commands->RequestIconRefresh();
        Commands->DayWatchTick();
    }
    QImage TrayPicture() const { return TrayPictureOf(Commands->Tray->Icon); }

    ScratchFolder Scratch;
    ProgramState State;
    std::unique_ptr<MainWindow> Form;
    MainWindowCommands* Commands = nullptr;
};

TEST_F(TrayIconAndTimer, StartsWithTheProgramsIconAndTheWeekTip)
{
    EXPECT_TRUE(Commands->Tray->IsAdded());
    EXPECT_EQ(Commands->Tray->Tip, "Week 28");
    EXPECT_EQ(TrayPicture(), TrayPictureOf(ProgramIcon()));
    EXPECT_EQ(Commands->DayWatchTimer->interval(), 100);
    EXPECT_TRUE(Commands->DayWatchTimer->isActive());
}

// The window and the tray take the program's icon at 16 to 64 pixels; the
// launcher's larger pictures are the theme's business and are not read.
TEST(ProgramIconTest, OffersTheDrawnPicturesAtTheWindowAndTraySizesOnly)
{
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    for (const QSize& size : sizes)
        EXPECT_LE(size.width(), 64) << size.width();
    const QString drawn = QCoreApplication::applicationDirPath() +
                          QStringLiteral("/" MIRAVEL_ICON_FOLDER_FROM_PROGRAM "/32x32/apps/" MIRAVEL_APP_ID ".png");
    ASSERT_TRUE(QFileInfo::exists(drawn)) << drawn.toStdString();
    EXPECT_EQ(PictureOf(icon), QImage(drawn).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(TrayIconAndTimer, FirstTickShowsTheSundayIconAndTheDayAsTheWindowIcon)
{
    ASSERT_TRUE(ResourceLibrary().IsPresent());
    Commands->DayWatchTick();
    EXPECT_EQ(Commands->DayWatchTimer->interval(), 60000);
    EXPECT_EQ(TrayPicture(), TrayPictureOf(ResourceLibrary().Icon(45)));
    EXPECT_EQ(PictureOf(QApplication::windowIcon()), PictureOf(ResourceLibrary().Icon(14)));
    EXPECT_NE(TrayPicture(), TrayPictureOf(ProgramIcon()));
}

TEST_F(TrayIconAndTimer, ARefreshRequestShowsANewStyleAtTheNextTick)
{
    Commands->DayWatchTick();
    State.Settings.IconStyleOffset = 300;
    Commands->DayWatchTick();
    EXPECT_EQ(TrayPicture(), TrayPictureOf(ResourceLibrary().Icon(45))) << "no request, same day: nothing changes";
    Commands->RequestIconRefresh();
    EXPECT_EQ(Commands->DayWatchTimer->interval(), 20);
    Commands->DayWatchTick();
    EXPECT_EQ(TrayPicture(), TrayPictureOf(ResourceLibrary().Icon(345)));
}

// The window system keeps what it drew of every icon it is handed: a day of
// the month seen before hands back the same icons, not new ones, so months
// of days cost no more than the first.
TEST_F(TrayIconAndTimer, ADaySeenBeforeGetsTheSameIconsBack)
{
    Commands->DayWatchTick();
    const qint64 window = QApplication::windowIcon().cacheKey();
    const qint64 tray = Commands->Tray->Icon.cacheKey();
    SetClock([] { return MakeDate(2002, 7, 15); });
    Commands->DayWatchTick();
    EXPECT_NE(QApplication::windowIcon().cacheKey(), window);
    SetClock([] { return MakeDate(2002, 7, 14); });
    Commands->DayWatchTick();
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), window);
    EXPECT_EQ(Commands->Tray->Icon.cacheKey(), tray);
}

TEST_F(TrayIconAndTimer, UserIconFolder)
{
    QTemporaryDir folder;
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(QImageWriter(folder.filePath(QStringLiteral("45.ico")), "ico").write(red));
    State.Settings.IconStyleOffset = 400;

    State.Settings.UserIconFolderPath = QDir::toNativeSeparators(folder.path()).toStdString();
    RefreshNow();
    EXPECT_EQ(TrayPicture().pixelColor(8, 8), QColor(Qt::red));

    // An empty folder is no folder: the application's icon, the day.
    State.Settings.UserIconFolderPath.clear();
    RefreshNow();
    EXPECT_EQ(TrayPicture(), TrayPictureOf(QApplication::windowIcon()));
    EXPECT_EQ(PictureOf(QApplication::windowIcon()), PictureOf(ResourceLibrary().Icon(14)));
}

TEST_F(TrayIconAndTimer, ANewDayMovesTheCalendarBackToTodayAndRefreshesTheLeftPanel)
{
    Commands->DayWatchTick();
    Form->SetDate(MakeDate(2001, 1, 1));
    Form->UpdateStatusDate();
    SetClock([] { return MakeDate(2002, 7, 15); });
    Commands->DayWatchTick();
    EXPECT_EQ(Form->GetDate(), MakeDate(2002, 7, 15));
    EXPECT_EQ(Form->Status->PanelText(0), "7/15/2002");
    EXPECT_EQ(TrayPicture(), TrayPictureOf(ResourceLibrary().Icon(15)));
    EXPECT_EQ(Commands->Tray->Tip, "Week 29");
}

}  // namespace
