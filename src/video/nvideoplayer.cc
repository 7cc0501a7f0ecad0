//------------------------------------------------------------------------------
//  video/nvideoplayer.cc
//------------------------------------------------------------------------------
#include "video/nvideoplayer.h"
#include "gfx2/ntexture2.h"
#include "kernel/nclassmodule.h"
#include "kernel/nfileserver2.h"

// Provides the neutral state and default behaviour that concrete players build on. Open and Close
// only flip the open flag and assert that they alternate, while Rewind, DecodeNextFrame and
// Trigger do nothing until a subclass overrides them. The size, rate and frame count getters
// return fields that start at zero here, so a subclass has to fill in the ones it knows.
nImplementEngineClass(nVideoPlayer, "nroot");

//------------------------------------------------------------------------------
nVideoPlayer::nVideoPlayer() :
    isOpen(false),
    width(0),
    height(0),
    fps(0.0f),
    numFrames(0),
    renderToTexture(false),
    loopType(1)
{
}

nVideoPlayer::~nVideoPlayer()
{
    // A subclass part is already destroyed by now, so its own Close can no longer be reached from
    // here.
    n_assert(!this->isOpen);
    this->SetTexture(nullptr);
    this->filename.Clear();
}

//------------------------------------------------------------------------------
bool
nVideoPlayer::Open()
{
    n_assert(!this->isOpen);
    this->isOpen = true;
    return true;
}

void
nVideoPlayer::Close()
{
    n_assert(this->isOpen);
    this->isOpen = false;
}

void
nVideoPlayer::Rewind()
{
}

void
nVideoPlayer::DecodeNextFrame()
{
}

void
nVideoPlayer::Trigger(double /*frameTime*/)
{
}

int
nVideoPlayer::GetWidth() const
{
    return this->width;
}

int
nVideoPlayer::GetHeight() const
{
    return this->height;
}

float
nVideoPlayer::GetFps() const
{
    return this->fps;
}

int
nVideoPlayer::GetNumFrames() const
{
    return this->numFrames;
}

//------------------------------------------------------------------------------
void
nVideoPlayer::SetFilename(const nString& name)
{
    // An empty name is stored as it is and does not go through the file server.
    this->filename = name.IsEmpty() ? name : nFileServer2::Instance()->ManglePath(name);
}

void
nVideoPlayer::SetTexture(nTexture2* tex)
{
    // the old texture goes only after the reference moved on
    nTexture2* old = this->texturePtr.isvalid() ? this->texturePtr.get() : nullptr;
    // Setting the same texture again is harmless in this order: a count of 1 goes to 2 and back to
    // 1, where releasing first would drop it to 0.
    if (tex)
    {
        tex->AddRef();
    }
    this->texturePtr.invalidate();
    this->texturePtr = tex;
    if (old)
    {
        old->Release();
    }
}

nTexture2*
nVideoPlayer::GetTexture() const
{
    return this->texturePtr.isvalid() ? this->texturePtr.get() : nullptr;
}
