//------------------------------------------------------------------------------
//  tests/framework/graphics/offscreenfixture.cc
//------------------------------------------------------------------------------
#include "offscreenfixture.h"

#include <fstream>

namespace
{
// Compares exactly, without a tolerance: a restored matrix is the saved one put back, so even a
// rounding difference means that it was computed anew.
bool
SameMatrix(const matrix44& a, const matrix44& b)
{
    for (int row = 0; row < 4; row++)
    {
        for (int column = 0; column < 4; column++)
        {
            if (a.m[row][column] != b.m[row][column])
            {
                return false;
            }
        }
    }
    return true;
}

bool
SameVector(const vector4& a, const vector4& b)
{
    return (a.x == b.x) && (a.y == b.y) && (a.z == b.z) && (a.w == b.w);
}
} // namespace

// The sizes are compared first, so the loop below can index both colour lists. Render targets
// compare as pointers: the same texture object must be back in the pass, not merely one like it.
bool
OffscreenTest::Snapshot::operator==(const Snapshot& rhs) const
{
    if ((this->clearColors.size() != rhs.clearColors.size()) || (this->enabled != rhs.enabled) ||
        (this->renderTargets != rhs.renderTargets) || (this->sectionName != rhs.sectionName))
    {
        return false;
    }
    for (size_t i = 0; i < this->clearColors.size(); i++)
    {
        if (!SameVector(this->clearColors[i], rhs.clearColors[i]))
        {
            return false;
        }
    }
    return SameMatrix(this->cameraProjection, rhs.cameraProjection) && SameMatrix(this->view, rhs.view) &&
           SameMatrix(this->projection, rhs.projection);
}

// The order matters: the file is written, then the base SetUp reads it through renderPath, and
// only then is it deleted.
void
OffscreenTest::SetUp()
{
    const std::string folder = std::filesystem::temp_directory_path().string();
    // The process id keeps test processes that run at the same time from overwriting or deleting
    // each other's file.
    const std::string file = folder + "/offscreentest" + std::to_string(getpid()) + ".xml";
    // The stream is a temporary that dies at the end of this statement, so the text is flushed and
    // the file closed before it is read. TEST_DATA_DIR is a string literal that the compiler joins
    // with the raw strings around it.
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<RenderPath name="offscreentest" shaderPath="file:///)" TEST_DATA_DIR R"(/shaders">
    <Shaders>
        <Shader name="shape" file="shaders:shape.fx"/>
        <Shader name="flat" file="shaders:flat.fx"/>
    </Shaders>
    <RenderTarget name="aside" format="A8R8G8B8" width="8" height="8"/>
    <Section name="default">
        <Pass name="scene" clearColor="0 0 0 1" clearDepth="1">
            <Phase name="opaque" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="shape"/>
            </Phase>
        </Pass>
    </Section>
    <Section name="offscreen" mainRenderTarget="main">
        <Pass name="colour" renderTarget="main" clearColor="0.25 0.5 0.75 1" clearDepth="1">
            <Phase name="opaque" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="shape"/>
            </Phase>
        </Pass>
        <Pass name="toggle" renderTarget="main"/>
        <Pass name="aside" renderTarget="aside" clearColor="0 1 0 1"/>
    </Section>
</RenderPath>
)";
    this->renderPath = "file:///" + file;
    GraphicsTest::SetUp();
    std::filesystem::remove(file);
}

nRpSection&
OffscreenTest::Section() const
{
    // Looked up anew on each call and returned by reference, so a test reads and changes the live
    // render path and not a copy.
    nRenderPath2& path = nSceneServer::Instance()->GetRenderPath();
    return path.GetSection(path.FindSectionIndex("offscreen"));
}

nRpPass&
OffscreenTest::Pass(const char* name) const
{
    return this->Section().GetPass(this->Section().FindPassIndex(name));
}

OffscreenTest::Snapshot
OffscreenTest::Take() const
{
    Snapshot snapshot;
    nRpSection& section = this->Section();
    // The lists are filled in pass order, so equal indices in two snapshots mean the same pass: 0
    // is "colour", 1 is "toggle" and 2 is "aside".
    for (int i = 0; i < section.GetNumPasses(); i++)
    {
        snapshot.clearColors.push_back(section.GetPass(i).GetClearColor());
        snapshot.enabled.push_back(section.GetPass(i).GetEnabled());
        snapshot.renderTargets.push_back(section.GetPass(i).GetRenderTarget());
    }
    // The section is read by its name above, so the snapshot works whichever section the scene
    // server is set to.
    snapshot.sectionName = nSceneServer::Instance()->GetRenderPathSection();
    nGfxServer2* gfx = nGfxServer2::Instance();
    snapshot.cameraProjection = gfx->GetCamera().GetProjection();
    snapshot.view = gfx->GetTransform(nGfxServer2::View);
    snapshot.projection = gfx->GetTransform(nGfxServer2::Projection);
    return snapshot;
}

// The values differ from the defaults, so a renderer that merely resets the device instead of
// restoring it is caught. The projection transform is also unlike the camera's own projection, so
// mixing up the two shows as well.
void
OffscreenTest::MoveDeviceCamera()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    nCamera2 camera(45.0f, 2.0f, 0.5f, 100.0f);
    gfx->SetCamera(camera);
    gfx->SetTransform(nGfxServer2::View, At(vector3(1.0f, 2.0f, 3.0f)));
    gfx->SetTransform(nGfxServer2::Projection, At(vector3(-4.0f, 5.0f, -6.0f)));
}
