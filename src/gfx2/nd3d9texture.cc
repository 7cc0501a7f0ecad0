//------------------------------------------------------------------------------
//  gfx2/nd3d9texture.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9texture.h"
#include "gfx/device.h"
#include "gfx/image/textureloader.h"
#include "gfx/image/texturesaver.h"
#include "gfx/surface.h"
#include "gfx/texture.h"
#include "gfx2/nd3d9server.h"
#include "io/assignregistry.h"
#include "io/ioserver.h"
#include "io/stream.h"
#include "io/uri.h"
#include "kernel/nclassmodule.h"
#include "resource/nresourceserver.h"

// Creates, fills, locks, saves and releases the device objects behind a texture resource.
// LoadResource takes one of three routes, render target, empty texture or file, and the routes
// share SetBaseTexture, which gives the common base pointer its own reference beside the typed 2D
// or cube pointer. For files and empty textures QueryD3DTextureAttributes then copies the real
// size, format and mip count back into the resource, where GetByteSize uses them. Render targets
// and dynamic textures are released when the device is lost and built again through LoadResource
// on restore. A multisampled target is drawn into a separate surface, and ResolveMultiSample has
// to copy it before the texture shows the result.
nImplementEngineClass(nD3D9Texture, "ntexture2");

namespace
{
/// the texture every missing file falls back to
const char* const FallbackTexture = "textures:system/white.dds";

/// report a failed device call the program survives
void
Trace(Gfx::Result hr, const char* msg)
{
    // This prints whatever result it is given, success included, so callers test the result first.
    n_printf("%s (%s)\n", msg, Gfx::ResultName(hr));
}

/// release a device object and empty the pointer
template<class TYPE>
void
SafeRelease(TYPE*& obj)
{
    // The pointer is taken by reference, so the caller's own field becomes null and a second
    // release does nothing.
    if (obj)
    {
        obj->Release();
        obj = nullptr;
    }
}

/// the device lock flags of a lock type
uint32_t
LockFlags(nTexture2::LockType lockType)
{
    // Only ReadOnly has a device flag; every other lock type asks for a plain lock with no flags.
    return nTexture2::ReadOnly == lockType ? (uint32_t)Gfx::LockReadOnly : 0u;
}

/// fill a lock info from a device lock; false when the lock failed
bool
TakeLock(Gfx::Result hr, const Gfx::LockedRect& locked, nTexture2::LockInfo& lockInfo)
{
    // On failure lockInfo keeps its old contents, so callers must look at the result before they
    // use it.
    if (!Gfx::Succeeded(hr))
    {
        return false;
    }
    lockInfo.data = locked.bits;
    // The pitch is the step in bytes from one row to the next as the device reports it. It can be
    // larger than the width times the pixel size, so rows must be stepped by it.
    lockInfo.pitch = locked.pitch;
    return true;
}
} // namespace

// The create and load methods assert that pointers they are about to fill are null, so a new
// texture starts with all of them empty.
nD3D9Texture::nD3D9Texture() :
    baseTexture(nullptr),
    texture2D(nullptr),
    textureCube(nullptr),
    renderTargetSurface(nullptr),
    plainOffscreenSurface(nullptr)
{
}

// The device objects are reference counted and this class holds references of its own, which have
// to be dropped while its UnloadResource can still be called.
nD3D9Texture::~nD3D9Texture()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

