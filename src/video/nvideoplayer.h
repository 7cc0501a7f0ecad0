#pragma once
//------------------------------------------------------------------------------
//  nVideoPlayer
//
//  Base of the players that decode one video into a texture: the file
//  name, the target texture, the video's size and rate and the playback
//  options. A concrete player decodes; the base only keeps the state.
//  The player holds a counted reference to its texture.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "kernel/nroot.h"
#include "util/nstring.h"

class nTexture2;

class nVideoPlayer : public nRoot
{
public:
    /// closed, no file, no texture, loop type 1
    nVideoPlayer();
    /// the player must be closed; gives back the texture
    virtual ~nVideoPlayer();

    /// open the video
    virtual bool Open();
    /// close the video
    virtual void Close();
    /// restart the video from its beginning
    virtual void Rewind();
    /// decode the next frame
    virtual void DecodeNextFrame();
    /// advance the video by one engine frame
    virtual void Trigger(double frameTime);
    /// picture width in pixels
    virtual int GetWidth() const;
    /// picture height in pixels
    virtual int GetHeight() const;
    /// frames per second of the video
    virtual float GetFps() const;
    /// number of frames (not known to any player)
    virtual int GetNumFrames() const;

    /// true between Open and Close
    bool IsOpen() const;
    /// set the file name; leading assigns are resolved
    void SetFilename(const nString& name);
    /// the file name with its assigns resolved
    const nString& GetFilename() const;
    /// set the target texture, taking a reference and giving back the old one
    void SetTexture(nTexture2* tex);
    /// the target texture or null
    nTexture2* GetTexture() const;
    /// upload decoded frames into the texture
    void SetRenderToTexture(bool b);
    /// true when decoded frames go into the texture
    bool GetRenderToTexture() const;
    /// 1 restarts the video at its end, any other value stops it there
    void SetLoopType(int t);
    /// the loop type
    int GetLoopType() const;

protected:
    bool isOpen;
    nString filename;
    nRef<nTexture2> texturePtr;
    int width;
    int height;
    float fps;
    int numFrames;
    bool renderToTexture;
    int loopType;
};

//------------------------------------------------------------------------------
inline bool
nVideoPlayer::IsOpen() const
{
    return this->isOpen;
}

inline const nString&
nVideoPlayer::GetFilename() const
{
    return this->filename;
}

inline void
nVideoPlayer::SetRenderToTexture(bool b)
{
    this->renderToTexture = b;
}

inline bool
nVideoPlayer::GetRenderToTexture() const
{
    return this->renderToTexture;
}

inline void
nVideoPlayer::SetLoopType(int t)
{
    this->loopType = t;
}

inline int
nVideoPlayer::GetLoopType() const
{
    return this->loopType;
}
