//------------------------------------------------------------------------------
//  tests/framework/vfx/vfxtest.cc
//------------------------------------------------------------------------------
#include "vfxtest.h"
#include "support/audiobanks.h"

// Builds the world that effects run in and gives tests a way to step time and make game entities.
// SetUp prepares the level, the node and the audio before it opens the effect server. TearDown
// goes the other way: effects end first, while the entities and the audio server they use still
// exist, then the entities are deactivated and the audio is left.
void
VfxTest::SetUp()
{
    GraphicsTest::SetUp();
    this->NewLevel(1, Box(vector3(-100.0f, -100.0f, -100.0f), vector3(100.0f, 100.0f, 100.0f)));
    this->Node("boom", Box(vector3(-1.0f, -1.0f, -1.0f), vector3(1.0f, 1.0f, 1.0f)));
    ASSERT_TRUE(this->audio.Enter(this->kernel, AudioBanks::EffectCues({ "Explosion", "Engine" })));
    this->audioServer = this->audio.server;
    this->vfxServer = VFX::VfxServer::Create();
    this->vfxServer->Open();
}

void
VfxTest::TearDown()
{
    // A test may have closed the server itself.
    if (this->vfxServer->IsOpen())
    {
        this->vfxServer->Close();
    }
    this->vfxServer = nullptr;
    for (Ptr<Game::Entity>& entity : this->gameEntities)
    {
        // Some tests deactivate their entity, so only those still active are deactivated here.
        if (entity->IsActive())
        {
            entity->OnDeactivate();
        }
    }
    this->gameEntities.clear();
    this->audioServer = nullptr;
    this->audio.Leave();
    GraphicsTest::TearDown();
}

void
VfxTest::Frame(double t)
{
    // The time is set first, because EndScene judges delays and durations by it.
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
    // Kept so that TearDown can deactivate the entity even if the test drops its reference.
    this->gameEntities.push_back(entity);
    return entity;
}
