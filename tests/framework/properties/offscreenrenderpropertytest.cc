//------------------------------------------------------------------------------
//  tests/framework/properties/offscreenrenderpropertytest.cc
//
//  The offscreen render property: the renderer it opens and how often it
//  renders over system time; a render places the renderer's camera at the
//  entity, which is how these tests see it.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "foundation/factory.h"
#include "game/systemtimesource.h"
#include "graphics/offscreenlevelrenderer.h"
#include "properties/offscreenrenderproperty.h"
#include "properties/posteffectproperty.h"

#include <string>
#include <utility>

namespace
{
class OffscreenRenderPropertyTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        this->systemTime = Game::SystemTimeSource::Create();
        this->systemTime->UpdateTime(1.0);
        // rendering the level draws its trees
        this->treeServer->Setup();
    }

    void TearDown() override
    {
        this->entityManager->RemoveAllEntities();
        this->systemTime = nullptr;
        this->treeServer->Discard();
        PropsFixture::TearDown();
    }

    /// an entity with an offscreen render property of a name and an interval
    Ptr<Game::Entity> Target(const char* name, float interval)
    {
        this->offscreen = Properties::OffscreenRenderProperty::Create();
        return this->MakeEntity({ this->offscreen },
            { Attr::Attribute(Attr::AttrId(nString("RenderTargetSection")), nString("lights")),
              Attr::Attribute(Attr::AttrId(nString("RenderTargetName")), nString(name)),
              Attr::Attribute(Attr::AttrId(nString("RenderTargetWidth")), 16),
              Attr::Attribute(Attr::AttrId(nString("RenderTargetHeight")), 8),
              Attr::Attribute(Attr::AttrId(nString("RenderTargetUpdateTime")), interval) });
    }

    /// advance the system time, move the entity to x and run a frame; true when the frame rendered
    bool Frame(Game::Entity* entity, double seconds, float x)
    {
        this->systemTime->UpdateTime(seconds);
        entity->SetTransform(At(vector3(x, 0, 0)), false);
        this->entityManager->OnFrame();
        return this->offscreen->GetRenderer()->GetCameraEntity()->GetTransform().GetPosition().x == x;
    }

    Ptr<Game::SystemTimeSource> systemTime;
    Ptr<Properties::OffscreenRenderProperty> offscreen;
};

TEST_F(OffscreenRenderPropertyTest, TheRendererIsOpenedFromTheAttributes)
{
    Ptr<Game::Entity> entity = this->Target("mirror", 0.0f);
    Graphics::OffscreenLevelRenderer* renderer = this->offscreen->GetRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_STREQ(renderer->GetName().Get(), "mirror");
    EXPECT_STREQ(renderer->GetSectionName().Get(), "lights");
    EXPECT_EQ(renderer->GetWidth(), 16);
    EXPECT_EQ(renderer->GetHeight(), 8);
    EXPECT_NE(renderer->GetCameraEntity(), nullptr);
    this->Remove(entity);
    EXPECT_EQ(this->offscreen->GetRenderer(), nullptr);
}

TEST_F(OffscreenRenderPropertyTest, IntervalZeroRendersEveryFrameWhoseSystemTimeAdvanced)
{
    Ptr<Game::Entity> entity = this->Target("", 0.0f);
    EXPECT_FALSE(this->Frame(entity, 0.0, 1.0f));
    EXPECT_TRUE(this->Frame(entity, 0.01, 2.0f));
    EXPECT_TRUE(this->Frame(entity, 0.01, 3.0f));
    EXPECT_FALSE(this->Frame(entity, 0.0, 4.0f));
}

TEST_F(OffscreenRenderPropertyTest, AnIntervalRendersAtMostOnceInIt)
{
    Ptr<Game::Entity> entity = this->Target("", 0.5f);
    std::string rendered;
    for (int i = 1; i <= 10; i++)
    {
        rendered += this->Frame(entity, 0.2, float(i)) ? 'R' : '.';
    }
    // the first frame with advanced time renders, then only once more than 0.5 s have passed
    EXPECT_EQ(rendered, "R..R..R..R");
}

TEST_F(OffscreenRenderPropertyTest, ThePropertiesAreCreatedByClassName)
{
    const std::pair<const char*, const Foundation::Rtti*> classes[] = {
        { "Properties::OffscreenRenderProperty", &Properties::OffscreenRenderProperty::RTTI },
        { "Properties::PostEffectProperty", &Properties::PostEffectProperty::RTTI } };
    for (const auto& [name, rtti] : classes)
    {
        Ptr<Foundation::RefCounted> prop = Foundation::Factory::Instance()->Create(name);
        ASSERT_TRUE(prop.isvalid()) << name;
        EXPECT_TRUE(prop->IsA(*rtti)) << name;
    }
}
} // namespace
