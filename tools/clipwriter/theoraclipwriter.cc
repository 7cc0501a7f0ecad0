//------------------------------------------------------------------------------
//  clipwriter/theoraclipwriter.cc
//------------------------------------------------------------------------------
#include "clipwriter/theoraclipwriter.h"

#include <cstring>

namespace Tools
{
namespace
{
/// the stream serial number of every clip, so that clips are reproducible
const int ClipSerialNumber = 0x54686c64;
} // namespace

//------------------------------------------------------------------------------
TheoraClipWriter::TheoraClipWriter() :
    file(nullptr),
    encoder(nullptr),
    frameWidth(0),
    frameHeight(0),
    hasPending(false),
    ok(false)
{
    // The stream stays zeroed until Open initialises it.
    std::memset(&this->stream, 0, sizeof(this->stream));
}

TheoraClipWriter::~TheoraClipWriter()
{
    // An open file stands for an open clip: file, encoder and stream are released together in
    // Close, so without a file nothing is left to free.
    if (this->file)
    {
        this->Close();
    }
}

// Rounds up so that an odd last column or row still gets a chroma sample: 5 gives 3, 4 gives 2.
int
TheoraClipWriter::ChromaSize(int size)
{
    return (size + 1) / 2;
}

//------------------------------------------------------------------------------
bool
TheoraClipWriter::Open(const std::string& path, const Format& fmt)
{
    // Offsets must be even because AddFrame halves them for the chroma planes. The upper limit is
    // itself a multiple of 16, so the rounding below cannot pass it.
    const bool valid = (fmt.width > 0) && (fmt.height > 0) && (fmt.picX >= 0) && (fmt.picY >= 0) && (0 == (fmt.picX & 1)) &&
                       (0 == (fmt.picY & 1)) && (fmt.width + fmt.picX <= 0xffff0) && (fmt.height + fmt.picY <= 0xffff0) &&
                       (fmt.fpsNumerator > 0) && (fmt.fpsDenominator > 0);
    if (this->file || !valid)
    {
        return false;
    }
    this->format = fmt;
    // Adding 15 and clearing the low four bits rounds up to a multiple of 16: width 100 with
    // offset 2 gives 117, then 112.
    this->frameWidth = (fmt.width + fmt.picX + 15) & ~15;
    this->frameHeight = (fmt.height + fmt.picY + 15) & ~15;
    if ((this->frameWidth - fmt.width - fmt.picX > 255) || (this->frameHeight - fmt.height - fmt.picY > 255))
    {
        return false;
    }

    th_info info;
    th_info_init(&info);
    info.frame_width = (ogg_uint32_t)this->frameWidth;
    info.frame_height = (ogg_uint32_t)this->frameHeight;
    info.pic_width = (ogg_uint32_t)fmt.width;
    info.pic_height = (ogg_uint32_t)fmt.height;
    info.pic_x = (ogg_uint32_t)fmt.picX;
    info.pic_y = (ogg_uint32_t)fmt.picY;
    info.fps_numerator = (ogg_uint32_t)fmt.fpsNumerator;
    info.fps_denominator = (ogg_uint32_t)fmt.fpsDenominator;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.target_bitrate = 0;
    info.quality = 63;
    this->encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!this->encoder)
    {
        return false;
    }
    // The file is created only after the encoder has accepted the format, so a refused format does
    // not truncate an existing file.
    this->file = std::fopen(path.c_str(), "wb");
    if (!this->file)
    {
        // The destructor does nothing without a file, so the encoder has to be freed here.
        th_encode_free(this->encoder);
        this->encoder = nullptr;
        return false;
    }
    this->ok = true;
    ogg_stream_init(&this->stream, ClipSerialNumber);

    // the first header alone on the first page, the others on the pages after it
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    int ret;
    // Gives one header packet per call, 0 when all are out and a negative value on an error. All
    // headers must be taken before the first picture is encoded.
    while ((ret = th_encode_flushheader(this->encoder, &comment, &packet)) > 0)
    {
        ogg_stream_packetin(&this->stream, &packet);
        if (first)
        {
            // Flushing after the first packet ends its page there, since an Ogg Theora stream
            // needs its identification header alone on the first page.
            this->ok &= this->WritePages();
            first = false;
        }
    }
    th_comment_clear(&comment);
    this->ok &= (0 == ret) && this->WritePages();

