//------------------------------------------------------------------------------
//  tests/engine/kernel/classpackagetest.cc
//
//  The engine's class package: every class registered in order under its
//  superclass, with its proper name and instance size; objects of every
//  class along their class chains; saving and shutdown over all of them.
//------------------------------------------------------------------------------
#include "testnode.h"
#include "anim2/nanimation.h"
#include "anim2/nanimationserver.h"
#include "anim2/nmemoryanimation.h"
#include "audio3/naudioserver3.h"
#include "audio3/nsound3.h"
#include "audio3/nsoundresource.h"
#include "audio3/nxactsound3.h"
#include "audio3/nxactsoundserver3.h"
#include "audio3/nxactwavesound3.h"
#include "character/ncharacter3node.h"
#include "character/ncharacter3skinanimator.h"
#include "character/ncharacter3skinshapenode.h"
#include "character/nskinanimator.h"
#include "character/nskinshapenode.h"
#include "gfx2/nd3d9font.h"
#include "gfx2/nd3d9mesh.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nd3d9shader.h"
#include "gfx2/nd3d9texture.h"
#include "gfx2/nfogserver.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nmesh2.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "input/ndi8server.h"
#include "input/ninputserver.h"
#include "kernel/nclass.h"
#include "kernel/nroot.h"
#include "misc/ncaptureserver.h"
#include "particle/nparticleserver2.h"
#include "particle/nparticleshapenode2.h"
#include "particle/nparticleskinshapenode2.h"
#include "scene/nabstractshadernode.h"
#include "scene/nanimator.h"
#include "scene/nfloatanimator.h"
#include "scene/nintanimator.h"
#include "scene/nlightnode.h"
#include "scene/nlodnode.h"
#include "scene/nmaterialnode.h"
#include "scene/nmultilayerednode.h"
#include "scene/nscenenode.h"
#include "scene/nsceneserver.h"
#include "scene/nshaderanimator.h"
#include "scene/nshapenode.h"
#include "scene/ntransformanimator.h"
#include "scene/ntransformcurveanimator.h"
#include "scene/ntransformnode.h"
#include "scene/nuvanimator.h"
#include "scene/nvectoranimator.h"
#include "shadow2/nshadowcaster2.h"
#include "shadow2/nshadownode.h"
#include "shadow2/nshadowserver2.h"
#include "shadow2/nshadowskinshapenode.h"
#include "shadow2/nskinnedshadowcaster2.h"
#include "shadow2/nstaticshadowcaster2.h"
#include "video/noggtheoraplayer.h"
#include "video/nvideoplayer.h"
#include "video/nvideoserver.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Compares the kernel's class registry with two fixed tables, then exercises real objects of those
// classes. Package gives the expected registration order and superclasses; Modules gives proper
// names and compile-time sizes, and drives both the creation test and the shutdown test. Classes
// are looked up by their lower-case name, so tables and registry must share one spelling. The
// other tests carry small tables of their own, for class chains and for a scene tree that is
// saved, released and loaded again. Objects that use variables need an nvariableserver created
// before them.
struct ClassRow
{
    const char* name;
    // Null only for nroot, the one class without a superclass. In each other row it names a class
    // from an earlier row, since a superclass is registered before the classes derived from it.
    const char* superClass;
};

