#pragma once
//------------------------------------------------------------------------------
//  The level editor tools' world: the mouse-driven properties' world with a
//  camera looking down -z from a point, input frames that run a step between
//  the events and the end of the frame, and the screen position whose mouse
//  ray passes through a world point.
//------------------------------------------------------------------------------
#include "../properties/mousefixture.h"

#include <functional>
#include <string>
#include <vector>

namespace LevelEditorTest
{
/// the screen position whose mouse ray passes through a world point, by the graphics server's view and projection
vector2 ScreenPositionOf(const vector3& world);

class PlacementFixture : public PropsTest::MouseFixture
{
protected:
    void SetUp() override;

    /// put the camera at a point, looking down -z
    void LookFrom(const vector3& eye);
    /// the screen position whose mouse ray passes through a world point
    vector2 ScreenOf(const vector3& world) const;
    /// the mouse ray through a world point
    line3 RayThrough(const vector3& world) const;
    /// move the mouse to where a world point lies on the screen
    void MoveMouseTo(const vector3& world);
    /// one input frame: the events, then the step inside the environment queries' frame
    void InputFrame(std::initializer_list<Input2::InputEvent> events, const std::function<void()>& step);
    /// run a drawing step inside a frame's shape batch; the debug draws it made, in order, as
    /// "mesh <r> <g> <b> <a>" or "<primitive type> <count> <r> <g> <b> <a>"
    std::vector<std::string> DrawnBy(const std::function<void()>& step);
    /// a translation
    static matrix44 Translation(const vector3& t);
};
} // namespace LevelEditorTest
