#pragma once
//------------------------------------------------------------------------------
//  Input::SdlBackend
//
//  The keyboard and mouse of an SDL window layer. The keyboard has 256 keys
//  and gives no records (keys come as window messages). The mouse has three
//  axes and eight buttons; its records come from the window layer's input
//  hook as the window's messages are taken, never from a second event pump:
//  the mouse's own motion (WmInput, never a cursor warp) at offsets 0 and 4,
//  the wheel at 8 (±120 a notch, forward positive) and buttons at 12 + n
//  (0 left, 1 right, 2 middle). SDL's relative mouse mode stays off. A window counts
//  as in front while it has SDL's keyboard focus.
//------------------------------------------------------------------------------
#include "input/backend.h"
#include "window/backend.h"

#include <vector>

namespace Input
{
class SdlDevice;

class SdlBackend : public Backend
{
public:
    /// tells whether a window is in front
    typedef bool (*FocusQuery)(uint32_t window);

    /// the devices of a window layer, in front by SDL's keyboard focus
    explicit SdlBackend(Window::Backend* windows);
    ~SdlBackend() override;

    /// replace the focus query (null: SDL's keyboard focus)
    void SetFocusQuery(FocusQuery query);
    /// true while a window is in front
    bool HasFocus(uint32_t window) const;

    Result Open() override;
    void Close() override;
    Result EnumDevices(EnumCallback callback, void* user) override;
    Result CreateDevice(uint32_t instance, Device** device) override;

    /// a device was deleted
    void Forget(SdlDevice* device);

private:
    /// the window layer's hook
    static void OnMessage(const Window::Message& msg, void* user);
    /// turn one mouse message into records of the live mice
    void TranslateMouse(const Window::Message& msg);

    Window::Backend* windows;
    FocusQuery focusQuery;
    std::vector<SdlDevice*> mice;
    bool open;
};
} // namespace Input
