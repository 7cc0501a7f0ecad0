//------------------------------------------------------------------------------
//  tests/engine/renderpath/nrppasstest.cc
//
//  Passes walked on the recording device: the shadow condition, the
//  statistics hint, render target selection, global variables feeding the
//  pass and shared shaders, the full-screen quad and its scissor rectangle,
//  and what ends the program.
//------------------------------------------------------------------------------
#include "gfx2/nmesh2.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "renderpath/nrpsection.h"
#include "renderpathfixture.h"
#include "resource/nresourceserver.h"
#include "shadow2/nshadowserver2.h"
#include "support/opencoreserver.h"
#include "variable/nvariableserver.h"

namespace
{
// Passes are begun and ended by hand, and each test then reads the result back from the device
// log, the graphics server's state or the shared quad mesh. Most tests open walk.xml first, set
// variables, overrides or pass settings next, and clear the log just before the call under test,
// so that only this call's device traffic is compared. Tests that call DrawFullScreenQuad directly
// must also open a frame, a scene and a shader pass themselves.
class RpPassTest : public RenderPathFixture
{
protected:
    /// the pass of a section of walk.xml, with its section begun
    nRpPass& BeginSection(const char* section, const char* pass)
    {
        // Both names go straight from the lookup into the accessor, so they have to exist in
        // walk.xml. The section begins before the pass is handed out, and the caller begins and
        // ends the pass itself.
        nRpSection& s = this->renderPath->GetSection(this->renderPath->FindSectionIndex(section));
        s.Begin();
        return s.GetPass(s.FindPassIndex(pass));
    }
};
} // namespace

TEST_F(RpPassTest, ShadowConditionWithoutStencilBitsTouchesNothing)
{
    // The display mode has to be chosen before Open. The 16 bit fullscreen mode is what gives a
    // display without stencil bits, and the assertion after Open stops the test if that premise
    // does not hold.
    this->mode.SetType(nDisplayMode2::Fullscreen);
    this->mode.SetBpp(nDisplayMode2::Bpp16);
    this->Open("walk.xml");
    ASSERT_EQ(this->gfx->GetNumStencilBits(), 0);
    nRpPass& pass = this->BeginSection("default", "shadows");
    // The hint must be on beforehand, or the check after End could not tell a pass that left it
    // alone from one that switched it off.
    ASSERT_TRUE(this->gfx->AreHintsEnabled(nGfxServer2::CountStats));
    this->Log().Clear();
    // A result of 0 leaves the caller no phases to walk. End is still called, and it has to leave
    // the device alone just as Begin did.
    EXPECT_EQ(pass.Begin(), 0);
    pass.End();
    EXPECT_EQ(this->Log().ToString(), "");
    EXPECT_TRUE(this->gfx->AreHintsEnabled(nGfxServer2::CountStats)) << "the pass's stats=false was not applied";
    EXPECT_EQ(this->gfx->GetRenderTarget(), nullptr);
}

TEST_F(RpPassTest, ShadowConditionFollowsTheShadowSwitch)
{
    this->Open("walk.xml");
    ASSERT_GT(this->gfx->GetNumStencilBits(), 0);
    // Stencil bits are present here, so the switch alone is what makes the condition fail. It is
    // thrown before Begin, where the pass tests its condition.
    nShadowServer2::Instance()->SetEnableShadows(false);
    nRpPass& pass = this->BeginSection("default", "shadows");
    this->Log().Clear();
    EXPECT_EQ(pass.Begin(), 0);
    pass.End();
    EXPECT_EQ(this->Log().ToString(), "");
}

