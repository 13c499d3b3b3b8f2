#include "commands/IconStyle.h"

#include "commands/TrayIconChoice.h"

namespace {

constexpr int PreviewTop = 26;
constexpr int IndicatorMargin = 2;

}  // namespace

int IconStyleOffset(IconPreview preview)
{
    switch (preview) {
    case IconPreview::Ico1:
        return 0;
    case IconPreview::Ico2:
        return 200;
    case IconPreview::Ico3:
        return 300;
    case IconPreview::UDIco:
        return UserIconFolderStyle;
    }
    return 0;
}

IconPreview ChosenPreview(int stdIcoOffset)
{
    for (IconPreview preview : IconPreviews) {
        if (IconStyleOffset(preview) == stdIcoOffset)
            return preview;
    }
    return IconPreview::Ico1;
}

TPoint PreviewPlace(IconPreview preview)
{
    switch (preview) {
    case IconPreview::Ico1:
        return {14, PreviewTop};
    case IconPreview::Ico2:
        return {40, PreviewTop};
    case IconPreview::Ico3:
        return {66, PreviewTop};
    case IconPreview::UDIco:
        return {92, PreviewTop};
    }
    return {14, PreviewTop};
}

TPoint IndicatorPlace(IconPreview preview)
{
    const TPoint place = PreviewPlace(preview);
    return {place.X - IndicatorMargin, place.Y - IndicatorMargin};
}

std::array<int, 3> PreviewIconNumbers(TDateTime today)
{
    const int number = SundayShiftedDay(today);
    return {number, number + IconStyleOffset(IconPreview::Ico2), number + IconStyleOffset(IconPreview::Ico3)};
}
