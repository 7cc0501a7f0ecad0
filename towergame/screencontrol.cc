//------------------------------------------------------------------------------
//  screencontrol.cc
//------------------------------------------------------------------------------
#include "screencontrol.h"
#include "gfx/device.h"
#include "gfx2/nd3d9server.h"
#include "posteffects/depthoffieldparams.h"
#include "posteffects/posteffectsserver.h"

namespace
{
/// the compose pass with the GUI and the depth of field
const int DepthOfFieldPass = 3;
} // namespace

bool
ScreenControl::GameWindowHasFocus()
{
    return nD3D9Server::Instance()->GetWindowHandler().HasKeyboardFocus();
}

void
ScreenControl::SetCursorPosition(int x, int y)
{
    Gfx::Device* device = nD3D9Server::Instance()->GetD3D9Device();
    if (device)
    {
        device->SetCursorPosition(x, y, 0);
    }
}

void
ScreenControl::CenterCursorWhileFocused()
{
    if (GameWindowHasFocus())
    {
        const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
        SetCursorPosition((int)(mode.GetWidth() * 0.5f), (int)(mode.GetHeight() * 0.5f));
    }
}

void
ScreenControl::SetDepthOfField(float focusDistance, float focusLength, float filterSize)
{
    PostEffects::DepthOfFieldParams params;
    params.SetFocusDistance(focusDistance);
    params.SetFocusLength(focusLength);
    params.SetFilterSize(filterSize);
    PostEffects::PostEffectsServer* postEffects = PostEffects::PostEffectsServer::Instance();
    postEffects->SetDepthOfField(params);
    postEffects->SetComposePass(DepthOfFieldPass);
}
