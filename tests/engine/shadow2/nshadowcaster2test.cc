//------------------------------------------------------------------------------
//  tests/engine/shadow2/nshadowcaster2test.cc
//
//  Static and skinned shadow casters on the recording device, loaded from
//  nvx2 files that shadowmeshwrite.py writes with Python's struct module.
//------------------------------------------------------------------------------
#include "character/ncharskeleton.h"
#include "character/ncharskeletontemplate.h"
#include "gfx2/ncamera2.h"
#include "mathlib/nmath.h"
#include "shadow2/nskinnedshadowcaster2.h"
#include "shadow2/nstaticshadowcaster2.h"
#include "shadowcastertest.h"

#include <vector>

namespace
{
// Builds shadow volumes from small mesh files and checks what the casters put in their index and
// vertex meshes, down to single triangles. A light goes in through Prepare or a full shadow pass,
// the caster works out which faces it lights, and the results are read back from the pooled meshes
// or from the device log. Every source vertex v is stored twice, at 2v and 2v + 1, and the
// expected indices below count these copies. The last fixture needs no caster and checks the
// static VolumeScreenRect against points projected by hand.
struct VolumeCase
{
    const char* name;
    nLight::Type type;
    vector3 zAxis;
    vector3 pos;
    bool useZFail;
    int numIndices;
};

// ShadowCasterTest is not itself parameterised, so WithParamInterface is mixed in to provide
// GetParam; the TEST_F cases below can then go on using the plain fixture.
class ShadowCasterVolumeTest : public ShadowCasterTest, public testing::WithParamInterface<VolumeCase>
{
};
} // namespace

// Each silhouette edge becomes a quad of two triangles, 6 indices. The caps exist in z-fail mode
// only and add 3 indices for each of the cube's 12 triangles. The slanted light in z-fail mode
// therefore gives 6 * 6 + 3 * 12 = 72 indices, and the same light in z-pass mode 36.
TEST_P(ShadowCasterVolumeTest, TheClosedCubeWritesSilhouetteQuadsAndCapsInZFailMode)
{
    const VolumeCase& c = GetParam();
    this->shadow->SetUseZFail(c.useZFail);
    nShadowCaster2* caster = this->Caster(0, "cube");
    this->gfx->BeginFrame();
    this->gfx->BeginScene();
    ASSERT_TRUE(this->shadow->BeginScene());
    this->shadow->BeginLight(Light(c.type, c.zAxis, c.pos));
    // Cleared after BeginLight, so the count of one draw call further down covers
    // RenderShadowCaster and nothing that the light's setup may have logged.
    this->Log().Clear();
    this->shadow->RenderShadowCaster(caster, matrix44());
    this->shadow->EndLight();
    this->shadow->EndScene();
    // The validity flag and the index count are read after the pass has ended: both belong to the
    // caster and keep the result of its last volume.
    EXPECT_TRUE(caster->IsVolumeValid());
    EXPECT_EQ(caster->GetDrawNumIndices(), c.numIndices);
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 1) << this->Log().ToString();
    this->gfx->EndScene();
    this->gfx->EndFrame();
}

// a light off every axis sees three sides: six silhouette edges; one above sees the top only: four
INSTANTIATE_TEST_SUITE_P(Lights, ShadowCasterVolumeTest, testing::Values(
    VolumeCase{ "directionalZFail", nLight::Directional, vector3(1.0f, 2.0f, 3.0f), vector3(), true, 6 * 6 + 3 * 12 },
    VolumeCase{ "directionalZPass", nLight::Directional, vector3(1.0f, 2.0f, 3.0f), vector3(), false, 6 * 6 },
    VolumeCase{ "pointCornerZFail", nLight::Point, vector3(), vector3(5.0f, 6.0f, 7.0f), true, 6 * 6 + 3 * 12 },
    VolumeCase{ "pointAboveZPass", nLight::Point, vector3(), vector3(0.0f, 5.0f, 0.0f), false, 4 * 6 }),
    [](const testing::TestParamInfo<VolumeCase>& info) { return std::string(info.param.name); });

