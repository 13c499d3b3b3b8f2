/*
 * Checks the month picture and what is made from it: the drawing itself, the PDF page, the saved
 * bitmap and its proposed name, and also the text of the about box. The fixture builds one
 * December 2002 page from a fixed locale and fixed dates, and its tests draw, print or save that
 * same page. Pixel checks ask LayOutMonthPicture for the cell rectangles and count colours inside
 * them, so they hold only while the size and number of weeks given to the layout match the drawn
 * picture. Files go to temporary folders that are removed when a test ends.
 */
#include "mrvutil/MonthPicture.h"
#include "date/DateTime.h"
#include "mrvutil/AboutBox.h"
#include "mrvutil/LocaleMonth.h"
#include "mrvutil/MonthBitmap.h"
#include "mrvutil/MonthPrinting.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// December 2002 in English (United States): weeks from Sunday, Saturday and
// Sunday the weekend, today Saturday 14 December.
class DecemberTwoThousandTwo : public ::testing::Test {
protected:
    // Built from two dates: the 20th only selects the month to show, while the 14th is today.
    const LocaleMonth Month = MonthForLocale(MakeDate(2002, 12, 20), MakeDate(2002, 12, 14),
                                             QLocale(QLocale::English, QLocale::UnitedStates));

    QImage Drawn(QSize size) const
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        DrawMonthPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), Month.Page, Month.Texts);
        return picture;
    }
};

