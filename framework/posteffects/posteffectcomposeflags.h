#pragma once
//------------------------------------------------------------------------------
//  PostEffects::PostEffectComposeFlags
//
//  Bit mask choosing one of the render path's four compose passes: bit 0 the
//  GUI, bit 1 the depth of field.
//------------------------------------------------------------------------------
#include "util/nstring.h"

namespace PostEffects
{
class PostEffectComposeFlags
{
public:
    /// the mask bits
    enum Bits
    {
        Gui = (1 << 0),
        DepthOfField = (1 << 1),
    };

    /// the pass name of a mask: "compose", "compose_gui", "compose_dof", "compose_gui_dof"
    static nString AsPassName(int mask);
};
} // namespace PostEffects
