//------------------------------------------------------------------------------
//  bench/lightbench.cc
//
//  Scene server frames on the recording device over 1,000 shapes of one
//  nvx2 mesh: a lit phase under 8 point lights (8,000 light-shape draws with
//  the light's scissor and clip planes) against an unlit phase over the same
//  shapes (1,000 draws). Items are draws: the ratio of the items per second
//  gives the cost of a light-shape draw relative to an unlit shape.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "scene/nlightnode.h"
#include "scene/nrendercontext.h"
#include "scene/nsceneserver.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Measures whole scene server frames, with the lights as the one difference between the two
// benchmarks. RunFrames builds a LightScene once, outside the timed loop, and then calls Frame for
// each iteration. The light count passed down selects the render path section, the number of light
// nodes and the number of items reported. Shapes and lights both enter the scene as render
// contexts in one list, which Frame attaches anew every time.
const int NumShapes = 1000;
const int NumLights = 8;

/// the folder of the bench's files
std::filesystem::path
BenchFolder()
{
    // The name is fixed, so a later run reuses the folder and overwrites its files;
    // create_directories accepts a folder that already exists.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "lightbench";
    std::filesystem::create_directories(folder);
    return folder;
}

/// write a render path whose "unlit" section draws the "lit" bucket unlit and whose "lit" section lit
std::string
WriteRenderPath()
{
    // Both sections draw the same "lit" sequence in a single pass and differ only in lightMode,
    // Off against Shader. The stream is a temporary, so the file is complete on disk before the
    // path is returned.
    std::string path = (BenchFolder() / "lightbench.xml").string();
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<RenderPath name=\"bench\" shaderPath=\"file:///" TEST_DATA_DIR "/shaders\">\n"
                           "    <Shaders>\n        <Shader name=\"obsolete\" file=\"shaders:shape.fx\"/>\n"
                           "        <Shader name=\"flat\" file=\"shaders:flat.fx\"/>\n"
                           "        <Shader name=\"lit\" file=\"shaders:lit.fx\"/>\n    </Shaders>\n"
                           "    <Section name=\"unlit\">\n        <Pass name=\"scene\" clearColor=\"0 0 0 1\">\n"
                           "            <Phase shader=\"flat\" sort=\"None\" lightMode=\"Off\"><Sequence shader=\"lit\"/></Phase>\n"
                           "        </Pass>\n    </Section>\n"
                           "    <Section name=\"lit\">\n        <Pass name=\"scene\" clearColor=\"0 0 0 1\">\n"
                           "            <Phase shader=\"flat\" sort=\"None\" lightMode=\"Shader\"><Sequence shader=\"lit\"/></Phase>\n"
                           "        </Pass>\n    </Section>\n</RenderPath>\n";
    return path;
}

