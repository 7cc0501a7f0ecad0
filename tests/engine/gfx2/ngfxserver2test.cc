//------------------------------------------------------------------------------
//  tests/engine/gfx2/ngfxserver2test.cc
//
//  The graphics server: singleton, transforms with their derived products
//  and stacks, the frame and scene cycle, lights, feature sets, the mouse
//  ray and the pairing of shape and line batches.
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "kernel/nkernelserver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Creates the base graphics server itself through the kernel, with no device behind it. The
// fixture keeps a plain pointer to the server; deleting the kernel in TearDown is what cleans up,
// so a test may also release the server early.
class GfxServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->kernel = new nKernelServer;
        this->gfx = static_cast<nGfxServer2*>(this->kernel->New("ngfxserver2", "/sys/servers/gfx"));
    }
    void TearDown() override { delete this->kernel; }

    /// a model matrix scaled by s and moved to (x, 0, 0)
    static matrix44 Placed(float s, float x)
    {
        matrix44 m;
        m.m[0][0] = m.m[1][1] = m.m[2][2] = s;
        // Translation sits in the fourth row, so points are row vectors and products read from
        // left to right, as in model * view.
        m.m[3][0] = x;
        return m;
    }

    /// an affine matrix from a rotation about y and a translation
    static matrix44 Affine(float angle, const vector3& pos)
    {
        matrix44 m;
        // Rotating first keeps the translation itself unrotated, so pos ends up unchanged in the
        // fourth row.
        m.RotateY(angle);
        m.Translate(pos);
        return m;
    }

    nKernelServer* kernel = nullptr;
    nGfxServer2* gfx = nullptr;
};

// Compares element by element with a tolerance of 1e-4, since the server and the test may multiply
// in a different order and round differently.
bool
Near(const matrix44& a, const matrix44& b)
{
    for (int i = 0; i < 4; i++)
    {
        for (int j = 0; j < 4; j++)
        {
            if (fabsf(a.m[i][j] - b.m[i][j]) > 1e-4f)
            {
                return false;
            }
        }
    }
    return true;
}

/// which derived matrices a write of one type changes
struct TransformCase
{
    nGfxServer2::TransformType written;
    // Lists the derived matrices only; the written type itself is counted as changed by the test.
    std::vector<nGfxServer2::TransformType> changed;
};

class GfxServerTransformTest : public GfxServerTest, public testing::WithParamInterface<TransformCase> {};
} // namespace

TEST_F(GfxServerTest, DeviceServerIsTheSingleton)
{
    EXPECT_EQ(nGfxServer2::Instance(), this->gfx);
    // Releasing the server clears the singleton, after which Instance asserts instead of returning
    // null.
    this->gfx->Release();
    EXPECT_DEATH(nGfxServer2::Instance(), "Singleton");
    // a second server may come once the first is gone
    nRoot* second = this->kernel->New("ngfxserver2", "/sys/servers/gfx2");
    EXPECT_EQ(nGfxServer2::Instance(), second);
}

TEST_F(GfxServerTest, SecondServerFails)
{
    EXPECT_DEATH(this->kernel->New("ngfxserver2", "/sys/servers/other"), "0 == Singleton");
}