// the package in registration order
const ClassRow Package[] = {
    { "nroot", nullptr },
    { "ntimeserver", "nroot" },
    { "npersistserver", "nroot" },
    { "nfileserver2", "nroot" },
    { "nscriptserver", "nroot" },
    { "nenv", "nroot" },
    { "nbinscriptserver", "nscriptserver" },
    { "nvariableserver", "nroot" },
    { "ninputserver", "nroot" },
    { "nresourceserver", "nroot" },
    { "nresource", "nroot" },
    { "nresourceloader", "nroot" },
    { "nmesh2", "nresource" },
    { "ntexture2", "nresource" },
    { "nshader2", "nresource" },
    { "nfont2", "nresource" },
    { "ngfxserver2", "nroot" },
    { "nsceneserver", "nroot" },
    { "nscenenode", "nroot" },
    { "ntransformnode", "nscenenode" },
    { "nlodnode", "ntransformnode" },
    { "nabstractshadernode", "ntransformnode" },
    { "nmaterialnode", "nabstractshadernode" },
    { "nlightnode", "nabstractshadernode" },
    { "nshapenode", "nmaterialnode" },
    { "nanimator", "nscenenode" },
    { "nshaderanimator", "nanimator" },
    { "nvectoranimator", "nshaderanimator" },
    { "ntransformanimator", "nanimator" },
    { "nuvanimator", "nanimator" },
    { "ntransformcurveanimator", "nanimator" },
    { "nintanimator", "nshaderanimator" },
    { "nfloatanimator", "nshaderanimator" },
    { "nskinanimator", "nanimator" },
    { "ncharacter3skinanimator", "nskinanimator" },
    { "nskinshapenode", "nshapenode" },
    { "ncharacter3skinshapenode", "nskinshapenode" },
    { "nanimationserver", "nroot" },
    { "nanimation", "nresource" },
    { "nmemoryanimation", "nanimation" },
    { "ncaptureserver", "nroot" },
    { "naudioserver3", "nroot" },
    { "nsoundresource", "nresource" },
    { "nsound3", "nresource" },
    { "nmultilayerednode", "nshapenode" },
    { "ncharacter3node", "ntransformnode" },
    { "nparticleserver2", "nroot" },
    { "nparticleshapenode2", "nshapenode" },
    { "nparticleskinshapenode2", "ncharacter3skinshapenode" },
    { "nvideoserver", "nroot" },
    { "nvideoplayer", "nroot" },
    { "noggtheoraplayer", "nvideoplayer" },
    { "nshadownode", "ntransformnode" },
    { "nshadowskinshapenode", "ntransformnode" },
    { "nshadowserver2", "nroot" },
    { "nshadowcaster2", "nresource" },
    { "nstaticshadowcaster2", "nshadowcaster2" },
    { "nskinnedshadowcaster2", "nshadowcaster2" },
    { "ndi8server", "ninputserver" },
    { "nd3d9server", "ngfxserver2" },
    { "nd3d9mesh", "nmesh2" },
    { "nd3d9texture", "ntexture2" },
    { "nd3d9shader", "nshader2" },
    { "nd3d9font", "nfont2" },
    { "nfogserver", "nroot" },
    { "nxactsoundserver3", "naudioserver3" },
    { "nxactsound3", "nsound3" },
    { "nxactwavesound3", "nsound3" },
};

// One expected result for a class outside the kernel's own set. Modules has 57 of the 68 package
// classes; the eleven left out are nroot, the kernel's servers and nenv, and the three resource
// classes nresourceserver, nresource and nresourceloader.
struct ModuleRow
{
    const char* name;
    // The mixed-case C++ class name, which the kernel keeps beside the lower-case lookup name;
    // "nd3d9mesh" goes with "nD3D9Mesh".
    const char* properName;
    // Taken from sizeof when the test is compiled, so the expectation follows a class whose fields
    // change. It must be the sizeof of the class named in the same row.
    int instanceSize;
};

