#pragma once

#include "app/Design.h"

// The result window's layout.
extern const FormDesign FormcanDesign;