// Sets known inputs, takes a snapshot of all matrices, overwrites one input and compares every
// type with products worked out by hand. This checks both that the dependent matrices follow and
// that the others are left alone.
TEST_P(GfxServerTransformTest, WritingOneTypeRecomputesOnlyItsDerivedMatrices)
{
    using G = nGfxServer2;
    const TransformCase& c = GetParam();
    // distinct affine inputs so every product differs from its neighbours
    matrix44 in[G::NumTransformTypes];
    in[G::Model] = Affine(0.3f, vector3(1, 2, 3));
    in[G::View] = Affine(-0.7f, vector3(-4, 0.5f, 2));
    in[G::Projection] = Affine(1.1f, vector3(0, -3, 1));
    in[G::Light] = Affine(0.2f, vector3(5, 1, -2));
    in[G::ShadowProjection] = Affine(-0.4f, vector3(2, 2, 2));
    // Derived types are missing here because SetTransform refuses them. The shadow projection is
    // not written either, so its snapshot holds the server's starting value.
    const G::TransformType writable[] = { G::Model, G::View, G::Projection, G::Light };
    for (G::TransformType t : writable)
    {
        this->gfx->SetTransform(t, in[t]);
    }
    // Taken after all the inputs are set, so any later difference comes from the single write
    // below.
    matrix44 before[G::NumTransformTypes];
    for (int i = 0; i < G::NumTransformTypes; i++)
    {
        before[i] = this->gfx->GetTransform((G::TransformType)i);
    }

    matrix44 written = Affine(0.9f, vector3(-1, 7, 0.25f));
    // The inputs are updated together with the server, so the hand products below already use the
    // new matrix.
    in[c.written] = written;
    this->gfx->SetTransform(c.written, written);

    // hand products of the inputs
    matrix44 invModel = in[G::Model];
    invModel.Invert();
    matrix44 invView = in[G::View];
    invView.Invert();
    matrix44 expect[G::NumTransformTypes];
    expect[G::Model] = in[G::Model];
    expect[G::View] = in[G::View];
    expect[G::Projection] = in[G::Projection];
    expect[G::InvModel] = invModel;
    expect[G::InvView] = invView;
    expect[G::ModelView] = in[G::Model] * in[G::View];
    // Inverting a product reverses its factors: the inverse of model * view is invView * invModel.
    expect[G::InvModelView] = invView * invModel;
    expect[G::ModelViewProjection] = in[G::Model] * in[G::View] * in[G::Projection];
    expect[G::ViewProjection] = in[G::View] * in[G::Projection];
    expect[G::Light] = in[G::Light];
    expect[G::ModelLight] = in[G::Model] * in[G::Light];
    // the light product with the inverse model, not the inverse of ModelLight
    expect[G::InvModelLight] = in[G::Light] * invModel;
    // Falls back to the snapshot, as this type was not among the inputs written at the start.
    expect[G::ShadowProjection] = (c.written == G::ShadowProjection) ? written : before[G::ShadowProjection];

    for (int i = 0; i < G::NumTransformTypes; i++)
    {
        // The written type always counts as changed; the case then adds the types derived from it.
        bool changed = (c.written == i);
        for (G::TransformType t : c.changed) changed |= (t == i);
        const matrix44& now = this->gfx->GetTransform((G::TransformType)i);
        if (changed)
        {
            EXPECT_TRUE(Near(now, expect[i])) << "type " << i;
            // Guards against a case that proves nothing, where the old and new matrices are so
            // close that a stale one would pass.
            EXPECT_FALSE(Near(now, before[i])) << "type " << i << " should have changed";
        }
        else
        {
            // Exact equality is intended. A matrix computed again from the same inputs gives the
            // same bits, so a needless but harmless recomputation still passes.
            EXPECT_EQ(now, before[i]) << "type " << i << " should be untouched";
        }
    }
}

// The model feeds six derived matrices and the view five, while the projection and the light feed
// two each. A new derived type has to be added to the list of every input it depends on.
INSTANTIATE_TEST_SUITE_P(Types, GfxServerTransformTest, testing::Values(
    TransformCase{ nGfxServer2::Model, { nGfxServer2::InvModel, nGfxServer2::ModelView, nGfxServer2::InvModelView,
                                         nGfxServer2::ModelLight, nGfxServer2::InvModelLight, nGfxServer2::ModelViewProjection } },
    TransformCase{ nGfxServer2::View, { nGfxServer2::InvView, nGfxServer2::ModelView, nGfxServer2::InvModelView,
                                        nGfxServer2::ViewProjection, nGfxServer2::ModelViewProjection } },
    TransformCase{ nGfxServer2::Projection, { nGfxServer2::ViewProjection, nGfxServer2::ModelViewProjection } },
    TransformCase{ nGfxServer2::Light, { nGfxServer2::ModelLight, nGfxServer2::InvModelLight } },
    // the shadow projection re-derives the light group, whose inputs did not change
    TransformCase{ nGfxServer2::ShadowProjection, {} }));

TEST_F(GfxServerTest, WritingADerivedTypeIsFatal)
{
    EXPECT_DEATH(this->gfx->SetTransform(nGfxServer2::InvView, matrix44()), "Trying to set read-only transform type");
    // The valid types are 0 to 12, so 13 is the first index past the end.
    EXPECT_DEATH(this->gfx->GetTransform((nGfxServer2::TransformType)13), "type < NumTransformTypes");
}

