//------------------------------------------------------------------------------
//  tests/engine/renderpath/nrenderpath2test.cc
//
//  The render path container on the recording device: lookups, shape
//  buckets, the six shader variants shared by file, Close, and sections.
//------------------------------------------------------------------------------
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "renderpathfixture.h"
#include "resource/nresourceserver.h"

namespace
{
// Opens small render path files and checks what the container built from them: indices, shared
// shader objects, target sizes and reference counts. Most tests get an opened path from the
// fixture's Open() and compare it with values that follow from the XML, so changing a data file
// means changing the numbers here. The later tests cover the life cycle: what Close() drops and
// keeps, what destruction gives back, and which calls assert when made out of order.
class RenderPath2Test : public RenderPathFixture {};
} // namespace

TEST_F(RenderPath2Test, LookupsAreExactAndReturnTheFirstMatch)
{
    nRenderPath2& rp = this->Open("parse.xml");
    // With two sections of this name, 0 shows that the first one wins. The other lookups show that
    // case counts, that a prefix such as "cop" does not match, and that a miss gives -1.
    EXPECT_EQ(rp.FindSectionIndex("default"), 0) << "two sections share the name";
    EXPECT_EQ(rp.FindSectionIndex("Default"), -1);
    EXPECT_EQ(rp.FindSectionIndex("empty"), 2);
    EXPECT_EQ(rp.FindShaderIndex("copy"), 2);
    EXPECT_EQ(rp.FindShaderIndex("cop"), -1);
    EXPECT_EQ(rp.FindRenderTargetIndex("wide"), 2);
    EXPECT_EQ(rp.FindRenderTargetIndex("WIDE"), -1);
    EXPECT_EQ(rp.GetSection(0).FindPassIndex("clears"), 2);
    EXPECT_EQ(rp.GetSection(0).FindPassIndex("nothing"), -1);
}

TEST_F(RenderPath2Test, BucketIsThePositionAcrossAllShadersElements)
{
    nRenderPath2& rp = this->Open("parse.xml");
    ASSERT_EQ(rp.GetNumShaders(), 3);
    const char* names[] = { "obsolete", "flat", "copy" };
    for (int i = 0; i < 3; i++)
    {
        EXPECT_STREQ(rp.GetShader(i).GetName().Get(), names[i]);
        // Numbering runs on from one Shaders element to the next, so copy gets 2 and does not
        // start again at 0.
        EXPECT_EQ(rp.GetShader(i).GetBucketIndex(), i) << "the copy shader is declared by a Texture child of a second Shaders";
    }
}

TEST_F(RenderPath2Test, ShadersLoadSixVariantsSharedByFile)
{
    nRenderPath2& rp = this->Open("parse.xml");
    const nRpShader& obsolete = rp.GetShader(0);
    const nRpShader& flat = rp.GetShader(1);
    const nRpShader& copy = rp.GetShader(2);
    // Listed in the order of the Variant enum, since the loop uses one index for both. The light
    // variants put a suffix before ".fx"; the debug entry does not depend on the shader's own
    // file.
    const char* files[] = { "shaders:flat.fx", "shaders:flat_point.fx", "shaders:flat_dir.fx", "shaders:flat_pointshadow.fx",
                            "shaders:flat_dirshadow.fx", "shaders:debug.fx" };
    for (int i = 0; i < nRpShader::NumVariants; i++)
    {
        nRpShader::Variant v = (nRpShader::Variant)i;
        nShader2* shader = flat.GetShader(v);
        EXPECT_TRUE(shader->IsLoaded()) << files[i];
        EXPECT_STREQ(shader->GetFilename().Get(), files[i]);
        // Equal pointers, not just equal names: the two entries declare one file and must not load
        // it twice.
        EXPECT_EQ(shader, obsolete.GetShader(v)) << "the same file shares the same shader objects";
    }
    EXPECT_STREQ(copy.GetShader(nRpShader::DirectionalLightShadow)->GetFilename().Get(), "shaders:copy_dirshadow.fx");
    // Different files still share the debug shader, while their base shaders stay apart.
    EXPECT_EQ(copy.GetShader(nRpShader::Debug), flat.GetShader(nRpShader::Debug));
    EXPECT_NE(copy.GetShader(nRpShader::Base), flat.GetShader(nRpShader::Base));
}

