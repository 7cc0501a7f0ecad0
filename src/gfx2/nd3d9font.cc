//------------------------------------------------------------------------------
//  gfx2/nd3d9font.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9font.h"
#include "gfx/font/faceregistry.h"
#include "gfx/font/font.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/ndxtrace.h"
#include "io/archfs/archivefilesystem.h"
#include "io/assignregistry.h"
#include "io/ioserver.h"
#include "kernel/nclassmodule.h"

// Creates a device font from a font description and tracks its state. For a font with its own
// file, LoadResource copies the file out of an archive if need be, registers it and then creates
// the font; UnloadResource deletes the font and then removes the file. Both get the file's path
// from PrivateFontPath, so what is removed is what was added. OnLost and OnRestored only change
// the state and keep the font object.
nImplementEngineClass(nD3D9Font, "nfont2");

namespace
{
/// the weight the device font asks for, by nFontDesc::Weight
const uint32_t DeviceWeights[] = { 100, 300, 400, 700, 800 };
} // namespace

nD3D9Font::nD3D9Font() :
    d3dFont(nullptr)
{
}

// The unload has to happen in this destructor, because a virtual call made from a base class
// destructor no longer reaches this class's UnloadResource.
nD3D9Font::~nD3D9Font()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

int
nD3D9Font::ComputeHeight(int height, float fontScale, int fontMinHeight)
{
    int h = (int)(fontScale * (float)height);
    // Compared as unsigned, a negative height is a huge number and keeps its value. With scale 1
    // and minimum 8, a height of 6 becomes 8 while -12 stays -12.
    if ((uint)h < (uint)fontMinHeight)
    {
        h = fontMinHeight;
    }
    return h;
}

nString
nD3D9Font::PrivateFontPath() const
{
    Util::String resolved = IO::AssignRegistry::Instance()->ResolveAssigns(this->fontDesc.GetFilename().Get());
    IO::URI uri(resolved);
    if (IO::ArchiveFileSystem::HasInstance() && ("zip" == IO::ArchiveFileSystem::Instance()->MapFileURIToArchive(uri).Scheme()))
    {
        // the face reader opens files by path: a font inside an archive is read from a copy in the temp folder
        Util::String copy = IO::AssignRegistry::Instance()->ResolveAssigns("temp:archivefonts/");
        copy.Append(uri.LocalPath().ExtractFileName());
        resolved = copy;
    }
    nString path = resolved.AsCharPtr();
    path.Replace("file:///", "");
    return path;
}

bool
nD3D9Font::CopyFontOutOfArchive() const
{
    IO::URI uri(IO::AssignRegistry::Instance()->ResolveAssigns(this->fontDesc.GetFilename().Get()));
    nString copy = this->PrivateFontPath();
    IO::URI copyUri;
    copyUri.SetScheme("file");
    copyUri.SetLocalPath(copy.Get());
    // Equal paths mean that the font is not in an archive and is read where it lies, so there is
    // nothing to copy.
    if (uri.LocalPath() == copyUri.LocalPath())
    {
        return true;
    }
    IO::IoServer::Instance()->CreateDirectory(IO::URI(IO::AssignRegistry::Instance()->ResolveAssigns("temp:archivefonts")));
    return IO::IoServer::Instance()->CopyFile(uri, copyUri);
}

bool
nD3D9Font::LoadResource()
{
    n_assert(Unloaded == this->GetState());
    n_assert(0 == this->d3dFont);
    if (!this->fontDesc.GetFilename().IsEmpty())
    {
        // without its copy the font file is missing, or an older copy that is not this font
        if (!this->CopyFontOutOfArchive())
        {
            n_printf("nD3D9Font: could not copy '%s' out of its archive\n", this->fontDesc.GetFilename().Get());
            return false;
        }
        // Registered before the font is created, so that the type face can be found in the
        // registry by name.
        int numFonts = Gfx::FaceRegistry::Instance().AddPrivateFile(this->PrivateFontPath().Get());
        n_assert(numFonts > 0);
    }
    nD3D9Server* gfx = nD3D9Server::Instance();
    int weight = this->fontDesc.GetWeight();
    Gfx::Font::Desc desc;
    desc.height = ComputeHeight(this->fontDesc.GetHeight(), gfx->GetFontScale(), gfx->GetFontMinHeight());
    // The weight serves as a table index, so a value outside the known range is replaced by 0
    // instead of being looked up.
    desc.weight = ((weight >= nFontDesc::Thin) && (weight <= nFontDesc::ExtraBold)) ? DeviceWeights[weight] : 0;
    desc.italic = this->fontDesc.GetItalic();
    desc.antialiased = this->fontDesc.GetAntiAliased();
    desc.typeFace = this->fontDesc.GetTypeFace().Get();
    Gfx::Result hr = Gfx::Font::Create(gfx->GetD3D9Device(), Gfx::FaceRegistry::Instance(), desc, &this->d3dFont);
    n_dxtrace(hr, "D3DXCreateFont() failed!");
    n_assert(this->d3dFont);
    this->SetState(Valid);
    return true;
}

void
nD3D9Font::UnloadResource()
{
    n_assert(Unloaded != this->GetState());
    n_assert(this->d3dFont);
    // The font goes before its file is removed from the registry, the reverse of the order in
    // LoadResource.
    delete this->d3dFont;
    this->d3dFont = nullptr;
    if (!this->fontDesc.GetFilename().IsEmpty())
    {
        bool res = Gfx::FaceRegistry::Instance().RemovePrivateFile(this->PrivateFontPath().Get());
        n_assert(0 != res);
    }
    this->SetState(Unloaded);
    // last: the server's reference may be the last one
    nGfxServer2* gfx = nGfxServer2::Instance();
    if (gfx->GetFont() == this)
    {
        // This may destroy the object, so no member may be used after it.
        gfx->SetFont(nullptr);
    }
}

void
nD3D9Font::OnLost()
{
    // a reset that failed is retried with a second loss: the font stays lost
    if (this->d3dFont && (Lost != this->GetState()))
    {
        this->SetState(Lost);
    }
}

void
nD3D9Font::OnRestored()
{
    // A font that is not loaded has no state to restore. A loaded one must have been through
    // OnLost, or the assert fires.
    if (this->d3dFont)
    {
        n_assert(Lost == this->GetState());
        this->SetState(Valid);
    }
}
