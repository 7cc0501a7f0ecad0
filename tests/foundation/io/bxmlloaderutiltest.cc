//------------------------------------------------------------------------------
//  tests/foundation/io/bxmlloaderutiltest.cc
//
//  Binary XML loader on images written by an independent Python writer:
//  navigation, attributes, and the malformed images it refuses.
//------------------------------------------------------------------------------
#include "io/util/bxmlloaderutil.h"
#include "support/bxmlwriter.h"
#include "support/printcapture.h"
#include "support/python.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
/// writes the tree as a binary XML file to argv[1]
const std::string WriterScript = std::string(TestSupport::BxmlWriterPython) + R"PY(
import sys
TREE = ("Sequence", [("version", "3"), ("name", "intro")], [
    ("Track", [("name", "camera"), ("type", "cam"), ("name", "again")], [
        ("Key", [("t", "0")], []),
        ("Key", [("t", "1.5")], []),
        ("Event", [], []),
        ("Key", [("t", "4")], []),
    ]),
    ("..", [], []),
    ("Track", [("name", "light")], [("Key", [("t", "2")], [])]),
    ("Empty", [], []),
])
print(*write_bxml(TREE, sys.argv[1]))
)PY";

// node indices of the tree above
enum : ushort { Sequence = 0, CameraTrack, Key0, Key15, Event, Key4, DotDot, LightTrack, Key2, Empty };
// Index lookups return this when no node matches, and the cursor of a loader without an image
// holds it.
const ushort Invalid = IO::BXmlLoaderUtil::InvalidNodeIndex;
// The three counts must agree with the "10 10 20" line that the writer prints. Offsets and limits
// in the tests are computed from them, so a change to TREE means changing them, the enum and that
// line together.
const uint32_t NumAttrs = 10;
const uint32_t NumNodes = 10;
// Equal strings are stored once: the tree has 20 distinct names and values, although "Track",
// "Key" and "t" occur several times.
const uint32_t NumStrings = 20;

typedef std::vector<uint8_t> Image;

/// the image the Python writer made, written once per run
const Image&
WrittenImage()
{
    // A function-local static runs the lambda on the first call only, so Python starts once and
    // later tests get the same bytes. The EXPECT lines do not stop the lambda, so a failed run can
    // yield an empty image, which SetUp catches.
    static Image image = [] {
        std::string dir = (std::filesystem::temp_directory_path() / "bxmltest.XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so dir has to be writable and holds the
        // real name from here on.
        EXPECT_NE(nullptr, mkdtemp(dir.data()));
        std::string path = dir + "/sequence.bxml";
        EXPECT_EQ("10 10 20\n", TestSupport::RunPython(WriterScript, path));
        std::ifstream in(path, std::ios::binary);
        Image bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove_all(dir);
        return bytes;
    }();
    return image;
}

// memcpy works at odd offsets too and stores in host byte order. There is no bounds check: offset
// + 2 must not exceed the image size.
void
Put16(Image& image, size_t offset, uint16_t value)
{
    memcpy(image.data() + offset, &value, sizeof(value));
}

void
Put32(Image& image, size_t offset, uint32_t value)
{
    memcpy(image.data() + offset, &value, sizeof(value));
}

/// byte offset of a field of node i: 0 name, 2 first child, 4 next sibling, 6 parent, 8 first attribute, 12 attribute count
size_t
NodeField(ushort i, size_t field)
{
    // The header takes 16 bytes, then come 4-byte attributes and 16-byte nodes. For the name of
    // Key15 this gives 16 + 40 + 48 + 0 = 104. The fields at 8 and 12 are 32 bits wide and need
    // Put32, the others Put16.
    return 16 + 4 * NumAttrs + 16 * i + field;
}

/// a console collects the loader's messages for every test
class BXmlLoaderUtilTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(WrittenImage().empty());
        this->image = WrittenImage();
        ASSERT_TRUE(this->loader.SetupFromFileInMemory(this->image.data(), (SizeT)this->image.size())) << this->capture.Text();
    }

    // Members are destroyed in reverse order, so the loader goes first, while the image and the
    // capture still exist.
    PrintCapture capture;
    Image image;
    IO::BXmlLoaderUtil loader;
};
} // namespace

