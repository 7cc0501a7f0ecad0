//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9fonttest.cc
//
//  Font descriptions and render flags by name, and the font resource on
//  the recording device: its height, weight and private font file, and
//  its state across device loss.
//------------------------------------------------------------------------------
#include "gfx/font/faceregistry.h"
#include "gfx/font/font.h"
#include "gfx2/nd3d9font.h"
#include "support/recordinggfx.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// The test copies this installed font, and copy_file throws when it is absent.
const char* const DejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

class D3D9FontTest : public testing::Test
{
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so tests can use the device
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(this->recording.Open()); }

    /// a loaded font of a description
    nD3D9Font* Load(const char* name, const nFontDesc& desc)
    {
        // The cast relies on the recording server creating nD3D9Font objects. The caller has to
        // Unload and Release the font it gets back.
        nD3D9Font* font = static_cast<nD3D9Font*>(this->recording.Get()->NewFont(name, desc));
        // ASSERT_TRUE would not compile in a function that returns a value, so a failed load is
        // reported but the font is still returned.
        EXPECT_TRUE(font->Load());
        return font;
    }

    nKernelServer kernel;
    // The kernel has to be declared first: its address is handed to the recording, which is then
    // also destroyed before it.
    RecordingGfx recording{ &this->kernel };
};
} // namespace

TEST(FontDescTest, WeightsAndRenderFlagsByExactName)
{
    const struct { const char* name; nFontDesc::Weight weight; } weights[] = {
        { "Thin", nFontDesc::Thin }, { "Light", nFontDesc::Light }, { "Normal", nFontDesc::Normal },
        { "Bold", nFontDesc::Bold }, { "ExtraBold", nFontDesc::ExtraBold } };
    for (const auto& w : weights)
    {
        EXPECT_EQ(nFontDesc::StringToWeight(w.name), w.weight) << w.name;
    }
    // An unknown weight is fatal, and an empty string already fails the assertion before any name
    // is compared.
    EXPECT_DEATH(nFontDesc::StringToWeight("bold"), "invalid weight");
    EXPECT_DEATH(nFontDesc::StringToWeight(""), "!str.IsEmpty()");

    // Unlike weights, unknown flag names are tolerated and give 0, which leaves a combined mask
    // unchanged. Each known flag is a bit of its own, so the values can be or-ed together.
    const struct { const char* name; int flag; } flags[] = {
        { "Bottom", 1 }, { "Top", 2 }, { "Center", 4 }, { "Left", 8 }, { "Right", 16 }, { "VCenter", 32 },
        { "NoClip", 64 }, { "ExpandTabs", 128 }, { "WordBreak", 256 }, { "center", 0 }, { "Middle", 0 } };
    for (const auto& f : flags)
    {
        EXPECT_EQ(nFont2::StringToRenderFlag(f.name), f.flag) << f.name;
    }
    EXPECT_DEATH(nFont2::StringToRenderFlag(""), "!str.IsEmpty()");

    nFontDesc desc;
    EXPECT_EQ(desc.GetHeight(), 10);
    EXPECT_EQ(desc.GetWeight(), nFontDesc::Normal);
    EXPECT_TRUE(desc.GetAntiAliased());
    EXPECT_STREQ(desc.GetTypeFace().Get(), "Arial");
    EXPECT_TRUE(desc.GetFilename().IsEmpty());
}

TEST(FontHeightTest, ScaledHeightsBelowTheSmallestAreRaisedComparedUnsigned)
{
    // The height is scaled first and then held against the minimum: 10 * 1.5 gives 15 and stays,
    // while 9 * 1.3 = 11.7 ends at 12.
    const struct { int height; float scale; int expected; } cases[] = {
        { 8, 1.0f, 12 }, { 20, 1.0f, 20 }, { 0, 1.0f, 12 }, { 11, 1.0f, 12 }, { 12, 1.0f, 12 },
        { 10, 1.5f, 15 }, { 9, 1.3f, 12 },
        // a negative (em) height is huge as unsigned and passes through
        { -16, 1.0f, -16 },
    };
    for (const auto& c : cases)
    {
        // The last argument is the smallest height allowed, 12 for all cases.
        EXPECT_EQ(nD3D9Font::ComputeHeight(c.height, c.scale, 12), c.expected) << c.height << " x " << c.scale;
    }
}

