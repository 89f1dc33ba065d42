/*
 * Drops caption marks by converting the text to frame form, applying Caption::plain, and
 * converting back.
 */
#include "desktop/Mnemonic.h"

#include "desktop/DesignText.h"
#include "frame/Caption.h"

namespace desktop {

QString Mnemonic::withoutMarks(const QString& text)
{
    return designText(Caption::plain(frameText(text)));
}

} // namespace desktop
