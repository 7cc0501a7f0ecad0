//------------------------------------------------------------------------------
//  tests/platform/gfx/faceregistrytest.cc
//
//  Typeface names to files: the built-in faces and private font files.
//------------------------------------------------------------------------------
#include "gfx/font/faceregistry.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// Checks how a FaceRegistry turns a family name and a style into a font file, first for names it
// knows from the start and then for a file added at run time. Find gives a face for an unknown
// family too, so HasFamily is what tells a real match from the fallback.
const std::string Bundled = "/usr/share/fonts/truetype/dejavu/";

TEST(FaceRegistryTest, NamesMapToTheBundledFacesByStyle)
{
    Gfx::FaceRegistry registry;
    // known is what HasFamily must answer. The last two rows have false there and still expect a
    // file: DejaVu Sans, bold or plain as asked.
    struct { const char* family; bool bold; bool italic; std::string file; bool known; } cases[] = {
        {"Arial", false, false, Bundled + "DejaVuSans.ttf", true},
        {"ARIAL", true, false, Bundled + "DejaVuSans-Bold.ttf", true},
        {"Arial", true, true, Bundled + "DejaVuSans-BoldOblique.ttf", true},
        {"DejaVu Sans", false, true, Bundled + "DejaVuSans-Oblique.ttf", true},
        {"No Such Face", true, false, Bundled + "DejaVuSans-Bold.ttf", false},
        {"", false, false, Bundled + "DejaVuSans.ttf", false},
    };
    for (const auto& c : cases)
    {
        const Gfx::FaceRegistry::Face* face = registry.Find(c.family, c.bold, c.italic);
        ASSERT_NE(face, nullptr) << c.family;
        EXPECT_EQ(face->file, c.file) << c.family;
        EXPECT_EQ(registry.HasFamily(c.family), c.known) << c.family;
    }
}

TEST(FaceRegistryTest, PrivateFileAddsItsFamilyWhileRegistered)
{
    TempFolder temp;
    ASSERT_TRUE(temp.Enter("faceregistry"));
    const std::string font = (temp.Path() / "private serif.ttf").string();
    // The copy has a path of its own, so a result from Find can be told from the file in the
    // bundled folder.
    std::filesystem::copy_file(Bundled + "DejaVuSerif.ttf", font);
    const std::string notFont = (temp.Path() / "notes.ttf").string();
    // The temporary stream is closed at the end of this statement, so the text is written before
    // the registry reads the file.
    std::ofstream(notFont) << "not a font";

    Gfx::FaceRegistry registry;
    EXPECT_EQ(registry.AddPrivateFile(notFont), 0);
    EXPECT_EQ(registry.AddPrivateFile((temp.Path() / "missing.ttf").string()), 0);
    EXPECT_FALSE(registry.RemovePrivateFile(notFont)) << "a file that registered nothing cannot be removed";

    EXPECT_FALSE(registry.HasFamily("DejaVu Serif"));
    EXPECT_EQ(registry.AddPrivateFile(font), 1);
    // Adding the same file again is counted, so it takes two removals before the family
    // disappears.
    EXPECT_EQ(registry.AddPrivateFile(font), 1);
    ASSERT_TRUE(registry.HasFamily("dejavu serif"));
    EXPECT_EQ(registry.Find("DejaVu Serif", true, false)->file, font) << "the only face of the family serves every style";

    EXPECT_TRUE(registry.RemovePrivateFile(font));
    EXPECT_TRUE(registry.HasFamily("DejaVu Serif")) << "registered twice, removed once";
    EXPECT_TRUE(registry.RemovePrivateFile(font));
    EXPECT_FALSE(registry.HasFamily("DejaVu Serif"));
    EXPECT_FALSE(registry.RemovePrivateFile(font));
    EXPECT_EQ(registry.Find("DejaVu Serif", false, false)->file, Bundled + "DejaVuSans.ttf");
}
} // namespace