// An edge with a single face has no neighbour to compare with, so it is in the silhouette whether
// that face is lit or not, and all three edges give 3 * 6 = 18 indices either way. Only the
// direction of the quads changes with the light.
TEST_F(ShadowCasterTest, AnOpenEdgeIsOrientedByItsOneFace)
{
    this->shadow->SetUseZFail(false);
    nShadowCaster2* caster = this->Caster(0, "triangle");
    // the triangle 0, 1, 2 faces +z; its first edge runs 0 -> 1, the doubled vertices 0 -> 2
    Prepare(caster, Light(nLight::Directional, vector3(0.0f, 0.0f, 1.0f), vector3()));
    ASSERT_EQ(caster->GetDrawNumIndices(), 18);
    // Vertex 0 has the copies 0 and 1, vertex 1 the copies 2 and 3. The quad of the edge 0 -> 1 is
    // thus the triangles 0, 2, 1 and 2, 3, 1.
    EXPECT_EQ(this->VolumeIndices("triangle", 6), (std::vector<int>{ 0, 2, 1, 2, 3, 1 }));
    Prepare(caster, Light(nLight::Directional, vector3(0.0f, 0.0f, -1.0f), vector3()));
    ASSERT_EQ(caster->GetDrawNumIndices(), 18);
    // With the face unlit the same edge is walked from 1 to 0: the copies 2 and 0 swap places, as
    // do 3 and 1, which turns the winding of the quad around.
    EXPECT_EQ(this->VolumeIndices("triangle", 6), (std::vector<int>{ 2, 0, 3, 0, 1, 3 }));
}

// SetUseZFail is not called here, so the test depends on z-fail being the server's initial mode;
// without it there would be no cap indices behind the 18 of the edges.
TEST_F(ShadowCasterTest, CapsReverseTheWindingAndUseTheSecondCopyForUnlitFaces)
{
    nShadowCaster2* caster = this->Caster(0, "triangle");
    Prepare(caster, Light(nLight::Directional, vector3(0.0f, 0.0f, 1.0f), vector3()));
    ASSERT_EQ(caster->GetDrawNumIndices(), 18 + 3);
    std::vector<int> indices = this->VolumeIndices("triangle", 21);
    // The caps follow the edge quads, so they start at index 18. The triangle 0, 1, 2 has its
    // first copies at 0, 2, 4 and is written as 0, 4, 2, with the last two swapped.
    EXPECT_EQ(std::vector<int>(indices.begin() + 18, indices.end()), (std::vector<int>{ 0, 4, 2 }));
    Prepare(caster, Light(nLight::Directional, vector3(0.0f, 0.0f, -1.0f), vector3()));
    indices = this->VolumeIndices("triangle", 21);
    // The unlit face takes the odd copies 1, 3, 5 with the same swap, which gives 1, 5, 3.
    EXPECT_EQ(std::vector<int>(indices.begin() + 18, indices.end()), (std::vector<int>{ 1, 5, 3 }));
}

// The cube's index mesh, checked further down, holds four times the 36 indices of its 12
// triangles. At that ratio one triangle gets 4 * 3 = 12 places, but its three open edges and its
// cap need 18 + 3 = 21. Such a volume is marked invalid and skipped as a whole, not drawn in part.
TEST_F(ShadowCasterTest, AVolumeBeyondTheIndexMeshIsNotDrawn)
{
    nShadowCaster2* caster = this->Caster(0, "lonetriangle");
    this->gfx->BeginFrame();
    this->gfx->BeginScene();
    ASSERT_TRUE(this->shadow->BeginScene());
    this->shadow->BeginLight(Light(nLight::Directional, vector3(0.0f, 0.0f, 1.0f), vector3()));
    this->Log().Clear();
    this->shadow->RenderShadowCaster(caster, matrix44());
    this->shadow->EndLight();
    this->shadow->EndScene();
    EXPECT_FALSE(caster->IsVolumeValid());
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 0);
    this->gfx->EndScene();
    this->gfx->EndFrame();
}

// The first two indices of the volume are enough to tell the state of the face: 0, 2 when it is
// lit and 2, 0 when it is not, as the quads of an open edge run in opposite directions.
TEST_F(ShadowCasterTest, LitFlagsFollowOnlyLightMovesBeyondAThousandth)
{
    this->shadow->SetUseZFail(false);
    nShadowCaster2* caster = this->Caster(0, "triangle");
    // a point light in the triangle's plane leaves it unlit; just below the plane lights it
    Prepare(caster, Light(nLight::Point, vector3(), vector3(0.25f, 0.25f, 0.0f)));
    EXPECT_EQ(this->VolumeIndices("triangle", 2), (std::vector<int>{ 2, 0 }));
    // This position is already below the plane, so fresh flags would turn the face lit. That the
    // indices stay 2, 0 shows the old flags were kept.
    Prepare(caster, Light(nLight::Point, vector3(), vector3(0.2505f, 0.2505f, -0.0005f)));
    EXPECT_EQ(this->VolumeIndices("triangle", 2), (std::vector<int>{ 2, 0 })) << "a 0.0005 move keeps the flags";
    // The light is now 0.002 from the first position and 0.0015 below the second in z, so it is
    // past the threshold whichever of the two it is compared with.
    Prepare(caster, Light(nLight::Point, vector3(), vector3(0.25f, 0.25f, -0.002f)));
    EXPECT_EQ(this->VolumeIndices("triangle", 2), (std::vector<int>{ 0, 2 })) << "a 0.002 move recomputes them";
}