TEST_F(BXmlLoaderUtilTest, SetupPutsTheCursorOnTheRootElement)
{
    EXPECT_TRUE(this->loader.IsValid());
    EXPECT_EQ(this->loader.GetCurrentNodeIndex(), Sequence);
    EXPECT_STREQ(this->loader.GetCurrentNodeName(), "Sequence");
    EXPECT_EQ(this->loader.GetParentNodeIndex(Sequence), Invalid);
    EXPECT_EQ(this->loader.GetParentNodeIndex(Key2), LightTrack);
    EXPECT_STREQ(this->loader.GetNodeName(DotDot), "..");
}

TEST_F(BXmlLoaderUtilTest, FindsNodesByAbsoluteAndRelativePaths)
{
    struct Case { ushort start; const char* path; ushort expected; };
    // A leading slash starts at the root, whose own name must come first; other paths start at the
    // cursor. A path without a slash is taken as one child name, where "" matches the first child.
    // In longer paths "." and ".." are steps and empty parts are skipped: "Track/./Key/../Event"
    // goes 1, 1, 2, 1, 4, and "Track//Key/" goes 1, 2.
    const Case cases[] = {
        { Sequence, "/Sequence/Track", CameraTrack },
        { Sequence, "/Sequence/Track/Key", Key0 },
        { Sequence, "/Sequence", Sequence },
        { Sequence, "/Other/Track", Invalid },
        { Sequence, "/", Invalid },
        { Sequence, "Track", CameraTrack },
        { Sequence, "", CameraTrack },
        { Sequence, "..", DotDot },  // one name: a child called ".."
        { Sequence, "Empty", Empty },
        { Sequence, "Track/./Key/../Event", Event },
        { Sequence, "Track//Key/", Key0 },
        { Sequence, "Missing/Key", Invalid },
        { Sequence, "Track/Missing", Invalid },
        { LightTrack, "Key", Key2 },
        { LightTrack, "../Empty", Empty },
        { LightTrack, "/Sequence/Track/Event", Event },
        { Key2, "Key", Invalid },
    };
    for (const Case& c : cases)
    {
        this->loader.SetCurrentNodeIndex(c.start);
        EXPECT_EQ(this->loader.FindNode(c.path), c.expected) << "path '" << c.path << "' from node " << c.start;
        EXPECT_EQ(this->loader.GetCurrentNodeIndex(), c.start) << "FindNode leaves the cursor";
    }
}

TEST_F(BXmlLoaderUtilTest, ChildLoopsVisitTheNamedChildrenAndEndOnTheParent)
{
    // SetToFirstChild already stands on a match, hence the do-while. When no further child
    // matches, SetToNextChild returns false and moves the cursor back to the parent; with no match
    // at all, SetToFirstChild leaves it there. Either way a caller can loop over another name
    // right away.
    auto visit = [this](const char* name) {
        std::vector<ushort> visited;
        this->loader.SetCurrentNodeIndex(CameraTrack);
        if (this->loader.SetToFirstChild(name))
        {
            do
            {
                visited.push_back(this->loader.GetCurrentNodeIndex());
            }
            while (this->loader.SetToNextChild(name));
        }
        EXPECT_EQ(this->loader.GetCurrentNodeIndex(), CameraTrack) << name;
        return visited;
    };
    EXPECT_EQ(visit("Key"), (std::vector<ushort>{ Key0, Key15, Key4 }));
    EXPECT_EQ(visit(""), (std::vector<ushort>{ Key0, Key15, Event, Key4 }));
    EXPECT_EQ(visit("Track"), std::vector<ushort>{});

    EXPECT_EQ(this->loader.GetFirstChildIndex(Sequence, "Track"), CameraTrack);
    // The search starts after the given node and passes over "..", node 6, to reach node 7.
    EXPECT_EQ(this->loader.GetNextSiblingIndex(CameraTrack, "Track"), LightTrack);
    EXPECT_EQ(this->loader.GetNextSiblingIndex(CameraTrack, ""), DotDot);
    EXPECT_EQ(this->loader.GetNextSiblingIndex(LightTrack, "Track"), Invalid);

    // On the root both moves fail and leave the cursor where it was, rather than making it
    // invalid.
    this->loader.SetCurrentNodeIndex(Sequence);
    EXPECT_FALSE(this->loader.SetToParent());
    EXPECT_FALSE(this->loader.SetToNextChild(""));
    EXPECT_EQ(this->loader.GetCurrentNodeIndex(), Sequence);
}

