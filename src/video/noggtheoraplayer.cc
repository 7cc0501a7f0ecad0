//------------------------------------------------------------------------------
//  video/noggtheoraplayer.cc
//------------------------------------------------------------------------------
#include "video/noggtheoraplayer.h"
#include "gfx2/ntexture2.h"
#include "kernel/nclassmodule.h"
#include "kernel/nfileserver2.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

// Plays the Theora video in an Ogg file: file chunks go into the sync state, come out as pages,
// are queued on one stream and leave it as packets for the decoder. Open calls Rewind, which finds
// the stream, reads its three headers and starts the decoder. Trigger then decodes at most one
// frame per call and refreshes the texture by way of rgbBuffer; looping simply runs Rewind again.
// A theoraHeaders above 0 means a stream was found, which governs both queuing and cleanup. Close
// must come before destruction.
nImplementEngineClass(nOggTheoraPlayer, "nvideoplayer");

namespace
{
/// channel values shifted down by 8 bits clamped to a byte, looked up from ClampBias below 0
struct ClampTable
{
    // Index of the value 0. The 320 entries below it, 256 for the byte range and 320 above cover
    // -320..575.
    static constexpr int ClampBias = 320;
    uint8_t bytes[ClampBias + 256 + 320];

    constexpr ClampTable() :
        bytes()
    {
        for (int i = 0; i < (int)sizeof(bytes); i++)
        {
            const int v = i - ClampBias;
            // Index 0 stands for -320 and gives 0, index 420 for 100 and gives 100, index 620 for
            // 300 and gives 255.
            this->bytes[i] = (uint8_t)(v < 0 ? 0 : (v > 255 ? 255 : v));
        }
    }
};

/// every channel of the conversion lies in -277..534 after the shift
constexpr ClampTable Clamp;
} // namespace

//------------------------------------------------------------------------------
nOggTheoraPlayer::nOggTheoraPlayer() :
    file(nullptr),
    theoraHeaders(0),
    bosPagesDone(0),
    frameReady(0),
    granulePos(-1),
    frameTime(0.0),
    frameIndex(-1),
    framesSinceRewind(0),
    theoraLoaded(false),
    decoding(false)
{
    std::memset(&this->syncState, 0, sizeof(this->syncState));
    std::memset(&this->page, 0, sizeof(this->page));
    std::memset(&this->theoraStream, 0, sizeof(this->theoraStream));
    std::memset(&this->ti, 0, sizeof(this->ti));
    std::memset(&this->tc, 0, sizeof(this->tc));
    std::memset(&this->decoder, 0, sizeof(this->decoder));
    std::memset(&this->op, 0, sizeof(this->op));
    std::memset(&this->picture, 0, sizeof(this->picture));
}

nOggTheoraPlayer::~nOggTheoraPlayer()
{
    // The destructor releases neither the file nor the codec state; Close does.
    n_assert(!this->isOpen);
}

//------------------------------------------------------------------------------
bool
nOggTheoraPlayer::Open()
{
    n_assert(!this->filename.IsEmpty());
    this->file = nFileServer2::Instance()->NewFileObject();
    if (!this->file->Open(this->filename, "rb"))
    {
        n_printf("nOggTheoraPlayer::Open(): could not open '%s'\n", this->filename.Get());
        // The file object exists even though opening failed; ReleaseFile skips the close and still
        // releases it.
        this->ReleaseFile();
        return false;
    }
    // Fills ti, width and height, which the checks below depend on.
    this->Rewind();
    // The picture region has to lie inside the padded frame, and its size at 4 bytes per pixel has
    // to fit an int.
    const bool fits = (this->ti.offset_x + this->ti.frame_width <= this->ti.width) &&
                      (this->ti.offset_y + this->ti.frame_height <= this->ti.height) &&
                      ((size_t)this->width * (size_t)this->height * 4 <= (size_t)INT_MAX);
    if ((0 == this->theoraHeaders) || !fits)
    {
        n_printf("nOggTheoraPlayer::Open(): no playable Theora stream in '%s'\n", this->filename.Get());
        // Rewind sets theoraLoaded even when it finds no stream, so the assert in Unload holds
        // here.
        this->Unload();
        this->ReleaseFile();
        return false;
    }
    // ConvertPicture writes three bytes of each pixel, so the fourth keeps this 255. Until a frame
    // is converted the picture is white.
    this->rgbBuffer.assign((size_t)this->width * (size_t)this->height * 4, 255);
    // The first decoded frame becomes index 0.
    this->frameIndex = -1;
    return nVideoPlayer::Open();
}

