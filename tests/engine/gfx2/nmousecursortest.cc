//------------------------------------------------------------------------------
//  tests/engine/gfx2/nmousecursortest.cc
//
//  Cursor images: loading through the graphics server and sharing the
//  texture between copies.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "gfx2/nmousecursor.h"
#include "gfx2/ntexture2.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"

#include <gtest/gtest.h>

namespace
{
class MouseCursorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->resources = static_cast<nResourceServer*>(this->kernel.New("nresourceserver", "/sys/servers/resource"));
        this->kernel.New("nd3d9server", "/sys/servers/gfx");
    }

    /// the texture resource of a name, null when none exists
    nTexture2* Find(const char* name)
    {
        return static_cast<nTexture2*>(this->resources->FindResource(name, nResource::Texture));
    }

    nKernelServer kernel;
    nResourceServer* resources = nullptr;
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
        EXPECT_EQ(b.GetTexture(), tex);
        b.Unload();
        EXPECT_TRUE(tex->IsLoaded());

        nMouseCursor copy(a);
        EXPECT_EQ(copy.GetTexture(), tex);
        EXPECT_EQ(copy.GetHotspotX(), 3);
        EXPECT_STREQ(copy.GetFilename(), "textures:cursor.dds");
        EXPECT_EQ(tex->GetRefCount(), 2);

        // the server's stored copy keeps the texture alive after the caller unloads
        nGfxServer2::Instance()->SetMouseCursor(a);
        a.Unload();
        copy.Unload();
        EXPECT_EQ(nGfxServer2::Instance()->GetMouseCursor().GetTexture(), tex);
        EXPECT_EQ(this->Find("textures:cursor.dds"), tex);
        nGfxServer2::Instance()->SetMouseCursor(nMouseCursor());
    }
    EXPECT_EQ(this->Find("textures:cursor.dds"), nullptr);
}

TEST_F(MouseCursorTest, NewFileUnloadsAndReloads)
{
    nMouseCursor c;
    c.SetFilename("textures:one.dds");
    ASSERT_TRUE(c.Load());
    c.SetFilename("textures:two.dds");
    EXPECT_FALSE(c.IsLoaded());
    EXPECT_EQ(this->Find("textures:one.dds"), nullptr);
    ASSERT_TRUE(c.Load());
    EXPECT_EQ(c.GetTexture(), this->Find("textures:two.dds"));
}
