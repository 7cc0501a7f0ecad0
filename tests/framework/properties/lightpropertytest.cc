//------------------------------------------------------------------------------
//  tests/framework/properties/lightpropertytest.cc
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "graphics/lightentity.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "properties/lightproperty.h"
#include "attrids/frameworkattrids.h"
#include "support/printcapture.h"
#include "support/samevector4.h"

#include <string>

namespace
{
using TestSupport::Same;

const auto& TypeAttr = Attr::LightType;
const auto& ColorAttr = Attr::LightColor;
const auto& IntensityAttr = Attr::LightIntensity;
const auto& RangeAttr = Attr::LightRange;
const auto& AmbientAttr = Attr::LightAmbient;
const auto& FlickerEnableAttr = Attr::LightFlickerEnable;
const auto& FlickerFrequencyAttr = Attr::LightFlickerFrequency;

// Builds light entities with a full set of attributes, each test choosing only type, colour,
// intensity, flicker and position. The fixed values differ from one another and from the results
// expected when an attribute is ignored, so a mixed-up attribute shows.
class LightPropertyTest : public PropsTest::PropsFixture
{
protected:
    /// a light entity of a type, colour and intensity, flickering when asked
    Ptr<Game::Entity> Light(int type, const vector4& color, float intensity, bool flicker, const vector3& pos)
    {
        // Each call replaces the member, so it refers to the light made last. A test with two
        // lights must save the first pointer before making the second.
        this->light = Properties::LightProperty::Create();
        return this->MakeEntity({ this->light },
            { Attr::Attribute(TypeAttr, type), Attr::Attribute(ColorAttr, color),
              Attr::Attribute(IntensityAttr, intensity), Attr::Attribute(RangeAttr, 6.0f),
              Attr::Attribute(AmbientAttr, vector4(0.1f, 0.2f, 0.3f, 0.4f)),
              Attr::Attribute(Attr::AttrId(nString("LightOppositeColor")), vector4(0.45f, 0.52f, 0.608f, 1.0f)),
              Attr::Attribute(Attr::AttrId(nString("LightCastShadows")), true),
              Attr::Attribute(Attr::AttrId(nString("BackLightFactor")), 0.25f),
              Attr::Attribute(Attr::AttrId(nString("LightShadowIntensity")), 0.75f),
              Attr::Attribute(FlickerEnableAttr, flicker), Attr::Attribute(FlickerFrequencyAttr, 5.0f),
              Attr::Attribute(Attr::AttrId(nString("LightFlickerIntensity")), 0.5f),
              Attr::Attribute(Attr::AttrId(nString("LightFlickerPosition")), 0.25f),
              Attr::Attribute(Attr::AttrId(nString("Id")), nString("lamp_7")) },
            At(pos));
    }

