//------------------------------------------------------------------------------
//  tests/engine/shadow2/nshadowcaster2test.cc
//
//  Static and skinned shadow casters on the recording device, loaded from
//  nvx2 files that shadowmeshwrite.py writes with Python's struct module.
//------------------------------------------------------------------------------
#include "character/ncharskeleton.h"
#include "character/ncharskeletontemplate.h"
#include "shadow2/nskinnedshadowcaster2.h"
#include "shadow2/nstaticshadowcaster2.h"
#include "shadowcastertest.h"

#include <vector>

namespace
{
struct VolumeCase
{
    const char* name;
    nLight::Type type;
    vector3 zAxis;
    vector3 pos;
    bool useZFail;
    int numIndices;
};

class ShadowCasterVolumeTest : public ShadowCasterTest, public testing::WithParamInterface<VolumeCase>
{
};
} // namespace

TEST_P(ShadowCasterVolumeTest, TheClosedCubeWritesSilhouetteQuadsAndCapsInZFailMode)
{
    const VolumeCase& c = GetParam();
    this->shadow->SetUseZFail(c.useZFail);
    nShadowCaster2* caster = this->Caster(0, "cube");
    this->gfx->BeginFrame();
    this->gfx->BeginScene();
    ASSERT_TRUE(this->shadow->BeginScene());
    this->shadow->BeginLight(Light(c.type, c.zAxis, c.pos));
    this->Log().Clear();
    this->shadow->RenderShadowCaster(caster, matrix44());
    this->shadow->EndLight();
    this->shadow->EndScene();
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

TEST_F(ShadowCasterTest, AnOpenEdgeIsOrientedByItsOneFace)
{
    this->shadow->SetUseZFail(false);
    nShadowCaster2* caster = this->Caster(0, "triangle");
    // the triangle 0, 1, 2 faces +z; its first edge runs 0 -> 1, the doubled vertices 0 -> 2
    Prepare(caster, Light(nLight::Directional, vector3(0.0f, 0.0f, 1.0f), vector3()));
    ASSERT_EQ(caster->GetDrawNumIndices(), 18);
    EXPECT_EQ(this->VolumeIndices("triangle", 6), (std::vector<int>{ 0, 2, 1, 2, 3, 1 }));
    Prepare(caster, Light(nLight::Directional, vector3(0.0f, 0.0f, -1.0f), vector3()));
    ASSERT_EQ(caster->GetDrawNumIndices(), 18);
    EXPECT_EQ(this->VolumeIndices("triangle", 6), (std::vector<int>{ 2, 0, 3, 0, 1, 3 }));
}

TEST_F(ShadowCasterTest, CapsReverseTheWindingAndUseTheSecondCopyForUnlitFaces)
{
    nShadowCaster2* caster = this->Caster(0, "triangle");
    Prepare(caster, Light(nLight::Directional, vector3(0.0f, 0.0f, 1.0f), vector3()));
    ASSERT_EQ(caster->GetDrawNumIndices(), 18 + 3);
    std::vector<int> indices = this->VolumeIndices("triangle", 21);
    EXPECT_EQ(std::vector<int>(indices.begin() + 18, indices.end()), (std::vector<int>{ 0, 4, 2 }));
    Prepare(caster, Light(nLight::Directional, vector3(0.0f, 0.0f, -1.0f), vector3()));
    indices = this->VolumeIndices("triangle", 21);
    EXPECT_EQ(std::vector<int>(indices.begin() + 18, indices.end()), (std::vector<int>{ 1, 5, 3 }));
}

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

TEST_F(ShadowCasterTest, LitFlagsFollowOnlyLightMovesBeyondAThousandth)
{
    this->shadow->SetUseZFail(false);
    nShadowCaster2* caster = this->Caster(0, "triangle");
    // a point light in the triangle's plane leaves it unlit; just below the plane lights it
    Prepare(caster, Light(nLight::Point, vector3(), vector3(0.25f, 0.25f, 0.0f)));
    EXPECT_EQ(this->VolumeIndices("triangle", 2), (std::vector<int>{ 2, 0 }));
    Prepare(caster, Light(nLight::Point, vector3(), vector3(0.2505f, 0.2505f, -0.0005f)));
    EXPECT_EQ(this->VolumeIndices("triangle", 2), (std::vector<int>{ 2, 0 })) << "a 0.0005 move keeps the flags";
    Prepare(caster, Light(nLight::Point, vector3(), vector3(0.25f, 0.25f, -0.002f)));
    EXPECT_EQ(this->VolumeIndices("triangle", 2), (std::vector<int>{ 0, 2 })) << "a 0.002 move recomputes them";
}

TEST_F(ShadowCasterTest, CastersOfOneFileShareTheShadowAndIndexMeshes)
{
    this->Caster(0, "cube");
    this->Caster(0, "cube");
    nMesh2* mesh = this->gfx->NewMesh(File("cube").c_str());
    nMesh2* indexMesh = this->gfx->NewMesh((File("cube") + "_ib").c_str());
    EXPECT_EQ(mesh->GetRefCount(), 3);
    EXPECT_EQ(indexMesh->GetRefCount(), 3);
    EXPECT_EQ(mesh->GetNumVertices(), 16);
    EXPECT_EQ(mesh->GetVertexComponents(), nMesh2::Coord4);
    EXPECT_EQ(indexMesh->GetNumIndices(), 4 * 36);
    const float* v = mesh->LockVertices(0);
    EXPECT_EQ(std::vector<float>(v, v + 8), (std::vector<float>{ -1, -1, -1, 0, -1, -1, -1, 1 }));
    mesh->UnlockVertices();
    mesh->Release();
    indexMesh->Release();
}

TEST_F(ShadowCasterTest, UnusableMeshesAreRefused)
{
    EXPECT_DEATH(this->Caster(0, "big"), "Error loading shadow mesh data!");
    EXPECT_DEATH(this->Caster(0, "badedge"), "Error loading shadow mesh data!");
    EXPECT_DEATH(this->Caster(1, "skinnarrow"), "Error loading shadow skin mesh 'shadowmeshes:skinnarrow.nvx2'!");
}

TEST_F(ShadowCasterTest, ASpotLightIsUnsupported)
{
    nShadowCaster2* caster = this->Caster(0, "cube");
    EXPECT_DEATH(Prepare(caster, Light(nLight::Spot, vector3(0.0f, 0.0f, 1.0f), vector3())),
                 "nShadowCaster2::UpdateFaceLitFlags\\(\\): unsupported light type!");
}

TEST_F(ShadowCasterTest, ASkinnedCasterPosesOnlyWhenHandedTheSkeleton)
{
    nCharSkeletonTemplate templ;
    templ.BeginJoints(2);
    templ.SetJoint(0, -1, vector3(), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "bottom");
    templ.SetJoint(1, -1, vector3(), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "top");
    nCharSkeleton skeleton;
    skeleton.Setup(&templ);
    skeleton.GetJointAt(1).SetTranslate(vector3(0.0f, 1.0f, 0.0f));
    skeleton.Evaluate();

    nSkinnedShadowCaster2* caster = static_cast<nSkinnedShadowCaster2*>(this->Caster(1, "skincube"));
    nMesh2* mesh = this->gfx->NewMesh((File("skincube") + "s").c_str());
    auto vertexY = [mesh](int v) { const float y = mesh->LockVertices(0)[4 * v + 1]; mesh->UnlockVertices(); return y; };
    const nLight light = Light(nLight::Directional, vector3(1.0f, 2.0f, 3.0f), vector3());
    caster->SetCharSkeleton(&skeleton);
    Prepare(caster, light);
    // vertex 2 is (-1, 1, -1) on the top joint, vertex 0 (-1, -1, -1) on the bottom one
    EXPECT_FLOAT_EQ(vertexY(2 * 2), 2.0f);
    EXPECT_FLOAT_EQ(vertexY(2 * 2 + 1), 2.0f);
    EXPECT_FLOAT_EQ(vertexY(0), -1.0f);
    EXPECT_EQ(caster->GetDrawNumIndices(), 6 * 6 + 3 * 12);

    skeleton.GetJointAt(1).SetTranslate(vector3(0.0f, 3.0f, 0.0f));
    skeleton.Evaluate();
    Prepare(caster, light);
    EXPECT_FLOAT_EQ(vertexY(2 * 2), 2.0f) << "no new skeleton, no new pose";
    caster->SetCharSkeleton(&skeleton);
    Prepare(caster, light);
    EXPECT_FLOAT_EQ(vertexY(2 * 2), 4.0f);
    mesh->Release();
}