// The size is worked out from the stored attributes and not asked from the device; a separate
// multisampled surface is not counted. Example: 256 by 256 in DXT1 with mips is 65536 texels, plus
// 21845 for the mips, which makes 87381 and, at half a byte each, 43690 bytes.
int
nD3D9Texture::GetByteSize()
{
    // In the other states, such as Lost or Unloaded, the texture counts as taking no memory.
    if ((Valid != this->GetState()) && (Empty != this->GetState()))
    {
        return 0;
    }
    int size = this->width * this->height;
    if (TEXTURE_3D == this->type)
    {
        size *= this->depth;
    }
    else if (TEXTURE_CUBE == this->type)
    {
        // A cube has six faces of the same size: with 64 by 64 faces that is 6 * 4096 = 24576
        // texels.
        size *= 6;
    }
    if (this->numMipLevels > 1)
    {
        // Each mip level of a 2D or cube texture has a quarter of the texels of the one above, and
        // 1/4 + 1/16 + ... comes to 1/3. In a volume each level has an eighth, which sums to 1/7.
        // A full chain is assumed, whatever the number of levels.
        size += ((TEXTURE_2D == this->type) || (TEXTURE_CUBE == this->type)) ? size / 3 : size / 7;
    }
    // Up to here size counts texels; the format turns it into bytes. DXT1 packs two texels into a
    // byte, the other DXT formats one. A format not listed gives 0.
    switch (this->format)
    {
        case X8R8G8B8:
        case A8R8G8B8:
        case G16R16:
        case G16R16F:
        case R32F: return size * 4;
        case R5G6B5:
        case A1R5G5B5:
        case A4R4G4B4:
        case R16F: return size * 2;
        case P8:
        case DXT2:
        case DXT3:
        case DXT4:
        case DXT5: return size;
        case DXT1: return size / 2;
        case A16B16G16R16F:
        case G32R32F: return size * 8;
        case A32B32G32R32F: return size * 16;
        default: return 0;
    }
}

// Render targets are tested first, so the CreateEmpty flag makes no difference for them. The state
// changes only after success; on a false result it stays as it was.
bool
nD3D9Texture::LoadResource()
{
    n_assert(!this->IsLoaded());
    if (this->IsRenderTarget())
    {
        bool success = this->CreateRenderTarget();
        if (success)
        {
            this->SetState(Empty);
        }
        return success;
    }
    if (this->usageFlags & CreateEmpty)
    {
        bool success = this->CreateEmptyTexture();
        if (success)
        {
            this->SetState(Empty);
        }
        return success;
    }
    nString filename = this->GetFilename();
    // Any other extension ends the load here with false. The fallback texture is not used for it,
    // as that serves only files that do not open.
    if (!filename.CheckExtension("dds") && !filename.CheckExtension("jpg"))
    {
        n_printf("*** WARNING: nD3D9Texture::LoadResource(): only dds texture files supported (%s)!\n", filename.Get());
        return false;
    }
    bool success = this->LoadD3DXFile();
    if (success)
    {
        this->SetState(Valid);
    }
    return success;
}

void
nD3D9Texture::UnloadResource()
{
    n_assert(this->IsLoaded());
    // The server must stop using this texture as its render target before the surface below is
    // released.
    if (this->IsRenderTarget() && (nGfxServer2::Instance()->GetRenderTarget() == this))
    {
        nGfxServer2::Instance()->SetRenderTarget(nullptr);
    }
    SafeRelease(this->renderTargetSurface);
    // baseTexture and the typed pointer refer to the same object with one reference each, so both
    // have to be released to free it.
    SafeRelease(this->baseTexture);
    SafeRelease(this->texture2D);
    SafeRelease(this->textureCube);
    SafeRelease(this->plainOffscreenSurface);
    this->SetState(Unloaded);
}

// Managed and system memory resources outlive a device loss and are left alone.
void
nD3D9Texture::OnLost()
{
    // textures that were not loaded have nothing to drop
    if (this->IsDeviceDependent() && ((Valid == this->GetState()) || (Empty == this->GetState())))
    {
        this->UnloadResource();
        // The order matters: UnloadResource ends with the state Unloaded, and OnRestored only acts
        // on Lost.
        this->SetState(Lost);
    }
}

void
nD3D9Texture::OnRestored()
{
    // LoadResource sets Empty for created textures and Valid for files
    if (Lost == this->GetState())
    {
        // LoadResource asserts that the texture is not loaded, hence the change of state first.
        // Width, height, type, format and usage were not touched by the unload, so a created
        // texture comes back with the same attributes but without its old contents, while a file
        // is read again.
        this->SetState(Unloaded);
        this->LoadResource();
    }
}

// For 2D textures only; cube faces and plain surfaces have their own pair of methods. After a true
// result the same level must be given to Unlock, and lockInfo.data must not be used after that.
bool
nD3D9Texture::Lock(LockType lockType, int level, LockInfo& lockInfo)
{
    n_assert(this->GetType() == TEXTURE_2D);
    n_assert(this->texture2D);
    Gfx::LockedRect locked;
    return TakeLock(this->texture2D->LockRect(0, level, &locked, LockFlags(lockType)), locked, lockInfo);
}

// A failed unlock is reported and the program goes on, since the caller gets no result; the other
// two unlock methods do the same.
void
nD3D9Texture::Unlock(int level)
{
    n_assert(this->texture2D);
    Gfx::Result hr = this->texture2D->UnlockRect(0, level);
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "UnlockRect() on 2d texture failed");
    }
}

// Works like Lock, but passes the face on to the device where Lock passes 0. The lock covers one
// level of one face, so UnlockCubeFace needs the same pair.
bool
nD3D9Texture::LockCubeFace(LockType lockType, int face, int level, LockInfo& lockInfo)
{
    n_assert(this->GetType() == TEXTURE_CUBE);
    n_assert(this->textureCube);
    Gfx::LockedRect locked;
    return TakeLock(this->textureCube->LockRect(face, level, &locked, LockFlags(lockType)), locked, lockInfo);
}

void
nD3D9Texture::UnlockCubeFace(int face, int level)
{
    n_assert(this->textureCube);
    Gfx::Result hr = this->textureCube->UnlockRect(face, level);
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "UnlockRect() on cube surface failed");
    }
}

// A plain surface has no mip levels, so neither this method nor UnlockSurface takes a level.
bool
nD3D9Texture::LockSurface(LockType lockType, LockInfo& lockInfo)
{
    n_assert(this->GetType() == TEXTURE_PLAINSURFACE);
    n_assert(this->plainOffscreenSurface);
    Gfx::LockedRect locked;
    return TakeLock(this->plainOffscreenSurface->LockRect(&locked, LockFlags(lockType)), locked, lockInfo);
}

void
nD3D9Texture::UnlockSurface()
{
    n_assert(this->plainOffscreenSurface);
    Gfx::Result hr = this->plainOffscreenSurface->UnlockRect();
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "UnlockRect() on plain offscreen surface failed");
    }
}

bool
nD3D9Texture::SaveTextureToFile(const nString& filename, FileFormat fileFormat)
{
    // A plain offscreen surface never gets a base texture and so cannot be saved this way.
    n_assert(this->baseTexture);
    n_assert(filename.IsValid());
    // The saver takes a path of the local file system, so an assign such as "textures:" is
    // resolved first and the URI is then reduced to its local path.
    Util::String path = IO::URI(IO::AssignRegistry::Instance()->ResolveAssigns(filename.Get())).LocalPath();
    Gfx::Result hr = Gfx::TextureSaver::SaveTexture(nD3D9Server::Instance()->GetD3D9Device(), this->baseTexture, fileFormat, path.AsCharPtr());
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "nD3D9Texture::SaveTextureToFile(): Failed to save texture!");
        return false;
    }
    return true;
}

void
nD3D9Texture::ResolveMultiSample()
{
    nD3D9Server* server = nD3D9Server::Instance();
    // Without multisampling the render target surface is level 0 of the texture itself, so the
    // drawing is already in place and no copy is needed.
    if (this->IsRenderedInto() && (server->GetMultiSampleType() > 0) && this->GetUseMultiSampling())
    {
        n_assert(this->texture2D);
        n_assert(this->renderTargetSurface);
        Gfx::Surface* levelSurface = nullptr;
        Gfx::Result hr = this->texture2D->GetSurfaceLevel(0, 0, &levelSurface);
        n_assert(Gfx::Succeeded(hr));
        // The copy from the multisampled surface to the plain one merges the samples of each pixel
        // into one colour.
        hr = server->GetD3D9Device()->StretchRect(this->renderTargetSurface, levelSurface);
        n_assert(Gfx::Succeeded(hr));
        // GetSurfaceLevel handed out a reference, which has to be given back on each resolve or
        // the level would never be freed.
        levelSurface->Release();
    }
    // The mark is cleared whether or not a copy was made, so a second call copies nothing until
    // the texture is marked as rendered into again.
    this->SetRenderedInto(false);
}

bool
nD3D9Texture::LoadD3DXFile()
{
    n_assert(0 == this->baseTexture);
    n_assert(0 == this->texture2D);
    n_assert(0 == this->textureCube);
    Gfx::Device* d3d9Dev = nD3D9Server::Instance()->GetD3D9Device();
    n_assert(d3d9Dev);

    // the stream is closed (and so unmapped) when the texture is made: an archive's stream must not go mapped
    nString filename = this->GetFilename();
    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(filename.Get()));
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (!stream->Open())
    {
        n_printf("*** RESOURCE ERROR: couldn't load texture file '%s'!\n", filename.Get());
        // The name is replaced as well, so later error messages speak of the file that is really
        // being read.
        filename = FallbackTexture;
        stream = IO::IoServer::Instance()->CreateStream(IO::URI(FallbackTexture));
        stream->SetAccessMode(IO::Stream::ReadAccess);
        if (!stream->Open())
        {
            n_error("nD3D9Texture::LoadD3DXFile(): Failed to open fallback texture '%s'!", FallbackTexture);
        }
    }
    // an empty file has nothing to map; the image info then refuses it
    size_t size = (size_t)stream->GetSize();
    const void* data = (size > 0) ? stream->Map() : nullptr;

    Gfx::ImageInfo imageInfo;
    // The contents, not the extension, decide below whether a 2D or a cube texture is made.
    if (!Gfx::Succeeded(Gfx::TextureLoader::GetImageInfo(data, size, &imageInfo)))
    {
        n_error("nD3D9Texture::LoadD3DXFile(): Failed to obtain image info for file '%s'!", filename.Get());
    }
    uint32_t d3dUsage;
    Gfx::Pool pool;
    this->GetD3DUsageAndPool(d3dUsage, pool);
    if (Gfx::RTypeTexture == imageInfo.resourceType)
    {
        // the texture-loading hint drops the top level of dds files with mips
        bool skipTop = (Gfx::ImageDds == imageInfo.fileFormat) && nGfxServer2::Instance()->AreHintsEnabled(nGfxServer2::LowResTextures);
        // A skip of 1 turns a 1024 by 1024 file with mips into a texture whose top level is 512 by
        // 512, and that smaller size is what QueryD3DTextureAttributes stores afterwards.
        Gfx::Result hr = Gfx::TextureLoader::CreateTexture(d3d9Dev, data, size, d3dUsage, pool, skipTop ? 1 : 0, &this->texture2D);
        if (!Gfx::Succeeded(hr))
        {
            n_error("nD3D9Texture::LoadD3DXFile(): Failed to load 2D texture '%s', reason: %s\nAllocated Texture Size: %d\n", filename.Get(),
                    Gfx::ResultName(hr), nResourceServer::Instance()->GetResourceByteSize(nResource::Texture));
        }
        // The type is taken from the file, and it must be set before QueryD3DTextureAttributes,
        // which switches on it. The lock methods assert it too.
        this->SetType(TEXTURE_2D);
        this->SetBaseTexture(this->texture2D);
    }
    else if (Gfx::RTypeCubeTexture == imageInfo.resourceType)
    {
        Gfx::Result hr = Gfx::TextureLoader::CreateCubeTexture(d3d9Dev, data, size, d3dUsage, pool, &this->textureCube);
        if (!Gfx::Succeeded(hr))
        {
            n_error("nD3D9Texture::LoadD3DXFile(): Failed to load cube texture '%s', reason: %s!", filename.Get(), Gfx::ResultName(hr));
        }
        this->SetType(TEXTURE_CUBE);
        this->SetBaseTexture(this->textureCube);
    }
    else
    {
        n_error("nD3D9Texture::LoadD3DXFile(): Unsupported texture type (cube texture?) in file '%s'\n!", filename.Get());
    }
    stream->Close();
    this->QueryD3DTextureAttributes();
    return true;
}

// Width, height, type and format must have been set on the resource beforehand, as there is no
// file to take them from. The texture gets a single level and its contents are left for the caller
// to fill.
bool
nD3D9Texture::CreateEmptyTexture()
{
    n_assert(this->GetWidth() > 0);
    n_assert(this->GetHeight() > 0);
    n_assert(this->GetType() != TEXTURE_NOTYPE);
    n_assert(this->GetFormat() != NOFORMAT);
    n_assert(0 == this->texture2D);
    n_assert(0 == this->textureCube);
    Gfx::Device* d3d9Dev = nD3D9Server::Instance()->GetD3D9Device();
    n_assert(d3d9Dev);

    uint32_t d3dUsage;
    Gfx::Pool pool;
    this->GetD3DUsageAndPool(d3dUsage, pool);
    Gfx::Format d3dFormat = ToD3DFormat(this->GetFormat());
    switch (this->GetType())
    {
        case TEXTURE_PLAINSURFACE:
            // A plain surface is placed in system memory whatever the usage flags say. It is not a
            // texture, so baseTexture stays null and it cannot be bound to a shader.
            if (!Gfx::Succeeded(d3d9Dev->CreateOffscreenPlainSurface(this->width, this->height, d3dFormat, Gfx::PoolSystemMem, &this->plainOffscreenSurface)))
            {
                n_error("nD3D9Texture::CreateEmptyTexture(): Failed to create plain offscreen surface!\n");
            }
            break;
        case TEXTURE_2D:
            if (!Gfx::Succeeded(d3d9Dev->CreateTexture(this->width, this->height, 1, d3dUsage, d3dFormat, pool, &this->texture2D)))
            {
                n_error("nD3D9Texture::CreateEmptyTexture(): Failed to create 2D texture!\n");
            }
            this->SetBaseTexture(this->texture2D);
            break;
        case TEXTURE_CUBE:
            // The device takes one edge length for a cube, so only the width is passed and the
            // height has to agree with it.
            n_assert(this->GetWidth() == this->GetHeight());
            if (!Gfx::Succeeded(d3d9Dev->CreateCubeTexture(this->width, 1, d3dUsage, d3dFormat, pool, &this->textureCube)))
            {
                n_error("nD3D9Texture::CreateEmptyTexture(): Failed to create cube texture!\n");
            }
            this->SetBaseTexture(this->textureCube);
            break;
        default:
            n_error("nD3D9Texture::CreateEmptyTexture(): Unsupported texture type (cube texture?!\n");
    }
    this->QueryD3DTextureAttributes();
    return true;
}

bool
nD3D9Texture::CreateRenderTarget()
{
    n_assert(this->width > 0);
    n_assert(this->height > 0);
    n_assert(0 == this->texture2D);
    n_assert(this->IsRenderTarget());
    nD3D9Server* server = nD3D9Server::Instance();
    // The wait comes before any creation, because render targets live in the default pool and need
    // a device that is not lost.
    server->WaitWhileDeviceLost();
    Gfx::System* d3d9 = nD3D9Server::GetSystem();
    Gfx::Device* d3d9Dev = server->GetD3D9Device();
    n_assert(d3d9);
    n_assert(d3d9Dev);

    Gfx::Format d3dFormat;
    // Just these three formats are accepted for render targets; ToD3DFormat, which knows many
    // more, is not used here.
    switch (this->format)
    {
        case X8R8G8B8: d3dFormat = Gfx::FmtX8R8G8B8; break;
        case A8R8G8B8: d3dFormat = Gfx::FmtA8R8G8B8; break;
        case R32F: d3dFormat = Gfx::FmtR32F; break;
        default: n_error("nD3D9Texture: invalid render target pixel format!\n");
    }
    // This single-level texture is needed with and without multisampling, because it is what
    // shaders read from.
    Gfx::Result hr = d3d9Dev->CreateTexture(this->width, this->height, 1, Gfx::UsageRenderTarget, d3dFormat, Gfx::PoolDefault, &this->texture2D);
    if (this->useMultiSampling && (server->GetMultiSampleType() > 0))
    {
        n_assert(Gfx::Succeeded(hr));
        this->SetBaseTexture(this->texture2D);
        // A texture cannot be multisampled itself, so drawing goes to this extra surface of the
        // same size and format. ResolveMultiSample later copies it into the texture.
        hr = d3d9Dev->CreateRenderTarget(this->width, this->height, d3dFormat, server->GetMultiSampleType(), 0, false, &this->renderTargetSurface);
        n_assert(Gfx::Succeeded(hr));
    }
    else
    {
        if (!Gfx::Succeeded(hr))
        {
            n_error("Failed to create render target '%s' reason: %s!", this->GetName(), Gfx::ResultName(hr));
        }
        n_assert(0 != this->texture2D);
        this->SetBaseTexture(this->texture2D);
        // Here the surface to draw into is the texture's own top level. It holds a reference of
        // its own, so UnloadResource can release surface and texture in the same way in both
        // cases.
        hr = this->texture2D->GetSurfaceLevel(0, 0, &this->renderTargetSurface);
        if (!Gfx::Succeeded(hr))
        {
            Trace(hr, "GetSurfaceLevel() failed");
        }
    }
    return true;
}

void
nD3D9Texture::QueryD3DTextureAttributes()
{
    n_assert(this->GetType() != TEXTURE_NOTYPE);
    Gfx::Texture* texture = nullptr;
    switch (this->GetType())
    {
        case TEXTURE_PLAINSURFACE:
            // There is no texture to ask for a plain surface, so width, height and format stay as
            // they were requested.
            this->SetDepth(1);
            this->SetNumMipLevels(0);
            return;
        case TEXTURE_2D:
            n_assert(this->texture2D);
            texture = this->texture2D;
            break;
        case TEXTURE_CUBE:
            n_assert(this->textureCube);
            texture = this->textureCube;
            break;
        case TEXTURE_3D:
            n_error("3D textures not implemented yet.\n");
        default:
            n_error("nD3D9Texture: unknown texture type in QueryD3DTextureAttributes()");
    }
    Gfx::SurfaceDesc desc;
    // Level 0 is the largest level, so its description gives the size of the texture as a whole.
    Gfx::Result hr = texture->GetLevelDesc(0, &desc);
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "GetLevelDesc() failed");
        // If the device gives no description, the attributes stored earlier stay in place.
        return;
    }
    // The present format is passed along as the answer for device formats that have no counterpart
    // in nTexture2.
    this->SetFormat(FromD3DFormat(desc.format, this->GetFormat()));
    this->SetWidth((ushort)desc.width);
    this->SetHeight((ushort)desc.height);
    this->SetDepth(1);
    this->SetNumMipLevels((ushort)texture->GetLevelCount());
}

// These are the two usages that are created in the default pool, whose resources must be released
// before a device can be reset. The test has to stay in step with CreateRenderTarget and
// GetD3DUsageAndPool.
bool
nD3D9Texture::IsDeviceDependent() const
{
    return 0 != (this->GetUsage() & (RenderTargetColor | Dynamic));
}

// Dynamic textures cannot be managed, so they go to the default pool and have to be rebuilt after
// a loss. All others are managed and survive it. Render targets do not pass through here.
void
nD3D9Texture::GetD3DUsageAndPool(uint32_t& d3dUsage, Gfx::Pool& pool) const
{
    bool dynamic = 0 != (this->GetUsage() & Dynamic);
    d3dUsage = dynamic ? (uint32_t)Gfx::UsageDynamic : 0u;
    pool = dynamic ? Gfx::PoolDefault : Gfx::PoolManaged;
}

void
nD3D9Texture::SetBaseTexture(Gfx::Texture* texture)
{
    // The caller's typed pointer keeps the reference from creation and this one belongs to
    // baseTexture, so the count is 2 until unload. An earlier base texture is not released, so the
    // field must be empty.
    texture->AddRef();
    this->baseTexture = texture;
}

Gfx::Format
nD3D9Texture::ToD3DFormat(Format format)
{
    // The table is indexed by the value of the format, so its order must follow the enumeration; a
    // new format needs its entry at the matching place.
    static const Gfx::Format d3dFormats[NumFormats] = {
        Gfx::FmtUnknown, Gfx::FmtX8R8G8B8, Gfx::FmtA8R8G8B8, Gfx::FmtR5G6B5, Gfx::FmtA1R5G5B5, Gfx::FmtA4R4G4B4, Gfx::FmtP8,
        Gfx::FmtG16R16, Gfx::FmtDXT1, Gfx::FmtDXT2, Gfx::FmtDXT3, Gfx::FmtDXT4, Gfx::FmtDXT5, Gfx::FmtR16F, Gfx::FmtG16R16F,
        Gfx::FmtA16B16G16R16F, Gfx::FmtR32F, Gfx::FmtG32R32F, Gfx::FmtA32B32G32R32F, Gfx::FmtUnknown,
    };
    n_assert(format >= 0 && format < NumFormats);
    // A8 has no device format here and is refused, although it lies within the range.
    if (A8 == format)
    {
        n_assert(false);
    }
    return d3dFormats[format];
}

// The mapping back is not exact. Device formats without a counterpart join a near one: R8G8B8 is
// stored as X8R8G8B8, and X1R5G5B5 as R5G6B5, which has the same two bytes per texel. One that is
// not listed, such as P8, returns the format the resource already had.
nTexture2::Format
nD3D9Texture::FromD3DFormat(Gfx::Format d3dFormat, Format stored)
{
    switch (d3dFormat)
    {
        case Gfx::FmtR8G8B8:
        case Gfx::FmtX8R8G8B8: return X8R8G8B8;
        case Gfx::FmtR5G6B5:
        case Gfx::FmtX1R5G5B5: return R5G6B5;
        case Gfx::FmtA8R8G8B8: return A8R8G8B8;
        case Gfx::FmtA1R5G5B5: return A1R5G5B5;
        case Gfx::FmtA4R4G4B4: return A4R4G4B4;
        case Gfx::FmtG16R16: return G16R16;
        case Gfx::FmtDXT1: return DXT1;
        case Gfx::FmtDXT2: return DXT2;
        case Gfx::FmtDXT3: return DXT3;
        case Gfx::FmtDXT4: return DXT4;
        case Gfx::FmtDXT5: return DXT5;
        case Gfx::FmtR16F: return R16F;
        case Gfx::FmtG16R16F: return G16R16F;
        case Gfx::FmtA16B16G16R16F: return A16B16G16R16F;
        case Gfx::FmtR32F: return R32F;
        case Gfx::FmtG32R32F: return G32R32F;
        case Gfx::FmtA32B32G32R32F: return A32B32G32R32F;
        default: return stored;
    }
}
