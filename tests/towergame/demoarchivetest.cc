//------------------------------------------------------------------------------
//  tests/towergame/demoarchivetest.cc
//
//  The demo data set packed by the zip tool into one archive, mounted and
//  read through the game's own loaders: every kind of resource gives what
//  it gives when read from the folders.
//------------------------------------------------------------------------------
#include "audio/soundbankfile.h"
#include "gfx/image/ddsfile.h"
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "gfx2/nnvx2loader.h"
#include "gfx2/ntexture2.h"
#include "anim2/nmemoryanimation.h"
#include "io/ioserver.h"
#include "io/stream.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "kernel/ntimeserver.h"
#include "navigation/map.h"
#include "physics/compositeloader.h"
#include "physics/server.h"
#include "support/demoprogram.h"
#include "support/python.h"
#include "support/recordinggfx.h"
#include "support/tempfolder.h"
#include "video/noggtheoraplayer.h"
#include "video/nvideoserver.h"
#include "xml/nxmlspreadsheet.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace
{
/// a short text of bytes that differs when they do
std::string
Digest(const void* data, size_t size)
{
    // Folds the bytes into a 32-bit hash one at a time and puts the length in front, so buffers of
    // different sizes give different texts whatever their hashes are. With a size of 0 the loop
    // does not run and the result is "0:2166136261".
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; i++)
    {
        // The xor comes before the multiplication, so the order of the bytes counts as well as
        // their values. The unsigned product wraps at 32 bits, which the language defines.
        hash = (hash ^ static_cast<const uint8_t*>(data)[i]) * 16777619u;
    }
    return std::to_string(size) + ":" + std::to_string(hash);
}

