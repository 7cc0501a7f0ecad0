//------------------------------------------------------------------------------
//  tests/framework/leveleditor/placementfixture.cc
//------------------------------------------------------------------------------
#include "placementfixture.h"
#include "gfx2/ngfxserver2.h"

#include <cstdio>
#include <cstring>

namespace LevelEditorTest
{
// Places the camera, turns world points into screen positions and mouse rays, and wraps a callback
// in one input frame or one drawing frame. Screen positions come from the view and projection the
// graphics server holds, so LookFrom sets both the camera entity and the server's view. SetUp
// needs the base fixture's camera first, then starts every test at (0, 0, 10).
void
PlacementFixture::SetUp()
{
    MouseFixture::SetUp();
    this->LookFrom(vector3(0.0f, 0.0f, 10.0f));
}

void
PlacementFixture::LookFrom(const vector3& eye)
{
    const matrix44 m = Translation(eye);
    this->camera->SetTransform(m);
    matrix44 view = m;
    // The view is the inverse of the camera's transform: an eye at z = 10 moves the world by -10
    // along z.
    view.InvertSimple();
    nGfxServer2::Instance()->SetTransform(nGfxServer2::View, view);
}

vector2
ScreenPositionOf(const vector3& world)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    const matrix44 viewProjection = gfx->GetTransform(nGfxServer2::View) * gfx->GetTransform(nGfxServer2::Projection);
    const vector4 clip = viewProjection.TransformVector4(vector4(world.x, world.y, world.z, 1.0f));
    // After the divide by w, x and y run from -1 to 1. They are mapped to 0 to 1 with y flipped,
    // since screen rows count down: clip y / w = 1 gives 0, the top. The point must lie in front
    // of the camera.
    return vector2(clip.x / clip.w * 0.5f + 0.5f, 0.5f - clip.y / clip.w * 0.5f);
}

vector2
PlacementFixture::ScreenOf(const vector3& world) const
{
    return ScreenPositionOf(world);
}

line3
PlacementFixture::RayThrough(const vector3& world) const
{
    return nGfxServer2::Instance()->ComputeWorldMouseRay(this->ScreenOf(world), 5000.0f);
}

void
PlacementFixture::MoveMouseTo(const vector3& world)
{
    this->InputFrame({ MoveTo(this->ScreenOf(world)) }, [] {});
}

void
PlacementFixture::InputFrame(std::initializer_list<Input2::InputEvent> events, const std::function<void()>& step)
{
    this->inputServer->BeginFrame();
    for (const Input2::InputEvent& event : events)
    {
        this->inputServer->PutEvent(event);
    }
    // The events go in first, so the query's frame and the step run with this frame's input.
    this->envQuery->OnBeginFrame();
    step();
    this->envQuery->OnEndFrame();
    this->inputServer->EndFrame();
}

std::vector<std::string>
PlacementFixture::DrawnBy(const std::function<void()>& step)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    Gfx::CallLog& log = this->engine->Recording().GetLog();
    gfx->BeginFrame();
    gfx->BeginScene();
    gfx->BeginShapes();
    // Drops what opening the frame logged. The lines are read after the frame is closed, so draws
    // issued by EndShapes are still counted.
    log.Clear();
    step();
    gfx->EndShapes();
    gfx->EndScene();
    gfx->EndFrame();
    std::vector<std::string> drawn;
    char color[64] = "?";
    for (const std::string& line : log.GetLines())
    {
        int location = 0;
        float r = 0, g = 0, b = 0, a = 0;
        unsigned type = 0, count = 0;
        // Five conversions mean a location and four floats. The location is not checked: the
        // latest such uniform is the colour of the draws after it, and "?" stands until there is
        // one.
        if (5 == sscanf(line.c_str(), "SetUniformFloats(%d, %g, %g, %g, %g", &location, &r, &g, &b, &a))
        {
            snprintf(color, sizeof(color), "%g %g %g %g", r, g, b, a);
        }
        else if (2 == sscanf(line.c_str(), "DrawPrimitiveUP(%u, %u,", &type, &count))
        {
            drawn.push_back(std::to_string(type) + " " + std::to_string(count) + " " + color);
        }
        else if (0 == strncmp(line.c_str(), "DrawIndexedPrimitive(", 21))
        {
            drawn.push_back(std::string("mesh ") + color);
        }
    }
    return drawn;
}

matrix44
PlacementFixture::Translation(const vector3& t)
{
    matrix44 m;
    m.SetPosition(t);
    return m;
}
} // namespace LevelEditorTest
