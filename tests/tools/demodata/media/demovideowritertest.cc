//------------------------------------------------------------------------------
//  tests/tools/demodata/media/demovideowritertest.cc
//
//  The demo's how-to videos: opened by the game's path through the video
//  server they give moving frames of their full size, each page its own
//  picture; ffprobe reads them as Theora of the stated size and length.
//------------------------------------------------------------------------------
#include "demodata/media/demovideowriter.h"
#include "engine/video/videofixture.h"
#include "exportassign.h"

namespace
{
// Fixes how many videos are written and how far both tests loop, so the pages are howto_0.ogv to
// howto_2.ogv.
const int NumPages = 3;

// Writes the videos into export/videos under the test folder and points "export:" at that export
// folder, so the player's "export:videos/..." and ffprobe's plain path reach the same files.
class DemoVideoWriterTest : public VideoTest
{
protected:
    void SetUp() override
    {
        VideoTest::SetUp();
        // A failed write ends the set-up here, and gtest then skips the test body, so no test runs
        // on absent files.
        ASSERT_TRUE(Tools::DemoVideoWriter::Write(this->PathOf("export/videos"), NumPages));
        PointExportAt(this->folder.Path() / "export");
    }

    /// a player of a page's video into a texture of the video's size, as the menu opens it
    nOggTheoraPlayer* OpenPage(int page, nTexture2* tex)
    {
        nOggTheoraPlayer* player = this->NewPlayer("", tex);
        player->SetFilename(("export:videos/howto_" + std::to_string(page) + ".ogv").c_str());
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void; the caller
        // therefore checks IsOpen itself before using the player.
        EXPECT_TRUE(player->Open()) << "page " << page;
        return player;
    }
};
} // namespace

TEST_F(DemoVideoWriterTest, EveryPageGivesMovingFramesOfItsOwn)
{
    const int w = Tools::DemoVideoWriter::Width, h = Tools::DemoVideoWriter::Height;
    std::vector<std::vector<uint8_t>> firstFrames;
    for (int page = 0; page < NumPages; page++)
    {
        nTexture2* tex = this->NewTexture(("page" + std::to_string(page)).c_str(), w, h, 0);
        nOggTheoraPlayer* player = this->OpenPage(page, tex);
        ASSERT_TRUE(player->IsOpen());
        EXPECT_EQ(player->GetWidth(), w);
        EXPECT_EQ(player->GetHeight(), h);
        EXPECT_FLOAT_EQ(player->GetFps(), (float)Tools::DemoVideoWriter::FramesPerSecond);
        this->server->Trigger();
        // A copy of the pixels, because the triggers below write later frames into the same
        // texture.
        const std::vector<uint8_t> first = ReadTexture(tex);
        // An empty read fails here too, since two empty vectors are equal.
        EXPECT_NE(first, std::vector<uint8_t>(first.size(), 0)) << "page " << page << " gave no frame";
        for (int i = 0; i < 5; i++)
        {
            this->server->Trigger();
        }
        EXPECT_NE(ReadTexture(tex), first) << "page " << page << " stands still";
        for (const std::vector<uint8_t>& other : firstFrames)
        {
            // Theora is lossy, so small differences prove nothing; page 2 must differ by more than
            // 30 from both page 0 and page 1.
            EXPECT_GT(LargestColourDifference(first, other), 30) << "page " << page << " looks like an earlier one";
        }
        firstFrames.push_back(first);
        player->Close();
    }
}

TEST_F(DemoVideoWriterTest, FfprobeReadsTheoraOfTheStatedSizeAndLength)
{
    for (int page = 0; page < NumPages; page++)
    {
        int status = -1;
        // -count_frames makes ffprobe decode the stream and count what it gets, and p=0 drops the
        // section name, leaving one line of codec, width, height and frames.
        const std::string out = TestSupport::RunCommand(
            "ffprobe -v error -select_streams v:0 -count_frames -show_entries stream=codec_name,width,height,nb_read_frames "
            "-of csv=p=0 '" + this->PathOf("export/videos/howto_" + std::to_string(page) + ".ogv") + "'",
            &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out, "theora," + std::to_string(Tools::DemoVideoWriter::Width) + "," +
                           std::to_string(Tools::DemoVideoWriter::Height) + "," +
                           std::to_string(Tools::DemoVideoWriter::NumFrames) + "\n")
            << "page " << page;
    }
}
