#pragma once
//------------------------------------------------------------------------------
//  ShadowCasterTest
//
//  The scene fixture on the recording device with the shadow mesh fixtures
//  of shadowmeshwrite.py under "shadowmeshes:", casters loaded from them and
//  lights given by their z axis and position.
//------------------------------------------------------------------------------
#include "engine/scene/scenerendertest.h"
#include "shadow2/nshadowcaster2.h"
#include "shadow2/nshadowserver2.h"

#include <vector>

/// BASE is the scene fixture: SceneRenderTest or the GL ScenePixelTest
template<class BASE> class ShadowCasterTestOf : public BASE
{
protected:
    void SetUp() override
    {
        BASE::SetUp();
        ASSERT_TRUE(this->folder.Enter("shadowmeshes"));
        int status = -1;
        std::string out = TestSupport::RunCommand("python3 " SHADOW_MESH_WRITER " '" + this->folder.Path().string() + "' 2>&1", &status);
        ASSERT_EQ(status, 0) << out;
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shadowmeshes", ("file:///" + this->folder.Path().string()).c_str()));
        this->shadow = nShadowServer2::Instance();
        this->shadow->SetUseZFail(true);
    }
    void TearDown() override
    {
        for (nShadowCaster2* caster : this->casters)
        {
            caster->Release();
        }
        // leave before the fixture's own folder, which restores the environment beneath both
        this->folder.Leave();
        BASE::TearDown();
    }

    static std::string File(const char* fixture)
    {
        return std::string("shadowmeshes:") + fixture + ".nvx2";
    }
    /// a loaded caster of a kind (0 static, 1 skinned) for a fixture's group 0
    nShadowCaster2* Caster(int kind, const char* fixture)
    {
        nShadowCaster2* caster = this->shadow->NewShadowCaster(kind, nullptr);
        caster->SetFilename(File(fixture).c_str());
        caster->SetMeshGroupIndex(0);
        EXPECT_TRUE(caster->Load());
        this->casters.push_back(caster);
        return caster;
    }
    /// a light of a type whose transform has a z axis and a position
    static nLight Light(nLight::Type type, const vector3& zAxis, const vector3& pos)
    {
        nLight light;
        light.SetType(type);
        matrix44 m;
        m.m[2][0] = zAxis.x;
        m.m[2][1] = zAxis.y;
        m.m[2][2] = zAxis.z;
        m.SetPosition(pos);
        light.SetTransform(m);
        return light;
    }
    /// PrepareVolume with the light in model space
    static void Prepare(nShadowCaster2* caster, const nLight& light)
    {
        caster->PrepareVolume(light, light.GetTransform());
    }
    /// the first indices of the volume written last
    std::vector<int> VolumeIndices(const char* fixture, int count)
    {
        nMesh2* indexMesh = this->gfx->NewMesh((File(fixture) + "_ib").c_str());
        const ushort* indices = indexMesh->LockIndices(0);
        std::vector<int> result(indices, indices + count);
        indexMesh->UnlockIndices();
        indexMesh->Release();
        return result;
    }

    TempFolder folder;
    nShadowServer2* shadow = nullptr;
    std::vector<nShadowCaster2*> casters;
};

using ShadowCasterTest = ShadowCasterTestOf<SceneRenderTest>;
