#pragma once

#include "frame/Design.h"

// The result window's layout.
extern const FormDesign FormcanDesign;
