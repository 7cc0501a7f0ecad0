//------------------------------------------------------------------------------
//  tests/framework/posteffects/posteffectsservertest.cc
//------------------------------------------------------------------------------
#include "../graphics/graphicsfixture.h"
#include "gfx2/nfogserver.h"
#include "gfx2/ntexture2.h"
#include "graphics/lightentity.h"
#include "posteffects/posteffectcomposeflags.h"
#include "posteffects/posteffectsserver.h"
#include "renderpath/nrenderpath2.h"
#include "renderpath/nrppass.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"
#include "support/tempfolder.h"
#include "support/samevector4.h"
#include "variable/nvariableserver.h"

#include <gtest/gtest.h>

namespace
{
using TestSupport::Same;
using PostEffects::PostEffectsEntity;
using PostEffects::PostEffectsServer;

// Runs each test with an open server on top of the graphics fixture. The server is opened last and
// closed first, while the graphics servers it writes to still exist.
class PostEffectsServerTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        this->server = PostEffectsServer::Create();
        this->server->Open();
    }

    void TearDown() override
    {
        // A test may close the server itself, as the sky test does, so closing is conditional
        // here.
        if (this->server->IsOpen())
        {
            this->server->Close();
        }
        this->server = nullptr;
        GraphicsTest::TearDown();
    }

    /// an attached sphere of a radius at a position with a saturation
    Ptr<PostEffectsEntity> Volume(const vector3& position, float radius, float saturation, int priority = 0,
                                  bool isDefault = false)
    {
        Ptr<PostEffectsEntity> entity = PostEffectsEntity::Create();
        matrix44 m;
        // Scale before Translate: in the other order the scale would also multiply the position,
        // and 50 with radius 10 would land at 500.
        m.Scale(vector3(radius, radius, radius));
        m.Translate(position);
        entity->SetTransform(m);
        entity->SetPriority(priority);
        entity->SetDefaultEntity(isDefault);
        // Each volume gets a saturation of its own, so the current saturation tells which volume
        // the server took its values from.
        entity->GetParams().saturation = saturation;
        this->server->AttachEntity(entity);
        return entity;
    }

    /// set the time and run a frame
    void Frame(double t)
    {
        // The time comes first, because OnFrame works out the blend for the time it finds.
        this->server->SetTime(t);
        this->server->OnFrame();
    }

    static float Variable(const char* name)
    {
        nVariableServer* vars = nVariableServer::Instance();
        return vars->GetFloatVariable(vars->GetVariableHandleByName(name));
    }

    static nRpPass& Pass(const char* name)
    {
        nRenderPath2& rp = nSceneServer::Instance()->GetRenderPath();
        // The name has to be a pass of the default section, as the index goes straight into
        // GetPass. The reference is to the live pass, so its enabled state is current at each
        // call.
        nRpSection& section = rp.GetSection(rp.FindSectionIndex("default"));
        return section.GetPass(section.FindPassIndex(name));
    }

    Ptr<PostEffectsServer> server;
};
} // namespace

