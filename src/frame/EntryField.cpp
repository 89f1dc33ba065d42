/*
 * Reads the field's current text as a 32-bit integer through TextToInteger.
 */
#include "frame/EntryField.h"

#include "core/IntegerText.h"

std::int32_t EntryField::integerValue() const
{
    return TextToInteger(text());
}