void
nOggTheoraPlayer::Close()
{
    if (!this->isOpen)
    {
        return;
    }
    this->ReleaseFile();
    if (this->theoraLoaded)
    {
        this->Unload();
    }
    this->rgbBuffer.clear();
    // Clearing alone would keep the buffer's capacity.
    this->rgbBuffer.shrink_to_fit();
    this->isOpen = false;
}

//------------------------------------------------------------------------------
void
nOggTheoraPlayer::Rewind()
{
    // The init calls below overwrite the library structs, so what they hold must be freed first.
    if (this->theoraLoaded)
    {
        this->Unload();
    }
    this->file->Seek(0, nFile::Start);
    // Starts again on each loop, whereas frameIndex is left alone and keeps counting across loops.
    this->framesSinceRewind = 0;
    this->theoraHeaders = 0;
    this->bosPagesDone = 0;
    this->frameReady = 0;
    this->granulePos = -1;
    this->frameTime = 0.0;
    std::memset(&this->decoder, 0, sizeof(this->decoder));
    ogg_sync_init(&this->syncState);
    theora_comment_init(&this->tc);
    theora_info_init(&this->ti);

    this->FindTheoraStream();
    this->ReadTheoraHeaders();
    if (this->theoraHeaders > 0)
    {
        // The decoder is set up from ti, which is complete only after all three headers.
        theora_decode_init(&this->decoder, &this->ti);
        // The visible picture size, not the padded ti.width and ti.height.
        this->width = (int)this->ti.frame_width;
        this->height = (int)this->ti.frame_height;
        // A ratio such as 30000/1001 gives about 29.97; a zero denominator gives 0.
        this->fps = this->ti.fps_denominator ? (float)this->ti.fps_numerator / (float)this->ti.fps_denominator : 0.0f;
    }
    else
    {
        // Unload clears these two only when a stream was found, so the other case is handled here.
        theora_info_clear(&this->ti);
        theora_comment_clear(&this->tc);
    }
    this->bosPagesDone = 0;
    // DecodeNextFrame extracts pages only after a successful read. With a short file already read
    // to its end, pages left here would never be decoded.
    while (ogg_sync_pageout(&this->syncState, &this->page) > 0)
    {
        this->QueuePage(&this->page);
    }
    this->theoraLoaded = true;
    this->decoding = true;
}

void
nOggTheoraPlayer::FindTheoraStream()
{
    while (!this->bosPagesDone && (this->ReadStep() > 0))
    {
        while (!this->bosPagesDone && (ogg_sync_pageout(&this->syncState, &this->page) > 0))
        {
            // Ogg puts the first pages of all streams ahead of any other page, so the first page
            // without the mark ends the search. It has already left the sync state and must be
            // queued or its data is lost.
            if (!ogg_page_bos(&this->page))
            {
                this->QueuePage(&this->page);
                this->bosPagesDone = 1;
                break;
            }
            // Each first page is tried in a temporary stream of its own, as only its packet tells
            // whether it is Theora.
            ogg_stream_state test;
            ogg_stream_init(&test, ogg_page_serialno(&this->page));
            ogg_stream_pagein(&test, &this->page);
            // Once a stream is found the test stops at its first term, so later streams are
            // ignored, even Theora ones.
            const bool isTheora = (0 == this->theoraHeaders) && (1 == ogg_stream_packetout(&test, &this->op)) &&
                                  (theora_decode_header(&this->ti, &this->tc, &this->op) >= 0);
            if (isTheora)
            {
                // The copy takes over the buffers inside test, so this branch must not clear it.
                std::memcpy(&this->theoraStream, &test, sizeof(test));
                this->theoraHeaders = 1;
            }
            else
            {
                ogg_stream_clear(&test);
            }
        }
    }
}

