#pragma once
//------------------------------------------------------------------------------
//  Input2::WindowEventHandler
//
//  Receives the game window's events and delivers each one at once to the
//  framework input server as a framework input event. Its key table
//  translates the engine's key codes; it is filled on registration.
//------------------------------------------------------------------------------
#include "gfx2/nwindoweventhandler.h"
#include "input2/inputevent.h"
#include "util/fixedarray.h"

namespace Input2
{
class WindowEventHandler : public nWindowEventHandler
{
public:
    /// constructor, an empty key table
    WindowEventHandler();

    /// fill the key table
    void OnRegister() override;
    /// translate one window event and deliver it to the input server
    void OnEvent(const nWindowEvent& event) override;
    /// the framework key of an engine key code, InvalidKey when none
    Key::Code TranslateKey(int engineKey) const;

private:
    /// deliver an event of a type with the window event's mouse positions
    void PutMouseEvent(InputEvent::Type type, const nWindowEvent& event) const;

    Util::FixedArray<Key::Code> keyTable;
};
} // namespace Input2
