//------------------------------------------------------------------------------
//  gfx2/nmousecursor.cc
//------------------------------------------------------------------------------
#include "gfx2/nmousecursor.h"
#include "core/debug.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"

// Keeps one texture reference per cursor in balance through loading, copying and destruction. Load
// takes the texture from the graphics server; Unload and Clear release it and invalidate the ref,
// so that it is not released twice. A copy adds a reference to the same texture, so either cursor
// can let go without disturbing the other. The file name has to be set before Load, and setting it
// again drops the texture held.
nMouseCursor::nMouseCursor() :
    hotspotX(0),
    hotspotY(0)
{
}

nMouseCursor::nMouseCursor(const nMouseCursor& rhs) :
    hotspotX(0),
    hotspotY(0)
{
    this->Copy(rhs);
}

nMouseCursor::~nMouseCursor()
{
    this->Clear();
}

nMouseCursor&
nMouseCursor::operator=(const nMouseCursor& rhs)
{
    // On self-assignment, Clear would empty the very name and texture that Copy is about to read.
    if (this != &rhs)
    {
        this->Clear();
        this->Copy(rhs);
    }
    return *this;
}

void
nMouseCursor::Clear()
{
    this->filename.Clear();
    if (this->refTexture.isvalid())
    {
        this->refTexture->Release();
        this->refTexture.invalidate();
    }
}

void
nMouseCursor::Copy(const nMouseCursor& rhs)
{
    // Overwriting a held texture here would lose its Release.
    n_assert(!this->refTexture.isvalid());
    this->filename = rhs.filename;
    this->hotspotX = rhs.hotspotX;
    this->hotspotY = rhs.hotspotY;
    if (rhs.refTexture.isvalid())
    {
        this->refTexture = rhs.refTexture.get();
        this->refTexture->AddRef();
    }
}

void
nMouseCursor::SetFilename(const char* path)
{
    n_assert(path);
    this->filename = path;
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

const char*
nMouseCursor::GetFilename() const
{
    return this->filename.IsEmpty() ? nullptr : this->filename.Get();
}

bool
nMouseCursor::Load()
{
    n_assert(!this->IsLoaded());
    n_assert(!this->filename.IsEmpty());
    this->refTexture = nGfxServer2::Instance()->NewTexture(this->filename.Get());
    n_assert(this->refTexture.isvalid());
    // A texture that comes back already loaded needs no file name and no second load.
    if (this->refTexture->IsLoaded())
    {
        return true;
    }
    this->refTexture->SetFilename(this->filename);
    return this->refTexture->Load();
}

void
nMouseCursor::Unload()
{
    n_assert(this->IsLoaded());
    this->refTexture->Release();
    this->refTexture.invalidate();
}

nTexture2*
nMouseCursor::GetTexture() const
{
    return this->refTexture.isvalid() ? this->refTexture.get() : nullptr;
}