TEST_F(PostEffectsServerTest, BlendMovesLinearlyInTimeAndCopiesTheTargetAtTheEnd)
{
    // The default entity. The first point of interest, x = -50, lies outside both spheres, so its
    // values are used there.
    Ptr<PostEffectsEntity> outside = this->Volume(vector3(0.0f, 0.0f, 0.0f), 1.0f, 0.0f, 0, true);
    outside->GetParams().primFogParams.nearDist = 0.0f;
    outside->GetParams().balance = vector4(0.0f, 0.0f, 0.0f, 0.0f);
    Ptr<PostEffectsEntity> inside = this->Volume(vector3(50.0f, 0.0f, 0.0f), 10.0f, 4.0f);
    inside->GetParams().primFogParams.nearDist = 40.0f;
    inside->GetParams().balance = vector4(4.0f, 8.0f, 0.0f, 4.0f);
    inside->GetParams().skyContrast = 3.0f;
    inside->SetFadeTime(5.0f);

    this->server->SetPointOfInterest(vector3(-50.0f, 0.0f, 0.0f));
    this->Frame(-1.0);
    // Nothing has been shown before the first frame, so there is nothing to blend from and the
    // values are taken at once.
    EXPECT_EQ(this->server->GetCurrentParams().saturation, 0.0f) << "the first frame jumps";
    EXPECT_FALSE(this->server->IsBlending());

    this->server->SetPointOfInterest(vector3(50.0f, 0.0f, 0.0f));
    // The fade of 5 seconds counts from the previous frame at -1 and so reaches the target at 4.
    // The frame at 0 just starts the move, which leaves four seconds of one quarter each.
    const float fractions[] = { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f };
    for (int second = 0; second <= 4; second++)
    {
        this->Frame(second);
        const PostEffectsEntity::Params& p = this->server->GetCurrentParams();
        const float f = fractions[second];
        EXPECT_NEAR(p.saturation, 4.0f * f, 1e-5f) << "at " << second;
        EXPECT_NEAR(p.balance.y, 8.0f * f, 1e-5f) << "at " << second;
        EXPECT_NEAR(p.primFogParams.nearDist, 40.0f * f, 1e-4f) << "at " << second;
        // The sky weight runs from 0 to 1 itself instead of moving towards the target's own weight
        // of 0.
        EXPECT_NEAR(p.skyBlendWeight, f, 1e-5f) << "at " << second;
        // The blended values also have to arrive outside the server: in the shared variable and in
        // the first fog layer.
        EXPECT_NEAR(Variable("Saturation"), 4.0f * f, 1e-5f) << "at " << second;
        EXPECT_NEAR(nFogServer::Instance()->GetFogParams(0).nearDist, 40.0f * f, 1e-4f) << "at " << second;
    }
    // At second 4 the values have arrived, but the blend counts as running until a later frame
    // finds its end passed.
    EXPECT_TRUE(this->server->IsBlending());
    this->Frame(5.0);
    EXPECT_FALSE(this->server->IsBlending());
    // The weight falls from 1 back to 0 here. The target is now the current record and has no
    // second sky to fade to.
    EXPECT_EQ(this->server->GetCurrentParams().skyBlendWeight, 0.0f) << "the target's record is copied";
    EXPECT_EQ(this->server->GetCurrentParams().skyContrast, 3.0f);
}

