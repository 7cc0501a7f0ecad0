//------------------------------------------------------------------------------
//  printcapture.cc
//------------------------------------------------------------------------------
#include "printcapture.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

// Replaces Core::Print at link time and either stores the formatted text or passes it to the real
// function declared here. One mutex guards the flag and the text, which all PrintCapture objects
// share, so captures don't nest: the end of one stops collecting for all.
extern "C" void __real__ZN4Core5PrintEPKcz(const char* fmt, ...);

namespace
{
std::mutex CaptureMutex;
bool CaptureActive = false;
std::string CapturedText;
} // namespace

/// Core::Print(const char*, ...) as the linker sees it
extern "C" void
__wrap__ZN4Core5PrintEPKcz(const char* fmt, ...)
{
    char buf[4096];
    va_list args;
    va_start(args, fmt);
    // Text beyond 4095 characters is cut off.
    vsnprintf(buf, sizeof(buf), fmt, args);
    va_end(args);
    {
        std::lock_guard<std::mutex> lock(CaptureMutex);
        if (CaptureActive)
        {
            CapturedText += buf;
            return;
        }
    }
    // Already formatted, so it goes through "%s"; a percent sign in it would otherwise be read as
    // a format.
    __real__ZN4Core5PrintEPKcz("%s", buf);
}

PrintCapture::PrintCapture()
{
    std::lock_guard<std::mutex> lock(CaptureMutex);
    CaptureActive = true;
    CapturedText.clear();
}

PrintCapture::~PrintCapture()
{
    std::lock_guard<std::mutex> lock(CaptureMutex);
    CaptureActive = false;
    CapturedText.clear();
}

std::string
PrintCapture::Text() const
{
    std::lock_guard<std::mutex> lock(CaptureMutex);
    return CapturedText;
}

bool
PrintCapture::Contains(const std::string& part) const
{
    // Text takes the lock itself; holding it here as well would deadlock.
    return this->Text().find(part) != std::string::npos;
}

void
PrintCapture::Clear()
{
    std::lock_guard<std::mutex> lock(CaptureMutex);
    CapturedText.clear();
}