TEST_F(BXmlLoaderUtilTest, ReadsTheCurrentNodesAttributes)
{
    // Attribute indices count from the current node's first attribute, not from the start of the
    // file's table, so they run from 0 to 2 here. The second "name" is reachable only by index,
    // since the search stops at the first match.
    this->loader.SetCurrentNodeIndex(CameraTrack);
    ASSERT_EQ(this->loader.GetNumAttrs(), 3);
    EXPECT_EQ(this->loader.FindAttrIndex("name"), 0) << "the first of two equal names";
    EXPECT_EQ(this->loader.FindAttrIndex("type"), 1);
    EXPECT_EQ(this->loader.FindAttrIndex("missing"), -1);
    EXPECT_EQ(this->loader.FindAttrIndex("Name"), -1) << "names compare case-sensitively";
    EXPECT_STREQ(this->loader.GetAttrName(2), "name");
    EXPECT_STREQ(this->loader.GetAttrValue(2), "again");

    this->loader.SetCurrentNodeIndex(Key15);
    EXPECT_STREQ(this->loader.GetAttrValue(this->loader.FindAttrIndex("t")), "1.5");
    this->loader.SetCurrentNodeIndex(Empty);
    EXPECT_EQ(this->loader.GetNumAttrs(), 0);
    EXPECT_EQ(this->loader.FindAttrIndex("t"), -1);
}

TEST_F(BXmlLoaderUtilTest, DiscardAllowsASetupOnAnUnalignedImage)
{
    this->loader.Discard();
    EXPECT_FALSE(this->loader.IsValid());
    EXPECT_EQ(this->loader.GetCurrentNodeIndex(), Invalid);

    // One leading byte moves the image to an odd address, so its 16-bit and 32-bit fields are
    // misaligned. The size passed stays that of the image, because the pointer skips the extra
    // byte.
    Image shifted(1, 0);
    shifted.insert(shifted.end(), this->image.begin(), this->image.end());
    ASSERT_TRUE(this->loader.SetupFromFileInMemory(shifted.data() + 1, (SizeT)this->image.size()));
    this->loader.SetCurrentNodeIndex(Key4);
    EXPECT_STREQ(this->loader.GetAttrValue(0), "4");
    EXPECT_EQ(this->loader.FindNode("/Sequence/Track/Key/../../Empty"), Empty);
    // The loader outlives the local vector, so it lets go of the image before shifted is
    // destroyed.
    this->loader.Discard();
}

