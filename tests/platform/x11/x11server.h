#pragma once
//------------------------------------------------------------------------------
//  X11Server
//
//  A virtual X server (Xvfb) of its own for the tests that need a real X11
//  display: started on the first free display number, stopped at the end of
//  the run. The tests skip with the reason when it cannot start.
//------------------------------------------------------------------------------
#include <string>
#include <vector>

namespace X11Server
{
/// start the server with a screen size and point DISPLAY at it; false with the reason when it cannot start
bool Start(int width, int height, std::string* reason);
/// stop the server
void Stop();
/// true while the server runs
bool IsRunning();
/// why the server does not run
const std::string& GetReason();
/// the geometry of the top-level window of a title as the X server has it; false when there is none
bool WindowGeometry(const char* title, int* x, int* y, int* width, int* height);
/// move the pointer by an amount from a client of its own, as a mouse would; false when there is no display
bool MovePointerBy(int dx, int dy);
/// the 32-bit values of a property of the top-level window of a title, empty when there is none
std::vector<unsigned long> WindowProperty(const char* title, const char* property);
} // namespace X11Server

/// skip the running test when there is no X server
#define SKIP_WITHOUT_X11() \
    if (!X11Server::IsRunning()) GTEST_SKIP() << "no X server: " << X11Server::GetReason()
