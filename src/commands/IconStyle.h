#pragma once
#include "date/DateTime.h"
#include "platform/Geometry.h"

#include <array>

// The four tray icon styles as the options dialog shows them: three
// previews of the resource library's styles and one of the user's folder.
enum class IconPreview { Style0Preview, Style1Preview, Style2Preview, UserIconPreview };

inline constexpr std::array<IconPreview, 4> IconPreviews = {IconPreview::Style0Preview, IconPreview::Style1Preview,
                                                            IconPreview::Style2Preview, IconPreview::UserIconPreview};

// The StdIcoOffset of a style: 0, 200, 300 or 400.
int IconStyleOffset(IconPreview preview);
// The preview of a stored style; an offset that names none is the first.
IconPreview ChosenPreview(int stdIcoOffset);

// Each preview is 16 x 16 at this top-left corner of the dialog.
Point PreviewPlace(IconPreview preview);
// The 20 x 20 indicator square's top-left corner around a preview.
Point IndicatorPlace(IconPreview preview);

// The resource library's icon numbers the three previews show on a day:
// the day of the month (plus 31 on a Sunday), and that plus 200 and 300.
std::array<int, 3> PreviewIconNumbers(DateTime today);
