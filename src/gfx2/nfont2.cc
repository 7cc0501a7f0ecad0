//------------------------------------------------------------------------------
//  gfx2/nfont2.cc
//------------------------------------------------------------------------------
#include "gfx2/nfont2.h"
#include "kernel/nclassmodule.h"

// Registers the font resource class and maps the names of render flags to their bits through a
// table whose order has to match the enum.
nImplementEngineClass(nFont2, "nresource");

namespace
{
/// the render flags by bit, lowest first
const char* const RenderFlagNames[] = { "Bottom", "Top", "Center", "Left", "Right", "VCenter", "NoClip", "ExpandTabs", "WordBreak" };
} // namespace

nFont2::RenderFlags
nFont2::StringToRenderFlag(const nString& str)
{
    n_assert(!str.IsEmpty());
    for (int i = 0; i < (int)(sizeof(RenderFlagNames) / sizeof(RenderFlagNames[0])); i++)
    {
        if (str == RenderFlagNames[i])
        {
            // The table index is the bit number, so "Center" at index 2 gives 4. Reordering the
            // names without the enum would return the wrong flag.
            return (RenderFlags)(1 << i);
        }
    }
    return (RenderFlags)0;
}
