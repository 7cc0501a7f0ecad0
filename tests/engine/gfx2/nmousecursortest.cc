//------------------------------------------------------------------------------
//  tests/engine/gfx2/nmousecursortest.cc
//
//  Cursor images: loading through the graphics server and sharing the
//  texture between copies.
//------------------------------------------------------------------------------
#include "gfx/image/ddswriter.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nmousecursor.h"
#include "gfx2/ntexture2.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"
#include "support/tempfolder.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// Exercises nMouseCursor against an nD3D9Server that runs on a recording graphics system and a
// null window backend. SetUp writes three small DDS files into a temporary folder, points the
// "textures:" assign at it and opens the display, after which a test can load cursors by name. The
// tests follow who holds the texture: they compare texture pointers, read the reference count, and
// look the resource up by name to see whether it still exists.
class MouseCursorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // the cursor images are 2 x 2 texture files on an open display
        ASSERT_TRUE(this->folder.Enter("cursortest"));
        // The tests name their files as "textures:...", so this assign has to be in place before
        // the first Load.
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("textures", ("file:///" + this->folder.Path().string()).c_str()));
        std::vector<uint8_t> file;
        ASSERT_TRUE(Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, 2, 2, 1, false, &file));
        // The pixel data follows the header: 2 x 2 pixels of 4 bytes each make the 16 bytes, all
        // 0xFF.
        file.resize(file.size() + 16, 0xFF);
        for (const char* name : {"cursor.dds", "one.dds", "two.dds"})
        {
            std::ofstream((this->folder.Path() / name).string(), std::ios::binary).write(reinterpret_cast<const char*>(file.data()), (std::streamsize)file.size());
        }
        AssignTestShaders();
        // Both pointers are static and refer to members of this fixture. They are set before the
        // server is created, and TearDown clears them before the members die.
        nD3D9Server::SetSystem(&this->system);
        nWin32WindowHandler::SetBackend(&this->windows);
        this->resources = static_cast<nResourceServer*>(this->kernel.New("nresourceserver", "/sys/servers/resource"));
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        ASSERT_TRUE(this->gfx->OpenDisplay());
    }

    void TearDown() override
    {
        // The server goes first, while the system and the backend it was opened with are still
        // set.
        this->gfx->Release();
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
        this->folder.Leave();
    }

    /// the texture resource of a name, null when none exists
    nTexture2* Find(const char* name)
    {
        return static_cast<nTexture2*>(this->resources->FindResource(name, nResource::Texture));
    }

    TempFolder folder;
    Gfx::RecordingSystem system;
    Window::NullBackend windows;
    // Members are destroyed in reverse order, so the kernel goes before the window backend, the
    // graphics system and the folder.
    nKernelServer kernel;
    nResourceServer* resources = nullptr;
    nD3D9Server* gfx = nullptr;
};
} // namespace

TEST_F(MouseCursorTest, NewCursorIsEmpty)
{
    nMouseCursor c;
    EXPECT_EQ(c.GetHotspotX(), 0);
    EXPECT_EQ(c.GetHotspotY(), 0);
    EXPECT_EQ(c.GetFilename(), nullptr);
    EXPECT_FALSE(c.IsLoaded());
    EXPECT_EQ(c.GetTexture(), nullptr);
    // The death check runs its statement in a child process, so a failing Load does not end this
    // test or change the cursor here.
    EXPECT_DEATH(c.Load(), "!this->filename.IsEmpty\\(\\)");
}

TEST_F(MouseCursorTest, CopiesShareTheTextureUntilTheLastGoes)
{
    {
        nMouseCursor a;
        a.SetFilename("textures:cursor.dds");
        a.SetHotspotX(3);
        ASSERT_TRUE(a.Load());
        EXPECT_DEATH(a.Load(), "!this->IsLoaded\\(\\)");
        nTexture2* tex = a.GetTexture();
        ASSERT_NE(tex, nullptr);
        EXPECT_TRUE(tex->IsLoaded());
        EXPECT_EQ(tex->GetRefCount(), 1);

        nMouseCursor b;
        b.SetFilename("textures:cursor.dds");
        ASSERT_TRUE(b.Load());
        // A second Load of the same name gives the same texture object, not a second one.
        EXPECT_EQ(b.GetTexture(), tex);
        // This gives back only the reference of b; a still holds the texture, so it stays loaded.
        b.Unload();
        EXPECT_TRUE(tex->IsLoaded());

        nMouseCursor copy(a);
        EXPECT_EQ(copy.GetTexture(), tex);
        EXPECT_EQ(copy.GetHotspotX(), 3);
        EXPECT_STREQ(copy.GetFilename(), "textures:cursor.dds");
        // One reference belongs to a and one to the copy; b has already given its own back.
        EXPECT_EQ(tex->GetRefCount(), 2);

        // the server's stored copy keeps the texture alive after the caller unloads
        nGfxServer2::Instance()->SetMouseCursor(a);
        a.Unload();
        copy.Unload();
        EXPECT_EQ(nGfxServer2::Instance()->GetMouseCursor().GetTexture(), tex);
        EXPECT_EQ(this->Find("textures:cursor.dds"), tex);
        // Storing an empty cursor drops the last reference, which the server's copy held. Without
        // it the lookup after the block would still find the texture.
        nGfxServer2::Instance()->SetMouseCursor(nMouseCursor());
    }
    EXPECT_EQ(this->Find("textures:cursor.dds"), nullptr);
}

TEST_F(MouseCursorTest, NewFileUnloadsAndReloads)
{
    nMouseCursor c;
    c.SetFilename("textures:one.dds");
    ASSERT_TRUE(c.Load());
    // A new name on a loaded cursor unloads it at once. No one else holds the first texture, so
    // its resource is gone before the second is loaded.
    c.SetFilename("textures:two.dds");
    EXPECT_FALSE(c.IsLoaded());
    EXPECT_EQ(this->Find("textures:one.dds"), nullptr);
    ASSERT_TRUE(c.Load());
    EXPECT_EQ(c.GetTexture(), this->Find("textures:two.dds"));
}
