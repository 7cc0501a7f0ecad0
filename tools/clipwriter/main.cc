//------------------------------------------------------------------------------
//  clipwriter/main.cc
//
//  writeclip WIDTH HEIGHT FPS IN.yuv OUT.ogg
//
//  Encodes raw 4:2:0 frames (planar Y, U, V per frame, as ffmpeg writes
//  them with "-f rawvideo -pix_fmt yuv420p") into an Ogg Theora clip.
//------------------------------------------------------------------------------
#include "clipwriter/theoraclipwriter.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

// Turns the command line into a clip format, then reads the input one picture at a time and hands
// each to a TheoraClipWriter until less than a whole picture is left. A wrong argument count exits
// with 2, any failure to open, encode or write with 1.
int
main(int argc, char** argv)
{
    if (argc != 6)
    {
        std::fprintf(stderr, "usage: writeclip WIDTH HEIGHT FPS IN.yuv OUT.ogg\n");
        return 2;
    }
    Tools::TheoraClipWriter::Format format;
    // Text that is no number gives 0, which Open refuses later. The denominator keeps its default
    // of 1.
    format.width = std::atoi(argv[1]);
    format.height = std::atoi(argv[2]);
    format.fpsNumerator = std::atoi(argv[3]);
    FILE* in = std::fopen(argv[4], "rb");
    if (!in)
    {
        std::fprintf(stderr, "writeclip: cannot read '%s'\n", argv[4]);
        return 1;
    }
    Tools::TheoraClipWriter writer;
    if (!writer.Open(argv[5], format))
    {
        std::fprintf(stderr, "writeclip: cannot write a %s x %s clip to '%s'\n", argv[1], argv[2], argv[5]);
        std::fclose(in);
        return 1;
    }
    const size_t lumaBytes = (size_t)format.width * format.height;
    const size_t chromaBytes = (size_t)Tools::TheoraClipWriter::ChromaSize(format.width) * Tools::TheoraClipWriter::ChromaSize(format.height);
    // Sized after Open has accepted the format, so both sides are positive. A 5 x 3 picture takes
    // 15 + 2 * (3 * 2) = 27 bytes.
    std::vector<uint8_t> frame(lumaBytes + 2 * chromaBytes);
    int frames = 0;
    bool ok = true;
    // A short read ends the loop, so a cut-off last picture is dropped.
    while (frame.size() == std::fread(frame.data(), 1, frame.size(), in))
    {
        ok &= writer.AddFrame(frame.data(), frame.data() + lumaBytes, frame.data() + lumaBytes + chromaBytes);
        frames++;
    }
    std::fclose(in);
    ok &= writer.Close();
    std::printf("writeclip: %d frames into '%s'\n", frames, argv[5]);
    return ok ? 0 : 1;
}
