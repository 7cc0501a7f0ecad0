//------------------------------------------------------------------------------
//  tests/framework/properties/ambiencebubblepropertytest.cc
//
//  The ambience bubble on the post-effects server: the volume and parameters
//  made from the entity's attributes, the sky texture name and its reload,
//  the messages in the live and sleeping pools, the debug shapes and the
//  shape names.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "framework/application/warningcapture.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "posteffects/entity.h"
#include "posteffects/posteffectsentity.h"
#include "properties/ambiencebubbleproperty.h"
#include "support/matrixnear.h"
#include "support/recordinggfx.h"
#include "support/samevector4.h"
#include "attrids/posteffectattrids.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using TestSupport::Same;
using PostEffects::PostEffectsEntity;

/// every attribute the bubble reads
const char* const BubbleAttrNames[] = { "Saturation", "Balance", "BloomScale", "BloomColor", "BrightPassThreshold",
    "FogColor", "FogIntensity", "FogNearDist", "FogFarDist", "FogHeight", "PrimFogColor", "PrimFogIntensity",
    "PrimFogNearDist", "PrimFogFarDist", "PrimFogHeight", "FogConeAngle", "FocusDist", "FocusLength", "SkyContrast",
    "SkyBrightness", "SkyTexture", "LightIntensity", "LightColor", "LightOppositeColor", "LightAmbient",
    "BackLightFactor", "LightShadowIntensity", "SkyBloomScale", "SkyBloomFade", "SkyBrightPassThreshold",
    "PEDefaultEntity", "PEShapeType", "PEFadeTime", "AmbienceBubbleEnabled", "AmbienceBubblePriority" };

// References to two attribute ids: SkyAttr serves the sky texture test, and EnabledAttr both sets
// the flag and reads it back after a message.
const auto& SkyAttr = Attr::SkyTexture;
const auto& EnabledAttr = Attr::AmbienceBubbleEnabled;

// Builds an entity with Bubble, pokes it through its attributes and dispatcher, and reads the
// outcome from the volume that Volume returns. The bubble member ties these together: it names the
// property of the latest Bubble call, so Bubble has to run before Volume.
class AmbienceBubbleTest : public PropsTest::PropsFixture
{
protected:
    /// an entity of a pool at a transform with a bubble; every bubble attribute at its default unless given
    Ptr<Game::Entity> Bubble(std::initializer_list<Attr::Attribute> attrs, const matrix44& transform = matrix44(),
                             int pool = Game::Entity::LivePool)
    {
        // A second call replaces the member, so Volume then answers for the new entity, while the
        // earlier one stays attached to the entity manager.
        this->bubble = Properties::AmbienceBubbleProperty::Create();
        // The last argument leaves attaching to the end of this method, because the columns,
        // values and pool have to be in place when the property is activated.
        Ptr<Game::Entity> entity = this->MakeEntity({ this->bubble }, {}, transform, false);
        Attr::AttributeTable* table = entity->GetAttrTable();
        // The columns are added as one batch, and before the values below, so that a given value
        // overwrites the default of a column that already exists.
        table->BeginAddColumns();
        for (const char* name : BubbleAttrNames)
        {
            table->AddColumn(Attr::AttrId(name));
        }
        table->EndAddColumns();
        for (const Attr::Attribute& attr : attrs)
        {
            entity->SetAttr(attr);
        }
        // The pool is chosen before the entity is attached, so activation already happens in the
        // live or sleeping pool under test.
        entity->SetEntityPool(pool);
        this->entityManager->AttachEntity(entity);
        return entity;
    }

    /// the bubble's post-effect volume
    PostEffectsEntity* Volume() const
    {
        // The pointer is the property's own and goes null once the entity is removed, so fetch it
        // again rather than keep it across a removal.
        return this->bubble->GetPostEffectsEntity();
    }