void
nOggTheoraPlayer::ReadTheoraHeaders()
{
    // The first header was counted by FindTheoraStream; two more must follow before any frame
    // data.
    while ((this->theoraHeaders > 0) && (this->theoraHeaders < 3))
    {
        int ret;
        while ((this->theoraHeaders < 3) && (0 != (ret = ogg_stream_packetout(&this->theoraStream, &this->op))))
        {
            n_assert(ret >= 0);
            n_assert(theora_decode_header(&ti,&tc,&op) == 0);
            this->theoraHeaders++;
        }
        if (this->theoraHeaders < 3)
        {
            // Pages already buffered are used up before more of the file is read.
            if (ogg_sync_pageout(&this->syncState, &this->page) > 0)
            {
                this->QueuePage(&this->page);
            }
            else
            {
                ret = this->ReadStep();
                n_assert(ret != 0);
            }
        }
    }
}

//------------------------------------------------------------------------------
void
nOggTheoraPlayer::DecodeNextFrame()
{
    n_assert(this->isOpen);
    this->frameReady = 0;
    while (!this->frameReady)
    {
        // Takes a single packet per call, and frameReady then ends both loops.
        while ((this->theoraHeaders > 0) && !this->frameReady && (ogg_stream_packetout(&this->theoraStream, &this->op) > 0))
        {
            theora_decode_packetin(&this->decoder, &this->op);
            this->granulePos = this->decoder.granulepos;
            this->frameTime = theora_granule_time(&this->decoder, this->granulePos);
            this->frameReady = 1;
        }
        if (this->frameReady)
        {
            break;
        }
        if (!this->file->Eof() && (this->ReadStep() > 0))
        {
            while (ogg_sync_pageout(&this->syncState, &this->page) > 0)
            {
                this->QueuePage(&this->page);
            }
        }
        else if ((1 == this->loopType) && (this->framesSinceRewind > 0))
        {
            // Rewind queues pages afresh and the loop goes on, so a call that reaches the end can
            // still deliver the first frame.
            this->Rewind();
        }
        else
        {
            // the end, or a stream without frames that would rewind forever
            this->decoding = false;
            // Leaves the counters and rgbBuffer as they are. Trigger stops decoding from now on
            // but goes on uploading the last picture.
            return;
        }
    }
    this->frameIndex++;
    // Must precede UpdateTexture, which asks the decoder for a picture only when this is above 0.
    this->framesSinceRewind++;
    if (this->renderToTexture)
    {
        this->UpdateTexture();
    }
}

void
nOggTheoraPlayer::Trigger(double /*frameTime*/)
{
    n_assert(this->isOpen);
    const bool render = this->renderToTexture;
    // Switched off during decoding so that DecodeNextFrame does not upload as well; the single
    // upload below also happens when no frame was decoded.
    this->renderToTexture = false;
    if (this->decoding)
    {
        this->DecodeNextFrame();
    }
    this->renderToTexture = render;
    if (this->renderToTexture)
    {
        this->UpdateTexture();
    }
}

//------------------------------------------------------------------------------
void
nOggTheoraPlayer::UpdateTexture()
{
    nTexture2* texture = this->GetTexture();
    n_assert_text(texture != 0, "this->texturePtr != 0");
    // a decoder that has not decoded a frame since its start has no picture
    if (this->framesSinceRewind > 0)
    {
        theora_decode_YUVout(&this->decoder, &this->picture);
        this->ConvertPicture();
    }
    // Copies only the area common to both: a smaller texture gets the top left part, a larger one
    // keeps its remaining pixels.
    const int w = std::min((int)texture->GetWidth(), this->width);
    const int h = std::min((int)texture->GetHeight(), this->height);
    nTexture2::LockInfo lockInfo;
    if (!texture->Lock(nTexture2::WriteOnly, 0, lockInfo))
    {
        return;
    }
    const uint8_t* src = this->rgbBuffer.data();
    uint8_t* dst = static_cast<uint8_t*>(lockInfo.data);
    for (int row = 0; row < h; row++)
    {
        // Rows are copied one by one because the texture's pitch may differ from the tightly
        // packed width * 4 of the source.
        std::memcpy(dst + (ptrdiff_t)row * lockInfo.pitch, src + (size_t)row * this->width * 4, (size_t)w * 4);
    }
    texture->Unlock(0);
}