// Runs LoadEveryKind once on plain folders and once on the mounted archive and compares the two
// maps. The assigns stay the same between the passes, so the loaders are called with the same
// names both times.
class DemoArchiveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT ends SetUp at that point and googletest skips the test body but still
        // runs TearDown, which is why TearDown checks the physics and video pointers before using
        // them.
        ASSERT_TRUE(this->folder.Enter("demoarchive"));
        this->set = this->folder.Path() / "game";
        std::string output;
        ASSERT_EQ(DemoProgram::Generate(this->set, "", &output), 0) << output;
        ASSERT_TRUE(this->gfx.Open(16, 16));
        this->video = static_cast<nVideoServer*>(this->kernel.New("nvideoserver", "/sys/servers/video"));
        ASSERT_TRUE(this->video->Open());
        const std::pair<const char*, std::string> assigns[] = {
            { "data", this->set.string() + "/data" },         { "export", this->set.string() + "/export" },
            { "meshes", this->set.string() + "/export/meshes" }, { "physics", this->set.string() + "/export/physics" },
            { "textures", this->set.string() + "/export/textures" }, { "temp", this->folder.Path().string() + "/temp" },
        };
        for (const auto& [name, path] : assigns)
        {
            // Two registries resolve assigns, and the loaders go through one or the other, so both
            // get each name. The file server takes a plain path ending in a slash, the IO registry
            // a file URI without one.
            nFileServer2::Instance()->SetAssign(name, (path + "/").c_str());
            IO::AssignRegistry::Instance()->SetAssign(IO::Assign(name, ("file:///" + path).c_str()));
        }
        this->physics = Physics::Server::Create();
        ASSERT_TRUE(this->physics->Open());
    }

    void TearDown() override
    {
        // The servers are shut down in the reverse order of SetUp, and the temporary folder is
        // left last, once both are closed.
        if (this->physics.isvalid())
        {
            this->physics->Close();
            this->physics = nullptr;
        }
        if (this->video)
        {
            this->video->Close();
            this->video->Release();
        }
        this->folder.Leave();
    }

    /// the bytes of a file read through an IO stream, empty when it does not open
    static std::string StreamBytes(const char* path)
    {
        // The stream comes from the IO server by URI, so the same call serves a file on disk and
        // one in a mounted archive.
        Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(path));
        stream->SetAccessMode(IO::Stream::ReadAccess);
        if (!stream->Open())
        {
            return std::string();
        }
        std::string bytes((size_t)stream->GetSize(), '\0');
        // Cuts the string to the count that Read returns: a stream announcing 10 bytes but
        // delivering 7 gives a string of 7.
        bytes.resize((size_t)stream->Read(bytes.data(), (IO::Stream::Size)bytes.size()));
        stream->Close();
        return bytes;
    }

    /// what the game's loaders make of one resource of every kind, by kind
    std::map<std::string, std::string> LoadEveryKind()
    {
        // A loader that fails leaves its kind out of the map. Physics and video are entered in
        // either case, physics as a count and video as a text that may be empty.
        std::map<std::string, std::string> results;
        nNvx2Loader mesh;
        mesh.SetFilename("meshes:demo/capsules_capsule.nvx2");
        if (mesh.Open())
        {
            // The vertex width counts floats, so 144 vertices of width 8 would need 1152 floats.
            // ReadVertices takes the size in bytes, 4608 in that case.
            std::vector<float> vertices((size_t)mesh.GetNumVertices() * mesh.GetVertexWidth());
            if (mesh.ReadVertices(vertices.data(), (int)(vertices.size() * sizeof(float))))
            {
                results["mesh"] = Digest(vertices.data(), vertices.size() * sizeof(float));
            }
            mesh.Close();
        }

        nTexture2* texture = this->gfx.Get()->NewTexture("demoarchive_texture");
        texture->SetFilename("textures:demo/green.dds");
        if (texture->Load())
        {
            results["texture"] = std::to_string(texture->GetWidth()) + "x" + std::to_string(texture->GetHeight());
        }
        // Released whether or not it loaded, because the second pass asks for a texture of the
        // same name and should load it again from the archive.
        texture->Release();

        nMemoryAnimation* anim = static_cast<nMemoryAnimation*>(this->kernel.New("nmemoryanimation", "/demoarchive/anim"));
        anim->SetFilename("export:anims/tornlober.nax2");
        if (anim->Load())
        {
            results["animation"] = std::to_string(anim->GetNumGroups());
        }
        anim->Release();

        nXmlSpreadSheet table;
        table.SetFilename("data:tables/effects.xml");
        if (table.Open(nXmlSpreadSheet::Read))
        {
            results["table"] = std::to_string(table.NumTables());
            table.Close();
        }

        results["physics"] = std::to_string(Physics::CompositeLoader::Load("towers/tower_01").Size());

        Ptr<Navigation::Map> map = Navigation::Map::Create();
        if (map->Load("export:navigation/level01.map"))
        {
            results["navigation"] = std::to_string(map->GetMemorySize());
        }

        std::string bank = StreamBytes("export:audio/demo.xsb");
        PlatformAudio::SoundBankFile soundBank;
        if (!bank.empty() && soundBank.Parse(bank.data(), (uint32_t)bank.size()))
        {
            results["sound bank"] = std::to_string(soundBank.GetCues().size());
        }

        results["video"] = this->FirstVideoFrame("export:videos/howto_0.ogv");

        nFontDesc fontDesc;
        fontDesc.SetFilename("export:fonts/FGBunnigirlshand.ttf");
        fontDesc.SetAntiAliased(true);
        nFont2* font = this->gfx.Get()->NewFont("demoarchive_font", fontDesc);
        if (font->Load())
        {
            // Success is the whole result for the font; no measure of its glyphs goes into the
            // comparison.
            results["font"] = "loaded";
        }
        font->Release();
        return results;
    }

    /// the texels of a clip's first frame, empty when the clip does not open
    std::string FirstVideoFrame(const char* path)
    {
        nTexture2* tex = this->gfx.Get()->NewTexture("demoarchive_video");
        // An empty 64 by 64 texture of 32-bit texels is the surface the player decodes into, so it
        // has to be loaded before the player is opened on it.
        tex->SetUsage(nTexture2::CreateEmpty);
        tex->SetType(nTexture2::TEXTURE_2D);
        tex->SetFormat(nTexture2::A8R8G8B8);
        tex->SetWidth(64);
        tex->SetHeight(64);
        std::string result;
        if (tex->Load())
        {
            nVideoPlayer* player = this->video->NewVideoPlayer("");
            player->SetFilename(path);
            player->SetTexture(tex);
            player->SetRenderToTexture(true);
            if (player->Open())
            {
                player->DecodeNextFrame();
                nTexture2::LockInfo info;
                if (tex->Lock(nTexture2::ReadOnly, 0, info))
                {
                    // Hashes whole rows including any padding: with a pitch of 256 bytes, 64 rows
                    // make 16384 bytes. The pointer belongs to the lock, so the digest is taken
                    // before Unlock.
                    result = Digest(info.data, (size_t)info.pitch * 64);
                    tex->Unlock(0);
                }
                player->Close();
            }
            player->Release();
        }
        tex->Release();
        return result;
    }

    // Members are destroyed in reverse order: gfx is built on the kernel's address and so stands
    // after it, and the folder outlives them all.
    TempFolder folder;
    std::filesystem::path set;
    nKernelServer kernel;
    RecordingGfx gfx{&this->kernel};
    nVideoServer* video = nullptr;
    Ptr<Physics::Server> physics;
};

TEST_F(DemoArchiveTest, EveryKindOfResourceLoadsFromTheSetPackedAsAZipArchive)
{
    const std::map<std::string, std::string> fromFolders = this->LoadEveryKind();
    const char* kinds[] = { "mesh", "texture", "animation", "table", "physics", "navigation", "sound bank", "video", "font" };
    for (const char* kind : kinds)
    {
        // Two empty maps would compare equal, so the folder pass must first have produced a
        // non-empty result for each kind.
        ASSERT_TRUE(fromFolders.count(kind) && !fromFolders.at(kind).empty()) << kind;
    }

    // the archive holds both folders; they leave the disk, so only the archive can answer
    const std::string game = this->set.string();
    // Zip runs inside the game folder, so the entries start with "export/" and "data/". The steps
    // are chained, so "ok" is printed only after the packing and both renames succeed, and -q
    // keeps zip from adding to the output.
    ASSERT_EQ("ok\n", TestSupport::RunCommand("cd '" + game + "' && zip -q -r export.zip export data && mv export export.gone"
                                              " && mv data data.gone && echo ok"));
    ASSERT_TRUE(IO::IoServer::Instance()->MountArchive(IO::URI(("file:///" + game + "/export").c_str())));
    EXPECT_EQ(fromFolders, this->LoadEveryKind());
    IO::IoServer::Instance()->UnmountArchive(IO::URI(("file:///" + game + "/export").c_str()));
}
} // namespace
