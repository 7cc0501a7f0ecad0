//------------------------------------------------------------------------------
//  gfx/overlaystates.cc
//------------------------------------------------------------------------------
#include "gfx/overlaystates.h"
#include "gfx/device.h"

namespace Gfx
{
namespace
{
struct StateValue
{
    RenderState state;
    uint32_t value;
};

/// the states of 2D drawing; blending comes on top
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
};
} // namespace

//------------------------------------------------------------------------------
void
OverlayStates::Apply(Device* device, bool alphaBlend)
{
    for (const StateValue& s : Overlay)
    {
        device->SetRenderState(s.state, s.value);
    }
    device->SetRenderState(RsAlphaBlendEnable, alphaBlend ? 1 : 0);
}

//------------------------------------------------------------------------------
void
OverlayStates::Restore(Device* device)
{
    uint32_t defaults[NumRenderStates];
    SetDefaultRenderStates(defaults, false);
    for (const StateValue& s : Overlay)
    {
        device->SetRenderState(s.state, defaults[s.state]);
    }
    device->SetRenderState(RsAlphaBlendEnable, defaults[RsAlphaBlendEnable]);
}
} // namespace Gfx
