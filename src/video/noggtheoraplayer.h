#pragma once
//------------------------------------------------------------------------------
//  nOggTheoraPlayer
//
//  Plays the Theora stream of an Ogg file into a texture: one frame is
//  decoded per Trigger, converted from video-range BT.601 YUV into B, G, R
//  bytes and copied into the texture. Other streams of the file are read
//  past. The file is read in steps of 4096 bytes.
//------------------------------------------------------------------------------
#include "video/nvideoplayer.h"

#include <ogg/ogg.h>
#include <theora/theora.h>

#include <cstdint>
#include <vector>

class nFile;

class nOggTheoraPlayer : public nVideoPlayer
{
public:
    /// bytes asked of the file per read step
    static const int ReadStepSize = 4096;

    /// closed, no decoder
    nOggTheoraPlayer();
    /// the player must be closed
    virtual ~nOggTheoraPlayer();

    /// open the file and read its headers; false with a message when the file does
    /// not open or holds no Theora stream
    bool Open() override;
    /// close the file and free the decoder and the picture
    void Close() override;
    /// read the headers again from the start of the file
    void Rewind() override;
    /// decode the next frame, rewinding or stopping at the end of the file
    void DecodeNextFrame() override;
    /// decode one frame and copy the picture into the texture
    void Trigger(double frameTime) override;

    /// convert the decoded picture and copy it into the texture
    void UpdateTexture();
    /// number of frames decoded since Open, -1 before the first
    int GetFrameIndex() const;
    /// presentation time of the last decoded frame in seconds
    double GetFrameTime() const;
    /// true while the stream has frames left to decode
    bool IsDecoding() const;

private:
    /// read up to one step of the file into the sync state; the count read, 0 at the end
    int ReadStep();
    /// hand a page to the Theora stream, or drop it when there is none
    void QueuePage(ogg_page* pg);
    /// find the Theora stream among the beginning-of-stream pages
    void FindTheoraStream();
    /// read the remaining Theora headers
    void ReadTheoraHeaders();
    /// free the stream states and the decoder
    void Unload();
    /// close and release the file
    void ReleaseFile();
    /// convert the picture region of the decoded frame into the picture buffer
    void ConvertPicture();

    nFile* file;
    ogg_sync_state syncState;
    ogg_page page;
    ogg_stream_state theoraStream;
    theora_info ti;
    theora_comment tc;
    theora_state decoder;
    ogg_packet op;
    yuv_buffer picture;
    int theoraHeaders;
    int bosPagesDone;
    int frameReady;
    int64_t granulePos;
    double frameTime;
    int frameIndex;
    int framesSinceRewind;
    std::vector<uint8_t> rgbBuffer;
    bool theoraLoaded;
    bool decoding;
};

//------------------------------------------------------------------------------
inline int
nOggTheoraPlayer::GetFrameIndex() const
{
    return this->frameIndex;
}

inline double
nOggTheoraPlayer::GetFrameTime() const
{
    return this->frameTime;
}

inline bool
nOggTheoraPlayer::IsDecoding() const
{
    return this->decoding;
}
