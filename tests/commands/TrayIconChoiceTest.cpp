/*
 * Checks which icon is chosen for a date and a style: a numbered one from the library, a numbered
 * file in the user's folder, or the application's own. Library numbers are the style plus the day
 * of the month, with 31 added on Sundays, unless one of five fixed days applies. The folder tests
 * use real files in a temporary directory, and the last two pass a lookup function instead, so
 * that they can record which paths were asked for.
 */
#include "commands/TrayIconChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Kind = TrayIconSource::Kind;

TrayIconSource Library(int number)
{
    return {Kind::Library, number, {}};
}

// A Sunday, the 14th.
const DateTime Sunday14 = MakeDate(2002, 7, 14);

TEST(TrayIconChoice, LibraryStylesTable)
{
    struct Case {
        DateTime Today;
        int Style;
        int Expected;
    };
    // For Sunday the 14th the shifted day is 14 + 31 = 45, so style 200 gives 245. The highest
    // Sunday number at that style is 200 + 31 + 31 = 262.
    const Case cases[] = {
        {Sunday14, 0, 45},
        {Sunday14, 200, 245},
        {Sunday14, 300, 345},
        {MakeDate(2002, 7, 15), 0, 15},  // a Monday: no shift
        {MakeDate(2002, 7, 15), 300, 315},
        {MakeDate(2002, 3, 31), 200, 262},  // Sunday the 31st: the top of the Sunday set
        {MakeDate(2002, 8, 31), 0, 31},     // a Saturday, the 31st
        // The five fixed days, whatever the style and the weekday.
        {MakeDate(2005, 12, 25), 200, 103},  // a Sunday
        {MakeDate(2004, 12, 25), 0, 103},
        {MakeDate(2005, 1, 1), 300, 0},
        {MakeDate(2005, 3, 17), 200, 100},
        {MakeDate(2005, 7, 4), 0, 101},
        {MakeDate(2005, 10, 31), 300, 102},
        // Any style but the folder counts as an offset.
        {MakeDate(2002, 7, 15), 100, 115},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ChooseTrayIcon(test.Today, test.Style, "/does/not/matter"), Library(test.Expected))
            << "style " << test.Style << ", day " << BreakDate(test.Today).Day;
    }
}

TEST(TrayIconChoice, ApplicationIconIsThePlainDayNumber)
{
    EXPECT_EQ(ApplicationIconNumber(Sunday14), 14);
    EXPECT_EQ(ApplicationIconNumber(MakeDate(2005, 12, 25)), 25);
    EXPECT_EQ(ApplicationIconNumber(MakeDate(2005, 1, 1)), 1);
    // The shift belongs to SundayShiftedDay alone: the same Sunday gives 14 as the application
    // icon number and 45 here.
    EXPECT_EQ(SundayShiftedDay(Sunday14), 45);
    EXPECT_EQ(SundayShiftedDay(MakeDate(2002, 7, 13)), 13);
}

class UserIconFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name keeps the tests of one run in separate folders. The seed can repeat
        // between runs, so whatever an earlier run left there is removed before the folder is
        // made.
        Folder = std::filesystem::temp_directory_path() /
                 ("miravel-icons-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before Choose looks for it.
    void Put(const std::string& name) { std::ofstream(Folder / name) << "icon"; }
    TrayIconSource Choose(DateTime today) { return ChooseTrayIcon(today, UserIconFolderStyle, Folder.string()); }

    std::filesystem::path Folder;
};

TEST_F(UserIconFolder, SundayFileThenPlainFileThenApplicationIcon)
{
    Put("45.ico");
    Put("14.ico");
    EXPECT_EQ(Choose(Sunday14), (TrayIconSource{Kind::File, 45, Folder / "45.ico"}));

    // Taking the files away one at a time exposes the next choice: 45.ico first, then 14.ico, then
    // the application icon.
    std::filesystem::remove(Folder / "45.ico");
    EXPECT_EQ(Choose(Sunday14), (TrayIconSource{Kind::File, 14, Folder / "14.ico"}));

    std::filesystem::remove(Folder / "14.ico");
    EXPECT_EQ(Choose(Sunday14).From, Kind::Application);
}

TEST_F(UserIconFolder, FixedDaysDoNotApplyAndWeekdaysUseThePlainFile)
{
    Put("25.ico");
    Put("56.ico");  // 25 + 31: the Sunday file
    // In the library styles 25 December gives 103 on both dates; here the day number alone
    // decides, 56 on the Sunday in 2005 and 25 on the Saturday in 2004.
    EXPECT_EQ(Choose(MakeDate(2005, 12, 25)), (TrayIconSource{Kind::File, 56, Folder / "56.ico"}));
    EXPECT_EQ(Choose(MakeDate(2004, 12, 25)), (TrayIconSource{Kind::File, 25, Folder / "25.ico"}));
}

TEST_F(UserIconFolder, AFolderNamedLikeTheFileIsNoIcon)
{
    // The name exists but is a directory, so a test for mere existence would wrongly accept it.
    std::filesystem::create_directory(Folder / "14.ico");
    EXPECT_EQ(Choose(Sunday14).From, Kind::Application);
}

TEST(TrayIconChoice, EmptyFolderMeansNoUserIconsAndLooksNowhere)
{
    std::vector<std::filesystem::path> looked;
    const TrayIconSource chosen =
        ChooseTrayIcon(Sunday14, UserIconFolderStyle, "", [&](const std::filesystem::path& path) {
            // Answering true would turn any lookup into a file choice, so a stray one shows up in
            // the result as well as in the list.
            looked.push_back(path);
            return true;
        });
    EXPECT_EQ(chosen.From, Kind::Application);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(looked.empty()) << "looked for " << looked.front();
}

TEST(TrayIconChoice, FolderPathsAreJoinedNotPasted)
{
    std::vector<std::filesystem::path> looked;
    ChooseTrayIcon(Sunday14, UserIconFolderStyle, "icons/", [&](const std::filesystem::path& path) {
        // Refusing each path makes the choice run through all its candidates, which reveals their
        // order.
        looked.push_back(path);
        return false;
    });
    ASSERT_EQ(looked.size(), 2u);
    EXPECT_EQ(looked[0], std::filesystem::path("icons") / "45.ico");
    EXPECT_EQ(looked[1], std::filesystem::path("icons") / "14.ico");
}

}  // namespace