TEST_F(PostEffectsServerTest, SkyShowsTheCurrentTextureAndCrossFadesToTheTargetsWithWhiteForNone)
{
    TempFolder folder;
    ASSERT_TRUE(folder.Enter("sky"));
    EngineGfxServers::WriteWhiteTexture(folder.Path());
    {
        // The inner scope drops the entities and their textures before the folder is left.
        Ptr<PostEffectsEntity> plain = this->Volume(vector3(0.0f, 0.0f, 0.0f), 1.0f, 0.0f, 0, true);
        plain->GetParams().skyContrast = 2.0f;
        plain->GetParams().skyBrightness = 0.5f;
        // Built by hand and not through Volume, because the texture name must be set before
        // AttachEntity; the texture is there right after attaching.
        Ptr<PostEffectsEntity> clouded = PostEffectsEntity::Create();
        matrix44 m;
        m.Scale(vector3(10.0f, 10.0f, 10.0f));
        m.Translate(vector3(50.0f, 0.0f, 0.0f));
        clouded->SetTransform(m);
        clouded->SetFadeTime(5.0f);
        clouded->GetParams().skyContrast = 6.0f;
        clouded->GetParams().skyBrightness = 1.5f;
        // The image is white too, but its file path differs from that of the engine's own white
        // texture, so the two remain distinct textures.
        clouded->GetParams().skyTextureName = ("file:///" + (folder.Path() / "system/white.dds").string()).c_str();
        this->server->AttachEntity(clouded);
        nTexture2* clouds = clouded->GetParams().GetSkyTexture();
        ASSERT_NE(clouds, nullptr);

        Util::Array<Ptr<Graphics::Entity>> skies;
        // Two sky entities, as every one in the array must receive the same overrides.
        skies.Append(this->NewEntity("skydome", vector3(0.0f, 0.0f, 0.0f)));
        skies.Append(this->NewEntity("skyring", vector3(0.0f, 0.0f, 0.0f)));
        this->server->SetSkyEntities(skies);

        struct Expected
        {
            double time;
            vector3 pointOfInterest;
            nTexture2* first;
            nTexture2* second;
            float contrast;
            float brightness;
            float weight;
        };
        const vector3 outside(-50.0f, 0.0f, 0.0f);
        const vector3 inside(50.0f, 0.0f, 0.0f);
        // null stands for the white texture
        const Expected frames[] = {
            { -1.0, outside, nullptr, nullptr, 2.0f, 0.5f, 0.0f },
            { 0.0, inside, nullptr, clouds, 2.0f, 0.5f, 0.0f },
            { 1.0, inside, nullptr, clouds, 3.0f, 0.75f, 0.25f },
            { 2.0, inside, nullptr, clouds, 4.0f, 1.0f, 0.5f },
            { 5.0, inside, clouds, nullptr, 6.0f, 1.5f, 0.0f },
        };
        // Contrast goes from 2 to 6 and brightness from 0.5 to 1.5: at weight 0.25 that is 2 +
        // 0.25 * 4 = 3 and 0.5 + 0.25 * 1 = 0.75. At 5.0 the target's texture moves to the first
        // slot, the second turns white and the weight returns to 0.
        for (const Expected& e : frames)
        {
            this->server->SetPointOfInterest(e.pointOfInterest);
            this->Frame(e.time);
            for (const Ptr<Graphics::Entity>& sky : skies)
            {
                const nShaderParams& overrides = sky->GetRenderContext().GetShaderOverrides();
                for (auto [id, expected] : { std::pair{ nShaderState::DiffMap0, e.first }, std::pair{ nShaderState::DiffMap1, e.second } })
                {
                    // Checked before GetArg, as the argument has a meaning only if the parameter
                    // was set.
                    ASSERT_TRUE(overrides.IsParameterValid(id));
                    nTexture2* texture = overrides.GetArg(id).GetTexture();
                    ASSERT_NE(texture, nullptr);
                    if (expected)
                    {
                        EXPECT_EQ(texture, expected) << "at " << e.time;
                    }
                    else
                    {
                        // The test has no pointer to the engine's white texture, so it is
                        // recognised by its file name.
                        EXPECT_STREQ(texture->GetFilename().Get(), "textures:system/white.dds") << "at " << e.time;
                    }
                }
                EXPECT_NEAR(overrides.GetArg(nShaderState::Intensity0).GetFloat(), e.contrast, 1e-5f) << "at " << e.time;
                EXPECT_NEAR(overrides.GetArg(nShaderState::Intensity1).GetFloat(), e.brightness, 1e-5f) << "at " << e.time;
                EXPECT_NEAR(overrides.GetArg(nShaderState::Intensity2).GetFloat(), e.weight, 1e-5f) << "at " << e.time;
            }
        }
        // Closed inside the scope, so the server lets go of its entities before the folder with
        // their texture is left. TearDown then finds it closed.
        this->server->Close();
    }
    folder.Leave();
}

TEST_F(PostEffectsServerTest, ChoiceTakesTheHighestPriorityThenTheFirstAttachedElseTheDefault)
{
    // Priority 100 and a place around the same point, yet it loses to lower priorities: the
    // default entity is used when no other volume contains the point.
    Ptr<PostEffectsEntity> fallback = this->Volume(vector3(), 1.0f, 9.0f, 100, true);
    Ptr<PostEffectsEntity> low = this->Volume(vector3(), 10.0f, 1.0f, 1);
    Ptr<PostEffectsEntity> high = this->Volume(vector3(), 10.0f, 2.0f, 2);
    // Same priority as the one before but attached later, so the earlier one wins and the
    // saturation is 2, not 3.
    Ptr<PostEffectsEntity> tie = this->Volume(vector3(), 10.0f, 3.0f, 2);
    Ptr<PostEffectsEntity> disabled = this->Volume(vector3(), 10.0f, 4.0f, 5);
    // Would win with priority 5 if disabled entities took part.
    disabled->SetEnabled(false);
    this->Frame(0.0);
    EXPECT_EQ(this->server->GetCurrentParams().saturation, 2.0f);

    // 20 is beyond the radius 10 of the ordinary volumes, so the default is the one left.
    this->server->SetPointOfInterest(vector3(20.0f, 0.0f, 0.0f));
    this->Frame(1.0);
    EXPECT_EQ(this->server->GetBlendTargetEntity(), fallback.GetRaw());
}

