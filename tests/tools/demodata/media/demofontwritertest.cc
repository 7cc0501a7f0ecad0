//------------------------------------------------------------------------------
//  tests/tools/demodata/media/demofontwritertest.cc
//
//  The demo's fonts, described as the game describes them, load through the
//  graphics server and draw text on the recording device; the licence goes
//  beside them.
//------------------------------------------------------------------------------
#include "demodata/media/demofontwriter.h"
#include "exportassign.h"
#include "gfx/font/faceregistry.h"
#include "gfx/font/font.h"
#include "gfx2/nd3d9font.h"
#include "support/recordinggfx.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
class DemoFontWriterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the fonts must be on disk and "export:" must point at them before a
        // test loads one, and the device must be open before a scene can begin.
        ASSERT_TRUE(this->folder.Enter("demofonts"));
        ASSERT_TRUE(Tools::DemoFontWriter::Write((this->folder.Path() / "export/fonts").string()));
        PointExportAt(this->folder.Path() / "export");
        ASSERT_TRUE(this->recording.Open(640, 480));
        ASSERT_EQ(this->recording.Device()->BeginScene(), Gfx::Ok);
    }

    /// triangles the sprite drew since the log was cleared
    int Triangles()
    {
        // Summed over all matching lines, so the result does not depend on how many draw calls a
        // text is split into.
        int triangles = 0;
        for (const std::string& line : this->recording.Log().GetLines())
        {
            unsigned vertices = 0, count = 0;
            // sscanf gives 2 when both numbers were read; a line that differs before them gives
            // less and is passed over.
            if (2 == sscanf(line.c_str(), "DrawIndexedPrimitiveUP(4, 0, %u, %u, 101, 20)", &vertices, &count))
            {
                triangles += (int)count;
            }
        }
        return triangles;
    }

    // Members are destroyed in reverse order: recording, which holds the kernel's address, goes
    // before the kernel, and the folder with the font files goes last.
    TempFolder folder;
    nKernelServer kernel;
    RecordingGfx recording{ &this->kernel };
};
} // namespace

TEST_F(DemoFontWriterTest, TheGamesFontsLoadAndDrawText)
{
    // as the application and the game client describe them
    nFontDesc bunnyGirl;
    bunnyGirl.SetFilename("export:fonts/FGBunnigirlshand.ttf");
    bunnyGirl.SetWeight((nFontDesc::Weight)2);
    bunnyGirl.SetAntiAliased(true);
    nFontDesc bunny;
    bunny.SetFilename("export:fonts/arial.ttf");
    bunny.SetHeight(30);
    nGfxServer2* gfx = this->recording.Get();
    // Kept so that a font under test can be replaced on the server before it is unloaded and
    // released.
    nFont2* defaultFont = gfx->GetFont();
    for (const auto& [name, desc] : { std::pair{ "BunnyGirl", bunnyGirl }, std::pair{ "bunny", bunny } })
    {
        nFont2* font = gfx->NewFont(name, desc);
        ASSERT_TRUE(font->Load()) << name;
        gfx->SetFont(font);
        // Cleared after loading and selecting the font, so the count covers the DrawText call
        // alone.
        this->recording.Log().Clear();
        gfx->DrawText("Tarnhold", vector4(1.0f, 1.0f, 1.0f, 1.0f), rectangle(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)), 0, true);
        // "Tarnhold" has 8 glyphs, at two triangles each.
        EXPECT_EQ(this->Triangles(), 16) << name << ": two triangles a glyph";
        gfx->SetFont(defaultFont);
        font->Unload();
        font->Release();
    }
}

TEST_F(DemoFontWriterTest, TheHandwritingFontBringsItsOwnFace)
{
    nFontDesc desc;
    desc.SetFilename("export:fonts/FGBunnigirlshand.ttf");
    desc.SetTypeFace("DejaVu Serif");
    nFont2* font = this->recording.Get()->NewFont("hand", desc);
    ASSERT_TRUE(font->Load());
    // The cast relies on the graphics server creating its fonts as nD3D9Font.
    const Gfx::FaceRegistry::Face& face = static_cast<nD3D9Font*>(font)->GetD3DFont()->GetFace();
    // The description names both a file and a type face; the path shows that the file won.
    EXPECT_EQ(face.file, (this->folder.Path() / "export/fonts/FGBunnigirlshand.ttf").string());
    // The description never asks for italic, so the flag has to come from the font file itself.
    EXPECT_TRUE(face.italic);
    font->Unload();
    font->Release();
}

TEST_F(DemoFontWriterTest, TheLicenceNamesTheFontsAndCarriesTheCopyright)
{
    std::ifstream in(this->folder.Path() / "export/fonts/dejavu-copyright.txt");
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, and then every part below is reported as
    // missing.
    text << in.rdbuf();
    for (const char* part : { "FGBunnigirlshand.ttf is DejaVuSerif-Italic.ttf", "arial.ttf is DejaVuSans.ttf",
                              "Copyright (c) 2003 by Bitstream, Inc.", "Permission is hereby granted" })
    {
        EXPECT_NE(text.str().find(part), std::string::npos) << part;
    }
}
