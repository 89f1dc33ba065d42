#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace draw {

// The countryside seen from the main window: opaque, 300 x 212.
QImage landscape();
// The girl who cheers the child on: opaque, 86 x 117, on pure yellow.
QImage girl();
// The window behind the girl is painted this colour, so her ground must match it exactly.
constexpr QColor girlGround{255, 255, 0};
// The main window shows only this much of her, from the top-left corner.
constexpr QSize girlShownInMainWindow{81, 57};
// The program's icon at sizePixels x sizePixels, with transparent corners.
QImage icon(int sizePixels);
// The same icon squeezed into 16 colours for places that still want a small palette.
QImage icon16Colours(int sizePixels);

} // namespace draw
