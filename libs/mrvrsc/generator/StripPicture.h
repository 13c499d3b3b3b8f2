#pragma once
#include <QImage>
#include <QSize>

// The picture behind the annual window's year buttons: 435 x 64, of which
// the window shows the top-left 425 x 36. The buttons and the year box cover
// its middle (x 86 to 339), so its drawings stay at the two ends.
inline constexpr QSize StripSize(435, 64);
inline constexpr QSize StripShownSize(425, 36);

QImage DrawStripPicture();
