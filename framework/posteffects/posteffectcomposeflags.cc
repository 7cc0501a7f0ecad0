//------------------------------------------------------------------------------
//  posteffects/posteffectcomposeflags.cc
//------------------------------------------------------------------------------
#include "posteffects/posteffectcomposeflags.h"
#include "core/debug.h"

namespace PostEffects
{
// Turns a compose mask into the name of a render path pass, one for each combination of the two
// bits: 3, both bits set, gives "compose_gui_dof". A mask outside 0 to 3 ends in n_error.
nString
PostEffectComposeFlags::AsPassName(int mask)
{
    switch (mask)
    {
        case 0: return "compose";
        case Gui: return "compose_gui";
        case DepthOfField: return "compose_dof";
        case Gui | DepthOfField: return "compose_gui_dof";
        default:
            n_error("PostEffectComposeFlags::AsPassName(): invalid mask '%d'!\n", mask);
            return "";
    }
}
} // namespace PostEffects
