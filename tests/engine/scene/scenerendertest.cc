//------------------------------------------------------------------------------
//  tests/engine/scene/scenerendertest.cc
//------------------------------------------------------------------------------
#include "scenerendertest.h"
#include "gfx2/ndisplaymode2.h"
#include "support/testshaders.h"

namespace
{
/// the test render path; SHADERPATH is replaced by the test effects' folder
const char* const RenderPathXml = R"(<?xml version="1.0" encoding="utf-8"?>
<RenderPath name="scenetest" shaderPath="SHADERPATH">
    <Shaders>
        <Shader name="obsolete" file="shaders:shape.fx"/>
        <Shader name="shape" file="shaders:shape.fx"/>
        <Shader name="flat" file="shaders:flat.fx"/>
        <Shader name="lit" file="shaders:lit.fx"/>
        <Shader name="shadowchannel" file="shaders:shape.fx"/>
    </Shaders>
    <RenderTarget name="sceneTarget" format="A8R8G8B8" width="4" height="4"/>
    <RenderTarget name="shadowTarget" format="A8R8G8B8" width="4" height="4"/>
    <Section name="default">
        <Pass name="off" enabled="false" renderTarget="sceneTarget" clearColor="1 1 1 1">
            <Phase shader="flat" sort="None" lightMode="Off">
                <Sequence shader="shape"/>
            </Phase>
        </Pass>
        <Pass name="scene" renderTarget="sceneTarget" clearColor="0 0 0 1" clearDepth="1">
            <Phase name="opaque" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="shape"/>
                <Sequence shader="obsolete" shaderUpdates="false"/>
            </Phase>
            <Phase name="lit" shader="flat" sort="None" lightMode="Shader">
                <Sequence shader="shape"/>
            </Phase>
        </Pass>
    </Section>
    <Section name="lights">
        <Pass name="occlusion" occlusionQuery="true"/>
        <Pass name="shadow" renderTarget="shadowTarget" shader="shadowchannel" drawShadows="MultiLight"/>
        <Pass name="scene" renderTarget="sceneTarget" clearColor="0 0 0 1" clearDepth="1" clearStencil="0">
            <Phase name="lit" shader="flat" sort="None" lightMode="Shader">
                <Sequence shader="lit"/>
            </Phase>
        </Pass>
    </Section>
    <Section name="simple">
        <Pass name="shadow" drawShadows="Simple"/>
    </Section>
</RenderPath>
)";
} // namespace

// SceneTest::SetUp calls this hook before it creates the scene server. The device system and the
// window backend are installed through static setters before the nd3d9server object exists, and
// TearDown sets both back to null. A test that wants another device must change deviceSystem
// before SetUp, because it is read here.
void
SceneRenderTest::CreateGfxServer()
{
    AssignTestShaders();
    nD3D9Server::SetSystem(this->deviceSystem);
    nWin32WindowHandler::SetBackend(&this->windows);
    this->kernel->New("nresourceserver", "/sys/servers/resource");
    this->kernel->New("nshadowserver2", "/sys/servers/shadow");
    this->kernel->New("nfogserver", "/sys/servers/fog");
    this->kernel->New("nparticleserver2", "/sys/servers/particle2");
    this->gfx = this->New<nD3D9Server>("nd3d9server", "/sys/servers/gfx");
    // The render targets of the test path declare their own 4 × 4 size, so this window size does
    // not set theirs.
    nDisplayMode2 mode;
    mode.SetType(nDisplayMode2::Windowed);
    mode.SetWidth(16);
    mode.SetHeight(16);
    this->gfx->SetDisplayMode(mode);
}

void
SceneRenderTest::SetUp()
{
    // The base call comes first: it runs CreateGfxServer and creates the scene server, so gfx and
    // sceneServer are set for the lines below.
    SceneTest::SetUp();
    this->meshes = std::make_unique<Nvx2Fixtures>();
    std::string xml = RenderPathXml;
    // The search is case-sensitive, so it passes over the attribute name shaderPath and hits its
    // value. The 10 is the length of "SHADERPATH".
    xml.replace(xml.find("SHADERPATH"), 10, "file:///" TEST_DATA_DIR "/shaders");
    const std::string file = this->TempPath("scene.xml");
    WriteFile(file, xml);
    this->sceneServer->GetRenderPath().SetFilename(("file:///" + file).c_str());
    // A failed Open returns from SetUp here with root still null. GoogleTest runs TearDown even
    // then, which is why TearDown tests both root and IsOpen.
    ASSERT_TRUE(this->sceneServer->Open());
    this->root = this->New<nTransformNode>("ntransformnode", "/scene");
}