    const size_t lumaBytes = (size_t)this->frameWidth * this->frameHeight;
    // Luma 16 and chroma 128 are black in video range. AddFrame overwrites only the picture area,
    // so the padding around it keeps this colour for the whole clip.
    this->pending.assign(lumaBytes, 16);
    this->pending.resize(lumaBytes + lumaBytes / 2, 128);
    this->hasPending = false;
    return this->ok;
}

bool
TheoraClipWriter::AddFrame(const uint8_t* y, const uint8_t* u, const uint8_t* v)
{
    if (!this->file)
    {
        return false;
    }
    // A picture is encoded one call late, because the last packet must carry the end-of-stream
    // mark and only Close knows which picture is last. The buffer must be encoded before it is
    // overwritten below.
    if (this->hasPending)
    {
        this->ok &= this->EncodePending(false);
    }
    const int chromaFrameWidth = this->frameWidth / 2;
    uint8_t* lumaPlane = this->pending.data();
    uint8_t* uPlane = lumaPlane + (size_t)this->frameWidth * this->frameHeight;
    uint8_t* vPlane = uPlane + (size_t)chromaFrameWidth * (this->frameHeight / 2);
    for (int row = 0; row < this->format.height; row++)
    {
        // Source rows are packed while the frame's rows are frameWidth apart, so each row is
        // copied alone.
        std::memcpy(lumaPlane + (size_t)(this->format.picY + row) * this->frameWidth + this->format.picX,
                    y + (size_t)row * this->format.width, (size_t)this->format.width);
    }
    const int chromaWidth = ChromaSize(this->format.width);
    for (int row = 0; row < ChromaSize(this->format.height); row++)
    {
        // The same offset at half size. With picX 2 and width 5, three samples go to columns 1 to
        // 3 of each chroma row.
        const size_t at = (size_t)(this->format.picY / 2 + row) * chromaFrameWidth + this->format.picX / 2;
        std::memcpy(uPlane + at, u + (size_t)row * chromaWidth, (size_t)chromaWidth);
        std::memcpy(vPlane + at, v + (size_t)row * chromaWidth, (size_t)chromaWidth);
    }
    this->hasPending = true;
    return this->ok;
}

bool
TheoraClipWriter::Close()
{
    if (!this->file)
    {
        return false;
    }
    if (this->hasPending)
    {
        // The &= runs the call even after an earlier failure, so closing goes through every step
        // and still reports false.
        this->ok &= this->EncodePending(true);
    }
    this->ok &= this->WritePages();
    // fclose writes out buffered data, so its result counts as a write result too.
    this->ok &= (0 == std::fclose(this->file));
    this->file = nullptr;
    ogg_stream_clear(&this->stream);
    th_encode_free(this->encoder);
    this->encoder = nullptr;
    this->hasPending = false;
    return this->ok;
}

//------------------------------------------------------------------------------
bool
TheoraClipWriter::EncodePending(bool last)
{
    th_ycbcr_buffer buffer;
    uint8_t* base = this->pending.data();
    const size_t lumaBytes = (size_t)this->frameWidth * this->frameHeight;
    buffer[0] = { this->frameWidth, this->frameHeight, this->frameWidth, base };
    buffer[1] = { this->frameWidth / 2, this->frameHeight / 2, this->frameWidth / 2, base + lumaBytes };
    // Each chroma plane holds a quarter of the luma count. For a 32 x 16 frame luma takes 512
    // bytes, U starts at 512 and V at 640.
    buffer[2] = { this->frameWidth / 2, this->frameHeight / 2, this->frameWidth / 2, base + lumaBytes + lumaBytes / 4 };
    if (0 != th_encode_ycbcr_in(this->encoder, buffer))
    {
        return false;
    }
    ogg_packet packet;
    int ret;
    // The packet's data belongs to the encoder and lasts until its next call, so it is copied into
    // the stream at once.
    while ((ret = th_encode_packetout(this->encoder, last ? 1 : 0, &packet)) > 0)
    {
        ogg_stream_packetin(&this->stream, &packet);
    }
    this->hasPending = false;
    return (0 == ret) && this->WritePages();
}

bool
TheoraClipWriter::WritePages()
{
    ogg_page page;
    bool written = true;
    // Flush, unlike pageout, gives up pages that are not yet full, which is what puts every frame
    // on a page of its own.
    while (0 != ogg_stream_flush(&this->stream, &page))
    {
        written &= ((size_t)page.header_len == std::fwrite(page.header, 1, (size_t)page.header_len, this->file));
        written &= ((size_t)page.body_len == std::fwrite(page.body, 1, (size_t)page.body_len, this->file));
    }
    return written;
}
} // namespace Tools
