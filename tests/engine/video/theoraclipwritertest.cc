//------------------------------------------------------------------------------
//  tests/engine/video/theoraclipwritertest.cc
//
//  The clip writer's files as independent tools read them.
//------------------------------------------------------------------------------
#include "engine/video/videofixture.h"

namespace
{
// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class TheoraClipWriterTest : public VideoTest {};
} // namespace

TEST_F(TheoraClipWriterTest, ClipsPassOggzValidateAndFfprobeReadsTheirPictureSize)
{
    // The expected text is codec, width, height and frame count. The second clip must report its
    // 40 × 30 picture, not the larger coded frame around it.
    struct Case { const char* name; int width, height, picX, picY; const char* probed; } cases[] = {
        { "halves.ogg", 32, 32, 0, 0, "theora,32,32,2" },
        { "offset.ogg", 40, 30, 4, 2, "theora,40,30,2" },
    };
    for (const Case& c : cases)
    {
        const std::string clip = this->WriteClip(c.name, { YuvPicture::Ramps(c.width, c.height), YuvPicture::Halves(c.width, c.height, 200, 50) },
                                                 c.picX, c.picY);
        ASSERT_FALSE(clip.empty()) << c.name;
        int status = -1;
        // Error output is merged into the result, so a failure shows what the validator complained
        // about.
        std::string out = TestSupport::RunCommand("oggz-validate '" + clip + "' 2>&1", &status);
        EXPECT_EQ(status, 0) << c.name << ": " << out;
        // With -count_frames ffprobe reads the whole stream and counts its frames instead of
        // relying on a stored number.
        out = TestSupport::RunCommand("ffprobe -v error -count_frames -select_streams v -show_entries "
                                      "stream=codec_name,width,height,nb_read_frames -of csv=p=0 '" + clip + "'", &status);
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(out, std::string(c.probed) + "\n") << c.name;
    }
}

TEST_F(TheoraClipWriterTest, RefusesFormatsTheStreamCannotCarry)
{
    // Each row breaks one rule: no width, an odd x offset, an odd y offset, a negative offset and
    // a frame rate of zero. With halved chroma, an odd offset would start the picture in the
    // middle of a chroma sample.
    struct Case { int width, height, picX, picY, fps; } cases[] = {
        { 0, 16, 0, 0, 25 }, { 16, 16, 1, 0, 25 }, { 16, 16, 0, 3, 25 }, { 16, 16, -2, 0, 25 }, { 16, 16, 0, 0, 0 },
    };
    for (const Case& c : cases)
    {
        // A new writer for each row, so one refusal cannot cause the next.
        Tools::TheoraClipWriter writer;
        Tools::TheoraClipWriter::Format format;
        format.width = c.width;
        format.height = c.height;
        format.picX = c.picX;
        format.picY = c.picY;
        format.fpsNumerator = c.fps;
        EXPECT_FALSE(writer.Open(this->PathOf("refused.ogg"), format)) << c.width << " " << c.picX << " " << c.picY << " " << c.fps;
    }
}