// the classes of the subsystems above the kernel, with their proper names
const ModuleRow Modules[] = {
    { "ninputserver", "nInputServer", (int)sizeof(nInputServer) },
    { "nmesh2", "nMesh2", (int)sizeof(nMesh2) },
    { "ntexture2", "nTexture2", (int)sizeof(nTexture2) },
    { "nshader2", "nShader2", (int)sizeof(nShader2) },
    { "nfont2", "nFont2", (int)sizeof(nFont2) },
    { "ngfxserver2", "nGfxServer2", (int)sizeof(nGfxServer2) },
    { "nsceneserver", "nSceneServer", (int)sizeof(nSceneServer) },
    { "nscenenode", "nSceneNode", (int)sizeof(nSceneNode) },
    { "ntransformnode", "nTransformNode", (int)sizeof(nTransformNode) },
    { "nlodnode", "nLodNode", (int)sizeof(nLodNode) },
    { "nabstractshadernode", "nAbstractShaderNode", (int)sizeof(nAbstractShaderNode) },
    { "nmaterialnode", "nMaterialNode", (int)sizeof(nMaterialNode) },
    { "nlightnode", "nLightNode", (int)sizeof(nLightNode) },
    { "nshapenode", "nShapeNode", (int)sizeof(nShapeNode) },
    { "nanimator", "nAnimator", (int)sizeof(nAnimator) },
    { "nshaderanimator", "nShaderAnimator", (int)sizeof(nShaderAnimator) },
    { "nvectoranimator", "nVectorAnimator", (int)sizeof(nVectorAnimator) },
    { "ntransformanimator", "nTransformAnimator", (int)sizeof(nTransformAnimator) },
    { "nuvanimator", "nUvAnimator", (int)sizeof(nUvAnimator) },
    { "ntransformcurveanimator", "nTransformCurveAnimator", (int)sizeof(nTransformCurveAnimator) },
    { "nintanimator", "nIntAnimator", (int)sizeof(nIntAnimator) },
    { "nfloatanimator", "nFloatAnimator", (int)sizeof(nFloatAnimator) },
    { "nskinanimator", "nSkinAnimator", (int)sizeof(nSkinAnimator) },
    { "ncharacter3skinanimator", "nCharacter3SkinAnimator", (int)sizeof(nCharacter3SkinAnimator) },
    { "nskinshapenode", "nSkinShapeNode", (int)sizeof(nSkinShapeNode) },
    { "ncharacter3skinshapenode", "nCharacter3SkinShapeNode", (int)sizeof(nCharacter3SkinShapeNode) },
    { "nanimationserver", "nAnimationServer", (int)sizeof(nAnimationServer) },
    { "nanimation", "nAnimation", (int)sizeof(nAnimation) },
    { "nmemoryanimation", "nMemoryAnimation", (int)sizeof(nMemoryAnimation) },
    { "ncaptureserver", "nCaptureServer", (int)sizeof(nCaptureServer) },
    { "naudioserver3", "nAudioServer3", (int)sizeof(nAudioServer3) },
    { "nsoundresource", "nSoundResource", (int)sizeof(nSoundResource) },
    { "nsound3", "nSound3", (int)sizeof(nSound3) },
    { "nmultilayerednode", "nMultiLayeredNode", (int)sizeof(nMultiLayeredNode) },
    { "ncharacter3node", "nCharacter3Node", (int)sizeof(nCharacter3Node) },
    { "nparticleserver2", "nParticleServer2", (int)sizeof(nParticleServer2) },
    { "nparticleshapenode2", "nParticleShapeNode2", (int)sizeof(nParticleShapeNode2) },
    { "nparticleskinshapenode2", "nParticleSkinShapeNode2", (int)sizeof(nParticleSkinShapeNode2) },
    { "nvideoserver", "nVideoServer", (int)sizeof(nVideoServer) },
    { "nvideoplayer", "nVideoPlayer", (int)sizeof(nVideoPlayer) },
    { "noggtheoraplayer", "nOggTheoraPlayer", (int)sizeof(nOggTheoraPlayer) },
    { "nshadownode", "nShadowNode", (int)sizeof(nShadowNode) },
    { "nshadowskinshapenode", "nShadowSkinShapeNode", (int)sizeof(nShadowSkinShapeNode) },
    { "nshadowserver2", "nShadowServer2", (int)sizeof(nShadowServer2) },
    { "nshadowcaster2", "nShadowCaster2", (int)sizeof(nShadowCaster2) },
    { "nstaticshadowcaster2", "nStaticShadowCaster2", (int)sizeof(nStaticShadowCaster2) },
    { "nskinnedshadowcaster2", "nSkinnedShadowCaster2", (int)sizeof(nSkinnedShadowCaster2) },
    { "ndi8server", "nDI8Server", (int)sizeof(nDI8Server) },
    { "nd3d9server", "nD3D9Server", (int)sizeof(nD3D9Server) },
    { "nd3d9mesh", "nD3D9Mesh", (int)sizeof(nD3D9Mesh) },
    { "nd3d9texture", "nD3D9Texture", (int)sizeof(nD3D9Texture) },
    { "nd3d9shader", "nD3D9Shader", (int)sizeof(nD3D9Shader) },
    { "nd3d9font", "nD3D9Font", (int)sizeof(nD3D9Font) },
    { "nfogserver", "nFogServer", (int)sizeof(nFogServer) },
    { "nxactsoundserver3", "nXACTSoundServer3", (int)sizeof(nXACTSoundServer3) },
    { "nxactsound3", "nXACTSound3", (int)sizeof(nXACTSound3) },
    { "nxactwavesound3", "nXACTWaveSound3", (int)sizeof(nXACTWaveSound3) },
};
} // namespace