    /// texture files "sky:<name>.dds"
    void WriteSkyTextures(std::initializer_list<const char*> names)
    {
        // One white texture is written and copied under each name, since the tests look at whether
        // a texture is loaded and not at its pixels. The names must differ, as copy_file fails on
        // a target that already exists.
        const std::filesystem::path data = this->materials.DataFolder();
        EngineGfxServers::WriteWhiteTexture(data / "white");
        std::filesystem::create_directories(data / "sky");
        for (const char* name : names)
        {
            std::filesystem::copy_file(data / "white/system/white.dds", data / "sky" / (std::string(name) + ".dds"));
        }
        // The "sky" assign is set in both file systems, each in its own form: a plain path with a
        // trailing slash here, a file URI without one below.
        nFileServer2::Instance()->SetAssign("sky", ((data / "sky").string() + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("sky", ("file:///" + (data / "sky").string()).c_str()));
    }

    /// send AttributesUpdated
    static void AttributesUpdated(Game::Entity* entity)
    {
        // The message goes straight to the entity's dispatcher, so a test can check the effect on
        // the next line.
        Ptr<Message::AttributesUpdated> msg = Message::AttributesUpdated::Create();
        entity->GetDispatcher()->HandleMessage(msg);
    }

    /// send EnableAmbienceBubble with a flag
    static void Enable(Game::Entity* entity, bool enable)
    {
        Ptr<Message::EnableAmbienceBubble> msg = Message::EnableAmbienceBubble::Create();
        msg->SetEnable(enable);
        entity->GetDispatcher()->HandleMessage(msg);
    }

    // Holding the property here keeps it alive after its entity is removed, which lets a test ask
    // whether it has let go of the volume.
    Ptr<Properties::AmbienceBubbleProperty> bubble;
};

TEST_F(AmbienceBubbleTest, ActivationAttachesAVolumeWithTheEntitysSettingsAndParameters)
{
    // The values differ from the defaults where a mix-up would show. FogHeight and Balance are
    // left out on purpose, so that the checks below also see defaults arriving in the parameters.
    this->Bubble({ Attr::Attribute(Attr::AttrId("PEShapeType"), "Box"),
        Attr::Attribute(Attr::AttrId("PEDefaultEntity"), true), Attr::Attribute(Attr::AttrId("PEFadeTime"), 3.0f),
        Attr::Attribute(EnabledAttr, true), Attr::Attribute(Attr::AttrId("AmbienceBubblePriority"), 7),
        Attr::Attribute(Attr::AttrId("LightColor"), vector4(1.0f, 0.5f, 0.0f, 1.0f)),
        Attr::Attribute(Attr::AttrId("LightIntensity"), 2.0f), Attr::Attribute(Attr::AttrId("FogConeAngle"), 90.0f),
        Attr::Attribute(Attr::AttrId("Saturation"), 0.25f), Attr::Attribute(Attr::AttrId("FogNearDist"), 12.0f),
        Attr::Attribute(Attr::AttrId("PrimFogColor"), vector4(0.1f, 0.2f, 0.3f, 0.4f)),
        Attr::Attribute(Attr::AttrId("LightAmbient"), vector4(0.5f, 0.5f, 0.5f, 1.0f)) },
        At(vector3(1, 2, 3)));
    PostEffectsEntity* volume = this->Volume();
    ASSERT_NE(volume, nullptr);
    // A fatal check, because the next line reads element 0, which an empty array does not have.
    ASSERT_EQ(this->postEffectsServer->GetEntities().Size(), 1);
    EXPECT_EQ(this->postEffectsServer->GetEntities()[0].get(), volume);
    EXPECT_TRUE(volume->IsAttached());
    EXPECT_EQ(volume->GetShapeType(), PostEffectsEntity::Box);
    EXPECT_TRUE(volume->IsDefaultEntity());
    EXPECT_EQ(volume->GetFadeTime(), 3.0f);
    EXPECT_TRUE(volume->IsEnabled());
    EXPECT_EQ(volume->GetPriority(), 7);
    // A box takes over the entity's transform unscaled, unlike the big sphere in the next test.
    TestSupport::ExpectMatrixNear(volume->GetTransform(), At(vector3(1, 2, 3)));

    const PostEffectsEntity::Params& p = volume->GetParams();
    // The light colour is multiplied by LightIntensity, alpha included: (1, 0.5, 0, 1) times 2
    // gives (2, 1, 0, 2).
    EXPECT_TRUE(Same(p.lightColor, vector4(2.0f, 1.0f, 0.0f, 2.0f)));
    // The attribute is in degrees and the parameter in radians: 90 becomes pi/2, about 1.5707964.
    EXPECT_EQ(p.fogConeAngle, 1.5707964f);
    EXPECT_EQ(p.saturation, 0.25f);
    EXPECT_EQ(p.fogParams.nearDist, 12.0f);
    // FogHeight was not given, so 400 is the attribute's default; the balance of all ones below is
    // a default too.
    EXPECT_EQ(p.fogParams.height, 400.0f);
    EXPECT_TRUE(Same(p.primFogParams.color, vector4(0.1f, 0.2f, 0.3f, 0.4f)));
    EXPECT_TRUE(Same(p.lightAmbient, vector4(0.5f, 0.5f, 0.5f, 1.0f)));
    EXPECT_TRUE(Same(p.balance, vector4(1.0f, 1.0f, 1.0f, 1.0f)));

    // Removing the entity has to take the volume off the server and clear the property's pointer.
    // From here on volume and p are not used again.
    this->entityManager->RemoveAllEntities();
    EXPECT_EQ(this->postEffectsServer->GetEntities().Size(), 0);
    EXPECT_EQ(this->bubble->GetPostEffectsEntity(), nullptr);
}

TEST_F(AmbienceBubbleTest, ABigSphereSpansTenThousandUnitsAroundItsPositionAlsoWhenMoved)
{
    // the global light shines from the volume's transform, the bubble's turn included
    matrix44 placed;
    // A turn as well as a move, so that the test notices if the scaling loses the rotation.
    placed.RotateX(0.7f);
    placed.Translate(vector3(5, 0, 0));
    Ptr<Game::Entity> entity =
        this->Bubble({ Attr::Attribute(Attr::AttrId("PEShapeType"), "BigSphere") }, placed);
    const matrix44& m = this->Volume()->GetTransform();
    // Floats near 10000 lie about 0.001 apart, so the tolerance is 0.01 rather than the much finer
    // one used for the unit-length axis below.
    EXPECT_NEAR(m.GetXAxis().Length(), 10000.0f, 1e-2f);
    EXPECT_NEAR(m.GetYAxis().Length(), 10000.0f, 1e-2f);
    EXPECT_NEAR(m.GetZAxis().Length(), 10000.0f, 1e-2f);
    // The position must stay out of the scaling: 5 remains 5 and does not become 50000. Hence the
    // tolerance of zero.
    EXPECT_TRUE(m.GetPosition().IsEqual(vector3(5, 0, 0), 0.0f));
    // With its length of 10000 divided out, the axis can be compared with the unit z axis of the
    // entity's transform.
    vector3 along = m.GetZAxis();
    along.Normalize();
    EXPECT_TRUE(along.IsEqual(placed.GetZAxis(), 1e-5f));
    TestSupport::ExpectMatrixNear(this->Volume()->GetParams().lightTransform, m);

    matrix44 turned;
    turned.RotateY(0.5f);
    turned.Translate(vector3(0, 7, 0));
    // Moving the entity has to apply the same scaling again; copying the message's transform as it
    // is would shrink the sphere to unit size.
    Ptr<Message::UpdateTransform> msg = Message::UpdateTransform::Create();
    msg->SetTransform(turned);
    entity->GetDispatcher()->HandleMessage(msg);
    matrix44 expected = turned;
    expected.Scale(vector3(10000, 10000, 10000));
    // Set after Scale, so that the expected position is (0, 7, 0) whatever the scaling does to the
    // translation.
    expected.SetPosition(vector3(0, 7, 0));
    TestSupport::ExpectMatrixNear(this->Volume()->GetTransform(), expected);
    TestSupport::ExpectMatrixNear(this->Volume()->GetParams().lightTransform, expected);
}

TEST_F(AmbienceBubbleTest, TheSkyTextureIsTheNameWithDdsAndIsReloadedOnlyWhenTheNameChanges)
{
    // The files and the assign must exist before the bubble is made, because activation already
    // loads the texture.
    this->WriteSkyTextures({ "clouds", "storm" });
    Ptr<Game::Entity> entity = this->Bubble({ Attr::Attribute(SkyAttr, "sky:clouds.tga") });
    // A reference, not a copy: the checks below see each update through p, and the test can unload
    // the texture through it.
    PostEffectsEntity::Params& p = this->Volume()->GetParams();
    EXPECT_EQ(p.skyTextureName, "sky:clouds.dds");
    ASSERT_NE(p.GetSkyTexture(), nullptr);

    // a texture dropped behind the bubble's back shows whether the same name loads again
    p.UnloadSkyTexture();
    // The attribute's text differs from before, but both "sky:clouds.tga" and "sky:clouds" become
    // "sky:clouds.dds". The comparison is on the finished name, so nothing is loaded and the
    // texture stays null.
    entity->SetString(SkyAttr, "sky:clouds");
    AttributesUpdated(entity);
    EXPECT_EQ(p.skyTextureName, "sky:clouds.dds");
    EXPECT_EQ(p.GetSkyTexture(), nullptr);

    // A new finished name, "sky:storm.dds", does trigger a load, even though no texture was held
    // at this point.
    entity->SetString(SkyAttr, "sky:storm.tga");
    AttributesUpdated(entity);
    EXPECT_EQ(p.skyTextureName, "sky:storm.dds");
    EXPECT_NE(p.GetSkyTexture(), nullptr);
}

// without a SkyTexture the bubble used to look for a texture named ".dds" and fail fatally
TEST_F(AmbienceBubbleTest, ABubbleWithoutSkyTextureHasNone)
{
    this->Bubble({});
    // An empty attribute has to give an empty name, with no extension added to it.
    EXPECT_TRUE(this->Volume()->GetParams().skyTextureName.IsEmpty());
    EXPECT_EQ(this->Volume()->GetParams().GetSkyTexture(), nullptr);
}

TEST_F(AmbienceBubbleTest, MessagesReachTheVolumeOnlyInTheLivePoolButTheFlagIsAlwaysWritten)
{
    Ptr<Game::Entity> live = this->Bubble({ Attr::Attribute(Attr::AttrId("PEFadeTime"), 2.0f) });
    // Writing an attribute does not itself count as an update here; the message that follows asks
    // the property to carry the new values to the volume.
    live->SetFloat(Attr::FloatAttrId(nString("PEFadeTime")), 4.0f);
    live->SetFloat(Attr::FloatAttrId(nString("Saturation")), 0.5f);
    AttributesUpdated(live);
    EXPECT_EQ(this->Volume()->GetFadeTime(), 4.0f);
    EXPECT_EQ(this->Volume()->GetParams().saturation, 0.5f);
    Enable(live, true);
    EXPECT_TRUE(live->GetBool(EnabledAttr));
    EXPECT_TRUE(this->Volume()->IsEnabled());

    // From here on Volume means the sleeping entity's volume. It starts out enabled, so a disable
    // that got through would be visible.
    Ptr<Game::Entity> sleeping = this->Bubble({ Attr::Attribute(EnabledAttr, true) }, At(vector3(1, 0, 0)),
                                              Game::Entity::SleepingPool);
    // A sleeping entity gets a volume as well; what differs is how it treats messages afterwards.
    ASSERT_NE(this->Volume(), nullptr);
    Enable(sleeping, false);
    // The attribute takes the new flag while the volume keeps the value it had at activation.
    EXPECT_FALSE(sleeping->GetBool(EnabledAttr));
    EXPECT_TRUE(this->Volume()->IsEnabled());
    sleeping->SetFloat(Attr::FloatAttrId(nString("Saturation")), 0.5f);
    AttributesUpdated(sleeping);
    // The attribute is now 0.5, but the volume still has the default of 1 from activation.
    EXPECT_EQ(this->Volume()->GetParams().saturation, 1.0f);
    Ptr<Message::UpdateTransform> msg = Message::UpdateTransform::Create();
    msg->SetTransform(At(vector3(9, 9, 9)));
    sleeping->GetDispatcher()->HandleMessage(msg);
    // The move to (9, 9, 9) is ignored as well, and the volume stays where it was activated.
    TestSupport::ExpectMatrixNear(this->Volume()->GetTransform(), At(vector3(1, 0, 0)));
}

TEST_F(AmbienceBubbleTest, DebugShapesAreDrawnOnlyWithTheirDisplayFlag)
{
    // One box and one bubble with the default shape, so that both kinds of debug shape can appear.
    this->Bubble({ Attr::Attribute(Attr::AttrId("PEShapeType"), "Box") }, At(vector3(1, 2, 3)));
    this->Bubble({}, At(vector3(4, 5, 6)));
    Gfx::CallLog& log = this->engine->Recording().GetLog();
    // Cleared before each render, so that the list holds draws of that one RenderDebug call.
    log.Clear();
    this->gameServer->RenderDebug();
    EXPECT_TRUE(RecordedShapeDraws(this->engine->Gfx(), log).empty());

    // With this flag set the same call draws both volumes. The two expected entries differ in
    // their first number alone, the shape, and follow the order in which the bubbles were made.
    this->debugManager->SetDebugFlag(0x10, true);
    log.Clear();
    this->gameServer->RenderDebug();
    // a box for the Box shape, a sphere for the others
    const std::vector<std::string> expected = { "0 1 0 0.5 0.25", "2 1 0 0.5 0.25" };
    EXPECT_EQ(RecordedShapeDraws(this->engine->Gfx(), log), expected);
}

TEST_F(AmbienceBubbleTest, ShapeNamesMapExactlyAndAnyOtherKeepsTheDefaultWithAWarning)
{
    EXPECT_EQ(PostEffect::Entity::StringToShapeType("Sphere"), PostEffectsEntity::Sphere);
    EXPECT_EQ(PostEffect::Entity::StringToShapeType("Box"), PostEffectsEntity::Box);
    EXPECT_EQ(PostEffect::Entity::StringToShapeType("BigSphere"), PostEffectsEntity::BigSphere);
    // A wrong case, an empty string and a number: none is matched loosely or read as an enum
    // value.
    for (const char* name : { "box", "", "12345" })
    {
        SCOPED_TRACE(name);
        // Entities of earlier rounds stay attached. Volume still shows the current round's volume,
        // because Bubble puts a new property in the member.
        this->bubble = nullptr;
        // Capturing has to begin before Bubble, which is where the warning is raised.
        WarningCapture warnings;
        this->Bubble({ Attr::Attribute(Attr::AttrId("PEShapeType"), name) });
        ASSERT_NE(this->Volume(), nullptr);
        EXPECT_EQ(this->Volume()->GetShapeType(), PostEffectsEntity::Sphere);
        // The rejected name is quoted, so the empty one shows up as '' in the text. On failure the
        // whole captured text is printed.
        EXPECT_NE(warnings.Text().find("'" + std::string(name) +
                                       "' is no PEShapeType (Sphere, Box or BigSphere), using the attribute's "
                                       "default 'Sphere'"),
                  std::string::npos)
            << warnings.Text();
    }
}
} // namespace
