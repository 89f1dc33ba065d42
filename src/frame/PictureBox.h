#pragma once

#include "frame/Element.h"

// A picture at its natural size; the handlers only show or hide it.
class PictureBox : public Element
{
};