TEST_F(RpPassTest, GlobalsFeedThePassAndSharedShadersAtEveryBegin)
{
    this->Open("walk.xml");
    // The variable is set after Open, so Begin has to pick up this value and not one the file may
    // have given it while it was read.
    nVariableServer::Instance()->SetVectorVariable(Handle("tint"), vector4(0.1f, 0.2f, 0.3f, 0.4f));
    nRpPass& pass = this->BeginSection("globals", "tinted");
    this->Log().Clear();
    EXPECT_EQ(pass.Begin(), 0);
    const nFloat4& diffuse = pass.GetShaderParams().GetArg(nShaderState::MatDiffuse).GetFloat4();
    EXPECT_FLOAT_EQ(diffuse.x, 0.1f);
    EXPECT_FLOAT_EQ(diffuse.w, 0.4f);
    EXPECT_FLOAT_EQ(pass.GetSharedShaderParams().GetArg(nShaderState::Time).GetFloat(), 3.0f);
    std::string why;
    // The shared parameter Time reaches the device before the pass's own MatDiffuse, and both
    // before EffectBegin. The log is compared in this order.
    EXPECT_TRUE(this->Log().Matches({ "EffectSet(Time)", "EffectSet(MatDiffuse)", "EffectBegin(0)", "EffectBeginPass(0)" }, &why))
        << why << this->Log().ToString();
    EXPECT_EQ(this->gfx->GetShader(), pass.GetShader());
    pass.End();
    EXPECT_TRUE(this->Log().Matches({ "EffectEndPass()", "EffectEnd()" }));

    // The second Begin has to read the variable again. Had the pass kept the value of its first
    // Begin, x would still be 0.1 and not 0.5.
    nVariableServer::Instance()->SetVectorVariable(Handle("tint"), vector4(0.5f, 0.5f, 0.5f, 0.5f));
    pass.Begin();
    EXPECT_FLOAT_EQ(pass.GetShaderParams().GetArg(nShaderState::MatDiffuse).GetFloat4().x, 0.5f);
    pass.End();
}

TEST_F(RpPassTest, StatsHintFollowsThePass)
{
    this->Open("walk.xml");
    nRpPass& pass = this->BeginSection("default", "scene");
    // The off value goes first, so the on value is tried on a pass that has already cleared the
    // hint once.
    pass.SetStatsEnabled(false);
    pass.Begin();
    EXPECT_FALSE(this->gfx->AreHintsEnabled(nGfxServer2::CountStats));
    pass.End();
    pass.SetStatsEnabled(true);
    pass.Begin();
    EXPECT_TRUE(this->gfx->AreHintsEnabled(nGfxServer2::CountStats));
    pass.End();
}

TEST_F(RpPassTest, OverrideTargetIsUsedAndEndRestoresTheBackBuffer)
{
    this->Open("walk.xml");
    nTexture2* target = this->NewTarget("override", 8, 8);
    nRpSection& section = this->renderPath->GetSection(0);
    // Overrides go in by name before the section begins. The first one matches no pass, which
    // shows that an override is not simply applied to whatever pass the section holds.
    section.SetRenderTargetOverride("unused", target);
    EXPECT_EQ(section.GetPass(1).GetRenderTarget(), nullptr) << "a name no pass uses changes nothing";
    section.SetRenderTargetOverride("", target);
    nRpPass& pass = this->BeginSection("default", "scene");
    EXPECT_EQ(pass.GetRenderTarget(), target);
    pass.Begin();
    EXPECT_EQ(this->gfx->GetRenderTarget(), target) << "the override wins although the pass names no target";
    pass.End();
    EXPECT_EQ(this->gfx->GetRenderTarget(), nullptr);
    // Clearing reaches the pass at once, without another Begin of the section or the pass. It also
    // comes before Release, so no override still refers to the texture when the test gives up its
    // reference.
    section.ClearRenderTargetOverrides();
    EXPECT_EQ(pass.GetRenderTarget(), nullptr);
    target->Release();
}

TEST_F(RpPassTest, TargetNameFindsATextureResourceCreatedElsewhere)
{
    this->Open("walk.xml");
    // The texture is made by the test and not by the render path, and it must exist before Begin.
    // A target name that finds nothing ends the program, as FaultsEndTheProgram shows with
    // "nowhere".
    nTexture2* target = this->NewTarget("elsewhere", 4, 4);
    nRpPass& pass = this->BeginSection("targets", "resource");
    pass.Begin();
    EXPECT_EQ(this->gfx->GetRenderTarget(), target);
    pass.End();
    EXPECT_EQ(this->gfx->GetRenderTarget(), nullptr);
    target->Release();
}