void
SceneRenderTest::TearDown()
{
    // The contexts go before the nodes, so that none of them outlives the root node it was given
    // in Context.
    this->contexts.clear();
    // Light creates its nodes outside /scene, so they are listed here and released one by one.
    // Shape nodes sit below the scene root and are not in the list.
    for (nRoot* node : this->topNodes)
    {
        node->Release();
    }
    this->topNodes.clear();
    if (this->root)
    {
        this->root->Release();
    }
    if (this->sceneServer->IsOpen())
    {
        // The device server lets go of its current mesh and shader while both servers still exist.
        this->gfx->SetMesh(nullptr, nullptr);
        this->gfx->SetShader(nullptr);
        this->sceneServer->Close();
    }
    // The base teardown runs while the device system, the window backend and the mesh fixtures are
    // still in place; they are withdrawn only afterwards.
    SceneTest::TearDown();
    nD3D9Server::SetSystem(nullptr);
    nWin32WindowHandler::SetBackend(nullptr);
    this->meshes.reset();
}

nShapeNode*
SceneRenderTest::Shape(const char* name, const char* shader, const vector3& pos, int pri)
{
    // The name is relative to the scene root: "box" becomes /scene/box, so SetUp must have created
    // the root first.
    nShapeNode* shape = this->New<nShapeNode>("nshapenode", ("/scene/" + std::string(name)).c_str());
    shape->SetShader(shader);
    shape->SetMesh(Nvx2Fixtures::Name("twogroup").c_str());
    shape->SetPosition(pos);
    shape->SetRenderPri(pri);
    return shape;
}

nLightNode*
SceneRenderTest::Light(const char* name, nLight::Type type, const vector3& pos, float range, const vector4& diffuse)
{
    nLightNode* light = this->New<nLightNode>("nlightnode", ("/" + std::string(name)).c_str());
    this->topNodes.push_back(light);
    light->SetType(type);
    light->SetPosition(pos);
    // The box is in the light's own space, hence the origin rather than pos. Specular and ambient
    // are zeroed below, which leaves diffuse as the one colour that is not black.
    light->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(range, range, range)));
    light->SetFloat(nShaderState::LightRange, range);
    light->SetVector(nShaderState::LightDiffuse, diffuse);
    light->SetVector(nShaderState::LightSpecular, vector4(0.0f, 0.0f, 0.0f, 0.0f));
    light->SetVector(nShaderState::LightAmbient, vector4(0.0f, 0.0f, 0.0f, 0.0f));
    return light;
}

nRenderContext*
SceneRenderTest::Context(nSceneNode* rootNode)
{
    // The vector holds unique pointers, so a returned context stays where it is when later calls
    // make the vector grow. It is valid until TearDown.
    this->contexts.push_back(std::make_unique<nRenderContext>());
    this->contexts.back()->SetRootNode(rootNode);
    return this->contexts.back().get();
}

void
SceneRenderTest::Frame(std::initializer_list<nRenderContext*> attached)
{
    // On failure the assertion leaves Frame only; the calling test goes on. Contexts are attached
    // between BeginScene and EndScene, in the order of the list.
    ASSERT_TRUE(this->sceneServer->BeginScene(matrix44()));
    for (nRenderContext* context : attached)
    {
        this->sceneServer->Attach(context);
    }
    this->sceneServer->EndScene();
    this->sceneServer->RenderScene();
    this->sceneServer->PresentScene();
}

std::vector<std::string>
SceneRenderTest::BucketNames(int bucketIndex) const
{
    std::vector<std::string> names;
    // A bucket holds indices into the scene server's groups, and a node is listed once per entry,
    // duplicates included. Bucket numbers follow the order of the Shaders element: obsolete 0,
    // shape 1, flat 2, lit 3.
    const Util::Array<int>& bucket = this->sceneServer->GetBucket(bucketIndex);
    for (int i = 0; i < bucket.Size(); i++)
    {
        names.push_back(this->sceneServer->GetGroupAt(bucket[i]).sceneNode->GetName());
    }
    return names;
}
