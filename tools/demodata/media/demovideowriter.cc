//------------------------------------------------------------------------------
//  demovideowriter.cc
//------------------------------------------------------------------------------
#include "demovideowriter.h"
#include "clipwriter/theoraclipwriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace Tools
{
namespace
{
// Draws short generated clips frame by frame and hands them to a Theora writer. One picture is
// reused for a whole clip: each frame repaints the full backdrop, then the marks and the ball over
// it, so nothing is left from the frame before. The page number sets the tint and the number of
// marks, and the frame number alone sets the ball's position. The first failure ends the run.
const int BallSize = 16;
const int MarkSize = 6;

/// one 4:2:0 picture being drawn
struct Picture
{
    std::vector<uint8_t> y, u, v;
    int chromaWidth = 0;

    Picture() :
        y((size_t)DemoVideoWriter::Width * DemoVideoWriter::Height),
        chromaWidth(TheoraClipWriter::ChromaSize(DemoVideoWriter::Width))
    {
        // The body runs after the initializer list, so chromaWidth is already set here. Both
        // chroma planes share this one size.
        const size_t chroma = (size_t)this->chromaWidth * TheoraClipWriter::ChromaSize(DemoVideoWriter::Height);
        this->u.resize(chroma);
        this->v.resize(chroma);
    }

    /// fill a rectangle, clipped to the picture, with a colour
    void Fill(int x0, int y0, int w, int h, uint8_t luma, uint8_t cb, uint8_t cr)
    {
        for (int row = std::max(0, y0); row < std::min(DemoVideoWriter::Height, y0 + h); row++)
        {
            for (int col = std::max(0, x0); col < std::min(DemoVideoWriter::Width, x0 + w); col++)
            {
                this->y[(size_t)row * DemoVideoWriter::Width + col] = luma;
                // Each chroma sample covers 2x2 pixels and the last write wins. A rectangle
                // starting at the odd column 5 writes chroma column 2, which also tints column 4
                // beside it.
                const size_t c = (size_t)(row / 2) * this->chromaWidth + col / 2;
                this->u[c] = cb;
                this->v[c] = cr;
            }
        }
    }
};

/// distance travelled along a span that is crossed back and forth, at a step
int
Bounce(int step, int speed, int span)
{
    // The path there and back is 2 * span long, and its second half is mirrored. With speed 5 and
    // span 112, step 22 gives 110, and step 23 travels 115 and gives 109. The span must be above
    // zero for the modulo.
    const int travelled = (step * speed) % (2 * span);
    return (travelled < span) ? travelled : 2 * span - travelled;
}

/// a frame of a page: a vertical luma ramp in the page's tint, the marks and the ball
void
DrawFrame(Picture& p, int page, int frame)
{
    // Cb steps with each page and Cr with every second one, giving eight different pairs: page 0
    // has 96/176, page 3 has 216/136. Page 8 repeats the tint of page 0 and differs by its marks.
    const uint8_t cb = (uint8_t)(96 + 40 * (page % 4));
    const uint8_t cr = (uint8_t)(176 - 40 * ((page / 2) % 4));
    for (int row = 0; row < DemoVideoWriter::Height; row++)
    {
        p.Fill(0, row, DemoVideoWriter::Width, 1, (uint8_t)(40 + row), cb, cr);
    }
    for (int mark = 0; mark <= page; mark++)
    {
        // Marks are 10 pixels apart, so twelve fit whole in the width of 128; Fill() clips those
        // beyond.
        p.Fill(4 + mark * (MarkSize + 4), 4, MarkSize, MarkSize, 235, 128, 128);
    }
    const int x = Bounce(frame, 5, DemoVideoWriter::Width - BallSize);
    // The offset of 16 keeps the ball below the marks, which end at row 9.
    const int y = 16 + Bounce(frame, 3, DemoVideoWriter::Height - 16 - BallSize);
    p.Fill(x, y, BallSize, BallSize, 210, 16, 146);
}
} // namespace

bool
DemoVideoWriter::Write(const std::string& folder, int count)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = !error;
    const std::vector<std::string> names = FileNames(count);
    for (int page = 0; ok && (page < count); page++)
    {
        ok = WriteVideo((std::filesystem::path(folder) / names[page]).string(), page);
    }
    if (!ok)
    {
        std::fprintf(stderr, "Tools::DemoVideoWriter::Write(): cannot write the videos into '%s'\n", folder.c_str());
    }
    return ok;
}

std::vector<std::string>
DemoVideoWriter::FileNames(int count)
{
    std::vector<std::string> names;
    for (int page = 0; page < count; page++)
    {
        names.push_back("howto_" + std::to_string(page) + ".ogv");
    }
    return names;
}

bool
DemoVideoWriter::WriteVideo(const std::string& path, int page)
{
    TheoraClipWriter::Format format;
    format.width = Width;
    format.height = Height;
    format.fpsNumerator = FramesPerSecond;
    TheoraClipWriter writer;
    bool ok = writer.Open(path, format);
    Picture picture;
    for (int frame = 0; ok && (frame < NumFrames); frame++)
    {
        DrawFrame(picture, page, frame);
        ok = writer.AddFrame(picture.y.data(), picture.u.data(), picture.v.data());
    }
    // Close() stands first so that it runs even after a failed frame; with the operands swapped,
    // && would skip it.
    return writer.Close() && ok;
}
} // namespace Tools
