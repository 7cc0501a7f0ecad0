//------------------------------------------------------------------------------
//  gfx/overlaystates.cc
//------------------------------------------------------------------------------
#include "gfx/overlaystates.h"
#include "gfx/device.h"

namespace Gfx
{
namespace
{
// Switches a device to a fixed table of 2D drawing states and back again. Apply first reads the
// current value of every table entry into saved and then sets the table's values; Restore writes
// saved back by the same index. The two calls have to pair up: a second Apply before Restore would
// overwrite the saved values with the overlay's own.
struct StateValue
{
    RenderState state;
    uint32_t value;
};

/// the states of 2D drawing; the last one, blending, is set by Apply's argument
const StateValue Overlay[] = {
    {RsZFunc, CmpAlways},
    {RsZWriteEnable, 0},
    {RsCullMode, CullNone},
    {RsFillMode, FillSolid},
    {RsScissorTestEnable, 0},
    {RsClipPlaneEnable, 0},
    {RsStencilEnable, 0},
    {RsColorWriteEnable, 0xF},
    {RsSrcBlend, BlendSrcAlpha},
    {RsDestBlend, BlendInvSrcAlpha},
    {RsBlendOp, BlendOpAdd},
    {RsAlphaBlendEnable, 1},
};
} // namespace

//------------------------------------------------------------------------------
void
OverlayStates::Apply(Device* device, bool alphaBlend)
{
    // saved is indexed in step with the table, so adding a row without raising NumStates must not
    // compile.
    static_assert(sizeof(Overlay) / sizeof(Overlay[0]) == NumStates);
    for (int i = 0; i < NumStates; i++)
    {
        device->GetRenderState(Overlay[i].state, &this->saved[i]);
    }
    for (const StateValue& s : Overlay)
    {
        // The blending row's own value is ignored here; alphaBlend decides it.
        device->SetRenderState(s.state, (RsAlphaBlendEnable == s.state) ? (alphaBlend ? 1 : 0) : s.value);
    }
}

//------------------------------------------------------------------------------
void
OverlayStates::Restore(Device* device)
{
    for (int i = 0; i < NumStates; i++)
    {
        device->SetRenderState(Overlay[i].state, this->saved[i]);
    }
}
} // namespace Gfx
