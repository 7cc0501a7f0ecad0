#pragma once
//------------------------------------------------------------------------------
//  Tools::TheoraClipWriter
//
//  Writes an Ogg file with one Theora stream from 4:2:0 pictures. The
//  encoded frame is the picture plus its offset, padded to multiples of
//  16; the picture offset is counted from the top left. Frames go into
//  one page each, at the highest quality.
//------------------------------------------------------------------------------
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

namespace Tools
{
class TheoraClipWriter
{
public:
    /// the layout of a clip
    struct Format
    {
        int width = 0;
        int height = 0;
        int picX = 0;
        int picY = 0;
        int fpsNumerator = 25;
        int fpsDenominator = 1;
    };

    /// nothing open
    TheoraClipWriter();
    /// closes an open clip
    ~TheoraClipWriter();

    /// create the file and write the headers; false when the format or file is refused
    bool Open(const std::string& path, const Format& format);
    /// add one picture: Y of width × height, U and V of half that, rounded up, rows packed
    bool AddFrame(const uint8_t* y, const uint8_t* u, const uint8_t* v);
    /// encode the last frame, write the remaining pages and close; true when all was written
    bool Close();

    /// width of the chroma planes of a picture width
    static int ChromaSize(int size);

private:
    /// encode the pending frame, marked as the last one or not
    bool EncodePending(bool last);
    /// write every page the stream holds
    bool WritePages();

    FILE* file;
    th_enc_ctx* encoder;
    ogg_stream_state stream;
    Format format;
    int frameWidth;
    int frameHeight;
    std::vector<uint8_t> pending;
    bool hasPending;
    bool ok;
};
} // namespace Tools
