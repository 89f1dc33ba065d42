#pragma once

#include "frame/Design.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace desktop {

// Turns the design's fonts and colours into Qt's, and holds the desktop
// colours the program stands for where the windows name system colours.
class Theme
{
public:
    static QFont font(const FontDesign& design);
    static QColor colour(const Colour& colour);

    // A classic desktop palette: button faces, 3-D edges and selection.
    static QPalette desktopPalette();
};

} // namespace desktop