TEST_F(RpPassTest, TargetNameFindsTheFilesOwnTarget)
{
    this->Open("walk.xml");
    nRpPass& pass = this->BeginSection("targets", "file");
    pass.Begin();
    nTexture2* target = this->gfx->GetRenderTarget();
    ASSERT_NE(target, nullptr);
    // Pointers are compared, so the pass must bind the very texture the render path owns, not
    // another of the same size. The test takes no reference and releases none.
    EXPECT_EQ(target, this->renderPath->GetRenderTarget(0).GetTexture());
    EXPECT_EQ(target->GetWidth(), 8);
    pass.End();
    EXPECT_EQ(this->gfx->GetRenderTarget(), nullptr);
}

TEST_F(RpPassTest, AllPassesShareOneDynamicQuadMesh)
{
    this->Open("walk.xml");
    // The mesh is found by its resource name, which is how the passes come to share one object.
    nMesh2* quad = static_cast<nMesh2*>(nResourceServer::Instance()->FindResource("_rpmesh", nResource::Mesh));
    ASSERT_NE(quad, nullptr);
    EXPECT_TRUE(quad->IsLoaded());
    EXPECT_EQ(quad->GetVertexUsage(), nMesh2::DynamicWrite);
    EXPECT_EQ(quad->GetIndexUsage(), nMesh2::DynamicWrite);
    EXPECT_EQ(quad->GetNumVertices(), 4);
    EXPECT_EQ(quad->GetNumIndices(), 6);
    EXPECT_EQ(quad->GetVertexComponents(), 9);
    // The 7 is tied to walk.xml: adding a pass to that file or removing one changes it.
    EXPECT_EQ(quad->GetRefCount(), 7) << "one count for each pass of the file";
}

TEST_F(RpPassTest, QuadCoversA1280x720TargetShiftedByHalfAPixelInClipUnits)
{
    this->Open("walk.xml");
    nTexture2* target = this->NewTarget("big", 1280, 720);
    nRpPass& pass = this->BeginSection("default", "scene");
    ASSERT_TRUE(this->gfx->BeginFrame());
    ASSERT_TRUE(this->gfx->BeginScene());
    // The target is bound before the draw because the quad's corners depend on the size of the
    // current target, here 1280 by 720.
    this->gfx->SetRenderTarget(target);
    // the pass has no shader of its own: the quad is drawn with the one the server has
    nShader2* copy = this->renderPath->GetShader(2).GetShader(nRpShader::Base);
    this->gfx->SetShader(copy);
    // DrawFullScreenQuad begins no shader for a pass that has none, so the effect and its pass 0
    // must be open around the call and closed afterwards in reverse order.
    copy->Begin(true);
    copy->BeginPass(0);
    this->Log().Clear();
    pass.DrawFullScreenQuad();
    // The call carries 4 vertices from vertex 0 and 2 triangles from index 0, which uses up the
    // mesh's 4 vertices and 6 indices.
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(4, 0, 0, 4, 0, 2)"), 1) << this->Log().ToString();
    copy->EndPass();
    copy->End();
    this->gfx->SetRenderTarget(nullptr);
    this->gfx->EndScene();
    this->gfx->EndFrame();

    // The draw wrote the corners into the dynamic mesh, so they can be read back after the frame
    // has ended.
    nMesh2* quad = static_cast<nMesh2*>(nResourceServer::Instance()->FindResource("_rpmesh", nResource::Mesh));
    const float* v = quad->LockVertices(0);
    ASSERT_NE(v, nullptr);
    const float hx = 1.0f / 2560.0f;
    const float hy = 1.0f / 1440.0f;
    // Each row is one vertex: x, y, z, u, v. Both edges of an axis move the same way, x by -hx and
    // y by +hy, so the quad keeps its extent of 2 by 2. The v coordinate runs from 0 at the top to
    // 1 at the bottom, against the direction of y.
    const float expected[20] = {
        -1.0f - hx, 1.0f + hy, 0.0f, 0.0f, 0.0f,
        -1.0f - hx, -1.0f + hy, 0.0f, 0.0f, 1.0f,
        1.0f - hx, 1.0f + hy, 0.0f, 1.0f, 0.0f,
        1.0f - hx, -1.0f + hy, 0.0f, 1.0f, 1.0f,
    };
    for (int i = 0; i < 20; i++)
    {
        // The floats are compared exactly, without a tolerance, so even a change in the order of
        // the arithmetic that rounds differently shows up here.
        EXPECT_EQ(v[i], expected[i]) << "float " << i;
    }
    quad->UnlockVertices();
    const ushort* indices = quad->LockIndices(0);
    ASSERT_NE(indices, nullptr);
    // The triangles share the edge between vertices 1 and 2 and wind the same way round, so
    // culling treats both halves of the quad alike.
    const ushort expectedIndices[6] = { 0, 1, 2, 1, 3, 2 };
    for (int i = 0; i < 6; i++)
    {
        EXPECT_EQ(indices[i], expectedIndices[i]) << "index " << i;
    }
    quad->UnlockIndices();
    target->Release();
}

