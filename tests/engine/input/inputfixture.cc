//------------------------------------------------------------------------------
//  tests/engine/input/inputfixture.cc
//------------------------------------------------------------------------------
#include "inputfixture.h"

#include <cstdio>

// The backends go in before the handler is created and the window opened. The 200 by 100 size
// fixes the relative mouse position: a move to pixel (50, 25) reads back as 0.25, 0.25.
void
InputFixture::SetUp()
{
    nWin32WindowHandler::SetBackend(&this->windows);
    nDI8Server::SetBackend(&this->devices);
    this->window = new nWin32WindowHandler;
    ASSERT_TRUE(this->window->OpenWindow());
    nDisplayMode2& mode = this->window->GetDisplayMode();
    mode.SetWidth(200);
    mode.SetHeight(100);
    this->window->SetWindowStyle();
    this->window->RestoreWindow();
}

// Undoes the set-up in reverse: the server goes first, then the window, and the backends are unset
// last, because the static pointers must not outlive the fixture members they point to.
void
InputFixture::TearDown()
{
    // Null when the test created no server in this process, as in the death tests.
    if (this->input)
    {
        this->input->FlushEvents();
        this->input->Release();
    }
    this->window->CloseWindow();
    delete this->window;
    nDI8Server::SetBackend(nullptr);
    nWin32WindowHandler::SetBackend(nullptr);
}

uint32_t
InputFixture::AddKeyboard()
{
    return this->devices.AddDevice(Input::KeyboardType, "Keyboard", "Null Keyboard", Input::Capabilities{ 0, 256, 0 });
}

uint32_t
InputFixture::AddMouse(int buttons)
{
    return this->devices.AddDevice(Input::MouseType, "Mouse", "Null Mouse", Input::Capabilities{ 3, buttons, 0 });
}

void
InputFixture::CreateServer()
{
    this->input = static_cast<nDI8Server*>(this->kernel.New("ndi8server", "/sys/servers/input"));
}

void
InputFixture::StartServer()
{
    this->CreateServer();
    this->Frame();
    this->input->FlushEvents();
}

void
InputFixture::Send(uint32_t message, uint64_t wParam, int64_t lParam)
{
    this->windows.Post(Window::Message{ this->window->GetHwnd(), message, wParam, lParam });
}

// Flushes first, not last, so a test can still read the events after the call. Messages are pumped
// before Trigger, so mappings see them in the same frame.
void
InputFixture::Frame()
{
    this->input->FlushEvents();
    this->window->ProcessWindowMessages();
    this->input->Trigger();
}

std::vector<std::string>
InputFixture::Events() const
{
    std::vector<std::string> lines;
    for (nInputEvent* e = this->input->FirstEvent(); e; e = this->input->NextEvent(e))
    {
        char line[96];
        // %g prints six significant digits, so a float near 0.4 comes out as plain 0.4 and lines
        // compare as text.
        snprintf(line, sizeof(line), "%d %d %d %g", (int)e->type, e->deviceId, e->value, e->axisValue);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string>
InputFixture::EventsOf(int devId) const
{
    std::vector<std::string> lines;
    for (nInputEvent* e = this->input->FirstEvent(); e; e = this->input->NextEvent(e))
    {
        if (devId == e->deviceId)
        {
            char line[64];
            snprintf(line, sizeof(line), "%d %d %g", (int)e->type, e->value, e->axisValue);
            lines.push_back(line);
        }
    }
    return lines;
}
