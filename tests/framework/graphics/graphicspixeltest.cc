//------------------------------------------------------------------------------
//  tests/framework/graphics/graphicspixeltest.cc
//
//  The framework graphics frame on the OpenGL device (EGL surfaceless,
//  Mesa): the black first picture, and two large quads side by side, both
//  inside the view volume, of which only the one within the entity class's
//  far distance is drawn.
//------------------------------------------------------------------------------
#include "graphicsfixture.h"
#include "io/assignregistry.h"
#include "scene/nshapenode.h"
#include "support/glgfx.h"
#include "support/headlessglsystem.h"
#include "support/tempfolder.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace
{
/// two quads in one mesh, group 0 left of x = 0, group 1 right of it, each 2000 high, in the plane z = 0
void
WriteQuadsMesh(const std::string& file)
{
    const float positions[8][3] = {
        { -2000.0f, -2000.0f, 0.0f }, { 0.0f, -2000.0f, 0.0f }, { 0.0f, 2000.0f, 0.0f }, { -2000.0f, 2000.0f, 0.0f },
        { 0.0f, -2000.0f, 0.0f }, { 2000.0f, -2000.0f, 0.0f }, { 2000.0f, 2000.0f, 0.0f }, { 0.0f, 2000.0f, 0.0f },
    };
    const uint16_t triangles[4][3] = { { 0, 1, 2 }, { 0, 2, 3 }, { 4, 5, 6 }, { 4, 6, 7 } };
    // after the magic: groups, vertices, vertex width, triangles, edges, then the component mask (coordinates)
    const int32_t header[5] = { 2, 8, 3, 4, 0 };
    const uint32_t mask = 1;
    // first vertex, vertices, first triangle, triangles, first edge, edges
    const int32_t groups[2][6] = { { 0, 4, 0, 2, 0, 0 }, { 4, 4, 2, 2, 0, 0 } };
    std::ofstream out(file, std::ios::binary);
    out.write("\x32\x58\x56\x4e", 4);
    out.write(reinterpret_cast<const char*>(header), sizeof(header));
    out.write(reinterpret_cast<const char*>(&mask), sizeof(mask));
    out.write(reinterpret_cast<const char*>(groups), sizeof(groups));
    out.write(reinterpret_cast<const char*>(positions), sizeof(positions));
    out.write(reinterpret_cast<const char*>(triangles), sizeof(triangles));
}

class GraphicsPixelTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        this->deviceSystem = &this->glSystem;
        this->displayWidth = 16;
        this->displayHeight = 16;
        GraphicsTest::SetUp();
        ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
    }

    /// the back buffer's pixels, B, G, R, A, top row first
    std::vector<uint8_t> Read()
    {
        return ReadBackBuffer(this->engine->Gfx());
    }

    /// the B, G, R, A bytes of a pixel
    static std::vector<uint8_t> Pixel(const std::vector<uint8_t>& pixels, int column, int row)
    {
        const size_t at = (size_t)(row * 16 + column) * 4;
        return std::vector<uint8_t>(pixels.begin() + at, pixels.begin() + at + 4);
    }

    /// a shape node drawing a group of the quads mesh in a colour
    void Quad(const char* name, int group, const vector4& color)
    {
        std::string path = std::string("/res/gfx/test/") + name;
        nShapeNode* node = static_cast<nShapeNode*>(this->kernel->New("nshapenode", path.c_str()));
        node->SetMesh("meshes:quads.nvx2");
        node->SetGroupIndex(group);
        node->SetShader("shape");
        node->SetVector(nShaderState::MatDiffuse, color);
        node->SetLocalBox(bbox3(vector3(group ? 1000.0f : -1000.0f, 0.0f, 0.0f), vector3(1000.0f, 2000.0f, 0.5f)));
    }

    void Frame()
    {
        ASSERT_TRUE(this->server->BeginRender());
        this->server->Render();
        this->server->EndRender();
    }

    HeadlessGLSystem glSystem;
};
} // namespace

TEST_F(GraphicsPixelTest, TheFirstPictureIsBlack)
{
    std::vector<uint8_t> pixels = this->Read();
    ASSERT_EQ(pixels.size(), 16u * 16u * 4u);
    for (int i = 0; i < 16 * 16; i++)
    {
        ASSERT_EQ(Pixel(pixels, i % 16, i / 16), (std::vector<uint8_t>{ 0, 0, 0, 255 })) << "pixel " << i;
    }
}

TEST_F(GraphicsPixelTest, OnlyTheQuadWithinTheFarDistanceIsDrawn)
{
    TempFolder meshes;
    ASSERT_TRUE(meshes.Enter("quads"));
    WriteQuadsMesh((meshes.Path() / "quads.nvx2").string());
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("meshes", ("file:///" + meshes.Path().string()).c_str()));
    this->NewLevel(3, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(5000.0f, 5000.0f, 5000.0f)));
    this->Quad("left", 0, vector4(0.0f, 1.0f, 0.0f, 1.0f));
    this->Quad("right", 1, vector4(1.0f, 0.0f, 0.0f, 1.0f));
    Ptr<Graphics::Entity> nearer = this->NewEntity("left", vector3(0.0f, 0.0f, -999.0f));
    Ptr<Graphics::Entity> farther = this->NewEntity("right", vector3(0.0f, 0.0f, -1000.5f));
    this->level->AttachEntity(nearer);
    this->level->AttachEntity(farther);

    this->Frame();
    std::vector<uint8_t> pixels = this->Read();
    ASSERT_EQ(pixels.size(), 16u * 16u * 4u);
    EXPECT_EQ(Pixel(pixels, 3, 8), (std::vector<uint8_t>{ 0, 255, 0, 255 }));
    EXPECT_EQ(Pixel(pixels, 12, 8), (std::vector<uint8_t>{ 0, 0, 0, 255 }));

    // with a far distance beyond both, the second quad shows: it lay in the view volume all along
    this->level->RemoveEntity(farther);
    this->server->SetEntityClassDistances(&Graphics::Entity::RTTI, 0.0f, 2000.0f, 0.0f);
    this->level->AttachEntity(farther);
    this->Frame();
    pixels = this->Read();
    ASSERT_EQ(pixels.size(), 16u * 16u * 4u);
    EXPECT_EQ(Pixel(pixels, 12, 8), (std::vector<uint8_t>{ 0, 0, 255, 255 }));

    this->level->RemoveEntity(nearer);
    this->level->RemoveEntity(farther);
}
