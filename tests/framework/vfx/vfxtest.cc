//------------------------------------------------------------------------------
//  tests/framework/vfx/vfxtest.cc
//------------------------------------------------------------------------------
#include "vfxtest.h"
#include "foundation/calllog.h"

void
VfxTest::SetUp()
{
    GraphicsTest::SetUp();
    this->NewLevel(1, Box(vector3(-100.0f, -100.0f, -100.0f), vector3(100.0f, 100.0f, 100.0f)));
    this->Node("boom", Box(vector3(-1.0f, -1.0f, -1.0f), vector3(1.0f, 1.0f, 1.0f)));
    this->audioServer = Audio::AudioServer::Create();
    this->audioServer->Open();
    this->vfxServer = VFX::VfxServer::Create();
    this->vfxServer->Open();
    Foundation::CallLog::SetEnabled(true);
}

void
VfxTest::TearDown()
{
    Foundation::CallLog::SetEnabled(false);
    if (this->vfxServer->IsOpen())
    {
        this->vfxServer->Close();
    }
    this->vfxServer = nullptr;
    for (Ptr<Game::Entity>& entity : this->gameEntities)
    {
        if (entity->IsActive())
        {
            entity->OnDeactivate();
        }
    }
    this->gameEntities.clear();
    this->audioServer->Close();
    this->audioServer = nullptr;
    GraphicsTest::TearDown();
}

void
VfxTest::Frame(double t)
{
    this->vfxServer->SetTime(t);
    this->vfxServer->EndScene();
}

Ptr<Game::Entity>
VfxTest::NewGameEntity(const vector3& position)
{
    Ptr<Game::Entity> entity = Game::Entity::Create();
    entity->SetCategory("Test");
    entity->OnActivate();
    entity->SetTransform(At(position), false);
    this->gameEntities.push_back(entity);
    return entity;
}

std::vector<std::string>
VfxTest::Calls(const char* prefix)
{
    std::vector<std::string> calls;
    const Util::Array<nString>& all = Foundation::CallLog::GetCalls();
    for (IndexT i = 0; i < all.Size(); i++)
    {
        std::string call = all[i].Get();
        if (call.rfind(prefix, 0) == 0)
        {
            calls.push_back(call);
        }
    }
    return calls;
}