namespace
{
struct MalformedCase
{
    const char* what;
    std::function<void(Image&)> damage;
    // Part of the expected console text; where it contains an index, it pins down which entry was
    // refused.
    const char* message;
};

// 0x10000 nodes would also exceed the file size, so the index limit has to be checked first. For
// the wrapping run, 0xffffffff plus Sequence's 2 attributes is 1 in 32 bits, which looks in range.
// In the sibling cycle Key4 points to Key0, which CameraTrack already links to. In the last row
// CameraTrack skips to LightTrack, so no link reaches "..", giving 1 of 10.
const MalformedCase MalformedCases[] = {
    { "attribute count past the file", [](Image& m) { Put32(m, 4, 0xffffffffu); }, "exceed the file size" },
    { "node count past the file", [](Image& m) { Put32(m, 8, 0xffff); }, "exceed the file size" },
    { "no nodes", [](Image& m) { Put32(m, 8, 0); }, "the file has no root node" },
    { "more nodes than 16-bit indices", [](Image& m) { Put32(m, 8, 0x10000); }, "exceed the 16-bit node indices" },
    { "string count past the file", [](Image& m) { Put32(m, 12, 0x7fffffff); }, "strings do not fit" },
    { "last string unterminated", [](Image& m) { m.pop_back(); }, "string 19 is not terminated inside the file" },
    { "one string more than written", [](Image& m) { Put32(m, 12, NumStrings + 1); }, "string 20 is not terminated" },
    { "attribute name index", [](Image& m) { Put16(m, 16, 0xffff); }, "attribute 0 refers to a string beyond" },
    { "attribute value index", [](Image& m) { Put16(m, 16 + 4 * 9 + 2, NumStrings); }, "attribute 9 refers to a string" },
    { "node name index", [](Image& m) { Put16(m, NodeField(Key15, 0), NumStrings); }, "node 3 refers to a string" },
    { "child index", [](Image& m) { Put16(m, NodeField(Key0, 2), NumNodes); }, "node 2 links to node 10 beyond" },
    { "parent index", [](Image& m) { Put16(m, NodeField(Event, 6), 0x8000); }, "node 4 links to node 32768" },
    { "attribute run past the table", [](Image& m) { Put32(m, NodeField(Empty, 8), NumAttrs); Put32(m, NodeField(Empty, 12), 1); },
      "node 9 has attributes beyond" },
    { "attribute run wrapping 32 bits", [](Image& m) { Put32(m, NodeField(Sequence, 8), 0xffffffffu); },
      "node 0 has attributes beyond" },
    { "sibling cycle", [](Image& m) { Put16(m, NodeField(Key4, 4), Key0); }, "node 2 is linked more than once" },
    { "node its own sibling", [](Image& m) { Put16(m, NodeField(Empty, 4), Empty); }, "node 9 is linked more than once" },
    { "child links back to the root", [](Image& m) { Put16(m, NodeField(Key2, 2), Sequence); }, "node 0 is linked more than once" },
    { "node in two child lists", [](Image& m) { Put16(m, NodeField(DotDot, 2), Key2); }, "node 8 is linked more than once" },
    { "wrong parent", [](Image& m) { Put16(m, NodeField(Key15, 6), LightTrack); }, "names node 7 as its parent" },
    { "root with a parent", [](Image& m) { Put16(m, NodeField(Sequence, 6), Empty); }, "the root node has a parent or a sibling" },
    { "root with a sibling", [](Image& m) { Put16(m, NodeField(Sequence, 4), Empty); }, "the root node has a parent or a sibling" },
    { "node outside the tree", [](Image& m) { Put16(m, NodeField(CameraTrack, 4), LightTrack); }, "1 of the 10 nodes are not part of the tree" },
};
} // namespace

