// Lays every picture of the real library out on one sheet in the build
// folder, to be looked at: each icon at 16 on light and on dark ground (the
// tray is either), at 32 and at 48, then the strip with the part the annual
// window shows outlined. A second sheet shows the 16-pixel icons four times
// enlarged, pixel for pixel.
#include "ResourceLibrary.h"

#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One line of the sheet: its caption and the numbers appended to "ICON_", drawn from left to
// right. No row may hold more than 31 numbers, the columns both sheets have room for.
struct SheetRow {
    QString Label;
    std::vector<int> Numbers;
};

std::vector<SheetRow> SheetRows()
{
    // Gives 31 consecutive numbers, one for each possible day of a month: days(201) runs from 201
    // to 231.
    const auto days = [](int first) {
        std::vector<int> numbers;
        for (int n = first; n < first + 31; ++n)
            numbers.push_back(n);
        return numbers;
    };
    return {{QStringLiteral("style 0"), days(1)},
            {QStringLiteral("0 Sunday"), days(32)},
            {QStringLiteral("style 200"), days(201)},
            {QStringLiteral("200 Sunday"), days(232)},
            {QStringLiteral("style 300"), days(301)},
            {QStringLiteral("300 Sunday"), days(332)},
            {QStringLiteral("fixed days"), {0, 100, 101, 102, 103}}};
}

constexpr int LabelWidth = 90;
// A column fits the largest icon drawn, 48 pixels, with 3 pixels free on either side.
constexpr int Cell = 54;
const QColor Light(0xF0F0F0);
const QColor Dark(0x202428);

// Draws both sheets in one pass over the rows, with one painter for each image. The inner block
// ends both painters before the images are saved. A failed ASSERT inside it leaves the test at
// once, and the painters, declared after the images, are still destroyed before them.
TEST(ContactSheet, EveryIconAndTheStripOnOneSheet)
{
    LoadedResourceLibrary library;
    // Bytes calls the resolved function pointer directly, so nothing may be fetched until both
    // functions are known to be there.
    ASSERT_TRUE(library.Loaded()) << library.Error().toStdString();
    const std::vector<SheetRow> rows = SheetRows();

    // Per row: 16 on light, 16 on dark, 32, 48.
    const int bandHeights[] = {22, 22, 38, 54};
    // The four bands plus a gap of 8 make 144 pixels. The bands start 0, 22, 44 and 82 pixels
    // below the row's top, and the drawing calls below repeat these offsets as plain numbers, so a
    // changed band height must be changed there too.
    const int rowHeight = 22 + 22 + 38 + 54 + 8;
    const QImage strip = QImage::fromData(library.Bytes("BITMAP_0"), "BMP");
    ASSERT_FALSE(strip.isNull());
    QImage sheet(LabelWidth + 31 * Cell, static_cast<int>(rows.size()) * rowHeight + strip.height() + 20,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    // Each row takes two squares of 72 pixels, light above dark. That is the 144 used as row
    // height for this sheet below; it equals rowHeight only by coincidence.
    QImage zoomed(LabelWidth + 31 * 72, static_cast<int>(rows.size()) * 2 * 72, QImage::Format_RGB32);
    zoomed.fill(Qt::white);
    {
        QPainter painter(&sheet);
        QPainter zoom(&zoomed);
        int top = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const SheetRow& row = rows[r];
            painter.setPen(Qt::black);
            painter.drawText(QRect(4, top, LabelWidth - 8, rowHeight), Qt::AlignVCenter, row.Label);
            zoom.drawText(QRect(4, static_cast<int>(r) * 144, LabelWidth - 8, 144), Qt::AlignVCenter, row.Label);
            int bandTop = top;
            for (int band = 0; band < 4; ++band) {
                painter.fillRect(QRect(LabelWidth, bandTop, 31 * Cell, bandHeights[band]), band == 1 ? Dark : Light);
                bandTop += bandHeights[band];
            }
            for (std::size_t i = 0; i < row.Numbers.size(); ++i) {
                const std::string name = "ICON_" + std::to_string(row.Numbers[i]);
                const std::vector<QImage> images = IconImages(library.Bytes(name.c_str()));
                // The window's sizes; the trays' lie between them.
                const auto ofSize = [&images](int size) {
                    for (const QImage& image : images) {
                        if (image.width() == size)
                            return image;
                    }
                    return QImage();
                };
                const QImage small = ofSize(16);
                const QImage middle = ofSize(32);
                const QImage large = ofSize(48);
                ASSERT_FALSE(small.isNull() || middle.isNull() || large.isNull()) << name;
                const int left = LabelWidth + static_cast<int>(i) * Cell;
                // Centres the icon in its column: (54 - 16) / 2 leaves 19 pixels on the left. The
                // 3 pixels from the top fill the band exactly, 3 + 16 + 3 = 22.
                painter.drawImage(left + (Cell - 16) / 2, top + 3, small);
                painter.drawImage(left + (Cell - 16) / 2, top + 22 + 3, small);
                painter.drawImage(left + (Cell - 32) / 2, top + 44 + 3, middle);
                painter.drawImage(left + (Cell - 48) / 2, top + 82 + 3, large);
                // The fast transformation does not smooth, so each source pixel becomes a block of
                // 4 by 4. The result of 64 pixels leaves a margin of 4 in its square of 72.
                const QImage big = small.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                const int zoomLeft = LabelWidth + static_cast<int>(i) * 72;
                zoom.fillRect(QRect(zoomLeft, static_cast<int>(r) * 144, 72, 72), Light);
                zoom.fillRect(QRect(zoomLeft, static_cast<int>(r) * 144 + 72, 72, 72), Dark);
                zoom.drawImage(zoomLeft + 4, static_cast<int>(r) * 144 + 4, big);
                zoom.drawImage(zoomLeft + 4, static_cast<int>(r) * 144 + 76, big);
            }
            top += rowHeight;
        }
        painter.drawText(QRect(4, top + 10, LabelWidth - 8, strip.height()), Qt::AlignVCenter,
                         QStringLiteral("BITMAP_0"));
        painter.drawImage(LabelWidth, top + 10, strip);
        painter.setPen(QPen(Qt::magenta, 1, Qt::DashLine));
        // A one-pixel outline covers one pixel more than the rectangle's width and height.
        // Starting one pixel outside the strip, it encloses exactly 425 by 36 pixels without
        // covering any of them.
        painter.drawRect(QRect(LabelWidth - 1, top + 9, 425 + 1, 36 + 1));
    }

    const QString path = QStringLiteral(MIRAVEL_CONTACT_SHEET);
    ASSERT_TRUE(sheet.save(path));
    QString zoomedPath = path;
    // The path has to contain ".png". Without it both paths would be equal and the second save
    // would replace the first sheet.
    zoomedPath.replace(QStringLiteral(".png"), QStringLiteral("-16x4.png"));
    ASSERT_TRUE(zoomed.save(zoomedPath));
    EXPECT_EQ(QImage(path).size(), sheet.size());
    EXPECT_EQ(QImage(zoomedPath).size(), zoomed.size());
}

}  // namespace