// Meshes are pooled by name: the shadow mesh under the file name, the index mesh under that name
// with _ib appended. NewMesh with the same names returns the casters' own objects and adds a
// reference, which is why both counts are 3, two casters and this test.
TEST_F(ShadowCasterTest, CastersOfOneFileShareTheShadowAndIndexMeshes)
{
    this->Caster(0, "cube");
    this->Caster(0, "cube");
    nMesh2* mesh = this->gfx->NewMesh(File("cube").c_str());
    nMesh2* indexMesh = this->gfx->NewMesh((File("cube") + "_ib").c_str());
    EXPECT_EQ(mesh->GetRefCount(), 3);
    EXPECT_EQ(indexMesh->GetRefCount(), 3);
    // The cube's 8 corners are stored twice, hence 16 vertices.
    EXPECT_EQ(mesh->GetNumVertices(), 16);
    EXPECT_EQ(mesh->GetVertexComponents(), nMesh2::Coord4);
    EXPECT_EQ(indexMesh->GetNumIndices(), 4 * 36);
    const float* v = mesh->LockVertices(0);
    // Coord4 is four floats per vertex, so eight floats are both copies of the corner (-1, -1,
    // -1). They differ only in the fourth component, 0 in the first copy and 1 in the second.
    EXPECT_EQ(std::vector<float>(v, v + 8), (std::vector<float>{ -1, -1, -1, 0, -1, -1, -1, 1 }));
    mesh->UnlockVertices();
    mesh->Release();
    indexMesh->Release();
}

// Loading such a mesh ends the process. EXPECT_DEATH runs the statement in a child process and
// matches its error output, so the test's own process goes on to the next line.
TEST_F(ShadowCasterTest, UnusableMeshesAreRefused)
{
    EXPECT_DEATH(this->Caster(0, "big"), "Error loading shadow mesh data!");
    EXPECT_DEATH(this->Caster(0, "badedge"), "Error loading shadow mesh data!");
    EXPECT_DEATH(this->Caster(1, "skinnarrow"), "Error loading shadow skin mesh 'shadowmeshes:skinnarrow.nvx2'!");
}

TEST_F(ShadowCasterTest, ASpotLightIsUnsupported)
{
    nShadowCaster2* caster = this->Caster(0, "cube");
    // The expected message is a regular expression, so the parentheses of the function name have
    // to be escaped.
    EXPECT_DEATH(Prepare(caster, Light(nLight::Spot, vector3(0.0f, 0.0f, 1.0f), vector3())),
                 "nShadowCaster2::UpdateFaceLitFlags\\(\\): unsupported light type!");
}

