//------------------------------------------------------------------------------
//  input/sdlbackend.cc
//------------------------------------------------------------------------------
#include "input/sdlbackend.h"
#include "input/sdldevice.h"

#include <SDL.h>

#include <algorithm>

namespace Input
{
namespace
{
// Offers one keyboard and one mouse over an SDL window layer and turns the window's messages into
// mouse records. Open installs a hook in the window layer; from then on each hooked message is
// translated and pushed to the live mice whose window it names. A mouse joins that list when
// created and leaves it through Forget when deleted, so the backend must outlive its devices.
// Enumeration and creation are refused unless the backend is open.
enum : uint32_t
{
    KeyboardInstance = 1,
    MouseInstance = 2,
};

const Capabilities KeyboardCaps{ 0, 256, 0 };
const Capabilities MouseCaps{ 3, 8, 0 };

/// SDL's keyboard focus is on the window
bool
SdlFocus(uint32_t window)
{
    SDL_Window* w = SDL_GetWindowFromID(window);
    return w && (SDL_GetKeyboardFocus() == w);
}
} // namespace

SdlBackend::SdlBackend(Window::Backend* w) :
    windows(w),
    focusQuery(SdlFocus),
    open(false)
{
}

SdlBackend::~SdlBackend()
{
    // The hook holds a pointer to this object, so it has to be gone before the object is. The
    // window layer must still exist if the backend is open here.
    this->Close();
}

void
SdlBackend::SetFocusQuery(FocusQuery query)
{
    this->focusQuery = query ? query : SdlFocus;
}

bool
SdlBackend::HasFocus(uint32_t window) const
{
    // Window 0 means none and never reaches the query.
    return (0 != window) && this->focusQuery(window);
}

Result
SdlBackend::Open()
{
    if (!this->windows)
    {
        return NotInitialized;
    }
    if (this->open)
    {
        return AlreadyInitialized;
    }
    // The second argument comes back as user in OnMessage, which casts it to SdlBackend.
    this->windows->SetInputHook(OnMessage, this);
    this->open = true;
    return Ok;
}

void
SdlBackend::Close()
{
    if (this->open)
    {
        this->windows->SetInputHook(nullptr, nullptr);
        this->open = false;
    }
}

Result
SdlBackend::EnumDevices(EnumCallback callback, void* user)
{
    if (!this->open)
    {
        return NotInitialized;
    }
    if (!callback)
    {
        return InvalidParam;
    }
    // A false return from the callback ends the enumeration before the mouse; the result is Ok
    // either way.
    if (callback(DeviceInstance{ KeyboardInstance, KeyboardType, "Keyboard", "SDL Keyboard" }, user))
    {
        callback(DeviceInstance{ MouseInstance, MouseType, "Mouse", "SDL Mouse" }, user);
    }
    return Ok;
}

Result
SdlBackend::CreateDevice(uint32_t instance, Device** device)
{
    if (!device)
    {
        return BadPointer;
    }
    *device = nullptr;
    if (!this->open)
    {
        return NotInitialized;
    }
    if (KeyboardInstance == instance)
    {
        *device = new SdlDevice(this, KeyboardCaps);
        return Ok;
    }
    if (MouseInstance == instance)
    {
        SdlDevice* mouse = new SdlDevice(this, MouseCaps);
        // Only mice are listed: the keyboard gives no records, so no message has to find it.
        this->mice.push_back(mouse);
        *device = mouse;
        return Ok;
    }
    return NotFound;
}

void
SdlBackend::Forget(SdlDevice* device)
{
    // Keyboards come through here too, as both kinds share a destructor; they match nothing and
    // the list stays as it was.
    this->mice.erase(std::remove(this->mice.begin(), this->mice.end(), device), this->mice.end());
}

void
SdlBackend::OnMessage(const Window::Message& msg, void* user)
{
    static_cast<SdlBackend*>(user)->TranslateMouse(msg);
}

void
SdlBackend::TranslateMouse(const Window::Message& msg)
{
    using namespace Window;
    // Taken once, so the X and Y records of one motion carry the same time.
    uint32_t now = SDL_GetTicks();
    auto push = [&](uint32_t offset, uint32_t data) {
        for (SdlDevice* mouse : this->mice)
        {
            if (mouse->GetWindow() == msg.window)
            {
                mouse->Push(offset, data, now);
            }
        }
    };
    if ((msg.message >= WmLButtonDown) && (msg.message <= WmMButtonDblClk))
    {
        // down, up and double click for each of left, right and middle
        uint32_t index = msg.message - WmLButtonDown;
        // Index 7, middle up, gives button 7 / 3 = 2 and remainder 1, hence data 0. A double click
        // has remainder 2 and counts as a press.
        push(MouseButton0 + index / 3, (1 == index % 3) ? 0 : ButtonPressed);
    }
    else if (WmMouseWheel == msg.message)
    {
        push(MouseWheel, (uint32_t)HighWord(msg.wParam));
    }
    else if (WmInput == msg.message)
    {
        // the device's own motion: a cursor warp never shows here
        const int dx = LowWord((uint64_t)msg.lParam);
        const int dy = HighWord((uint64_t)msg.lParam);
        // An axis that did not move gets no record.
        if (0 != dx)
        {
            push(MouseX, (uint32_t)dx);
        }
        if (0 != dy)
        {
            push(MouseY, (uint32_t)dy);
        }
    }
}
} // namespace Input
