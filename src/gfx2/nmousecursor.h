#pragma once
//------------------------------------------------------------------------------
//  nMouseCursor
//
//  A cursor image: the file it comes from, the texture loaded from it and
//  the hotspot. Copies share the texture, each with a reference of its own.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "util/nstring.h"

class nTexture2;

class nMouseCursor
{
public:
    /// no file, not loaded, hotspot (0, 0)
    nMouseCursor();
    /// a copy sharing the other cursor's texture
    nMouseCursor(const nMouseCursor& rhs);
    /// clear the cursor
    ~nMouseCursor();
    /// clear this cursor, then copy the other one, sharing its texture
    nMouseCursor& operator=(const nMouseCursor& rhs);

    /// set the image path; a loaded cursor is unloaded
    void SetFilename(const char* path);
    /// the image path, null when empty
    const char* GetFilename() const;
    /// set the hotspot column
    void SetHotspotX(int x);
    /// the hotspot column
    int GetHotspotX() const;
    /// set the hotspot row
    void SetHotspotY(int y);
    /// the hotspot row
    int GetHotspotY() const;

    /// load the image through the graphics server; false when the texture fails to load
    bool Load();
    /// drop this cursor's texture reference
    void Unload();
    /// true while a texture is referenced
    bool IsLoaded() const;
    /// the texture, null when not loaded
    nTexture2* GetTexture() const;

private:
    /// empty the file name and drop the texture reference
    void Clear();
    /// copy from another cursor, sharing its texture
    void Copy(const nMouseCursor& rhs);

    nString filename;
    nRef<nTexture2> refTexture;
    int hotspotX;
    int hotspotY;
};

//------------------------------------------------------------------------------
inline void
nMouseCursor::SetHotspotX(int x)
{
    this->hotspotX = x;
}

inline int
nMouseCursor::GetHotspotX() const
{
    return this->hotspotX;
}

inline void
nMouseCursor::SetHotspotY(int y)
{
    this->hotspotY = y;
}

inline int
nMouseCursor::GetHotspotY() const
{
    return this->hotspotY;
}

inline bool
nMouseCursor::IsLoaded() const
{
    return this->refTexture.isvalid();
}
