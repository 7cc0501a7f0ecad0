//------------------------------------------------------------------------------
//  tests/engine/scene/scenelighttest.cc
//
//  The scene server's lights on the recording device: the choice of the
//  shadow lights, light links, the lights' scissor rectangles and clip
//  planes, the blending of a shape's lights, lights without range, the
//  occlusion test and shadow passes the shadow server refuses.
//------------------------------------------------------------------------------
#include "engine/shadow2/testshadowcaster.h"
#include "gfx/recording/recordingdevice.h"
#include "mathlib/sphere.h"
#include "scenerendertest.h"
#include "shadow2/nshadowserver2.h"
#include "support/printcapture.h"

namespace
{
/// a box far in front of the viewer that occlusion queries test
bbox3
FarBox()
{
    // The two arguments are centre and half extent, so the box spans z -51 to -49 and leaves the
    // viewer at the origin well outside. A context that is tested with it counts as occluded,
    // because the recording device reports no visible pixel.
    return bbox3(vector3(0.0f, 0.0f, -50.0f), vector3(1.0f, 1.0f, 1.0f));
}

// Fixture for the light tests. Receivers and casting lights are built as separate contexts, which
// a test hands to Frame in the order it wants them processed. The helpers LitDraws,
// ShadowLightNames and MaskOf then read back what the scene server recorded for that frame, so
// they make sense only after a Frame call.
class SceneLightTest : public SceneRenderTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because it provides the scene server used below. The shadow
        // test classes must be registered before New asks for one of them by its class name.
        SceneRenderTest::SetUp();
        RegisterShadowTestClasses();
        this->sceneServer->SetRenderPathSection("lights");
        this->caster = this->New<nTestShadowCaster>("ntestshadowcaster", "/caster");
    }
    void TearDown() override
    {
        // The caster is still null when set-up stopped before creating it. Its reference is given
        // back before the base fixture is taken down.
        if (this->caster)
        {
            this->caster->Release();
        }
        SceneRenderTest::TearDown();
    }

    /// a shadow-casting light as the root of its own context
    nRenderContext* CastingLight(const char* name, nLight::Type type, const vector3& pos, float range)
    {
        nLightNode* light = this->Light(name, type, pos, range);
        // Without this flag a light still lights shapes but gets no shadow channel, as the
        // nodeCastsNoShadow case below shows.
        light->SetCastShadows(true);
        return this->Context(light);
    }
    /// a context whose root holds a "lit" shape and a shadow node of the test caster
    nRenderContext* Receiver(const char* name, const vector3& pos = vector3(0.0f, 0.0f, -5.0f))
    {
        // The node names matter: LitDraws finds the shape again by the path built here, for
        // example "/receiver/shape". Shape and shadow node are siblings under one transform and
        // get the same position, so the volume belongs to the place where the shape is drawn.
        const std::string path = std::string("/") + name;
        nTransformNode* top = this->New<nTransformNode>("ntransformnode", path.c_str());
        this->topNodes.push_back(top);
        nShapeNode* shape = this->New<nShapeNode>("nshapenode", (path + "/shape").c_str());
        shape->SetShader("lit");
        shape->SetMesh(Nvx2Fixtures::Name("twogroup").c_str());
        shape->SetPosition(pos);
        nTestShadowNode* shadow = this->New<nTestShadowNode>("ntestshadownode", (path + "/shadow").c_str());
        // Receivers of one test share this caster, so what it records is not separated by
        // receiver.
        shadow->caster = this->caster;
        shadow->SetPosition(pos);
        return this->Context(top);
    }
    /// how often the shape of a receiver was drawn lit in the last frame
    int LitDraws(const char* name) const
    {
        // Searches the groups of the last frame for the shape's full path and returns that group's
        // render count. A result of 0 means the shape has a group but was lit by nothing, while -1
        // means no group carries that path, for example after a misspelt name. The count includes
        // lights whose draw was left out because the shape lies behind their clip planes, so it
        // can exceed the number of device draw calls.
        const std::string path = std::string("/") + name + "/shape";
        for (int i = 0; i < this->sceneServer->GetNumGroups(); i++)
        {
            const nSceneServer::Group& group = this->sceneServer->GetGroupAt(i);
            if (group.sceneNode->GetFullName() == path.c_str())
            {
                return group.renderCount;
            }
        }
        return -1;
    }
    /// the names of the shadow lights' nodes, by channel
    std::vector<std::string> ShadowLightNames() const
    {
        std::vector<std::string> names;
        // The position in this array is the light's shadow channel. Each record holds a group
        // index, not a node, so the name has to be looked up through the group.
        const Util::Array<nSceneServer::LightInfo>& lights = this->sceneServer->GetShadowLights();
        for (int i = 0; i < lights.Size(); i++)
        {
            names.push_back(this->sceneServer->GetGroupAt(lights[i].groupIndex).sceneNode->GetName());
        }
        return names;
    }
    /// the shadow light mask of a light node in the light records
    vector4 MaskOf(const char* name) const
    {
        const Util::Array<nSceneServer::LightInfo>& lights = this->sceneServer->GetLights();
        for (int i = 0; i < lights.Size(); i++)
        {
            // A light that casts no shadow still has a record here, so its mask can be compared as
            // well. For an unknown name the default vector is returned, which is also what the
            // tests expect of a light without a channel. The recorded failure is what keeps a
            // misspelt name from passing.
            if (0 == strcmp(this->sceneServer->GetGroupAt(lights[i].groupIndex).sceneNode->GetName(), name))
            {
                return lights[i].shadowLightMask;
            }
        }
        ADD_FAILURE() << "no light " << name;
        return vector4();
    }
    nTestShadowCaster* caster = nullptr;
};