TEST_F(D3D9FontTest, HeightAndWeightReachTheDeviceFont)
{
    nFontDesc small;
    small.SetHeight(8);
    nD3D9Font* font = this->Load("small", small);
    // The tolerance of 1 leaves room for a line height that comes from the font's own metrics. An
    // unraised height of 8 would still fail.
    EXPECT_NEAR(font->GetD3DFont()->GetLineHeight(), 12, 1) << "raised to the smallest height";
    EXPECT_FALSE(font->GetD3DFont()->GetFace().bold);
    nFontDesc bold;
    bold.SetHeight(20);
    bold.SetWeight(nFontDesc::ExtraBold);
    nD3D9Font* big = this->Load("big", bold);
    EXPECT_NEAR(big->GetD3DFont()->GetLineHeight(), 20, 1);
    // The device face has only a bold flag, so ExtraBold shows up as bold and the Normal font
    // above does not.
    EXPECT_TRUE(big->GetD3DFont()->GetFace().bold);
    for (nD3D9Font* f : { font, big })
    {
        f->Unload();
        f->Release();
    }
}

TEST_F(D3D9FontTest, APrivateFontFileIsRegisteredExactlyWhileLoaded)
{
    TempFolder temp;
    ASSERT_TRUE(temp.Enter("privatefont"));
    std::filesystem::copy_file(DejaVuSerif, temp.Path() / "serif.ttf");
    // The assign makes the path fonts:serif.ttf lead to the copy in the temporary folder.
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("fonts", ("file:///" + temp.Path().string()).c_str()));
    Gfx::FaceRegistry& registry = Gfx::FaceRegistry::Instance();
    nFontDesc desc;
    desc.SetTypeFace("DejaVu Serif");
    desc.SetFilename("fonts:serif.ttf");
    nFont2* font = this->recording.Get()->NewFont("serif", desc);
    // Creating the font registers nothing yet; this also makes sure that the family was not known
    // beforehand, which would make the next check pass for no reason.
    EXPECT_FALSE(registry.HasFamily("DejaVu Serif"));
    ASSERT_TRUE(font->Load());
    EXPECT_TRUE(registry.HasFamily("DejaVu Serif"));
    // The path shows that the face comes from the private copy and not from the installed file of
    // the same family.
    EXPECT_EQ(static_cast<nD3D9Font*>(font)->GetD3DFont()->GetFace().file, (temp.Path() / "serif.ttf").string());
    font->Unload();
    EXPECT_FALSE(registry.HasFamily("DejaVu Serif"));
    font->Release();

    desc.SetFilename("fonts:missing.ttf");
    nFont2* missing = this->recording.Get()->NewFont("missing", desc);
    // The load runs in the child process of the death test, so in this process the font stays
    // unloaded and only needs its Release.
    EXPECT_DEATH(missing->Load(), "numFonts > 0");
    missing->Release();
}

TEST_F(D3D9FontTest, LossAndRestoreFlipTheStateOfLoadedFontsOnly)
{
    nD3D9Font* loaded = this->Load("loaded", nFontDesc());
    nFont2* unloaded = this->recording.Get()->NewFont("unloaded", nFontDesc());
    // a reset that fails is retried: the resources are told of the loss twice
    this->recording.Device()->GetScript().cooperativeLevels = { Gfx::DeviceNotReset, Gfx::DeviceNotReset };
    // Each TestResetDevice call below uses one of the two scripted levels. The first reset fails
    // and leaves the loaded font Lost, the second succeeds and makes it Valid again without a call
    // to Load.
    this->recording.Device()->GetScript().resetResult = Gfx::DeviceLost;
    EXPECT_FALSE(this->recording.Get()->TestResetDevice());
    EXPECT_EQ(loaded->GetState(), nResource::Lost);
    // A font that was never loaded holds no device object, so loss and restore must pass it by.
    EXPECT_EQ(unloaded->GetState(), nResource::Unloaded);
    this->recording.Device()->GetScript().resetResult = Gfx::Ok;
    EXPECT_TRUE(this->recording.Get()->TestResetDevice());
    EXPECT_EQ(loaded->GetState(), nResource::Valid);
    EXPECT_EQ(unloaded->GetState(), nResource::Unloaded);
    // The font is made current so that the unload has a reference in the server to clear.
    this->recording.Get()->SetFont(loaded);
    loaded->Unload();
    EXPECT_EQ(this->recording.Get()->GetFont(), nullptr) << "unloading the current font clears it";
    loaded->Release();
    unloaded->Release();
}
