//------------------------------------------------------------------------------
//  bench/scenebench.cc
//
//  One scene server frame on the recording device (begin, attach, end,
//  render, present) for 1k and 10k instances of a transform with one shape
//  node, each instance at its own position, against the same frame with
//  nothing attached (the render path walk alone).
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "kernel/nkernelserver.h"
#include "scene/nrendercontext.h"
#include "scene/nsceneserver.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
/// write a render path with one unlit phase drawing the "shape" bucket and return its path
std::string
WriteRenderPath()
{
    // The name is fixed, so each Scene overwrites the file of the one before, and two runs at the
    // same time would share it.
    std::string path = (std::filesystem::temp_directory_path() / "scenebench.xml").string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned and opened. TEST_DATA_DIR is joined to the neighbouring literals
    // and must therefore be a string literal itself.
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<RenderPath name=\"bench\" shaderPath=\"file:///" TEST_DATA_DIR "/shaders\">\n"
                           "    <Shaders>\n        <Shader name=\"obsolete\" file=\"shaders:shape.fx\"/>\n"
                           "        <Shader name=\"shape\" file=\"shaders:shape.fx\"/>\n"
                           "        <Shader name=\"flat\" file=\"shaders:flat.fx\"/>\n    </Shaders>\n"
                           "    <Section name=\"default\">\n        <Pass name=\"scene\" clearColor=\"0 0 0 1\">\n"
                           "            <Phase shader=\"flat\" sort=\"None\" lightMode=\"Off\"><Sequence shader=\"shape\"/></Phase>\n"
                           "        </Pass>\n    </Section>\n</RenderPath>\n";
    return path;
}

/// the servers, an open scene server and a transform with one shape node
struct Scene
{
    Scene()
    {
        AssignTestShaders();
        // The backend is set before any server is created. It is a pointer to a member, which the
        // destructor takes back before that member goes away.
        nWin32WindowHandler::SetBackend(&this->windows);
        this->kernel.New("nresourceserver", "/sys/servers/resource");
        this->kernel.New("nvariableserver", "/sys/servers/variable");
        this->kernel.New("nshadowserver2", "/sys/servers/shadow");
        this->kernel.New("nfogserver", "/sys/servers/fog");
        this->kernel.New("nparticleserver2", "/sys/servers/particle2");
        // The casts here are unchecked, so the class name passed to New has to agree with the
        // pointer type it is cast to.
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        this->scene = static_cast<nSceneServer*>(this->kernel.New("nsceneserver", "/sys/servers/scene"));
        this->scene->GetRenderPath().SetFilename(("file:///" + WriteRenderPath()).c_str());
        this->scene->Open();
        this->root = static_cast<nTransformNode*>(this->kernel.New("ntransformnode", "/root"));
        nShapeNode* shape = static_cast<nShapeNode*>(this->kernel.New("nshapenode", "/root/shape"));
        // This is the name in the Sequence element of WriteRenderPath. The two must stay equal for
        // the node to fall into the bucket that the phase draws.
        shape->SetShader("shape");
    }

    ~Scene()
    {
        // The contexts point at the root node, so they go first, while that node still exists.
        this->contexts.clear();
        this->root->Release();
        this->gfx->SetShader(nullptr);
        this->scene->Close();
        this->scene->Release();
        this->gfx->Release();
        // Members are destroyed after this body, so the global backend pointer is cleared while
        // windows is still alive.
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// one context per instance, spread over a grid
    void AddInstances(int count)
    {
        for (int i = 0; i < count; i++)
        {
            // Each context has its own heap allocation, so the pointers given to Attach stay valid
            // when the vector grows.
            auto context = std::make_unique<nRenderContext>();
            context->SetRootNode(this->root);
            matrix44 m;
            // Rows hold 100 instances along x and follow each other towards negative z. Instance
            // 250 lands at (50, 0, -2), 1,000 instances fill 10 rows and 10,000 fill 100.
            m.Translate(vector3((float)(i % 100), 0.0f, -(float)(i / 100)));
            context->SetTransform(m);
            this->contexts.push_back(std::move(context));
        }
    }

    // Contexts are attached anew in every frame, between BeginScene and EndScene. With no
    // instances the loop does nothing and the other calls stay the same, which is what makes
    // BM_EmptySceneFrame the baseline for BM_SceneFrame.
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

    // Declared before kernel, so it is destroyed after it and outlasts whatever the kernel server
    // still holds.
    Window::NullBackend windows;
    nKernelServer kernel;
    nD3D9Server* gfx = nullptr;
    nSceneServer* scene = nullptr;
    nTransformNode* root = nullptr;
    std::vector<std::unique_ptr<nRenderContext>> contexts;
};
} // namespace

static void
BM_SceneFrame(benchmark::State& state)
{
    // Servers, render path and instances are set up outside the loop, so only whole frames are
    // timed.
    Scene scene;
    scene.AddInstances((int)state.range(0));
    for (auto _ : state)
    {
        scene.Frame();
    }
    // Items are instances, which makes the rates for 1,000 and 10,000 directly comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

static void
BM_EmptySceneFrame(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
    {
        scene.Frame();
    }
}

// Each Arg becomes state.range(0), the number of instances to attach.
BENCHMARK(BM_SceneFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