/// true when two vector4 are equal within a tolerance
bool
Near(const vector4& a, const vector4& b, float tolerance = 0.0f)
{
    // Compare yields 0 for equal vectors. The default tolerance of 0 asks for an exact match,
    // which works for the masks used here because 0.5 and 0.25 have exact binary representations.
    return 0 == a.Compare(b, tolerance);
}
} // namespace

TEST_F(SceneLightTest, TheDirectionalAndTheThreeNearestPointLightsCastShadowsInTheirChannels)
{
    // priorities -distance / range: a -1, b -2, d -0.5, e -2 (ties b, the earlier), f -1.5 (replaces b in its slot)
    nRenderContext* receiver = this->Receiver("receiver");
    // The distances are taken from the viewer at the origin, for example 10 / 10 for this light
    // and 30 / 20 for f. A longer range therefore makes up for a larger distance.
    nRenderContext* a = this->CastingLight("a", nLight::Point, vector3(0.0f, 0.0f, -10.0f), 10.0f);
    nRenderContext* b = this->CastingLight("b", nLight::Point, vector3(0.0f, 0.0f, -20.0f), 10.0f);
    nRenderContext* c = this->CastingLight("c", nLight::Directional, vector3(0.0f, 50.0f, 0.0f), 10.0f);
    nRenderContext* d = this->CastingLight("d", nLight::Point, vector3(0.0f, 5.0f, 0.0f), 10.0f);
    nRenderContext* e = this->CastingLight("e", nLight::Point, vector3(20.0f, 0.0f, 0.0f), 10.0f);
    nRenderContext* f = this->CastingLight("f", nLight::Point, vector3(0.0f, 0.0f, 30.0f), 20.0f);
    // Set on the context, not on the light node. The unscaled lights show a mask value of 0.5, so
    // d must end up with 0.5 * 0.5 = 0.25.
    d->SetShadowIntensity(0.5f);
    // The order of the list is part of the test: it decides which light gets which slot and which
    // one wins a tie.
    this->Frame({ receiver, a, b, c, d, e, f });

    // The lights a, b, c and d fill slots 0 to 3. Then e at -2 does not beat b at -2 and stays
    // out, while f at -1.5 does and takes over slot 1. The others keep their slots, so the result
    // is not sorted by priority.
    EXPECT_EQ(this->ShadowLightNames(), (std::vector<std::string>{ "a", "f", "c", "d" }));
    EXPECT_TRUE(Near(this->MaskOf("a"), vector4(0.5f, 0.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(this->MaskOf("f"), vector4(0.0f, 0.5f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(this->MaskOf("c"), vector4(0.0f, 0.0f, 0.5f, 0.0f)));
    // the context's intensity scales the node's
    EXPECT_TRUE(Near(this->MaskOf("d"), vector4(0.0f, 0.0f, 0.0f, 0.25f)));
    // Having lost the choice, b and e have no channel in their mask, yet both still count among
    // the six lit draws below.
    EXPECT_TRUE(Near(this->MaskOf("b"), vector4()));
    EXPECT_TRUE(Near(this->MaskOf("e"), vector4()));
    // a multi-light pass draws the receiver's volume once per shadow light, and every light lights the shape
    EXPECT_EQ(nTestShadowNode::log, "shadow shadow shadow shadow ");
    EXPECT_EQ(this->LitDraws("receiver"), 6);
}

TEST_F(SceneLightTest, ASimplePassDrawsOnlyTheLightInTheFirstSlot)
{
    // Replaces the section chosen in SetUp, and has to do so before the frame is rendered.
    this->sceneServer->SetRenderPathSection("simple");
    nRenderContext* receiver = this->Receiver("receiver");
    nRenderContext* near = this->CastingLight("near", nLight::Point, vector3(0.0f, 0.0f, -1.0f), 10.0f);
    nRenderContext* sun = this->CastingLight("sun", nLight::Directional, vector3(0.0f, 0.0f, 0.0f), 10.0f);
    this->Frame({ receiver, near, sun });
    // Both lights are still chosen as shadow lights. The restriction to one light applies when the
    // pass draws the volumes, not when the lights are selected.
    EXPECT_EQ(this->ShadowLightNames(), (std::vector<std::string>{ "near", "sun" }));
    EXPECT_EQ(nTestShadowNode::log, "shadow ");
    // The caster keeps the light it was last given. A point light here proves that the single
    // volume was drawn for "near" in slot 0 and not for the directional "sun".
    EXPECT_EQ(this->caster->light.GetType(), nLight::Point);
}

struct ExcludedCase
{
    // Becomes the suffix of the generated test's name, so it must be unique and made of characters
    // GoogleTest accepts there.
    const char* name;
    // Gets both the light node and its context, since a light can be excluded through either. A
    // plain function pointer is enough because the lambdas below capture nothing.
    void (*exclude)(nLightNode* node, nRenderContext* context);
    /// the receiver's lit draws: 2 while the excluded light still lights it
    int litDraws;
};

// One test body runs for every way of excluding a light; the parameter supplies the change and the
// expected number of lit draws.
class SceneShadowLightExclusionTest : public SceneLightTest, public testing::WithParamInterface<ExcludedCase>
{
};

TEST_P(SceneShadowLightExclusionTest, TheExcludedLightIsNotChosen)
{
    nRenderContext* receiver = this->Receiver("receiver");
    // Two casting lights fit into the four channels, so without the exclusion both would be
    // chosen. A missing name is therefore due to the exclusion and not to the ranking.
    nRenderContext* kept = this->CastingLight("kept", nLight::Point, vector3(0.0f, 0.0f, -10.0f), 10.0f);
    nRenderContext* excluded = this->CastingLight("excluded", nLight::Point, vector3(0.0f, 0.0f, -1.0f), 10.0f);
    // The change has to come after the context is built and before the frame. The cast is valid
    // because CastingLight makes the light node itself the root of its context.
    GetParam().exclude(static_cast<nLightNode*>(excluded->GetRootNode()), excluded);
    // Takes up the warning that the scene server prints in the noRange case.
    PrintCapture capture;
    this->Frame({ receiver, kept, excluded });
    EXPECT_EQ(this->ShadowLightNames(), std::vector<std::string>{ "kept" });
    EXPECT_TRUE(Near(this->MaskOf("excluded"), vector4()));
    // Tells a light that lost only its shadow, with 2 draws, from one that dropped out altogether
    // and leaves the receiver to "kept", with 1 draw.
    EXPECT_EQ(this->LitDraws("receiver"), GetParam().litDraws);
}

// The first three cases remove the shadow but leave the light shining. The last two remove the
// light as a whole: its context is found occluded, or it has no range to light anything in.
INSTANTIATE_TEST_SUITE_P(Cases, SceneShadowLightExclusionTest, testing::Values(
    ExcludedCase{ "noIntensity", [](nLightNode* node, nRenderContext*) { node->SetFloat(nShaderState::LightShadowIntensity, 0.0f); }, 2 },
    ExcludedCase{ "nodeCastsNoShadow", [](nLightNode* node, nRenderContext*) { node->SetCastShadows(false); }, 2 },
    ExcludedCase{ "contextCastsNoShadow", [](nLightNode*, nRenderContext* context) { context->SetFlag(nRenderContext::CastShadows, false); }, 2 },
    ExcludedCase{ "occluded", [](nLightNode*, nRenderContext* context) { context->SetGlobalBox(FarBox()); }, 1 },
    ExcludedCase{ "noRange", [](nLightNode* node, nRenderContext*) { node->SetFloat(nShaderState::LightRange, 0.0f); }, 1 }),
    [](const testing::TestParamInfo<ExcludedCase>& info) { return std::string(info.param.name); });

TEST_F(SceneLightTest, ALightWithoutRangeLightsNothingAndWarnsOnce)
{
    nRenderContext* receiver = this->Receiver("receiver");
    nRenderContext* dark = this->CastingLight("dark", nLight::Point, vector3(0.0f, 0.0f, -1.0f), 10.0f);
    static_cast<nLightNode*>(dark->GetRootNode())->SetFloat(nShaderState::LightRange, 0.0f);
    PrintCapture capture;
    this->Frame({ receiver, dark });
    // The expected value is 0 and not -1: the receiver's shape is still part of the frame, it just
    // gets no lit draw.
    EXPECT_EQ(this->LitDraws("receiver"), 0);
    // A second frame with the same light shows that the warning is not repeated from frame to
    // frame.
    this->Frame({ receiver, dark });
    EXPECT_EQ(this->LitDraws("receiver"), 0);
    EXPECT_EQ(nTestShadowNode::log, "");
    const std::string text = capture.Text();
    const std::string warning = "WARNING: light node '/dark' has LightRange 0.000000 and lights nothing!\n";
    ASSERT_NE(text.find(warning), std::string::npos) << text;
    // The second search starts one character after the first match, so it can find only a
    // repetition. The assertion before it guarantees that there is a first match to start from.
    EXPECT_EQ(text.find(warning, text.find(warning) + 1), std::string::npos) << text;
}

TEST_F(SceneLightTest, WithLightLinksAShapeIsLitAndShadowedOnlyByItsLinkedLights)
{
    this->sceneServer->SetObeyLightLinks(true);
    nRenderContext* unlinked = this->Receiver("unlinked");
    nRenderContext* linked = this->Receiver("linked");
    nRenderContext* first = this->CastingLight("first", nLight::Point, vector3(0.0f, 0.0f, -10.0f), 10.0f);
    nRenderContext* second = this->CastingLight("second", nLight::Point, vector3(0.0f, 0.0f, -12.0f), 10.0f);
    // The link is made on the receiver's context and names the light's context. The other receiver
    // gets no link at all, which with links obeyed means no light, not every light.
    linked->AddLink(second);
    this->Frame({ unlinked, linked, first, second });
    EXPECT_EQ(this->LitDraws("unlinked"), 0);
    EXPECT_EQ(this->LitDraws("linked"), 1);
    // One volume for one pair: "linked" with "second". Neither the unlinked receiver nor the
    // unlinked light adds another.
    EXPECT_EQ(nTestShadowNode::log, "shadow ");

    this->sceneServer->SetObeyLightLinks(false);
    // The log is static and keeps growing over frames, so the entry of the first frame must go
    // before the second one is checked.
    nTestShadowNode::log.clear();
    this->Frame({ unlinked, linked, first, second });
    EXPECT_EQ(this->LitDraws("unlinked"), 2);
    EXPECT_EQ(this->LitDraws("linked"), 2);
    // The link still exists but is now ignored, so two receivers times two shadow lights give four
    // volumes.
    EXPECT_EQ(nTestShadowNode::log, "shadow shadow shadow shadow ");
}

TEST_F(SceneLightTest, AShapesFirstLightBlendsAsTheSequenceSaysAndEveryFurtherLightAdds)
{
    nRenderContext* receiver = this->Receiver("receiver");
    nRenderContext* first = this->Context(this->Light("first", nLight::Point, vector3(0.0f, 0.0f, -10.0f), 10.0f));
    nRenderContext* second = this->Context(this->Light("second", nLight::Point, vector3(0.0f, 0.0f, -12.0f), 10.0f));
    // Drops the calls made while the scene was built, so that the expected sequence is looked for
    // in the frame's own calls.
    this->Log().Clear();
    this->Frame({ receiver, first, second });
    std::string why;
    // The same two states are set differently before each of the two draws. The second set of
    // values is the adding one, which the fencing test further down expects again for a light that
    // is not the shape's first.
    EXPECT_TRUE(this->Log().Matches({ "SetRenderState(27, 0x0)", "SetRenderState(20, 0x6)", "DrawIndexedPrimitive(*", "SetRenderState(27, 0x1)",
                                      "SetRenderState(20, 0x2)", "DrawIndexedPrimitive(*" }, &why))
        << why << "\n" << this->Log().ToString();
    EXPECT_EQ(this->LitDraws("receiver"), 2);
    // after the lit phase the scissor is full and no clip plane is left
    EXPECT_EQ(this->gfx->GetClipPlanes().Size(), 0);
    EXPECT_EQ(this->gfx->GetScissorRect().v1.x, 1.0f);
    EXPECT_EQ(this->gfx->GetScissorRect().v1.y, 1.0f);
}

TEST_F(SceneLightTest, APointLightIsLimitedToItsScreenRectangleAndItsBoxPlanes)
{
    // The near distance of 0.1 appears again in the expected screen rectangle below, so the two
    // must be changed together.
    nCamera2 camera(60.0f, 1.0f, 0.1f, 100.0f);
    this->gfx->SetCamera(camera);
    // Placed right of the view axis so that the rectangle is cut on both sides. With a 60 degree
    // angle the half width at depth 10 is about 5.77, so the centre lies at 3 / 5.77 = 0.52 of it,
    // or about 0.76 of the screen width. The whole sphere stays between the middle and the right
    // edge.
    const vector3 pos(3.0f, 1.0f, -10.0f);
    nRenderContext* receiver = this->Receiver("receiver");
    nRenderContext* point = this->Context(this->Light("point", nLight::Point, pos, 2.0f));
    nRenderContext* sun = this->Context(this->Light("sun", nLight::Directional, pos, 2.0f));
    this->Frame({ receiver, point, sun });

    const Util::Array<nSceneServer::LightInfo>& lights = this->sceneServer->GetLights();
    // The records follow the order of the contexts given to Frame, so index 0 is the point light
    // and index 1 the directional one.
    ASSERT_EQ(lights.Size(), 2);
    const rectangle expected = sphere(pos, 2.0f).GetScreenRect(this->gfx->GetTransform(nGfxServer2::View),
                                                              this->gfx->GetTransform(nGfxServer2::Projection), 0.1f);
    const rectangle& rect = lights[0].scissorRect;
    EXPECT_EQ(rect.v0.x, expected.v0.x);
    EXPECT_EQ(rect.v0.y, expected.v0.y);
    EXPECT_EQ(rect.v1.x, expected.v1.x);
    EXPECT_EQ(rect.v1.y, expected.v1.y);
    EXPECT_GT(rect.v0.x, 0.5f);
    EXPECT_LT(rect.v1.x, 1.0f);

    // the planes keep the light's box, taken to clip space, on their non-negative side
    ASSERT_EQ(lights[0].clipPlanes.Size(), 6);
    const matrix44& viewProjection = this->gfx->GetTransform(nGfxServer2::ViewProjection);
    // The box reaches 2 units from the light along each axis, so a point 1.9 away on all three is
    // just inside near a corner. It is about 3.3 units from the light and thus outside the sphere
    // of its range, which shows that the planes bound the box and not the sphere.
    const vector4 inside = viewProjection * vector4(pos + vector3(1.9f, -1.9f, 1.9f), 1.0f);
    for (int i = 0; i < 6; i++)
    {
        const vector4& plane = lights[0].clipPlanes[i];
        // The plane is applied to the undivided clip coordinates, all four components included.
        EXPECT_GT(plane.x * inside.x + plane.y * inside.y + plane.z * inside.z + plane.w * inside.w, 0.0f) << "plane " << i;
    }
    // The points lie 0.1 beyond one face each, in the order +x, -x, +y, -y, +z, -z. As point i is
    // checked against plane i, this also fixes the order in which the planes are stored.
    const vector3 outside[6] = { vector3(2.1f, 0.0f, 0.0f), vector3(-2.1f, 0.0f, 0.0f), vector3(0.0f, 2.1f, 0.0f),
                                 vector3(0.0f, -2.1f, 0.0f), vector3(0.0f, 0.0f, 2.1f), vector3(0.0f, 0.0f, -2.1f) };
    for (int i = 0; i < 6; i++)
    {
        const vector4 p = viewProjection * vector4(pos + outside[i], 1.0f);
        const vector4& plane = lights[0].clipPlanes[i];
        EXPECT_LT(plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w * p.w, 0.0f) << "plane " << i;
    }

    // The directional light was given the same position and range as the point light, yet neither
    // limits it: its rectangle is the full screen and it has no planes.
    EXPECT_EQ(lights[1].scissorRect.v0.x, 0.0f);
    EXPECT_EQ(lights[1].scissorRect.v0.y, 0.0f);
    EXPECT_EQ(lights[1].scissorRect.v1.x, 1.0f);
    EXPECT_EQ(lights[1].scissorRect.v1.y, 1.0f);
    EXPECT_EQ(lights[1].clipPlanes.Size(), 0);
}

TEST_F(SceneLightTest, AShapeOutsideAPointLightsPlanesIsNotDrawnForItAndTheNextLightStillAdds)
{
    nCamera2 camera(60.0f, 1.0f, 0.1f, 100.0f);
    this->gfx->SetCamera(camera);
    // the receiver's box at z -6..-4; the far light's box lies at z -22..-18, the near light's reaches it
    const struct
    {
        bool fencing;
        // Counts draw calls that reach the device, unlike LitDraws, which stays at 2 in both
        // cases.
        int draws;
        std::vector<std::string> calls;
    } cases[] = {
        { true, 1, { "SetRenderState(27, 0x1)", "SetRenderState(20, 0x2)", "DrawIndexedPrimitive(*" } },
        { false, 2, { "SetRenderState(27, 0x0)", "SetRenderState(20, 0x6)", "DrawIndexedPrimitive(*", "SetRenderState(27, 0x1)",
                      "SetRenderState(20, 0x2)", "DrawIndexedPrimitive(*" } },
    };
    // the recording device's occlusion queries would find the small box hidden
    this->sceneServer->SetOcclusionQuery(false);
    nRenderContext* receiver = this->Receiver("receiver");
    // The planes are tested against this box. It spans x 0 to 1, y 0 to 2 and z -6 to -4, around
    // the triangle at z -5.
    receiver->SetGlobalBox(bbox3(vector3(0.5f, 1.0f, -5.0f), vector3(0.5f, 1.0f, 1.0f)));
    // The far light comes first on purpose. When its draw is left out, the near light must still
    // blend as a second light and not take over the first light's states.
    nRenderContext* far = this->Context(this->Light("far", nLight::Point, vector3(0.0f, 0.0f, -20.0f), 2.0f));
    nRenderContext* near = this->Context(this->Light("near", nLight::Point, vector3(0.0f, 0.0f, -6.0f), 3.0f));
    for (const auto& c : cases)
    {
        this->sceneServer->SetClipPlaneFencing(c.fencing);
        // Both cases run on one device, so the calls of the previous case have to be dropped.
        this->Log().Clear();
        this->Frame({ receiver, far, near });
        EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), c.draws) << "fencing " << c.fencing;
        std::string why;
        EXPECT_TRUE(this->Log().Matches(c.calls, &why)) << why << "\n" << this->Log().ToString();
        // counted as lit by both lights either way
        EXPECT_EQ(this->LitDraws("receiver"), 2) << "fencing " << c.fencing;
    }
}

TEST_F(SceneLightTest, WithoutFencingNoPlaneIsComputedOrSet)
{
    this->sceneServer->SetClipPlaneFencing(false);
    nRenderContext* receiver = this->Receiver("receiver");
    nRenderContext* point = this->Context(this->Light("point", nLight::Point, vector3(0.0f, 0.0f, -10.0f), 2.0f));
    this->Log().Clear();
    this->Frame({ receiver, point });
    // Looks at the light's record, while the next check looks at the device calls; together they
    // cover both computing and setting the planes.
    EXPECT_EQ(this->sceneServer->GetLights()[0].clipPlanes.Size(), 0);
    EXPECT_EQ(this->Log().Count("SetClipPlane(*"), 0);
    EXPECT_EQ(this->LitDraws("receiver"), 1);
}

TEST_F(SceneLightTest, ASpotLightIsFatal)
{
    nRenderContext* spot = this->Context(this->Light("spot", nLight::Spot, vector3(0.0f, 0.0f, -10.0f), 2.0f));
    // The frame runs in the child process of the death test, so the fatal error does not end the
    // test program. The pattern is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(this->Frame({ spot }), "nSceneServer::ComputeLightScissors\\(\\): unsupported light type!");
}

TEST_F(SceneLightTest, OccludedContextsAreSkippedByTheLaterPasses)
{
    nRenderContext* hidden = this->Receiver("hidden");
    nRenderContext* flat = this->Receiver("flat");
    nRenderContext* around = this->Receiver("around");
    nRenderContext* untested = this->Receiver("untested");
    nRenderContext* sun = this->CastingLight("sun", nLight::Directional, vector3(0.0f, 0.0f, 0.0f), 10.0f);
    hidden->SetGlobalBox(FarBox());
    // With a half extent of 0.0005 the box is only 0.001 high. Such a flat box is not tested, so
    // the context stays visible although it is as far away as the hidden one.
    flat->SetGlobalBox(bbox3(vector3(0.0f, 0.0f, -50.0f), vector3(1.0f, 0.0005f, 1.0f)));
    // the viewer at the origin is inside this box enlarged by 1.2, not inside the box itself
    around->SetGlobalBox(bbox3(vector3(0.0f, 0.0f, -11.0f), vector3(10.0f, 10.0f, 10.0f)));
    untested->SetGlobalBox(FarBox());
    untested->SetFlag(nRenderContext::DoOcclusionQuery, false);
    // The same far box that hides a point light's context in the occluded case above has no effect
    // on a directional light.
    sun->SetGlobalBox(FarBox());
    this->Log().Clear();
    this->Frame({ hidden, flat, around, untested, sun });

    // the recording device reports no pixel for any query: only the one tested context is occluded
    EXPECT_EQ(this->Log().Count("Issue(query*, 0x2)"), 1) << this->Log().ToString();
    EXPECT_TRUE(hidden->GetFlag(nRenderContext::Occluded));
    for (nRenderContext* context : { flat, around, untested, sun })
    {
        EXPECT_FALSE(context->GetFlag(nRenderContext::Occluded));
    }
    // The hidden receiver still has a group, so the count is 0 and not -1.
    EXPECT_EQ(this->LitDraws("hidden"), 0);
    EXPECT_EQ(this->LitDraws("flat"), 1);
    // One volume each for flat, around and untested, drawn for the single light. The occluded
    // receiver adds none.
    EXPECT_EQ(nTestShadowNode::log, "shadow shadow shadow ");
    EXPECT_FALSE(this->gfx->AreHintsEnabled(nGfxServer2::MvpOnly));
}

namespace
{
// Each case sets one of the three flags, so every reason for refusing the shadow pass is tested on
// its own.
struct RefusalCase
{
    const char* name;
    /// the device refuses every depth format with stencil bits and ends up with D16
    bool noStencil;
    /// the adapter is a chip too weak for shadows
    bool weakChip;
    bool shadowsOff;
};

class SceneShadowRefusalTest : public SceneLightTest, public testing::WithParamInterface<RefusalCase>
{
protected:
    // The order matters: the script must be filled in before the base SetUp brings up the graphics
    // device, which then picks its depth format and identifies the adapter. The shadow server can
    // be switched off only afterwards, when its instance exists.
    void SetUp() override
    {
        const RefusalCase& c = GetParam();
        Gfx::RecordingSystem::Script& script = this->system.GetScript();
        if (c.noStencil)
        {
            // D24X8 has no stencil bits but is refused too; otherwise it could be chosen in place
            // of D16.
            for (Gfx::Format depth : { Gfx::FmtD24S8, Gfx::FmtD24X4S4, Gfx::FmtD24X8 })
            {
                script.depthMismatches.push_back({ Gfx::FmtX8R8G8B8, depth });
            }
        }
        if (c.weakChip)
        {
            script.adapters[0].identifier.vendorId = 0x8086;
            script.adapters[0].identifier.deviceId = 0x2572;
        }
        SceneLightTest::SetUp();
        nShadowServer2::Instance()->SetEnableShadows(!c.shadowsOff);
    }
};
} // namespace

TEST_P(SceneShadowRefusalTest, ARefusedShadowPassDrawsNoVolumeButRestoresTargetProjectionAndHint)
{
    const RefusalCase& c = GetParam();
    // These three checks make sure that the scripted condition took effect, and that the other two
    // did not come with it. A case whose set-up failed is thus noticed here and not mistaken for a
    // refused pass.
    EXPECT_EQ(this->gfx->GetPresentParams().autoDepthStencilFormat == Gfx::FmtD16, c.noStencil);
    EXPECT_EQ(this->gfx->GetNumStencilBits() == 0, c.noStencil);
    EXPECT_EQ(this->gfx->GetDeviceIdentifier() == 1, c.weakChip);
    nRenderContext* receiver = this->Receiver("receiver");
    nRenderContext* light = this->CastingLight("light", nLight::Point, vector3(0.0f, 0.0f, -10.0f), 10.0f);
    // Saved before the frame, since the shadow pass may change the projection and has to put it
    // back even when it draws nothing.
    const matrix44 projection = this->gfx->GetTransform(nGfxServer2::Projection);
    this->Log().Clear();
    this->Frame({ receiver, light });
    EXPECT_EQ(nTestShadowNode::log, "");
    // The caster must stay untouched as well, not just the shadow node.
    EXPECT_EQ(this->caster->log, "");
    EXPECT_EQ(this->gfx->GetTransform(nGfxServer2::Projection), projection);
    EXPECT_FALSE(this->gfx->AreHintsEnabled(nGfxServer2::MvpOnly));
    // the shadow target is set and cleared, then the back buffer comes back before the scene pass
    std::string why;
    EXPECT_TRUE(this->Log().Matches({ "SetRenderTarget(0, surf*", "Clear(0x1, 0x00000000, 0, 0)", "SetRenderTarget(0, backbuffer)",
                                      "SetRenderTarget(0, surf*", "Clear(*, 0xff000000, 1, 0)", "DrawIndexedPrimitive(*" }, &why))
        << why << "\n" << this->Log().ToString();
    // Refusing the shadows does not cost the receiver its light.
    EXPECT_EQ(this->LitDraws("receiver"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneShadowRefusalTest, testing::Values(
    RefusalCase{ "noStencil", true, false, false },
    RefusalCase{ "weakChip", false, true, false },
    RefusalCase{ "shadowsOff", false, false, true }),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });
