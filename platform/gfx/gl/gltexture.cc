//------------------------------------------------------------------------------
//  gfx/gl/gltexture.cc
//------------------------------------------------------------------------------
#include "gfx/gl/gltexture.h"
#include "gfx/gl/glformat.h"
#include "gfx/gl/glheaders.h"
#include "gfx/gl/glsurface.h"

#include <cstddef>

namespace Gfx
{
//------------------------------------------------------------------------------
GLTexture::GLTexture(Device* device, TextureType type, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, const GLFormat* glFormat, Pool pool) :
    Texture(device, type, width, height, levels, usage, glFormat->format, pool),
    device(device),
    glFormat(glFormat),
    name(0),
    palette(256, 0)
{
    // The palette starts as 256 zero entries, so P8 levels uploaded before SetPalette come out as
    // transparent black.
    glGenTextures(1, &this->name);
    glBindTexture(this->GetTarget(), this->name);
    glTexParameteri(this->GetTarget(), GL_TEXTURE_BASE_LEVEL, 0);
    // GL's default maximum level is 1000, and a mipmapping filter would find the texture
    // incomplete when the chain is shorter. With 4 levels this sets 3.
    glTexParameteri(this->GetTarget(), GL_TEXTURE_MAX_LEVEL, (GLint)levels - 1);
    glTexParameteriv(this->GetTarget(), GL_TEXTURE_SWIZZLE_RGBA, glFormat->swizzle);
    bool compressed = IsCompressed(glFormat->format);
    // Faces outside and levels inside is the order that CopyIndex computes, so the copies must be
    // appended this way.
    for (uint32_t face = 0; face < this->GetFaceCount(); face++)
    {
        for (uint32_t level = 0; level < levels; level++)
        {
            SurfaceDesc desc;
            this->GetLevelDesc(level, &desc);
            uint32_t bytes = RowPitch(desc.format, desc.width) * RowCount(desc.format, desc.height);
            if (compressed)
            {
                // storage only: the level's blocks come with the first upload
                glCompressedTexImage2D(this->GetFaceTarget(face), level, glFormat->internalFormat, desc.width, desc.height, 0, bytes, nullptr);
            }
            else
            {
                glTexImage2D(this->GetFaceTarget(face), level, glFormat->internalFormat, desc.width, desc.height, 0, glFormat->pixelFormat, glFormat->pixelType, nullptr);
            }
            // Adds an empty vector, which means no copy yet; the bytes are allocated at the first
            // lock or upload that needs them. Textures that do not lock get no entries.
            if (this->IsLockable())
            {
                this->copies.emplace_back();
            }
        }
    }
    // The flags run parallel to copies and have no entries for textures that do not lock, so
    // IsLockable must be tested before any of them is indexed.
    this->uploaded.assign(this->copies.size(), false);
    this->locked.assign(this->copies.size(), false);
    this->lockFlags.assign(this->copies.size(), 0);
}

//------------------------------------------------------------------------------
GLTexture::~GLTexture()
{
    glDeleteTextures(1, &this->name);
}

//------------------------------------------------------------------------------
uint32_t
GLTexture::CopyIndex(uint32_t face, uint32_t level) const
{
    // For a cube with 3 levels, face 2 and level 1 give 2 * 3 + 1 = 7.
    return face * this->GetLevelCount() + level;
}

//------------------------------------------------------------------------------
bool
GLTexture::IsLockable() const
{
    // Usage is read from level 0 and taken to hold for the whole texture. Render targets and
    // depth-stencil textures do not lock.
    SurfaceDesc desc;
    this->GetLevelDesc(0, &desc);
    return 0 == (desc.usage & (UsageRenderTarget | UsageDepthStencil));
}

//------------------------------------------------------------------------------
Result
GLTexture::LockRect(uint32_t face, uint32_t level, LockedRect* lockedRect, uint32_t flags)
{
    // The order of the tests matters: the locked entry exists only for a lockable texture and a
    // valid level. A level can be locked once at a time, while other levels stay free.
    if (!this->IsLockable() || !this->IsValidLevel(face, level) || this->locked[this->CopyIndex(face, level)])
    {
        return InvalidCall;
    }
    SurfaceDesc desc;
    this->GetLevelDesc(level, &desc);
    uint32_t index = this->CopyIndex(face, level);
    this->locked[index] = true;
    // Kept for UnlockRect, which receives no flags and must know whether the lock was read-only.
    this->lockFlags[index] = flags;
    lockedRect->pitch = (int32_t)RowPitch(desc.format, desc.width);
    // LockDiscard only saves the read back from GL. A copy still in memory is handed out with its
    // old contents; a missing one starts as zeros. The pointer holds until UnlockRect, which may
    // free the copy.
    lockedRect->bits = this->MakeCopy(face, level, 0 == (flags & LockDiscard)).data();
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLTexture::UnlockRect(uint32_t face, uint32_t level)
{
    if (!this->IsLockable() || !this->IsValidLevel(face, level) || !this->locked[this->CopyIndex(face, level)])
    {
        return InvalidCall;
    }
    uint32_t index = this->CopyIndex(face, level);
    this->locked[index] = false;
    // A read-only lock skips the upload, so changes made under it do not reach GL.
    if (!(this->lockFlags[index] & LockReadOnly))
    {
        this->UploadLevel(face, level, this->copies[index].data());
    }
    if (this->DropsCopies())
    {
        // Swapping with a temporary really frees the bytes, where clear() would keep the capacity.
        // The empty vector also tells MakeCopy to rebuild at the next lock, so this has to come
        // after the upload.
        std::vector<uint8_t>().swap(this->copies[index]);
    }
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLTexture::GetSurfaceLevel(uint32_t face, uint32_t level, Surface** surface)
{
    *surface = nullptr;
    SurfaceDesc desc;
    // Also the path for a bad face or level; the caller's pointer is null by then.
    if (!this->IsValidLevel(face, level) || (Ok != this->GetLevelDesc(level, &desc)))
    {
        return InvalidCall;
    }
    *surface = new GLSurface(this->device, desc, this, face, level);
    return Ok;
}

//------------------------------------------------------------------------------
void
GLTexture::SetPalette(const uint32_t* colors)
{
    // Reads exactly 256 entries. Levels already uploaded keep their old colours until they are
    // uploaded again, because the palette is applied during the upload.
    this->palette.assign(colors, colors + 256);
}

//------------------------------------------------------------------------------
uint32_t
GLTexture::GetName() const
{
    return this->name;
}

//------------------------------------------------------------------------------
uint32_t
GLTexture::GetTarget() const
{
    return TextureCube == this->GetType() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

//------------------------------------------------------------------------------
uint32_t
GLTexture::GetFaceTarget(uint32_t face) const
{
    // GL numbers the six cube faces consecutively, so face 2 gives GL_TEXTURE_CUBE_MAP_POSITIVE_Y.
    // A 2D texture ignores face.
    return TextureCube == this->GetType() ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
}

//------------------------------------------------------------------------------
const GLFormat*
GLTexture::GetGLFormat() const
{
    return this->glFormat;
}

//------------------------------------------------------------------------------
void
GLTexture::UploadLevel(uint32_t face, uint32_t level, const uint8_t* pixels)
{
    SurfaceDesc desc;
    this->GetLevelDesc(level, &desc);
    // Where copies are kept, a later lock reads the copy and not GL, so pixels from another source
    // must be stored there too. No read back is needed, as the whole level is replaced.
    if (this->IsLockable() && !this->DropsCopies())
    {
        std::vector<uint8_t>& copy = this->MakeCopy(face, level, false);
        // UnlockRect passes the copy's own data, and assigning a vector from its own range is not
        // allowed. Other callers must supply the level's full byte size.
        if (pixels != copy.data())
        {
            copy.assign(pixels, pixels + copy.size());
        }
    }
    if (this->IsLockable())
    {
        // From now on GL holds real contents, so MakeCopy may read this level back.
        this->uploaded[this->CopyIndex(face, level)] = true;
    }
    glBindTexture(this->GetTarget(), this->name);
    // Rows are taken back to back. With GL's default alignment of 4, a 3-byte row would be read as
    // if it were 4 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (IsCompressed(desc.format))
    {
        uint32_t bytes = RowPitch(desc.format, desc.width) * RowCount(desc.format, desc.height);
        glCompressedTexSubImage2D(this->GetFaceTarget(face), level, 0, 0, desc.width, desc.height, this->glFormat->internalFormat, bytes, pixels);
    }
    else if (FmtP8 == desc.format)
    {
        // GL receives colours instead of indices: a texel byte of 5 becomes palette[5], and 256
        // entries cover each value a byte can have.
        std::vector<uint32_t> expanded(desc.width * desc.height);
        for (std::size_t i = 0; i < expanded.size(); i++)
        {
            expanded[i] = this->palette[pixels[i]];
        }
        // This format and type pair reads each palette entry as a 32-bit value with alpha in the
        // top byte, then red, green and blue.
        glTexSubImage2D(this->GetFaceTarget(face), level, 0, 0, desc.width, desc.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, expanded.data());
    }
    else
    {
        glTexSubImage2D(this->GetFaceTarget(face), level, 0, 0, desc.width, desc.height, this->glFormat->pixelFormat, this->glFormat->pixelType, pixels);
    }
}

//------------------------------------------------------------------------------
bool
GLTexture::HasCopy(uint32_t face, uint32_t level) const
{
    // The first two tests guard the index into copies. For a texture that drops copies this is
    // true only while the level is locked.
    return this->IsLockable() && this->IsValidLevel(face, level) && !this->copies[this->CopyIndex(face, level)].empty();
}

//------------------------------------------------------------------------------
uint32_t
GLTexture::LevelBytes(uint32_t level) const
{
    SurfaceDesc desc;
    this->GetLevelDesc(level, &desc);
    return RowPitch(desc.format, desc.width) * RowCount(desc.format, desc.height);
}

//------------------------------------------------------------------------------
bool
GLTexture::DropsCopies() const
{
    // Dynamic textures keep their copies whatever the format, so locking a level again does not
    // wait for a read back.
    SurfaceDesc desc;
    this->GetLevelDesc(0, &desc);
    if (desc.usage & UsageDynamic)
    {
        return false;
    }
    // A format belongs here only if GL returns the uploaded bytes unchanged, or a lock after the
    // drop would show altered pixels. P8 cannot: its GL level holds expanded colours, not indices.
    switch (this->glFormat->format)
    {
    case FmtA8R8G8B8:
    case FmtDXT1:
    case FmtDXT2:
    case FmtDXT3:
    case FmtDXT4:
    case FmtDXT5:
        return true;
    default:
        return false;
    }
}

//------------------------------------------------------------------------------
std::vector<uint8_t>&
GLTexture::MakeCopy(uint32_t face, uint32_t level, bool readBack)
{
    const uint32_t index = this->CopyIndex(face, level);
    std::vector<uint8_t>& copy = this->copies[index];
    if (copy.empty())
    {
        // Zeros are the defined contents of a level that was never uploaded, since the constructor
        // gives GL no pixels for it.
        copy.assign(this->LevelBytes(level), 0);
        // A discarding lock and UploadLevel pass false here, as they are about to replace the
        // contents.
        if (readBack && this->uploaded[index])
        {
            this->ReadLevel(face, level, copy.data());
        }
    }
    return copy;
}

//------------------------------------------------------------------------------
void
GLTexture::ReadLevel(uint32_t face, uint32_t level, uint8_t* pixels) const
{
    // Rebinds the texture on the active unit, so a lock that reads back changes GL state even
    // though this method is const.
    glBindTexture(this->GetTarget(), this->name);
    // Packs rows without padding, to match the unpack alignment of UploadLevel.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (IsCompressed(this->glFormat->format))
    {
        // GL writes the whole level with no size check, so pixels must have room for
        // LevelBytes(level).
        glGetCompressedTexImage(this->GetFaceTarget(face), level, pixels);
    }
    else
    {
        // Uses the same format and type as the upload, so the bytes come back in the layout they
        // were given in.
        glGetTexImage(this->GetFaceTarget(face), level, this->glFormat->pixelFormat, this->glFormat->pixelType, pixels);
    }
}
} // namespace Gfx