TEST_F(PostEffectsServerTest, RemovingTheTargetMidBlendKeepsTheBlendedValuesAndBlendsAnew)
{
    // The default applies wherever the point of interest is, so its distance of 100 does not
    // matter.
    Ptr<PostEffectsEntity> fallback = this->Volume(vector3(100.0f, 0.0f, 0.0f), 1.0f, 0.0f, 0, true);
    this->Frame(0.0);
    Ptr<PostEffectsEntity> target = this->Volume(vector3(), 10.0f, 4.0f);
    target->SetFadeTime(4.0f);
    // The blend starts with this frame. Its 4 seconds count from the frame at 0, so it ends at 4
    // and three seconds remain.
    this->Frame(1.0);
    this->Frame(2.0);
    // one of the three seconds left
    EXPECT_NEAR(this->server->GetCurrentParams().saturation, 4.0f / 3.0f, 1e-5f);
    // Removal ends the blend at once but keeps the values reached, 4/3, so the picture does not
    // jump.
    this->server->RemoveEntity(target);
    EXPECT_FALSE(this->server->IsBlending());
    EXPECT_EQ(this->server->GetBlendTargetEntity(), nullptr);
    EXPECT_NEAR(this->server->GetCurrentParams().saturation, 4.0f / 3.0f, 1e-5f);
    // The next frame chooses again and blends from the kept 4/3 towards the default entity.
    this->Frame(3.0);
    EXPECT_TRUE(this->server->IsBlending());
    EXPECT_EQ(this->server->GetBlendTargetEntity(), fallback.GetRaw());
}

// The light's direction comes from the default entity, while its colour comes from the volume
// chosen. The two differ here, so a mix-up would show.
TEST_F(PostEffectsServerTest, BoxSteersLightAndFogByTheDefaultEntity)
{
    Ptr<PostEffectsEntity> fallback = PostEffectsEntity::Create();
    matrix44 turned;
    // A quarter turn about y, which lays the z axis along x. A fog direction taken from the
    // unturned box would differ in both x and z.
    turned.RotateY(1.5707964f);
    fallback->SetTransform(turned);
    fallback->SetDefaultEntity(true);
    this->server->AttachEntity(fallback);
    Ptr<PostEffectsEntity> box = PostEffectsEntity::Create();
    matrix44 boxTransform;
    // Edge lengths of the box around the origin; the point of interest lies inside, so the box
    // supplies the colour.
    boxTransform.Scale(vector3(4.0f, 2.0f, 10.0f));
    box->SetTransform(boxTransform);
    box->SetShapeType(PostEffectsEntity::Box);
    box->GetParams().lightColor = vector4(0.5f, 0.25f, 1.0f, 1.0f);
    this->server->AttachEntity(box);
    Ptr<Graphics::LightEntity> light = Graphics::LightEntity::Create();
    this->server->SetGlobalLightEntity(light);
    this->Frame(0.0);

    EXPECT_EQ(light->GetTransform(), turned);
    EXPECT_TRUE(Same(light->GetLight().GetDiffuse(), vector4(0.5f, 0.25f, 1.0f, 1.0f)));
    // the fog comes from against the z axis of the default entity: (-z.x, 0, -z.z)
    const vector4& dir = nFogServer::Instance()->GetFogDirection();
    // Row 2 of the matrix is the z axis. The fog direction is its negative with y left at 0, so it
    // stays horizontal.
    EXPECT_NEAR(dir.x, -turned.m[2][0], 1e-5f);
    EXPECT_NEAR(dir.z, -turned.m[2][2], 1e-5f);
    EXPECT_EQ(dir.y, 0.0f);
}

