//------------------------------------------------------------------------------
//  screencontrol.cc
//------------------------------------------------------------------------------
#include "screencontrol.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nwin32windowhandler.h"
#include "posteffects/depthoffieldparams.h"
#include "posteffects/posteffectsserver.h"
#include "window/backend.h"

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
    nWin32WindowHandler::GetBackend()->SetCursorPosition(x, y);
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
