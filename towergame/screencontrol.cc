//------------------------------------------------------------------------------
//  screencontrol.cc
//------------------------------------------------------------------------------
#include "screencontrol.h"
#include "gfx/device.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/ntexture2.h"
#include "io/filereplacer.h"
#include "io/win360/win360fswrapper.h"
#include "posteffects/depthoffieldparams.h"
#include "posteffects/posteffectsserver.h"

namespace
{
/// the compose pass with the GUI and the depth of field
const int DepthOfFieldPass = 3;
/// screenshots of one second beyond this many keep the last name
const int MaxScreenshotsPerSecond = 1000;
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
    // Without a D3D9 device the request is dropped silently.
    if (device)
    {
        device->SetCursorPosition(x, y, 0);
    }
}

// Does nothing while the game window lacks keyboard focus, so the pointer stays free for other
// windows. The casts cut fractions: a width of 1365 gives x = 682.
void
ScreenControl::CenterCursorWhileFocused()
{
    if (GameWindowHasFocus())
    {
        const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
        SetCursorPosition((int)(mode.GetWidth() * 0.5f), (int)(mode.GetHeight() * 0.5f));
    }
}

// Also selects the compose pass, which stays selected after the call returns.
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

Util::String
ScreenControl::FreeScreenshotPath(const Util::String& folder, const std::tm& time)
{
    Util::String stem;
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become "202403". The zero padding
    // makes names sort by time.
    stem.Format("%s/TarnholdScreenshot %04d%02d%02d %02d%02d%02d", folder.AsCharPtr(), time.tm_year + 1900,
                time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    Util::String path = stem + ".tga";
    // The plain name is tried first, then suffixes from 2. A taken "stem.tga" leads to "stem
    // 2.tga"; the loop ends after building "stem 1000.tga", which is returned without an existence
    // check.
    for (int counter = 2; IO::Win360FSWrapper::FileExists(path) && (counter <= MaxScreenshotsPerSecond); counter++)
    {
        path.Format("%s %d.tga", stem.AsCharPtr(), counter);
    }
    return path;
}

bool
ScreenControl::SaveScreenshot(const Util::String& folder, const std::tm& time)
{
    // the frame is written beside its name and renamed once complete
    const Util::String path = FreeScreenshotPath(folder, time);
    const Util::String tempPath = IO::FileReplacer::GetTempPath(path);
    // The rename runs only after a successful write, so the final name never receives a frame
    // whose save reported failure.
    if (nGfxServer2::Instance()->SaveScreenshot(tempPath.AsCharPtr(), nTexture2::TGA) &&
        IO::Win360FSWrapper::RenameFile(tempPath, path))
    {
        return true;
    }
    // Reached when either the write or the rename failed, so a leftover temporary file is removed
    // in both cases.
    IO::Win360FSWrapper::DeleteFile(tempPath);
    n_warning("ScreenControl::SaveScreenshot(): could not save '%s'\n", path.AsCharPtr());
    return false;
}
