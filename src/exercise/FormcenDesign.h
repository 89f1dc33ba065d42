#pragma once

#include "frame/Design.h"

// The exercise window's layout.
extern const FormDesign FormcenDesign;