TEST_F(RenderPath2Test, TargetsAreAbsoluteOnlyWithBothSizesPositive)
{
    nRenderPath2& rp = this->Open("parse.xml");
    // Expected sizes in declaration order. Relative ones scale the display and drop the fraction:
    // 0.3 × 1024 = 307.2 gives 307, and 0.3 × 768 = 230.4 gives 230.
    const struct { int width; int height; int format; } sizes[] = {
        { 512, 384, nTexture2::A8R8G8B8 },  // 0.5 of 1024 × 768
        { 307, 230, nTexture2::X8R8G8B8 },  // 0.3, truncated
        { 512, 384, nTexture2::R32F },      // width 256 without height is relative in both directions
        { 64, 32, nTexture2::X8R8G8B8 },
    };
    ASSERT_EQ(rp.GetNumRenderTargets(), 4);
    for (int i = 0; i < 4; i++)
    {
        nTexture2* tex = rp.GetRenderTarget(i).GetTexture();
        EXPECT_TRUE(tex->IsLoaded()) << i;
        EXPECT_TRUE(tex->IsRenderTarget()) << i;
        EXPECT_EQ(tex->GetWidth(), sizes[i].width) << i;
        EXPECT_EQ(tex->GetHeight(), sizes[i].height) << i;
        EXPECT_EQ(tex->GetFormat(), sizes[i].format) << i;
    }
    EXPECT_TRUE(rp.GetRenderTarget(3).GetTexture()->GetUseMultiSampling());
    EXPECT_FALSE(rp.GetRenderTarget(1).GetTexture()->GetUseMultiSampling());
}

TEST_F(RenderPath2Test, CloseKeepsShadersFilenameAndShaderPath)
{
    nRenderPath2& rp = this->Open("parse.xml");
    // Taken without AddRef(), so the checks on it after Close() rely on the path still holding its
    // shaders.
    nShader2* flat = rp.GetShader(1).GetShader(nRpShader::Base);
    rp.Close();
    EXPECT_FALSE(rp.IsOpen());
    EXPECT_TRUE(rp.GetName().IsEmpty());
    // Sections and targets are gone after Close(), but the shader list keeps its three entries
    // with the same objects.
    EXPECT_EQ(rp.GetNumSections(), 0);
    EXPECT_EQ(rp.GetNumRenderTargets(), 0);
    ASSERT_EQ(rp.GetNumShaders(), 3);
    EXPECT_EQ(rp.GetShader(1).GetShader(nRpShader::Base), flat);
    EXPECT_TRUE(flat->IsLoaded());
    EXPECT_EQ(rp.GetFilename(), DataPath("parse.xml").c_str());
    EXPECT_STREQ(rp.GetShaderPath().Get(), "home:tests/data/shaders");
}

TEST_F(RenderPath2Test, DestroyingReleasesEveryCountItTook)
{
    this->OpenDisplay();
    nRoot* shared = nResourceServer::Instance()->FindResource("shared", nResource::Shader);
    ASSERT_NE(shared, nullptr);
    // Read before the path is opened, so that the later difference is only what the path took.
    const int sharedBefore = shared->GetRefCount();
    this->Open("walk.xml");
    EXPECT_EQ(shared->GetRefCount(), sharedBefore + 7) << "each of the seven passes holds the shared shader";
    nShader2* flat = this->renderPath->GetShader(1).GetShader(nRpShader::Base);
    // This extra count keeps the shader alive past the path's destruction. Without it, reading the
    // reference count afterwards could touch a deleted object.
    flat->AddRef();
    this->renderPath.reset();
    EXPECT_EQ(shared->GetRefCount(), sharedBefore);
    EXPECT_EQ(flat->GetRefCount(), 1) << "only the test's own count is left";
    flat->Release();
}

TEST_F(RenderPath2Test, UnreadableFileFailsOpenXmlAndLeavesThePathEmpty)
{
    this->OpenDisplay();
    // A local path, opened by calling OpenXml() directly, so the failure comes back as false and
    // the path can still be inspected.
    nRenderPath2 rp;
    rp.SetFilename(DataPath("missing.xml").c_str());
    EXPECT_FALSE(rp.OpenXml());
    EXPECT_TRUE(rp.GetName().IsEmpty());
    EXPECT_EQ(rp.GetNumShaders(), 0);
}

TEST_F(RenderPath2Test, SectionWithoutPassesBeginsWithNone)
{
    nRenderPath2& rp = this->Open("parse.xml");
    nRpSection& empty = rp.GetSection(rp.FindSectionIndex("empty"));
    EXPECT_EQ(empty.Begin(), 0);
    empty.End();
    // A second Begin() works only because End() was called, even though there were no passes to
    // run.
    EXPECT_EQ(empty.Begin(), 0);
    empty.End();
}

TEST_F(RenderPath2Test, SectionMisuseAsserts)
{
    nRenderPath2& rp = this->Open("parse.xml");
    nRpSection& section = rp.GetSection(0);
    // EXPECT_DEATH runs its statement in a child process, so the section here stays unchanged and
    // can still begin normally below. The newline in the pattern makes the asserted expression
    // match to its end.
    EXPECT_DEATH(section.End(), "expression: this->inBegin\n");
    EXPECT_DEATH(section.SetRenderTargetOverride("half", nullptr), "expression: 0 != renderTarget\n");
    // Begun in the test process itself, so that the child started next inherits an open section
    // and its second Begin() asserts.
    section.Begin();
    EXPECT_DEATH(section.Begin(), "expression: !this->inBegin\n");
    section.End();
    // The fixture has already opened this path, so one more Open() is the misuse.
    EXPECT_DEATH(rp.Open(), "expression: !this->isOpen\n");
}
