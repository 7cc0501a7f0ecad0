//------------------------------------------------------------------------------
//  tests/framework/leveleditor/placementfixture.cc
//------------------------------------------------------------------------------
#include "placementfixture.h"
#include "gfx2/ngfxserver2.h"
#include "support/debugdraws.h"

namespace LevelEditorTest
{
void
PlacementFixture::SetUp()
{
    MouseFixture::SetUp();
    this->LookFrom(vector3(0.0f, 0.0f, 10.0f));
}

void
LookFrom(Graphics::CameraEntity* camera, const vector3& eye)
{
    matrix44 m;
    m.SetPosition(eye);
    camera->SetTransform(m);
    m.InvertSimple();
    nGfxServer2::Instance()->SetTransform(nGfxServer2::View, m);
}

void
PlacementFixture::LookFrom(const vector3& eye)
{
    LevelEditorTest::LookFrom(this->camera, eye);
}

vector2
ScreenPositionOf(const vector3& world)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    const matrix44 viewProjection = gfx->GetTransform(nGfxServer2::View) * gfx->GetTransform(nGfxServer2::Projection);
    const vector4 clip = viewProjection.TransformVector4(vector4(world.x, world.y, world.z, 1.0f));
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
    this->envQuery->OnBeginFrame();
    step();
    this->envQuery->OnEndFrame();
    this->inputServer->EndFrame();
}

std::vector<std::string>
PlacementFixture::DrawnBy(const std::function<void()>& step)
{
    return RecordedDebugDraws(nGfxServer2::Instance(), this->engine->Recording().GetLog(), step);
}

matrix44
PlacementFixture::Translation(const vector3& t)
{
    matrix44 m;
    m.SetPosition(t);
    return m;
}
} // namespace LevelEditorTest