TEST_F(BXmlLoaderUtilTest, RefusesMalformedImagesWithAReason)
{
    this->loader.Discard();
    for (const MalformedCase& c : MalformedCases)
    {
        // Starting from the good image keeps the damage of one row out of the next.
        Image damaged = this->image;
        c.damage(damaged);
        // Some rows expect the same message, so text left from an earlier row could hide a missing
        // one.
        this->capture.Clear();
        // No Discard follows: a refused setup leaves the loader invalid, which is the state the
        // next setup requires.
        EXPECT_FALSE(this->loader.SetupFromFileInMemory(damaged.data(), (SizeT)damaged.size())) << c.what;
        EXPECT_FALSE(this->loader.IsValid()) << c.what;
        EXPECT_TRUE(this->capture.Contains("BXmlLoaderUtil::SetupFromFileInMemory(): invalid binary XML file: "))
            << c.what << ": " << this->capture.Text();
        EXPECT_TRUE(this->capture.Contains(c.message)) << c.what << ": " << this->capture.Text();
    }
    ASSERT_TRUE(this->loader.SetupFromFileInMemory(this->image.data(), (SizeT)this->image.size()))
        << "a refused image leaves the loader ready for the next one";
}

// EXPECT_DEATH runs its statement in a child process, so the failures leave no trace here: fresh
// stays without an image and the loader stays on the root through the whole test.
TEST_F(BXmlLoaderUtilTest, HeaderChecksAndMisuseStop)
{
    IO::BXmlLoaderUtil fresh;
    auto setup = [&fresh](Image m) { fresh.SetupFromFileInMemory(m.data(), (SizeT)m.size()); };
    Image header16(this->image.begin(), this->image.begin() + 16);
    EXPECT_DEATH(setup(header16), "size > sizeof\\(BXMLFileHeader\\)");
    // Compared as unsigned, -1 would become a huge size and pass, so the check has to treat it as
    // negative.
    EXPECT_DEATH(fresh.SetupFromFileInMemory(this->image.data(), -1), "size > sizeof\\(BXMLFileHeader\\)");
    Image noStrings = this->image;
    Put32(noStrings, 12, 0);
    EXPECT_DEATH(setup(noStrings), "this->header->numStrings > 0");
    Image wrongMagic = this->image;
    wrongMagic[0] = 'l';
    EXPECT_DEATH(setup(wrongMagic), "this->header->magic == 'BXML'");
    EXPECT_DEATH(fresh.SetupFromFileInMemory(0, 100), "0 != buf");
    EXPECT_DEATH(this->loader.SetupFromFileInMemory(this->image.data(), (SizeT)this->image.size()), "!this->IsValid\\(\\)");

    // From the root, "Track" leads to 1, the first ".." back to 0, and the second has nowhere to
    // go. Unlike a missing name, this stops the program instead of returning Invalid.
    EXPECT_DEATH(this->loader.FindNode("Track/../.."), "BXmlLoaderUtil::FindNode\\(Track/\\.\\./\\.\\.\\): path points above root node!");
    EXPECT_DEATH(this->loader.FindNode("../Track"), "path points above root node!");
    EXPECT_DEATH(this->loader.GetFirstChildIndex(NumNodes, "Key"), "\\(nodeIndex < this->header->numNodes\\) && \\(0 != childName\\)");
    EXPECT_DEATH(this->loader.GetNextSiblingIndex(Key0, 0), "\\(nodeIndex < this->header->numNodes\\) && \\(0 != sibName\\)");
    EXPECT_DEATH(this->loader.SetCurrentNodeIndex(NumNodes), "\\(0 != this->header\\) && \\(i < this->header->numNodes\\)");
    // The root has two attributes, so index 2 is one past the last.
    EXPECT_DEATH(this->loader.GetAttrValue(2), "attrIndex < this->GetNumAttrs\\(\\)");
    EXPECT_DEATH(this->loader.FindAttrIndex(0), "\\(0 != attrName\\) && \\(InvalidNodeIndex != this->curNodeIndex\\)");

    EXPECT_DEATH(fresh.GetCurrentNodeName(), "InvalidNodeIndex != this->curNodeIndex");
    EXPECT_DEATH(fresh.SetToFirstChild(""), "InvalidNodeIndex != this->curNodeIndex");
    EXPECT_DEATH(fresh.GetNodeName(0), "nodeIndex < this->header->numNodes");
    EXPECT_DEATH(fresh.Discard(), "this->IsValid\\(\\)");
}