// A skeleton is used for one pose. SetCharSkeleton has to be called again after each Evaluate, or
// the next Prepare keeps the vertices of the last pose.
TEST_F(ShadowCasterTest, ASkinnedCasterPosesOnlyWhenHandedTheSkeleton)
{
    nCharSkeletonTemplate templ;
    templ.BeginJoints(2);
    templ.SetJoint(0, -1, vector3(), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "bottom");
    // Both joints have the parent -1 and are roots, so moving the top joint leaves the vertices of
    // the bottom one where they are.
    templ.SetJoint(1, -1, vector3(), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "top");
    nCharSkeleton skeleton;
    skeleton.Setup(&templ);
    skeleton.GetJointAt(1).SetTranslate(vector3(0.0f, 1.0f, 0.0f));
    skeleton.Evaluate();

    nSkinnedShadowCaster2* caster = static_cast<nSkinnedShadowCaster2*>(this->Caster(1, "skincube"));
    // The skinned caster writes its posed vertices to a mesh named after the file with an s
    // appended. This reference gives the test access to it and must be released at the end.
    nMesh2* mesh = this->gfx->NewMesh((File("skincube") + "s").c_str());
    // Takes an index into the doubled vertices, not a source vertex. Each has four floats, so y is
    // at 4 * v + 1. The value is copied out before the unlock, and no lock is left open when the
    // caster writes the next pose.
    auto vertexY = [mesh](int v) { const float y = mesh->LockVertices(0)[4 * v + 1]; mesh->UnlockVertices(); return y; };
    const nLight light = Light(nLight::Directional, vector3(1.0f, 2.0f, 3.0f), vector3());
    caster->SetCharSkeleton(&skeleton);
    Prepare(caster, light);
    // vertex 2 is (-1, 1, -1) on the top joint, vertex 0 (-1, -1, -1) on the bottom one
    EXPECT_FLOAT_EQ(vertexY(2 * 2), 2.0f);
    // Both copies of a vertex have to be posed alike: 1 from the file plus 1 from the joint is 2
    // for index 4 and for index 5.
    EXPECT_FLOAT_EQ(vertexY(2 * 2 + 1), 2.0f);
    EXPECT_FLOAT_EQ(vertexY(0), -1.0f);
    // The pose stretches the cube along y but leaves its faces turned the same way, so the light
    // still finds six silhouette edges and the count is that of the static cube.
    EXPECT_EQ(caster->GetDrawNumIndices(), 6 * 6 + 3 * 12);

    skeleton.GetJointAt(1).SetTranslate(vector3(0.0f, 3.0f, 0.0f));
    skeleton.Evaluate();
    Prepare(caster, light);
    EXPECT_FLOAT_EQ(vertexY(2 * 2), 2.0f) << "no new skeleton, no new pose";
    caster->SetCharSkeleton(&skeleton);
    Prepare(caster, light);
    // Now the joint's new offset counts: 1 + 3 = 4. It is applied to the vertex from the file and
    // not to the earlier pose, which would give 5.
    EXPECT_FLOAT_EQ(vertexY(2 * 2), 4.0f);
    bbox3 box;
    ASSERT_TRUE(caster->GetCasterBox(box));
    EXPECT_FLOAT_EQ(box.vmax.y, 4.0f) << "the box of the volume did not follow the new pose";
    EXPECT_FLOAT_EQ(box.vmin.y, -1.0f);
    mesh->Release();
}

// The box comes straight from the mesh, without a light or a Prepare before it, and is compared
// with a tolerance of 0.
TEST_F(ShadowCasterTest, AStaticCastersBoxHoldsItsMeshGroup)
{
    nShadowCaster2* caster = this->Caster(0, "cube");
    bbox3 box;
    ASSERT_TRUE(caster->GetCasterBox(box));
    EXPECT_TRUE(box.vmin.IsEqual(vector3(-1.0f, -1.0f, -1.0f), 0.0f));
    EXPECT_TRUE(box.vmax.IsEqual(vector3(1.0f, 1.0f, 1.0f), 0.0f));
}

namespace
{
struct VolumeRectCase
{
    const char* name;
    nLight::Type type;
    /// the light's direction (directional) or position (point), in the box's space
    vector3 light;
    bbox3 box;
    /// whether the volume keeps to a part of the target
    bool bounded;
};

class ShadowVolumeRectTest : public testing::TestWithParam<VolumeRectCase>
{
};

/// a point in clip space on the target (0..1, row 0 at the top), clamped to it; false when behind the eye
bool
OnTarget(const vector4& clip, vector2& at)
{
    // At w = 0 the division has no result, and with a negative w a point behind the eye would be
    // mirrored onto the target. For a point in front, clip x = 1, y = 1 and w = 2 give at = (0.75,
    // 0.25), as y is flipped to put row 0 at the top.
    if (clip.w <= 0.0f)
    {
        return false;
    }
    at.x = Math::Saturate((clip.x / clip.w + 1.0f) * 0.5f);
    at.y = Math::Saturate((1.0f - clip.y / clip.w) * 0.5f);
    return true;
}
} // namespace