// Counts the pixels of exactly this colour, leaving the alpha byte out of the comparison. The area
// is widened to whole pixels, so edges at 0.4 and 10.2 become 0 and 11, and is then clipped to the
// picture. An area outside the picture counts as 0.
int PixelsOfColor(const QImage& picture, const QRectF& area, QRgb color)
{
    int count = 0;
    const QRect pixels = area.toAlignedRect().intersected(picture.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += (picture.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF) ? 1 : 0;
    return count;
}

// Finds text without knowing its colour: a pixel counts when its grey value is in the darker half,
// so the faint edges of smoothed letters are left out.
int DarkPixels(const QImage& picture, const QRectF& area)
{
    int count = 0;
    const QRect pixels = area.toAlignedRect().intersected(picture.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

TEST_F(DecemberTwoThousandTwo, LocaleGivesTitleDayNamesAndWeekend)
{
    EXPECT_EQ(Month.Texts.Title, QStringLiteral("December 2002"));
    EXPECT_EQ(Month.Texts.DayNames[0], QStringLiteral("Sun"));
    EXPECT_EQ(Month.Texts.DayNames[6], QStringLiteral("Sat"));
    EXPECT_EQ(Month.Page.WeekendColumns, (std::array<bool, 7>{true, false, false, false, false, false, true}));
    // Only its presence is checked, so the wording of the heading may change freely.
    EXPECT_FALSE(Month.Texts.WeekHeading.isEmpty());
}

TEST_F(DecemberTwoThousandTwo, PictureMarksTodayWeekendsAndTheDaysOutsideTheMonth)
{
    const QSize size(700, 525);
    const QImage picture = Drawn(size);
    // The 5 is the number of weeks in December 2002 from Sunday. With another row count the
    // rectangles would no longer lie over the drawn cells.
    const MonthPictureLayout layout = LayOutMonthPicture(QRectF(QPointF(0, 0), QSizeF(size)), 5);
    using namespace MonthPictureColors;

    // Nothing of the black canvas shows through.
    EXPECT_EQ(PixelsOfColor(picture, picture.rect(), qRgb(0, 0, 0)), 0);

    // Today, Saturday the 14th, is framed; no other cell carries the mark.
    const QRectF today = layout.DayCells[1][6];
    // Asks for more than a one-pixel line about as long as the cell is wide, so a mark along just
    // one side is hardly enough.
    EXPECT_GT(PixelsOfColor(picture, today, TodayMark), static_cast<int>(today.width()));
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (row != 1 || column != 6) {
                // Two pixels are cut from each side because today's frame lies on the border that
                // neighbouring cells share.
                EXPECT_EQ(PixelsOfColor(picture, layout.DayCells[row][column].adjusted(2, 2, -2, -2), TodayMark), 0)
                    << row << "," << column;
            }
        }
    }

    // The bottom-right corner of a cell shows its paper: Sunday the 15th is
    // weekend, Wednesday the 18th a working day, the cells after the 31st lie
    // outside the month.
    const auto corner = [](const QRectF& cell) {
        // Keeps the last 40 percent of the width and height, less 3 pixels for the border: a cell
        // of 80 by 60 gives a patch of 29 by 21.
        return cell.adjusted(cell.width() * 0.6, cell.height() * 0.6, -3, -3);
    };
    const QRectF sunday = corner(layout.DayCells[2][0]);
    const QRectF wednesday = corner(layout.DayCells[2][3]);
    // The last row holds 29, 30 and 31 and then four blanks. Column 5 is a Friday, so the weekend
    // colour plays no part in this cell.
    const QRectF outside = corner(layout.DayCells[4][5]);
    const auto area = [](const QRectF& r) {
        // Rounds the same way as PixelsOfColor, so equal numbers mean that the whole patch has the
        // one colour.
        return static_cast<int>(r.toAlignedRect().width() * r.toAlignedRect().height());
    };
    EXPECT_EQ(PixelsOfColor(picture, sunday, WeekendPaper), area(sunday));
    EXPECT_EQ(PixelsOfColor(picture, wednesday, Paper), area(wednesday));
    EXPECT_EQ(PixelsOfColor(picture, outside, OutsideMonthPaper), area(outside));

    // Text stands in the title, in a day's number and in a week number, and
    // not in a cell outside the month.
    EXPECT_GT(DarkPixels(picture, layout.Title), 100);
    EXPECT_GT(DarkPixels(picture, layout.DayCells[2][3]), 10);
    EXPECT_GT(DarkPixels(picture, layout.WeekCells[2]), 10);
    // The opposite check: it shows that the dark pixels found above come from text and not from
    // the paper or the grid.
    EXPECT_EQ(DarkPixels(picture, layout.DayCells[4][5].adjusted(2, 2, -2, -2)), 0);
}

TEST_F(DecemberTwoThousandTwo, PrintsOnePageToAPdfFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("month.pdf")));
    ASSERT_TRUE(PrintMonthPage(printer, Month));

    QFile pdf(folder.filePath(QStringLiteral("month.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Latin-1 maps each byte to one character, so the binary parts of the file do no harm. The
    // final [^s] keeps the "/Pages" tree node from being counted as a page.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
}

TEST_F(DecemberTwoThousandTwo, PrintingToAPlaceThatCannotBeWrittenFails)
{
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The subfolder "missing" is never created, so the file cannot be opened for writing.
    printer.setOutputFileName(folder.filePath(QStringLiteral("missing/month.pdf")));
    EXPECT_FALSE(PrintMonthPage(printer, Month));
}

TEST_F(DecemberTwoThousandTwo, BitmapHoldsTheSamePicture)
{
    QTemporaryDir folder;
    const QString path = ProposedBitmapPath(Month.Page, folder.path());
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Miravel 2002-12.bmp")));
    ASSERT_TRUE(SaveMonthBitmap(path, Month));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == "BM");
    file.close();
    const QImage saved(path, "BMP");
    ASSERT_EQ(saved.size(), MonthBitmapSize);
    // A bitmap stores its pixels without loss, so the file must match a fresh drawing exactly.
    // Converting to the format Drawn uses lets the comparison look at the pixels rather than at
    // the format the reader chose.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), Drawn(MonthBitmapSize));
}

TEST_F(DecemberTwoThousandTwo, BitmapThatCannotBeWrittenLeavesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/Miravel 2002-12.bmp"));
    EXPECT_FALSE(SaveMonthBitmap(path, Month));
    // A failed save must not leave a partial file that could be taken for a finished picture.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(MonthBitmapName, YearAndMonthAlwaysInFullDigits)
{
    // A year below 1000 shows the padding: 987 becomes 0987 and month 3 becomes 03, which also
    // keeps the file names in date order when sorted.
    const MonthPage early = BuildMonthPage(MakeDate(987, 3, 5), 0, 1, {});
    EXPECT_EQ(ProposedBitmapPath(early, QStringLiteral("/home/user/Pictures")),
              QStringLiteral("/home/user/Pictures/Miravel 0987-03.bmp"));
}

TEST(AboutBox, NamesProgramVersionAndLicence)
{
    const QString text = AboutText();
    EXPECT_TRUE(text.contains(QStringLiteral("Miravel")));
    // The two literals are joined at compile time, so the macro must expand to a string literal.
    EXPECT_TRUE(text.contains(QStringLiteral("version " MIRAVEL_VERSION_TEXT)));
    EXPECT_TRUE(text.contains(QStringLiteral("License")));
}

TEST(AboutBox, StatesTheLicenceFilesLicenceAndCopyright)
{
    QFile licence(QStringLiteral(MIRAVEL_LICENSE_FILE));
    // Text mode turns Windows line ends into plain ones; otherwise each line would keep a carriage
    // return and the about text would not contain it.
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(licence.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    const QString text = AboutText();
    EXPECT_TRUE(text.contains(lines[0])) << lines[0].toStdString();  // "MIT License"
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Copyright"))) << lines[2].toStdString();
    EXPECT_TRUE(text.contains(lines[2])) << lines[2].toStdString();
}

}  // namespace