/// the servers, an open scene server, one context per shape and one per light
struct LightScene
{
    // The order matters: assigns and mesh files come first, then the window backend and the
    // servers, then the render path file name, which has to be set before the scene server opens.
    // Zero lights selects the "unlit" section.
    explicit LightScene(int numLights)
    {
        AssignTestShaders();
        const std::string meshes = (BenchFolder() / "meshes").string();
        std::filesystem::create_directories(meshes);
        // Runs the mesh writer script as a separate process; the quotes keep a temporary path with
        // spaces in one piece. A nonzero exit status ends the program, as there would be no mesh
        // to draw.
        if (0 != std::system(("python3 " NVX2_WRITER " '" + meshes + "'").c_str()))
        {
            std::abort();
        }
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("meshes", ("file:///" + meshes).c_str()));
        nWin32WindowHandler::SetBackend(&this->windows);
        this->kernel.New("nresourceserver", "/sys/servers/resource");
        this->kernel.New("nvariableserver", "/sys/servers/variable");
        this->kernel.New("nshadowserver2", "/sys/servers/shadow");
        this->kernel.New("nfogserver", "/sys/servers/fog");
        this->kernel.New("nparticleserver2", "/sys/servers/particle2");
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        this->scene = static_cast<nSceneServer*>(this->kernel.New("nsceneserver", "/sys/servers/scene"));
        this->scene->GetRenderPath().SetFilename(("file:///" + WriteRenderPath()).c_str());
        this->scene->Open();
        this->scene->SetRenderPathSection(numLights > 0 ? "lit" : "unlit");
        this->root = static_cast<nTransformNode*>(this->kernel.New("ntransformnode", "/root"));
        nShapeNode* shape = static_cast<nShapeNode*>(this->kernel.New("nshapenode", "/root/shape"));
        // Has to name the bucket that the Sequence elements of the render path draw, or the shape
        // would appear in neither section.
        shape->SetShader("lit");
        shape->SetMesh("meshes:twogroup.nvx2");
        for (int i = 0; i < NumShapes; i++)
        {
            // A grid of 100 columns and 10 rows: shape 257 stands at x = 57, z = -2. All contexts
            // share the one root node, so there is a single shape and mesh with 1,000 transforms.
            matrix44 m;
            m.Translate(vector3((float)(i % 100), 0.0f, -(float)(i / 100)));
            this->AddContext(this->root, m);
        }
        for (int i = 0; i < numLights; i++)
        {
            this->AddLight(i);
        }
    }

    // The contexts go first because they refer to the nodes released after them.
    ~LightScene()
    {
        this->contexts.clear();
        for (nRoot* light : this->lights)
        {
            light->Release();
        }
        this->root->Release();
        // Makes the graphics server let go of the mesh and shader set last, before the servers are
        // shut down.
        this->gfx->SetMesh(nullptr, nullptr);
        this->gfx->SetShader(nullptr);
        this->scene->Close();
        this->scene->Release();
        this->gfx->Release();
        // The backend is a member of this object, so the handler must not keep its address.
        nWin32WindowHandler::SetBackend(nullptr);
    }

    // Each context sits in its own allocation, so its address stays the same when the vector
    // grows. The node is not owned here and has to outlive the context.
    void AddContext(nSceneNode* node, const matrix44& m)
    {
        auto context = std::make_unique<nRenderContext>();
        context->SetRootNode(node);
        context->SetTransform(m);
        this->contexts.push_back(std::move(context));
    }

    /// a point light over the grid whose box covers every shape
    void AddLight(int index)
    {
        // Lights stand 12 apart along x, from 0 to 84. The farthest pair is light 0 and the shape
        // at x = 99, z = -9, about 99 units apart, so the range of 200 reaches every shape from
        // every light.
        const float range = 200.0f;
        nLightNode* light = static_cast<nLightNode*>(this->kernel.New("nlightnode", ("/light" + std::to_string(index)).c_str()));
        light->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(range, range, range)));
        light->SetFloat(nShaderState::LightRange, range);
        light->SetVector(nShaderState::LightDiffuse, vector4(0.1f, 0.1f, 0.1f, 1.0f));
        light->SetVector(nShaderState::LightSpecular, vector4(0.0f, 0.0f, 0.0f, 1.0f));
        light->SetVector(nShaderState::LightAmbient, vector4(0.0f, 0.0f, 0.0f, 1.0f));
        this->lights.push_back(light);
        matrix44 m;
        m.Translate(vector3(12.0f * (float)index, 5.0f, -5.0f));
        this->AddContext(light, m);
    }

    // Attach is valid only between BeginScene and EndScene, and the attached contexts last for one
    // frame, hence the full list each time.
    void Frame()
    {
        this->scene->BeginScene(matrix44());
        for (auto& context : this->contexts)
        {
            this->scene->Attach(context.get());
        }
        this->scene->EndScene();
        this->scene->RenderScene();
        this->scene->PresentScene();
    }

    // Declared first and so destroyed last, after the kernel and its servers, which may still use
    // the windows.
    Window::NullBackend windows;
    nKernelServer kernel;
    nD3D9Server* gfx = nullptr;
    nSceneServer* scene = nullptr;
    nTransformNode* root = nullptr;
    std::vector<nRoot*> lights;
    std::vector<std::unique_ptr<nRenderContext>> contexts;
};

/// run frames of a scene; one item is one shape draw
void
RunFrames(benchmark::State& state, int numLights)
{
    LightScene scene(numLights);
    for (auto _ : state)
    {
        scene.Frame();
    }
    // Without lights each shape is still drawn once, hence the factor 1. Ten iterations give
    // 80,000 items with 8 lights and 10,000 without.
    state.SetItemsProcessed(state.iterations() * NumShapes * (numLights > 0 ? numLights : 1));
}
} // namespace

static void
BM_LitFrame8Lights(benchmark::State& state)
{
    RunFrames(state, NumLights);
}

static void
BM_UnlitFrame(benchmark::State& state)
{
    RunFrames(state, 0);
}

BENCHMARK(BM_LitFrame8Lights)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnlitFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
