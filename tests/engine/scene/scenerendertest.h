#pragma once
//------------------------------------------------------------------------------
//  SceneRenderTest
//
//  The scene fixture with a device server (recording unless a test picks
//  another device system), the resource, shadow and particle servers, the
//  nvx2 fixtures under "meshes:", and the scene server opened on a test
//  render path: one unlit phase with a "shape" sequence and an "obsolete"
//  sequence without shader updates, drawn into a 4 × 4 target. Its "lights"
//  section runs an occlusion pass, a multi-light shadow pass and a lit phase
//  with a "lit" sequence; its "simple" section one simple shadow pass.
//------------------------------------------------------------------------------
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "scene/nlightnode.h"
#include "scene/nrendercontext.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"
#include "scenetest.h"
#include "support/nvx2fixtures.h"
#include "window/nullbackend.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class SceneRenderTest : public SceneTest
{
protected:
    /// bucket of the "obsolete" and the "shape" render path shader
    static constexpr int ObsoleteBucket = 0;
    static constexpr int ShapeBucket = 1;
    /// bucket of the "lit" render path shader
    static constexpr int LitBucket = 3;

    void CreateGfxServer() override;
    void SetUp() override;
    void TearDown() override;

    /// a shape node below the scene root drawing the first group of the two-group fixture
    nShapeNode* Shape(const char* name, const char* shader, const vector3& pos, int pri = 0);
    /// a light node at the top level with a range, a box of that extent and a diffuse colour
    nLightNode* Light(const char* name, nLight::Type type, const vector3& pos, float range,
                      const vector4& diffuse = vector4(1.0f, 1.0f, 1.0f, 1.0f));
    /// a render context owned by the fixture
    nRenderContext* Context(nSceneNode* root);
    /// BeginScene, Attach each context, EndScene, RenderScene, PresentScene
    void Frame(std::initializer_list<nRenderContext*> contexts);
    /// the names of the nodes of a bucket's groups, in bucket order
    std::vector<std::string> BucketNames(int bucketIndex) const;

    Gfx::CallLog& Log() { return this->system.GetLog(); }

    Gfx::RecordingSystem system;
    /// the device system of the server, the recording one unless a test chooses another before SetUp
    Gfx::System* deviceSystem = &system;
    Window::NullBackend windows;
    nD3D9Server* gfx = nullptr;
    nTransformNode* root = nullptr;
    /// top-level nodes the fixture releases
    std::vector<nRoot*> topNodes;
    std::unique_ptr<Nvx2Fixtures> meshes;
    std::vector<std::unique_ptr<nRenderContext>> contexts;
};