TEST_F(RpPassTest, QuadIsDrawnUnderItsScissorRectWhichIsThenResetToTheWholeTarget)
{
    this->Open("walk.xml");
    nRpPass& pass = this->BeginSection("default", "scene");
    // The rectangle is given in fractions of the target. At 1024 x 768 it becomes left 0.25 * 1024
    // = 256, top 0.5 * 768 = 384, right 0.75 * 1024 = 768 and bottom 1.0 * 768 = 768.
    pass.SetQuadScissorRect(rectangle(vector2(0.25f, 0.5f), vector2(0.75f, 1.0f)));
    ASSERT_TRUE(this->gfx->BeginFrame());
    ASSERT_TRUE(this->gfx->BeginScene());
    nShader2* copy = this->renderPath->GetShader(2).GetShader(nRpShader::Base);
    this->gfx->SetShader(copy);
    copy->Begin(true);
    copy->BeginPass(0);
    this->Log().Clear();
    pass.DrawFullScreenQuad();
    // a later scissoring draw must not inherit the quad's part of the 1024 x 768 back buffer
    EXPECT_TRUE(this->Log().Matches({ "SetScissorRect(256, 384, 768, 768)", "DrawIndexedPrimitive(*",
                                      "SetScissorRect(0, 0, 1024, 768)" }))
        << this->Log().ToString();
    copy->EndPass();
    copy->End();
    this->gfx->EndScene();
    this->gfx->EndFrame();
}

TEST_F(RpPassTest, AShadowBoundedQuadKeepsToWhatTheVolumesCanHaveMarked)
{
    this->Open("walk.xml");
    nShadowServer2* shadow = nShadowServer2::Instance();
    nRpPass& clearing = this->BeginSection("default", "scene");
    // This pass only serves to clear the stencil buffer. The value it clears to decides what the
    // shadow server reports as marked, and the bounded pass reads that afterwards, so the clearing
    // pass has to run first in every round.
    clearing.SetClearFlags(nGfxServer2::StencilBuffer);
    nRpPass& pass = this->BeginSection("globals", "tinted");
    pass.SetDrawFullscreenQuad(true);
    pass.SetShadowBounds(true);
    pass.SetQuadScissorRect(rectangle(vector2(0.25f, 0.5f), vector2(0.75f, 1.0f)));
    ASSERT_TRUE(this->gfx->BeginFrame());
    ASSERT_TRUE(this->gfx->BeginScene());

    // a pass clearing the stencil to 0 leaves nothing marked, and the quad is not drawn
    clearing.SetClearStencil(0);
    clearing.Begin();
    clearing.End();
    EXPECT_TRUE(shadow->IsShadowRectEmpty());
    // The log is cleared after the clearing pass, so that the count covers the bounded pass alone.
    this->Log().Clear();
    pass.Begin();
    pass.End();
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 0) << this->Log().ToString();

    // cleared to another value, every pixel is marked: the quad keeps only to its own part of the 1024 x 768 target
    clearing.SetClearStencil(1);
    clearing.Begin();
    clearing.End();
    EXPECT_FALSE(shadow->IsShadowRectEmpty());
    this->Log().Clear();
    pass.Begin();
    pass.End();
    EXPECT_TRUE(this->Log().Matches({ "SetScissorRect(256, 384, 768, 768)", "DrawIndexedPrimitive(*" })) << this->Log().ToString();

    // the same pass unbounded draws whatever was marked
    clearing.SetClearStencil(0);
    clearing.Begin();
    clearing.End();
    // The stencil is back at 0, for which the bounded pass drew nothing above. The single draw
    // expected now can therefore only come from the bounds being switched off.
    pass.SetShadowBounds(false);
    this->Log().Clear();
    pass.Begin();
    pass.End();
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 1) << this->Log().ToString();
    this->gfx->EndScene();
    this->gfx->EndFrame();
}

