/*
 * Ties each tray icon style to its stored offset, its place in the dialog and its icon number.
 * IconStyleOffset is the one table of offsets, which both the search for a stored style and the
 * preview numbers go through. The user's own style has no preview number.
 */
#include "commands/IconStyle.h"

#include "commands/TrayIconChoice.h"

namespace {

constexpr int PreviewTop = 26;
constexpr int IndicatorMargin = 2;

}  // namespace

int IconStyleOffset(IconPreview preview)
{
    switch (preview) {
    case IconPreview::Style0Preview:
        return 0;
    case IconPreview::Style1Preview:
        return 200;
    case IconPreview::Style2Preview:
        return 300;
    case IconPreview::UserIconPreview:
        return UserIconFolderStyle;
    }
    return 0;
}

IconPreview ChosenPreview(int stdIcoOffset)
{
    // An offset of 300 gives Style2Preview; 250 matches none and falls through to the first.
    for (IconPreview preview : IconPreviews) {
        if (IconStyleOffset(preview) == stdIcoOffset)
            return preview;
    }
    return IconPreview::Style0Preview;
}

Point PreviewPlace(IconPreview preview)
{
    switch (preview) {
    case IconPreview::Style0Preview:
        return {14, PreviewTop};
    case IconPreview::Style1Preview:
        return {40, PreviewTop};
    case IconPreview::Style2Preview:
        return {66, PreviewTop};
    case IconPreview::UserIconPreview:
        return {92, PreviewTop};
    }
    return {14, PreviewTop};
}

Point IndicatorPlace(IconPreview preview)
{
    const Point place = PreviewPlace(preview);
    // The first preview at 14, 26 gets its square at 12, 24; 2 + 16 + 2 makes the 20 pixels.
    return {place.X - IndicatorMargin, place.Y - IndicatorMargin};
}

std::array<int, 3> PreviewIconNumbers(DateTime today)
{
    // On Sunday the 5th this is 36, so the previews show 36, 236 and 336.
    const int number = SundayShiftedDay(today);
    return {number, number + IconStyleOffset(IconPreview::Style1Preview),
            number + IconStyleOffset(IconPreview::Style2Preview)};
}
