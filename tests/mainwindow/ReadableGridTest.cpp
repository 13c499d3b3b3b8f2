#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "mainwindow/MonthViewDesign.h"
#include "monthcal/qt/CalendarView.h"
#include "platform/Color.h"
#include "support/ImageContrast.h"

#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// The grid as designed, painted under Fusion with its own light palette and
// with a dark one: every number and name whose text or cell takes a colour
// of the desktop's scheme keeps a readable contrast against its cell. MIRAVEL_TEST_SHOTS=<folder> keeps the pictures.
class ReadableGrid : public ::testing::TestWithParam<const char*> {
protected:
    ReadableGrid()
    {
        InstallLocale(EnglishUnitedStates());
        // A Saturday today, so today's orange falls on a weekend cell's place.
        SetClock([] { return MakeDate(2002, 12, 14); });
    }
    ~ReadableGrid() override { SetClock({}); }

    static QPalette Palette(const std::string& scheme)
    {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        // A dark button face, from which Qt works out the other colours
        // (the 3-D light colour among them) as a dark desktop scheme has them.
        return scheme == "dark" ? QPalette(QColor(0x35, 0x35, 0x35)) : fusion->standardPalette();
    }
};

TEST_P(ReadableGrid, EveryCaptionReadsOnItsCell)
{
    const std::string scheme = GetParam();
    MonthCalendarView view;
    view.setPalette(Palette(scheme));
    ApplyMonthViewDesign(view.Calendar());
    view.Calendar().SetDate(MakeDate(2002, 12, 14));
    MonthCalendar& calendar = view.Calendar();
    view.resize(250, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QImage image(view.size(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        view.PaintCalendar(painter);
    }
    if (const char* shots = std::getenv("MIRAVEL_TEST_SHOTS"))
        image.save(QStringLiteral("%1/grid-%2.png").arg(QString::fromLocal8Bit(shots), QString::fromStdString(scheme)));

    int checked = 0;
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 8; ++column) {
            const Panel& cell = calendar.Cell(row, column);
            if (!cell.Visible() || cell.Caption().empty())
                continue;
            // The design's fixed pairs are drawn as designed, in any scheme.
            if (!IsSystemColor(cell.GetFont().Color()) && !IsSystemColor(cell.Color()))
                continue;
            const Rect area = cell.RectInRoot();
            // Inside the cell's bevel.
            const QRect inside(area.Left + 2, area.Top + 2, area.Width - 4, area.Height - 4);
            ASSERT_TRUE(image.rect().contains(inside)) << "row " << row << ", column " << column;
            EXPECT_GE(TextContrastIn(image, inside, inside.topLeft()), ReadableContrast)
                << scheme << " scheme, row " << row << ", column " << column << " (\"" << cell.Caption() << "\")";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no cell of the grid takes a colour of the desktop's scheme";
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, ReadableGrid, ::testing::Values("light", "dark"));

}  // namespace