TEST_F(RpPassTest, AQuadIntoATargetWhosePassesThatBindItAreAllDisabledIsSkipped)
{
    this->Open("unread.xml");
    nRpSection& section = this->renderPath->GetSection(this->renderPath->FindSectionIndex("default"));
    // The return type has to be spelled out. Without it the lambda would return a copy, and
    // SetEnabled would change the copy instead of the section's pass.
    auto pass = [&section](const char* name) -> nRpPass& { return section.GetPass(section.FindPassIndex(name)); };
    ASSERT_TRUE(this->gfx->BeginFrame());
    ASSERT_TRUE(this->gfx->BeginScene());
    // the draws of one frame's pass, after the readers of its target were switched
    auto draws = [&](const char* drawn, bool byTexture, bool byVariable) {
        // The readers are switched before the section begins, and they are never begun themselves.
        // Their enabled flags alone decide whether the drawn pass is skipped.
        pass("byTexture").SetEnabled(byTexture);
        pass("byVariable").SetEnabled(byVariable);
        section.Begin();
        // What the section's Begin does is dropped from the log, but its End is kept, so the empty
        // log expected after the first case covers the end of the section as well.
        this->Log().Clear();
        pass(drawn).Begin();
        pass(drawn).End();
        section.End();
        return this->Log().Count("DrawIndexedPrimitive(*");
    };
    EXPECT_EQ(draws("blur", false, false), 0) << "nothing reads the blurred target";
    EXPECT_EQ(this->Log().ToString(), "") << "a skipped pass still touched the device";
    EXPECT_EQ(draws("blur", true, false), 1) << "a pass binds the target as a texture";
    EXPECT_EQ(draws("blur", false, true), 1) << "a pass binds the target through a variable";
    EXPECT_EQ(draws("elsewhere", false, false), 1) << "a target no other pass binds is drawn for readers elsewhere";
    EXPECT_EQ(draws("scene", false, false), 1) << "a pass with phases draws the scene whoever reads it";
    this->gfx->EndScene();
    this->gfx->EndFrame();
}

TEST_F(RpPassTest, QuadLeavesTheSharedCameraMatricesToItsShaderAndTheHintAsItWas)
{
    this->Open("walk.xml");
    nRpPass& pass = this->BeginSection("default", "scene");
    ASSERT_TRUE(this->gfx->BeginFrame());
    ASSERT_TRUE(this->gfx->BeginScene());
    nShader2* copy = this->renderPath->GetShader(2).GetShader(nRpShader::Base);
    this->gfx->SetShader(copy);
    copy->Begin(true);
    copy->BeginPass(0);
    // Both values are tried because a draw that simply left the hint cleared would pass with false
    // alone.
    for (bool hint : { false, true })
    {
        SCOPED_TRACE(hint ? "hint set" : "hint clear");
        this->gfx->SetHint(nGfxServer2::MvpOnly, hint);
        this->Log().Clear();
        pass.DrawFullScreenQuad();
        // a post effect finds what a pixel shows from the camera's matrices; the quad moves only their product
        for (const char* camera : { "EffectSet(View)", "EffectSet(InvView)", "EffectSet(Projection)", "EffectSet(EyePos)" })
        {
            EXPECT_EQ(this->Log().Count(camera), 0) << camera << "\n" << this->Log().ToString();
        }
        // The product has to be set at least once, or the quad would be drawn with the matrix of
        // whatever came before. How often it is set is left open.
        EXPECT_GT(this->Log().Count("EffectSet(ModelViewProjection)"), 0) << this->Log().ToString();
        EXPECT_EQ(this->gfx->AreHintsEnabled(nGfxServer2::MvpOnly), hint);
    }
    copy->EndPass();
    copy->End();
    this->gfx->EndScene();
    this->gfx->EndFrame();
}