TEST_F(GfxServerTest, PushAndPopRestoreInReverseOrderAndRederive)
{
    matrix44 view;
    view.SetPosition(vector3(0, 0, -5));
    this->gfx->SetTransform(nGfxServer2::View, view);
    // The four pushes save the identity and then positions 1, 2 and 3, while 4 becomes the current
    // matrix. That fills the stack, so a fifth push is fatal.
    for (int i = 1; i <= 4; i++)
    {
        this->gfx->PushTransform(nGfxServer2::Model, Placed(1.0f, (float)i));
    }
    EXPECT_EQ(this->gfx->GetTransform(nGfxServer2::Model), Placed(1.0f, 4.0f));
    EXPECT_DEATH(this->gfx->PushTransform(nGfxServer2::Model, matrix44()), "this->transformTopOfStack\\[type\\] < MaxTransformStackDepth");
    for (int i = 3; i >= 1; i--)
    {
        // Pop returns the matrix it has just restored, not the one it removes: with 4 current, the
        // first pop gives 3.
        EXPECT_EQ(this->gfx->PopTransform(nGfxServer2::Model), Placed(1.0f, (float)i));
        // A pop has to derive the dependent matrices again, or ModelView would still belong to the
        // model that was removed.
        EXPECT_TRUE(Near(this->gfx->GetTransform(nGfxServer2::ModelView), Placed(1.0f, (float)i) * view));
    }
    // The last pop brings back the identity that was current before the first push, and leaves the
    // stack empty.
    EXPECT_EQ(this->gfx->PopTransform(nGfxServer2::Model), matrix44());
    EXPECT_DEATH(this->gfx->PopTransform(nGfxServer2::Model), "this->transformTopOfStack\\[type\\] > 0");
}

TEST_F(GfxServerTest, SceneNeedsAnOpenDisplayAndStartsWithoutLights)
{
    // A frame can begin without an open display and still raises the frame id to 1; only the scene
    // is refused. BeginScene then returns false, and the caller must skip EndScene but still call
    // EndFrame.
    ASSERT_TRUE(this->gfx->BeginFrame());
    EXPECT_EQ(this->gfx->GetFrameId(), 1);
    EXPECT_FALSE(this->gfx->BeginScene());
    EXPECT_FALSE(this->gfx->InBeginScene());
    this->gfx->EndFrame();

    ASSERT_TRUE(this->gfx->OpenDisplay());
    // Both lights are added before the scene begins, so that the check below shows BeginScene
    // emptying the list.
    this->gfx->AddLight(nLight());
    EXPECT_EQ(this->gfx->AddLight(nLight()), 2);
    ASSERT_TRUE(this->gfx->BeginFrame());
    ASSERT_TRUE(this->gfx->BeginScene());
    EXPECT_EQ(this->gfx->GetLights().Size(), 0);
    // While the scene is open, neither the frame can end nor the scene be presented. The order is
    // EndScene, PresentScene, EndFrame.
    EXPECT_DEATH(this->gfx->EndFrame(), "!this->inBeginScene");
    EXPECT_DEATH(this->gfx->PresentScene(), "!this->inBeginScene");
    this->gfx->EndScene();
    this->gfx->PresentScene();
    this->gfx->EndFrame();
    EXPECT_EQ(this->gfx->GetFrameId(), 2);
    // With the frame closed, EndScene already fails on the frame check.
    EXPECT_DEATH(this->gfx->EndScene(), "this->inBeginFrame");
    this->gfx->CloseDisplay();
}

// The base class can be instantiated, so functions that need a derived server stop with a message
// at run time rather than fail to compile.
TEST_F(GfxServerTest, BasesWithoutImplementationAreFatal)
{
    EXPECT_DEATH(this->gfx->GetDisplayMode(), "nGfxServer2: Pure virtual function called!");
    EXPECT_DEATH(this->gfx->AreVertexShadersEmulated(), "nGfxServer2::AreVertexShadersEmulated\\(\\) called!");
}

TEST_F(GfxServerTest, FeatureSetNamesAreExact)
{
    EXPECT_EQ(nGfxServer2::StringToFeatureSet("dx9"), nGfxServer2::DX9);
    EXPECT_EQ(nGfxServer2::StringToFeatureSet("dx9low"), nGfxServer2::DX9LOW);
    EXPECT_EQ(nGfxServer2::StringToFeatureSet("dx9flt"), nGfxServer2::DX9FLT);
    // Matching is case sensitive, and an unknown name gives InvalidFeatureSet instead of an
    // assertion.
    EXPECT_EQ(nGfxServer2::StringToFeatureSet("DX9"), nGfxServer2::InvalidFeatureSet);
    EXPECT_STREQ(nGfxServer2::FeatureSetToString(nGfxServer2::DX9FLT), "dx9flt");
    EXPECT_STREQ(nGfxServer2::FeatureSetToString((nGfxServer2::FeatureSet)3), "invalid");
}

TEST_F(GfxServerTest, HintsStartWithCountStatsAndSwitchByMask)
{
    EXPECT_TRUE(this->gfx->AreHintsEnabled(nGfxServer2::CountStats));
    this->gfx->SetHint(nGfxServer2::LowResTextures | nGfxServer2::MipTest, true);
    // Switching off one hint must leave the others as they were, which the MipTest check below
    // confirms.
    this->gfx->SetHint(nGfxServer2::CountStats, false);
    // Both bits of this mask are clear, so the result does not show whether a single set bit would
    // be enough.
    EXPECT_FALSE(this->gfx->AreHintsEnabled(nGfxServer2::CountStats | nGfxServer2::MvpOnly));
    EXPECT_TRUE(this->gfx->AreHintsEnabled(nGfxServer2::MipTest));
}