void
nOggTheoraPlayer::ConvertPicture()
{
    // the picture region only: the planes have the padded frame size and may run bottom-up
    const yuv_buffer& yuv = this->picture;
    const int picX = (int)this->ti.offset_x;
    const int picY = (int)this->ti.offset_y;
    // If the planes are too small for the picture region, rgbBuffer keeps the previous picture.
    if ((picX + this->width > yuv.y_width) || (picY + this->height > yuv.y_height))
    {
        return;
    }
    // Chroma planes may be halved in either direction: 4:2:0 gives shifts 1 and 1, 4:2:2 gives 1
    // and 0, 4:4:4 gives 0 and 0.
    const int xShift = (yuv.uv_width < yuv.y_width) ? 1 : 0;
    const int yShift = (yuv.uv_height < yuv.y_height) ? 1 : 0;
    // Points at the entry for 0, so negative results index backwards into the table.
    const uint8_t* clamp = Clamp.bytes + ClampTable::ClampBias;
    uint8_t* dst = this->rgbBuffer.data();
    for (int i = 0; i < this->height; i++)
    {
        const int lumaRow = picY + i;
        const int chromaRow = lumaRow >> yShift;
        // Signed arithmetic is needed because the stride is negative when the plane runs
        // bottom-up.
        const uint8_t* yRow = yuv.y + (ptrdiff_t)lumaRow * yuv.y_stride;
        const uint8_t* uRow = yuv.u + (ptrdiff_t)chromaRow * yuv.uv_stride;
        const uint8_t* vRow = yuv.v + (ptrdiff_t)chromaRow * yuv.uv_stride;
        // one chroma sample serves the run of luma columns it covers
        const int end = picX + this->width;
        for (int lumaColumn = picX; lumaColumn < end;)
        {
            const int chromaColumn = lumaColumn >> xShift;
            const int d = uRow[chromaColumn] - 128;
            const int e = vRow[chromaColumn] - 128;
            // Factors are scaled by 256, so 516 means about 2.02. The 128 is half a unit and makes
            // the later shift by 8 round to nearest.
            const int blue = 516 * d + 128;
            const int green = -100 * d - 208 * e + 128;
            const int red = 409 * e + 128;
            // An odd start shortens the first run: with picX 3 and xShift 1, chroma column 1 ends
            // at 4, and the next run covers 4 and 5.
            const int runEnd = std::min(end, (chromaColumn + 1) << xShift);
            for (; lumaColumn < runEnd; lumaColumn++)
            {
                // With neutral chroma, luma 16 gives 128 >> 8 = 0 and luma 235 gives (65262 + 128)
                // >> 8 = 255.
                const int c = 298 * (yRow[lumaColumn] - 16);
                // Bytes are stored in the order blue, green, red; the fourth is skipped.
                dst[0] = clamp[(c + blue) >> 8];
                dst[1] = clamp[(c + green) >> 8];
                dst[2] = clamp[(c + red) >> 8];
                dst += 4;
            }
        }
    }
}

//------------------------------------------------------------------------------
int
nOggTheoraPlayer::ReadStep()
{
    char* buffer = ogg_sync_buffer(&this->syncState, ReadStepSize);
    // A negative result counts as 0 bytes, so callers treat a failed read like the end of the
    // file.
    const int bytes = std::max(this->file->Read(buffer, ReadStepSize), 0);
    // The sync state sees the new data only after this call, which must follow each
    // ogg_sync_buffer.
    ogg_sync_wrote(&this->syncState, bytes);
    return bytes;
}

void
nOggTheoraPlayer::QueuePage(ogg_page* pg)
{
    if (this->theoraHeaders > 0)
    {
        // Pages of other streams, such as audio, can be passed too: libogg rejects a page whose
        // serial number does not match.
        ogg_stream_pagein(&this->theoraStream, pg);
    }
}

void
nOggTheoraPlayer::Unload()
{
    n_assert(this->theoraLoaded);
    // Without a stream neither theoraStream nor the decoder was set up, and Rewind has already
    // cleared ti and tc.
    if (this->theoraHeaders > 0)
    {
        ogg_stream_clear(&this->theoraStream);
        theora_clear(&this->decoder);
        theora_comment_clear(&this->tc);
        theora_info_clear(&this->ti);
    }
    // The sync state is initialised by every Rewind, so it is cleared in both cases.
    ogg_sync_clear(&this->syncState);
    this->decoding = false;
    this->theoraLoaded = false;
}

void
nOggTheoraPlayer::ReleaseFile()
{
    if (this->file->IsOpen())
    {
        this->file->Close();
    }
    this->file->Release();
    this->file = nullptr;
}
