#pragma once
//------------------------------------------------------------------------------
//  AssignTestShaders
//
//  Points "shaders:" at the test effects, which an opening display loads.
//------------------------------------------------------------------------------
#include "io/assignregistry.h"

inline void
AssignTestShaders()
{
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shaders", "file:///" TEST_DATA_DIR "/shaders"));
}
