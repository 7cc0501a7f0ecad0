//------------------------------------------------------------------------------
//  mathlib/matrix44.cc
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"

// Constant-initialised, so matrices built during static initialisation see it.
constinit const matrix44 matrix44::identity(1.0f, 0.0f, 0.0f, 0.0f,
                                            0.0f, 1.0f, 0.0f, 0.0f,
                                            0.0f, 0.0f, 1.0f, 0.0f,
                                            0.0f, 0.0f, 0.0f, 1.0f);
