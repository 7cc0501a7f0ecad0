#pragma once
//------------------------------------------------------------------------------
//  The mouse-driven properties' world: the stock properties' world plus the
//  GUI server and the environment query manager, frames run through the
//  game server on scripted input events, and the mouse ray of the default
//  view (from the origin down -z at the screen centre).
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "input2/inputevent.h"
#include "managers/envquerymanager.h"
#include "ui/server.h"

namespace PropsTest
{
class MouseFixture : public PropsFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// a mouse button event at a screen position
    static Input2::InputEvent Button(Input2::InputEvent::Type type, Input2::MouseButton::Code button,
                                     const vector2& screenPos = Centre);
    /// an event of a type alone (wheel) or with a key (keyboard)
    static Input2::InputEvent Event(Input2::InputEvent::Type type, Input2::Key::Code key = Input2::Key::InvalidKey);
    /// a move of the mouse to a screen position
    static Input2::InputEvent MoveTo(const vector2& screenPos);
    /// one game frame on an input frame carrying the events; the physics time advances by a step
    void Frame(std::initializer_list<Input2::InputEvent> events = {}, double physicsStep = 0.0);
    /// a static sphere of radius 0.5 and a collide category, centred on the mouse ray at a distance
    Physics::Shape* AddStaticSphere(float distance, uint32_t category);

    /// the screen centre
    static const vector2 Centre;

    Ptr<UI::Server> uiServer;
    Ptr<Managers::EnvQueryManager> envQuery;
    Util::Array<Ptr<Physics::Shape>> statics;
};
} // namespace PropsTest