/// the registered name of a class's superclass, empty for none
std::string
SuperClassName(const nClass* cl)
{
    // Returning a std::string makes the caller's EXPECT_EQ compare texts, not addresses. The
    // superclass is tested first because nroot has none to ask for a name.
    return cl->GetSuperClass() ? cl->GetSuperClass()->GetName() : "";
}

// Adds nothing to KernelTest but a suite name of its own; the kernel pointer and TempPath used
// below are inherited.
class ClassPackageTest : public KernelTest
{
};

// Walks the registry's own list for the order, then finds each class again by name for its
// superclass, so both the list and the lookup are covered.
TEST_F(ClassPackageTest, RegistersEveryClassInOrderUnderItsSuperclass)
{
    std::vector<std::string> registered;
    // The list runs from the first registered class to the last, so a name's position in the
    // vector is its registration position: nroot at 0, ntimeserver at 1.
    for (nHashNode* node = this->kernel->GetClassList()->GetHead(); node; node = node->GetSucc())
    {
        registered.push_back(node->GetName());
    }
    const int numClasses = (int)(sizeof(Package) / sizeof(Package[0]));
    // The literal pins the size of the table itself, so adding or dropping a row means changing
    // this number as well. The check below then expects 69 registered classes, the last one coming
    // from the fixture.
    ASSERT_EQ(numClasses, 68);
    // the fixture's test class follows the package
    ASSERT_EQ((int)registered.size(), numClasses + 1);
    // Stops before the final registered entry, which has no row in Package. The size check above
    // must come first, as it keeps registered[i] within the vector.
    for (int i = 0; i < numClasses; i++)
    {
        const ClassRow& row = Package[i];
        EXPECT_EQ(registered[i], row.name) << "position " << i;
        nClass* cl = this->kernel->FindClass(row.name);
        // Has to be an ASSERT, because SuperClassName reads through the pointer on the next line.
        ASSERT_NE(cl, nullptr) << row.name;
        EXPECT_EQ(SuperClassName(cl), row.superClass ? row.superClass : "") << row.name;
    }
}