// points of the box, pushed away from the light as the volume shader pushes them, out to infinity, must all land in
// the rectangle
TEST_P(ShadowVolumeRectTest, TheRectangleHoldsEveryPointOfTheVolume)
{
    const VolumeRectCase& c = GetParam();
    // the eye at the origin looking down -z
    nCamera2 camera(90.0f, 1.0f, 0.1f, 100.0f);
    camera.GetProjection();
    const matrix44 mvp = camera.GetShadowProjection();
    const bool directional = (nLight::Directional == c.type);
    const rectangle rect = nShadowCaster2::VolumeScreenRect(c.box, c.light, directional, mvp, vector2(0.0f, 0.0f));
    // An exact comparison: the rectangle counts as the whole target only if its corners are
    // precisely 0 and 1.
    const bool whole = (rect.v0.x == 0.0f) && (rect.v0.y == 0.0f) && (rect.v1.x == 1.0f) && (rect.v1.y == 1.0f);
    EXPECT_EQ(!whole, c.bounded) << rect.v0.x << " " << rect.v0.y << " " << rect.v1.x << " " << rect.v1.y;
    const int steps = 4;
    int seen = 0;
    for (int i = 0; i <= steps * steps * steps + steps * steps + steps; i++)
    {
        const float fx = (float)(i % (steps + 1)) / steps;
        const float fy = (float)((i / (steps + 1)) % (steps + 1)) / steps;
        const float fz = (float)(i / ((steps + 1) * (steps + 1))) / steps;
        const vector3 p(c.box.vmin.x + fx * (c.box.vmax.x - c.box.vmin.x), c.box.vmin.y + fy * (c.box.vmax.y - c.box.vmin.y),
                        c.box.vmin.z + fz * (c.box.vmax.z - c.box.vmin.z));
        // For a point light the offset is not normalised, so the push grows with the distance from
        // the light: at 2 a point ends up three times as far from the light as it was.
        const vector3 away = directional ? c.light : (p - c.light);
        // With w = 0 the projection gives the limit of the push. For the direction (0.2, -0.3, -1)
        // under this 90 degree camera that is the point (0.6, 0.65) on the target, the same for
        // all points of the box.
        for (float along : { 0.0f, 0.5f, 2.0f, 10.0f, 100.0f, 1e4f, -1.0f })
        {
            // -1 stands for the point at infinity
            const vector4 clip = (along < 0.0f) ? mvp * vector4(away, 0.0f) : mvp * vector4(p + away * along, 1.0f);
            vector2 at;
            if (OnTarget(clip, at))
            {
                seen++;
                // Points beyond the border were clamped by OnTarget, so the rectangle has to reach
                // the border wherever the volume leaves the target.
                EXPECT_TRUE((at.x >= rect.v0.x) && (at.x <= rect.v1.x) && (at.y >= rect.v0.y) && (at.y <= rect.v1.y))
                    << "the point (" << p.x << ", " << p.y << ", " << p.z << ") pushed by " << along << " lands at (" << at.x
                    << ", " << at.y << ")";
            }
        }
    }
    // Points behind the eye are skipped, so without this check a case whose points all lie there
    // would pass with nothing tested.
    EXPECT_GT(seen, 0);
}

// A bounded case needs a volume that stays clear of the eye. The directions of the first two have
// a negative z, if only -0.05 for directionalAcross, so the pushed points move away from the eye.
// Where the volume reaches the eye or passes behind it, projected points set no limit and the
// rectangle must be the whole target.
INSTANTIATE_TEST_SUITE_P(Volumes, ShadowVolumeRectTest, testing::Values(
    // away from the eye: the volume ends at the point the light's direction vanishes in
    VolumeRectCase{ "directionalAway", nLight::Directional, vector3(0.2f, -0.3f, -1.0f), bbox3(vector3(1.0f, 0.0f, -10.0f), vector3(1.0f, 1.0f, 1.0f)), true },
    VolumeRectCase{ "directionalAcross", nLight::Directional, vector3(1.0f, -0.2f, -0.05f), bbox3(vector3(-3.0f, 1.0f, -8.0f), vector3(0.5f, 2.0f, 0.5f)), true },
    VolumeRectCase{ "pointBeside", nLight::Point, vector3(4.0f, 6.0f, -9.0f), bbox3(vector3(0.0f, 0.0f, -12.0f), vector3(1.0f, 1.0f, 1.0f)), true },
    // towards the eye the volume passes behind it
    VolumeRectCase{ "directionalTowardsTheEye", nLight::Directional, vector3(0.0f, -0.2f, 1.0f), bbox3(vector3(0.0f, 0.0f, -10.0f), vector3(1.0f, 1.0f, 1.0f)), false },
    VolumeRectCase{ "pointBehindTheCaster", nLight::Point, vector3(0.0f, 0.0f, -20.0f), bbox3(vector3(0.0f, 0.0f, -10.0f), vector3(1.0f, 1.0f, 1.0f)), false },
    VolumeRectCase{ "eyeInsideTheCaster", nLight::Directional, vector3(0.0f, -1.0f, 0.0f), bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(2.0f, 2.0f, 2.0f)), false }),
    [](const testing::TestParamInfo<VolumeRectCase>& info) { return std::string(info.param.name); });