TEST_F(PostEffectsServerTest, ComposePassesSwitchAndTheDepthOfFieldIsWrittenEveryFrame)
{
    // The state right after Open: the pass with the GUI and without depth of field is on, and it
    // alone is the compose pass.
    EXPECT_FALSE(Pass("compose").GetEnabled());
    EXPECT_TRUE(Pass("compose_gui").GetEnabled());
    EXPECT_EQ(this->server->GetComposePass(), &Pass("compose_gui"));
    // Selecting a pass also switches the previous one off. The two flags together make the mask 3,
    // which maps to "compose_gui_dof".
    this->server->SetComposePass(PostEffects::PostEffectComposeFlags::Gui | PostEffects::PostEffectComposeFlags::DepthOfField);
    EXPECT_FALSE(Pass("compose_gui").GetEnabled());
    EXPECT_TRUE(Pass("compose_gui_dof").GetEnabled());
    EXPECT_EQ(this->server->GetComposeFlags(), 3);
    // 3 is the mask with both flags set, so 4 is the first value without a pass name.
    EXPECT_DEATH(PostEffects::PostEffectComposeFlags::AsPassName(4), "invalid mask '4'");
    EXPECT_DEATH(PostEffectsEntity::StringToShapeType("sphere"), "invalid shape type 'sphere'");

    PostEffects::DepthOfFieldParams dof;
    dof.SetFocusDistance(50.0f);
    dof.SetFocusLength(700.0f);
    this->server->SetDepthOfField(dof);
    // SetDepthOfField stores the values; the shared variable is read after a frame because OnFrame
    // writes it.
    this->Frame(0.0);
    nVariableServer* vars = nVariableServer::Instance();
    // Focus distance and length fill x and y. The 10 in z is not set by this test.
    EXPECT_TRUE(Same(vars->GetVectorVariable(vars->GetVariableHandleByName("DOFDistances")), vector4(50.0f, 700.0f, 10.0f, 0.0f)));
}