// Creates and destroys one object per row, so each class is tested alone and no object is left for
// the next pass.
TEST_F(ClassPackageTest, ModulesCreateObjectsOfTheirProperNameAndSize)
{
    for (const ModuleRow& row : Modules)
    {
        nClass* cl = this->kernel->FindClass(row.name);
        ASSERT_NE(cl, nullptr) << row.name;
        // Proper names are C strings, so STREQ is needed to compare their characters.
        EXPECT_STREQ(cl->GetProperName(), row.properName);
        EXPECT_EQ(cl->GetInstanceSize(), row.instanceSize) << row.name;

        // animators take their channel, character nodes, skins and particle nodes their variables from the variable server
        const bool needsVariables = cl->IsA("nanimator") || cl->IsA("ncharacter3node") || cl->IsA("ncharacter3skinshapenode")
            || cl->IsA("nparticleshapenode2");
        // Must exist before the object is created, since the object takes its variables from it.
        // IsA covers derived classes too: nfloatanimator qualifies through nanimator, and
        // nparticleskinshapenode2 through ncharacter3skinshapenode. For other classes the pointer
        // stays null, which shows that they can be created without this server.
        nRoot* variables = needsVariables ? this->kernel->New("nvariableserver", "/sys/servers/variable") : nullptr;
        // CreateObject gets a class name and no path, unlike New, so the object is held only by
        // this pointer.
        nRoot* obj = this->kernel->CreateObject(row.name);
        ASSERT_NE(obj, nullptr) << row.name;
        // Compares addresses: the object must point to the very nClass that the lookup returned,
        // not to an equal one.
        EXPECT_EQ(obj->GetClass(), cl);
        EXPECT_EQ(obj->GetInstanceSize(), row.instanceSize) << row.name;
        EXPECT_EQ(obj->GetRefCount(), 1);
        // The count was 1, so this release drops the last reference, and the true result reports
        // it. The object must not be used afterwards.
        EXPECT_TRUE(obj->Release());
        // Released after the object that uses it, and in each pass, so that the next class starts
        // without a variable server.
        if (variables)
        {
            variables->Release();
        }
    }
}

// Climbs the superclass links of five sample classes and checks each step by name, by class
// pointer and from the object.
TEST_F(ClassPackageTest, ObjectsAreOfEveryClassUpTheirChain)
{
    struct ChainCase
    {
        const char* className;
        // Every ancestor from the direct superclass up to nroot, without gaps, because the loop
        // below moves up exactly one class per entry.
        std::vector<const char*> chain;
        // A class close by in name or in the tree that is not an ancestor; nfloatanimator and
        // nintanimator, for example, share the superclass nshaderanimator.
        const char* notA;
    };
    const ChainCase cases[] = {
        { "nparticleskinshapenode2",
          { "ncharacter3skinshapenode", "nskinshapenode", "nshapenode", "nmaterialnode", "nabstractshadernode",
            "ntransformnode", "nscenenode", "nroot" },
          "nparticleshapenode2" },
        { "ncharacter3skinanimator", { "nskinanimator", "nanimator", "nscenenode", "nroot" }, "ntransformnode" },
        { "nfloatanimator", { "nshaderanimator", "nanimator", "nscenenode", "nroot" }, "nintanimator" },
        { "nd3d9server", { "ngfxserver2", "nroot" }, "nresource" },
        { "noggtheoraplayer", { "nvideoplayer", "nroot" }, "nvideoserver" },
    };
    // the animators take their channel from the variable server
    this->kernel->New("nvariableserver", "/sys/servers/variable");
    for (const ChainCase& c : cases)
    {
        // The objects stay in the tree while the loop runs, so each gets a path of its own from
        // its class name, such as /chains/nd3d9server.
        std::string path = std::string("/chains/") + c.className;
        nRoot* obj = this->kernel->New(c.className, path.c_str());
        nClass* cl = obj->GetClass();
        EXPECT_TRUE(obj->IsInstanceOf(this->kernel->FindClass(c.className)));
        // For nd3d9server, cl starts at nd3d9server, moves to ngfxserver2 on the first entry and
        // to nroot on the second. It then has no superclass left, which the check after the loop
        // confirms.
        for (const char* ancestor : c.chain)
        {
            // Asked of cl before it moves up, so this tests a single step, while the next line
            // asks the object itself and so spans the whole distance from its own class.
            EXPECT_TRUE(cl->IsA(ancestor)) << c.className << " is a " << ancestor;
            EXPECT_TRUE(obj->IsA(this->kernel->FindClass(ancestor))) << c.className << " is a " << ancestor;
            // IsInstanceOf matches the exact class only, so it must fail for an ancestor although
            // IsA succeeds.
            EXPECT_FALSE(obj->IsInstanceOf(this->kernel->FindClass(ancestor)));
            cl = cl->GetSuperClass();
            // Stops the test when the real chain is shorter than the listed one, before the null
            // pointer is read.
            ASSERT_NE(cl, nullptr);
            EXPECT_STREQ(cl->GetName(), ancestor);
        }
        // Fails if the real chain goes on above the last listed ancestor.
        EXPECT_EQ(cl->GetSuperClass(), nullptr);
        EXPECT_FALSE(obj->IsA(this->kernel->FindClass(c.notA))) << c.className << " is no " << c.notA;
    }
}