    Ptr<Properties::LightProperty> light;
};

TEST_F(LightPropertyTest, APointLightTakesItsRangeAndColourTimesIntensityIncludingAlpha)
{
    Ptr<Game::Entity> entity = this->Light(nLight::Point, vector4(0.5f, 0.5f, 0.5f, 1.0f), 2.0f, false,
        vector3(1, 2, 3));
    Graphics::LightEntity* lightEntity = this->light->GetLightEntity();
    ASSERT_NE(lightEntity, nullptr);
    EXPECT_TRUE(lightEntity->IsActive());
    const nLight& l = lightEntity->GetLight();
    // Colour times intensity covers all four components: 0.5 * 2 gives 1 for red, green and blue,
    // and the alpha of 1 becomes 2.
    EXPECT_TRUE(Same(l.GetDiffuse(), vector4(1.0f, 1.0f, 1.0f, 2.0f)));
    EXPECT_TRUE(Same(l.GetSpecular(), vector4(1.0f, 1.0f, 1.0f, 2.0f)));
    EXPECT_EQ(l.GetRange(), 6.0f);
    // The entity does carry an ambient colour of (0.1, 0.2, 0.3, 0.4), but a point light does not
    // take it over.
    EXPECT_TRUE(Same(l.GetAmbient(), vector4(0.0f, 0.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(l.GetCastShadows());
    EXPECT_EQ(l.GetBackLightFactor(), 0.25f);
    EXPECT_EQ(l.GetShadowIntensity(), 0.75f);
    EXPECT_TRUE(lightEntity->GetTransform().GetPosition().IsEqual(vector3(1, 2, 3), 0.0f));
}

TEST_F(LightPropertyTest, ADirectionalLightTakesItsAmbientAndKeepsRangeOne)
{
    this->Light(nLight::Directional, vector4(1, 1, 1, 1), 1.0f, false, vector3(0, 0, 0));
    const nLight& l = this->light->GetLightEntity()->GetLight();
    // The range attribute is 6 here as well; a directional light leaves it aside and stays at 1.
    EXPECT_EQ(l.GetRange(), 1.0f);
    EXPECT_TRUE(Same(l.GetAmbient(), vector4(0.1f, 0.2f, 0.3f, 0.4f)));
}

TEST_F(LightPropertyTest, ASpotOrUnknownTypeShinesAsAPointLightWithAWarningNamingTheEntity)
{
    // Spot is a type that nLight knows, while the other numbers stand for unknown ones, below and
    // above the known types. All of them take the same fallback.
    for (int type : { (int)nLight::Spot, 4, -1, 1000 })
    {
        // Capturing has to start before the light is made, since the warning is printed while the
        // entity is set up. A new capture for each type keeps an earlier warning from satisfying
        // the check.
        PrintCapture capture;
        Ptr<Game::Entity> entity = this->Light(type, vector4(1, 1, 1, 1), 1.0f, false, vector3(10.0f, 0.0f, 0.0f));
        Graphics::LightEntity* lightEntity = this->light->GetLightEntity();
        ASSERT_NE(lightEntity, nullptr);
        EXPECT_EQ(lightEntity->GetLight().GetType(), nLight::Point) << type;
        EXPECT_EQ(lightEntity->GetLight().GetRange(), 6.0f) << type;
        EXPECT_TRUE(capture.Contains("light entity 'lamp_7' has the light type " + std::to_string(type))) << capture.Text();
        // the box queries of the first frame that a spot light ended
        bbox3 box;
        box.vmin = vector3(8.0f, -1.0f, -1.0f);
        box.vmax = vector3(12.0f, 1.0f, 1.0f);
        // The light is at (10, 0, 0) with range 6. The farthest box corners are 2 away in x and 1
        // in y and z, about 2.45 in all, so the box lies wholly inside.
        EXPECT_EQ(lightEntity->GetBoxClipStatus(box), Graphics::Entity::Inside) << type;
    }
}

TEST_F(LightPropertyTest, MessagesMoveShowAndRefreshTheLight)
{
    Ptr<Game::Entity> entity = this->Light(nLight::Directional, vector4(1, 1, 1, 1), 1.0f, false, vector3(0, 0, 0));
    Graphics::LightEntity* lightEntity = this->light->GetLightEntity();
    Ptr<Message::UpdateTransform> move = Message::UpdateTransform::Create();
    move->SetTransform(At(vector3(4, 0, 0)));
    entity->GetDispatcher()->HandleMessage(move);
    EXPECT_EQ(lightEntity->GetTransform(), At(vector3(4, 0, 0)));

    Ptr<Message::GfxSetVisible> hide = Message::GfxSetVisible::Create();
    hide->SetVisible(false);
    entity->GetDispatcher()->HandleMessage(hide);
    EXPECT_FALSE(lightEntity->GetVisible());

    // Writing the attributes is only the first half; the AttributesUpdated message then makes the
    // property read them again and pass them to the light it already has.
    entity->SetFloat(IntensityAttr, 3.0f);
    entity->SetBool(FlickerEnableAttr, true);
    Ptr<Message::AttributesUpdated> updated = Message::AttributesUpdated::Create();
    entity->GetDispatcher()->HandleMessage(updated);
    // The white colour times the new intensity of 3 gives 3 in each component, alpha included.
    EXPECT_TRUE(Same(lightEntity->GetLight().GetDiffuse(), vector4(3, 3, 3, 3)));
    EXPECT_TRUE(this->light->GetFlicker().IsEnabled());
}

TEST_F(LightPropertyTest, TheFlickerRunsEachRenderOnlyWhenEnabled)
{
    Ptr<Game::Entity> steady = this->Light(nLight::Point, vector4(1, 1, 1, 1), 1.0f, false, vector3(0, 0, 0));
    // Saved now, because the next call to Light puts the flickering light into the member.
    Ptr<Properties::LightProperty> steadyLight = this->light;
    Ptr<Game::Entity> flickering = this->Light(nLight::Point, vector4(1, 1, 1, 1), 1.0f, true, vector3(0, 0, 0));
    // The time is moved on before rendering, as the flicker is worked out from the current time.
    // Both lights render at the same moment, so only the enable flag can make them differ.
    this->timeSource->UpdateTime(0.33);
    steady->OnRender();
    flickering->OnRender();
    // An intensity of 1 and an identity offset are the neutral values: rendering leaves a steady
    // light untouched.
    EXPECT_EQ(steadyLight->GetLightEntity()->GetFlickerIntensity(), 1.0f);
    EXPECT_EQ(steadyLight->GetLightEntity()->GetFlickerOffset(), matrix44());
    // The factor 5 is the flicker frequency set in Light, and the 0.5 below is the flicker
    // intensity. The noise is scaled by that and added to 1, so the light wavers around its normal
    // strength.
    const float t = (float)this->timeSource->GetTime() * 5.0f;
    EXPECT_FLOAT_EQ(this->light->GetLightEntity()->GetFlickerIntensity(),
        0.5f * Util::LightFlickerUtil::Noise(t, 0.0f, 0.0f) + 1.0f);
}

TEST_F(LightPropertyTest, DeactivationTakesTheLightOutOfTheLevel)
{
    Ptr<Game::Entity> entity = this->Light(nLight::Point, vector4(1, 1, 1, 1), 1.0f, false, vector3(0, 0, 0));
    // Holding a reference keeps the light entity alive once the property has let go of it, so its
    // missing cell can still be checked.
    Ptr<Graphics::LightEntity> lightEntity = this->light->GetLightEntity();
    EXPECT_NE(lightEntity->GetCell(), nullptr);
    this->Remove(entity);
    EXPECT_EQ(lightEntity->GetCell(), nullptr);
    EXPECT_EQ(this->light->GetLightEntity(), nullptr);
}
} // namespace
