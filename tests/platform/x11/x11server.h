#pragma once
//------------------------------------------------------------------------------
//  X11Server
//
//  A virtual X server (Xvfb) of its own for the tests that need a real X11
//  display: started on the first free display number, stopped at the end of
//  the run. The tests fail with the reason when it cannot start.
//------------------------------------------------------------------------------
#include <string>
#include <vector>

struct SDL_Window;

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
/// wait until a pointer motion has reached the connection of an SDL window, unread by SDL; false after the deadline
bool WaitForPointerMotion(SDL_Window* window, int deadlineMs);
/// a round trip on the connection of an SDL window: the events of its earlier requests are then queued
bool SyncWindow(SDL_Window* window);
} // namespace X11Server

/// fail the running test when there is no X server: a missing or broken Xvfb must not pass as a skip
#define ASSERT_X11() \
    ASSERT_TRUE(X11Server::IsRunning()) << "no X server: " << X11Server::GetReason()
