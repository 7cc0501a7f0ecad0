//------------------------------------------------------------------------------
//  ingamemenu.cc
//------------------------------------------------------------------------------
#include "ingamemenu.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "tarnholdapp.h"

namespace
{
/// the system's UTC time
std::tm
SystemUtc()
{
    std::time_t now = std::time(nullptr);
    std::tm result = {};
    gmtime_r(&now, &result);
    return result;
}

ScreenshotClock Clock = SystemUtc;
} // namespace

void
TakeScreenshot()
{
    const std::tm utc = Clock();
    nString fileName;
    fileName.Format("%s/TarnholdScreenshot %d%d%d %d%d%d.tga", TarnholdApp::Instance()->GetGameFolder().AsCharPtr(),
                    utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    nGfxServer2::Instance()->SaveScreenshot(fileName.Get(), nTexture2::TGA);
}

void
SetScreenshotClock(ScreenshotClock clock)
{
    Clock = clock ? clock : SystemUtc;
}
