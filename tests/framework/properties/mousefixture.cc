//------------------------------------------------------------------------------
//  tests/framework/properties/mousefixture.cc
//------------------------------------------------------------------------------
#include "mousefixture.h"
#include "gfx2/ngfxserver2.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/shape.h"
#include "physics/sphereshape.h"

namespace PropsTest
{
// The middle of the screen in relative coordinates. SetUp puts the mouse here and AddStaticSphere
// sends its ray through the same point, so the spheres lie under the mouse until a test moves it.
const vector2 MouseFixture::Centre(0.5f, 0.5f);

void
MouseFixture::SetUp()
{
    PropsFixture::SetUp();
    this->uiServer = UI::Server::Create();
    this->envQuery = Managers::EnvQueryManager::Create();
    this->gameServer->AttachManager(this->envQuery);
    this->inputServer->PutEvent(MoveTo(Centre));
}

void
MouseFixture::TearDown()
{
    // Entities go first, while the query manager, the level and the UI server they may use still
    // exist. The shapes must leave the level before the base class tears down.
    this->entityManager->RemoveAllEntities();
    this->gameServer->RemoveManager(this->envQuery);
    this->envQuery = nullptr;
    for (const Ptr<Physics::Shape>& shape : this->statics)
    {
        this->level->RemoveShape(shape);
    }
    this->statics.Clear();
    PropsFixture::TearDown();
    // Released last, so that the UI server is still there while the base class tears down.
    this->uiServer = nullptr;
}

Input2::InputEvent
MouseFixture::Button(Input2::InputEvent::Type type, Input2::MouseButton::Code button, const vector2& screenPos)
{
    Input2::InputEvent event;
    event.SetType(type);
    event.SetButton(button);
    event.SetRelMousePos(screenPos);
    return event;
}

Input2::InputEvent
MouseFixture::Event(Input2::InputEvent::Type type, Input2::Key::Code key)
{
    Input2::InputEvent event;
    event.SetType(type);
    event.SetKey(key);
    return event;
}

Input2::InputEvent
MouseFixture::MoveTo(const vector2& screenPos)
{
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::MouseMove);
    event.SetRelMousePos(screenPos);
    return event;
}

void
MouseFixture::Frame(std::initializer_list<Input2::InputEvent> events, double physicsStep)
{
    // Events are put in between BeginFrame and EndFrame so that OnFrame sees them as input of this
    // frame.
    this->inputServer->BeginFrame();
    for (const Input2::InputEvent& event : events)
    {
        this->inputServer->PutEvent(event);
    }
    // The steps add up over calls, and physics gets the new total before the game frame runs. A
    // step of 0 leaves physics time standing.
    this->now += physicsStep;
    this->physicsServer->SetTime(this->now);
    this->gameServer->OnFrame();
    this->inputServer->EndFrame();
}

Physics::Shape*
MouseFixture::AddStaticSphere(float distance, uint32_t category)
{
    matrix44 m;
    m.SetPosition(nGfxServer2::Instance()->ComputeWorldMouseRay(Centre, distance).End());
    Ptr<Physics::Shape> sphere(Physics::Server::Instance()->CreateSphereShape(
        m, Physics::MaterialTable::StringToMaterialType("Wood"), 0.5f, 0));
    sphere->SetCategoryBits(category);
    sphere->Attach();
    this->level->AttachShape(sphere);
    // The array keeps a reference, so the returned plain pointer stays valid until TearDown clears
    // it.
    this->statics.Append(sphere);
    return sphere;
}
} // namespace PropsTest