// Makes a round trip through a file: builds the tree, saves it, destroys it, loads it and compares
// the class at each path.
TEST_F(ClassPackageTest, SceneTreeSavesAndLoadsWithItsClasses)
{
    // Parents come before their children, so /model/lod is already an nlodnode when
    // /model/lod/skin is created below it. The same list serves for building and for checking.
    const std::vector<std::pair<std::string, std::string>> tree = {
        { "/model", "ntransformnode" },
        { "/model/lod", "nlodnode" },
        { "/model/lod/skin", "ncharacter3skinshapenode" },
        { "/model/lod/sparks", "nparticleskinshapenode2" },
        { "/model/anim", "ncharacter3skinanimator" },
        { "/model/shadow", "nshadowskinshapenode" },
        { "/model/light", "nlightnode" },
    };
    // Both servers live under /sys, outside /model, so they outlive the release of the model and
    // are still there for the load.
    this->kernel->New("nbinscriptserver", "/sys/servers/script");
    this->kernel->New("nvariableserver", "/sys/servers/variable");
    for (const auto& [path, className] : tree)
    {
        this->kernel->New(className.c_str(), path.c_str());
    }
    nRoot* model = this->kernel->Lookup("/model");
    std::string file = this->TempPath("model.hx2");
    ASSERT_TRUE(model->SaveAs(file.c_str()));
    model->Release();
    // Proves the old tree is gone; otherwise the lookups after the load could find the original
    // objects and pass without anything having been read.
    ASSERT_EQ(this->kernel->Lookup("/model"), nullptr);

    ASSERT_NE(this->kernel->Load(file.c_str()), nullptr);
    for (const auto& [path, className] : tree)
    {
        // Looking up the full path checks the place in the hierarchy as well as the name; the
        // class is compared separately.
        nRoot* obj = this->kernel->Lookup(path.c_str());
        ASSERT_NE(obj, nullptr) << path;
        EXPECT_STREQ(obj->GetClass()->GetName(), className.c_str()) << path;
    }
}

// Fills one tree with objects of nearly all module classes and expects the kernel's destructor to
// take them all down.
TEST_F(ClassPackageTest, ShutdownDestroysEveryClassWithObjectsOfEachInTheTree)
{
    // the animators take their channel from the variable server
    this->kernel->New("nvariableserver", "/sys/servers/variable");
    for (const ModuleRow& row : Modules)
    {
        // one graphics, audio and input server at a time: the device's servers stand for their bases
        if (strcmp(row.name, "ngfxserver2") != 0 && strcmp(row.name, "naudioserver3") != 0 &&
            strcmp(row.name, "ninputserver") != 0)
        {
            // Skipping three of the 57 rows leaves 54 objects, each under /all by its class name.
            // Their pointers are not kept, because the kernel is to destroy them.
            this->kernel->New(row.name, (std::string("/all/") + row.name).c_str());
        }
    }
    // The block runs in a child process, so this process keeps its kernel for the fixture's own
    // cleanup. Exit code 0 needs the destructor to return and the instance pointer to be null; a
    // crash during shutdown gives no such exit and fails the test.
    EXPECT_EXIT(
        {
            delete this->kernel;
            exit(nKernelServer::Instance() == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