TEST_F(RpPassTest, FaultsEndTheProgram)
{
    this->Open("walk.xml");
    // A death test runs its statement in a child process, so the sections and passes begun in
    // these two lines stay untouched in the test itself.
    EXPECT_DEATH(this->BeginSection("targets", "missing").Begin(), "nRpPass: invalid render target name: nowhere!");
    EXPECT_DEATH(this->BeginSection("unbound", "scene").Begin(), "expression: valueVar\n");
    nRpPass& pass = this->BeginSection("default", "scene");
    // This Begin runs in the test process, the second one only in the child. The End below
    // therefore still closes a pass that was begun exactly once.
    pass.Begin();
    EXPECT_DEATH(pass.Begin(), "expression: !this->inBegin\n");
    pass.End();
}

TEST(RpPassConversionTest, VariablesConvertByTheTable)
{
    OpenCoreServer coreServer;
    // One arbitrary handle serves all the variables, since none of them is registered with a
    // variable server here.
    const nVariable::Handle h = 0;
    nVariable intVar(h, 5);
    EXPECT_EQ(nRpPass::VariableToShaderArg(&intVar).GetInt(), 5);
    nVariable floatVar(h, 0.5f);
    EXPECT_FLOAT_EQ(nRpPass::VariableToShaderArg(&floatVar).GetFloat(), 0.5f);
    nVariable float4Var(h, nFloat4{ 1, 2, 3, 4 });
    nShaderArg float4 = nRpPass::VariableToShaderArg(&float4Var);
    EXPECT_EQ(float4.GetType(), nShaderArg::Float4);
    EXPECT_FLOAT_EQ(float4.GetFloat4().w, 4.0f);
    nVariable vectorVar(h, vector4(5, 6, 7, 8));
    nShaderArg vector = nRpPass::VariableToShaderArg(&vectorVar);
    EXPECT_EQ(vector.GetType(), nShaderArg::Float4);
    EXPECT_FLOAT_EQ(vector.GetFloat4().y, 6.0f);
    matrix44 m;
    // This cell is 0 in an identity matrix, so the 9 can only arrive if the contents are really
    // carried over.
    m.m[3][1] = 9.0f;
    nVariable matrixVar(h, m);
    nShaderArg matrix = nRpPass::VariableToShaderArg(&matrixVar);
    EXPECT_EQ(matrix.GetType(), nShaderArg::Matrix44);
    EXPECT_FLOAT_EQ(matrix.GetMatrix44().m[3][1], 9.0f);
    // The cast selects the constructor for objects. A null object still converts, and its argument
    // has the type Texture.
    nVariable objectVar(h, (void*)nullptr);
    EXPECT_EQ(nRpPass::VariableToShaderArg(&objectVar).GetType(), nShaderArg::Texture);
    // Strings and variables without a type have no counterpart among the shader arguments. They
    // end the program instead of yielding an empty argument.
    nVariable stringVar(h, "text");
    EXPECT_DEATH(nRpPass::VariableToShaderArg(&stringVar), "nRpPass: Invalid shader arg datatype!");
    nVariable voidVar;
    EXPECT_DEATH(nRpPass::VariableToShaderArg(&voidVar), "nRpPass: Invalid shader arg datatype!");
}