TEST_F(GfxServerTest, SetCameraFeedsProjectionThenShadowProjection)
{
    nCamera2 cam(90.0f, 1.0f, 1.0f, 100.0f);
    this->gfx->SetCamera(cam);
    EXPECT_EQ(this->gfx->GetTransform(nGfxServer2::Projection), cam.GetProjection());
    EXPECT_EQ(this->gfx->GetTransform(nGfxServer2::ShadowProjection), cam.GetShadowProjection());
    // The two matrices have to differ, otherwise the checks above could not notice if they were
    // swapped.
    EXPECT_NE(cam.GetProjection(), cam.GetShadowProjection());
    EXPECT_FLOAT_EQ(this->gfx->GetCamera().GetNearPlane(), 1.0f);
}

TEST_F(GfxServerTest, MouseRayStartsBeyondTheNearPlaneAndRunsAwayFromTheEye)
{
    // the default camera, identity view: along -z, 1.1 near planes in front of the eye
    line3 center = this->gfx->ComputeWorldMouseRay(vector2(0.5f, 0.5f), 50.0f);
    // The start lies at 1.1 times the default near distance of 0.1, which gives z = -0.11.
    EXPECT_TRUE(center.start.IsEqual(vector3(0.0f, 0.0f, -0.11f), 1e-5f));
    // The direction is not a unit vector; its length is the ray length passed in, here 50.
    EXPECT_TRUE(center.direction.IsEqual(vector3(0.0f, 0.0f, -50.0f), 1e-3f));

    // the near plane of the camera sets the start
    nCamera2 cam;
    cam.SetNearPlane(2.0f);
    // Changing the near plane of a local camera does nothing until the camera is handed to the
    // server. The start then moves to -1.1 * 2 = -2.2.
    this->gfx->SetCamera(cam);
    EXPECT_NEAR(this->gfx->ComputeWorldMouseRay(vector2(0.5f, 0.5f), 1.0f).start.z, -2.2f, 1e-4f);

    // the camera moved to (10, 0, 0): the ray moves along, and a point right of the centre bends right
    matrix44 view;
    // The view matrix is the inverse of the camera's placement, so a camera at x = 10 needs a view
    // translation of -10.
    view.SetPosition(vector3(-10.0f, 0.0f, 0.0f));
    this->gfx->SetTransform(nGfxServer2::View, view);
    EXPECT_TRUE(this->gfx->GetTransform(nGfxServer2::InvView).GetPosition().IsEqual(vector3(10, 0, 0), 1e-5f));
    // Screen coordinates run from 0 to 1, so this is the right edge at half height: the ray bends
    // in x while y stays at 0.
    line3 right = this->gfx->ComputeWorldMouseRay(vector2(1.0f, 0.5f), 2.0f);
    // The requested length also holds for a slanted ray, not just for one through the centre.
    EXPECT_NEAR(right.direction.Length(), 2.0f, 1e-4f);
    EXPECT_GT(right.start.x, 10.0f);
    EXPECT_GT(right.direction.x, 0.0f);
    EXPECT_LT(right.direction.z, 0.0f);
    EXPECT_NEAR(right.direction.y, 0.0f, 1e-5f);
    // the lower screen half looks down
    EXPECT_LT(this->gfx->ComputeWorldMouseRay(vector2(0.5f, 1.0f), 1.0f).direction.y, 0.0f);
}

TEST_F(GfxServerTest, PairedCallsOutsideTheirPairFail)
{
    matrix44 model;
    vector4 color(1.0f, 1.0f, 1.0f, 1.0f);
    // No pair is open yet, so every call that needs one must fail. Each runs in its own child
    // process, and the server here stays unchanged.
    EXPECT_DEATH(this->gfx->DrawShape(nGfxServer2::Box, model, color), "this->inBeginShapes");
    EXPECT_DEATH(this->gfx->EndShapes(), "this->inBeginShapes");
    EXPECT_DEATH(this->gfx->EndLines(), "this->inBeginLines");
    EXPECT_DEATH(this->gfx->LeaveDialogBoxMode(), "this->inDialogBoxMode");
    this->gfx->BeginShapes();
    // The pairs do not nest. The second BeginShapes dies in the child only, so one EndShapes is
    // enough to close the pair here.
    EXPECT_DEATH(this->gfx->BeginShapes(), "!this->inBeginShapes");
    this->gfx->EndShapes();
}
