#pragma once

#include "app/Design.h"

// The exercise window's layout.
extern const FormDesign FormcenDesign;