TEST(PostEffectsEntityTest, InsideIncludesTheSurface)
{
    Ptr<PostEffectsEntity> sphere = PostEffectsEntity::Create();
    matrix44 m;
    // The scale is the radius: a sphere of radius 2 around x = 1 ends at x = 3, and that point
    // still counts as inside.
    m.Scale(vector3(2.0f, 2.0f, 2.0f));
    m.Translate(vector3(1.0f, 0.0f, 0.0f));
    sphere->SetTransform(m);
    EXPECT_TRUE(sphere->IsInside(vector3(3.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(sphere->IsInside(vector3(3.01f, 0.0f, 0.0f)));

    Ptr<PostEffectsEntity> box = PostEffectsEntity::Create();
    box->SetShapeType(PostEffectsEntity::Box);
    matrix44 b;
    // For a box the scale gives full edge lengths, so 4, 2, 10 reaches 2, 1, 5 from the centre.
    // The checks take two opposite corners and then a point just above the top face.
    b.Scale(vector3(4.0f, 2.0f, 10.0f));
    box->SetTransform(b);
    EXPECT_TRUE(box->IsInside(vector3(2.0f, 1.0f, 5.0f)));
    EXPECT_TRUE(box->IsInside(vector3(-2.0f, -1.0f, -5.0f)));
    EXPECT_FALSE(box->IsInside(vector3(2.0f, 1.01f, 0.0f)));

    EXPECT_EQ(PostEffectsEntity::StringToShapeType("BigSphere"), PostEffectsEntity::BigSphere);
}

TEST(PostEffectsEntityTest, BlendAtTheEndsAndOnlyTheSkyWeightMovesTowardsOne)
{
    PostEffectsEntity::Params current;
    PostEffectsEntity::Params target;
    target.saturation = 3.0f;
    target.fogParams.color = vector4(1.0f, 0.0f, 0.0f, 1.0f);
    target.fogConeAngle = 0.5f;
    // The target's weight is 0 on purpose: the weight after a full blend is 1 all the same,
    // because it moves towards one and not towards this value.
    target.skyBlendWeight = 0.0f;
    target.timeStamp = 9.0;
    matrix44 turned;
    // Of this matrix just the rotation may reach the light; the scale and the translation are
    // there to be dropped.
    turned.RotateX(0.8f);
    turned.Scale(vector3(3.0f, 3.0f, 3.0f));
    turned.Translate(vector3(5.0f, 5.0f, 5.0f));

    PostEffectsEntity::Params none = current;
    // A fraction of 0 changes nothing: the default saturation 1, the sky weight 0 and the identity
    // light transform remain.
    none.Blend(target, turned, 0.0f);
    EXPECT_EQ(none.saturation, 1.0f);
    EXPECT_EQ(none.skyBlendWeight, 0.0f);
    EXPECT_EQ(none.lightTransform, matrix44());

    current.Blend(target, turned, 1.0f);
    EXPECT_EQ(current.saturation, 3.0f);
    EXPECT_TRUE(Same(current.fogParams.color, vector4(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(current.fogConeAngle, 0.5f);
    EXPECT_EQ(current.skyBlendWeight, 1.0f);
    // The time stamp is not blended, so the target's 9 does not come through even at fraction 1.
    EXPECT_EQ(current.timeStamp, 0.0);
    matrix44 rotation;
    rotation.RotateX(0.8f);
    for (int row = 0; row < 4; row++)
    {
        for (int col = 0; col < 4; col++)
        {
            // Compares all 16 elements with the plain rotation. A tolerance is needed because
            // taking the rotation out of the matrix rounds.
            EXPECT_NEAR(current.lightTransform.m[row][col], rotation.m[row][col], 1e-5f) << row << "," << col;
        }
    }
}

TEST_F(PostEffectsServerTest, ParameterCopiesHoldTheirOwnSkyTextureReference)
{
    TempFolder first;
    TempFolder second;
    ASSERT_TRUE(first.Enter("skya"));
    ASSERT_TRUE(second.Enter("skyb"));
    EngineGfxServers::WriteWhiteTexture(first.Path());
    EngineGfxServers::WriteWhiteTexture(second.Path());
    {
        // The parameter sets end with this scope, so their texture references are gone before the
        // folders are left.
        PostEffectsEntity::Params a;
        a.skyTextureName = ("file:///" + (first.Path() / "system/white.dds").string()).c_str();
        // Called by hand, since these sets belong to no attached entity.
        a.LoadSkyTexture();
        PostEffectsEntity::Params b;
        b.skyTextureName = ("file:///" + (second.Path() / "system/white.dds").string()).c_str();
        b.LoadSkyTexture();
        nTexture2* texA = a.GetSkyTexture();
        nTexture2* texB = b.GetSkyTexture();
        ASSERT_NE(texA, nullptr);
        ASSERT_NE(texB, nullptr);
        // a count of the test's own keeps the second texture alive to be counted
        texB->AddRef();
        // Both counts are taken after the extra AddRef, so they serve as the base for the checks
        // below.
        const int countA = texA->GetRefCount();
        const int countB = texB->GetRefCount();
        // Assignment takes a reference to the new texture and gives up the one to the old: one
        // more for the first, one less for the second.
        b = a;
        EXPECT_EQ(b.GetSkyTexture(), texA);
        EXPECT_EQ(texA->GetRefCount(), countA + 1);
        EXPECT_EQ(texB->GetRefCount(), countB - 1);
        // Returns the test's own reference. The second texture may be gone after this and must not
        // be used again.
        texB->Release();
        // Self-assignment must leave the count unchanged: the old reference may not be given up in
        // a way that loses the texture about to be kept.
        b = b;
        EXPECT_EQ(texA->GetRefCount(), countA + 1);
        PostEffectsEntity::Params c(a);
        // Two more than at the start: one held by the assigned set, one by the copy-constructed
        // set.
        EXPECT_EQ(texA->GetRefCount(), countA + 2);
        PostEffectsEntity::Params empty;
        empty.LoadSkyTexture();
        EXPECT_EQ(empty.GetSkyTexture(), nullptr);
    }
    // the later folder first, so the environment gets its values back in order
    second.Leave();
    first.Leave();
}
