//------------------------------------------------------------------------------
//  tests/framework/graphics/graphicspixeltest.cc
//
//  The framework graphics frame on the OpenGL device (EGL surfaceless,
//  Mesa): the black first picture; two large quads side by side, both
//  inside the view volume, of which only the one within the entity class's
//  far distance is drawn; and the same quads in the lit phase, where only the
//  quad a point light reaches is lit.
//------------------------------------------------------------------------------
#include "graphics/lightentity.h"
#include "graphicsfixture.h"
#include "io/assignregistry.h"
#include "scene/nsceneserver.h"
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

    /// write the quads mesh into a temporary folder reached as "meshes:"
    void WriteQuads()
    {
        ASSERT_TRUE(this->meshes.Enter("quads"));
        WriteQuadsMesh((this->meshes.Path() / "quads.nvx2").string());
        IO::AssignRegistry::Instance()->SetAssign(
            IO::Assign("meshes", ("file:///" + this->meshes.Path().string()).c_str()));
    }

    /// a shape node drawing a group of the quads mesh in a colour with a render path shader
    void Quad(const char* name, int group, const vector4& color, const char* shader = "shape")
    {
        std::string path = std::string("/res/gfx/test/") + name;
        nShapeNode* node = static_cast<nShapeNode*>(this->kernel->New("nshapenode", path.c_str()));
        node->SetMesh("meshes:quads.nvx2");
        node->SetGroupIndex(group);
        node->SetShader(shader);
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
    TempFolder meshes;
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
    this->WriteQuads();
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

TEST_F(GraphicsPixelTest, APointLightLightsOnlyTheQuadItReaches)
{
    this->WriteQuads();
    nSceneServer::Instance()->SetRenderPathSection("lights");
    this->NewLevel(3, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(5000.0f, 5000.0f, 5000.0f)));
    // white quads: the lit shader draws the light's colour on what the light is linked to
    this->Quad("left", 0, vector4(1.0f, 1.0f, 1.0f, 1.0f), "lit");
    this->Quad("right", 1, vector4(1.0f, 1.0f, 1.0f, 1.0f), "lit");
    Ptr<Graphics::Entity> left = this->NewEntity("left", vector3(0.0f, 0.0f, -999.0f));
    Ptr<Graphics::Entity> right = this->NewEntity("right", vector3(0.0f, 0.0f, -999.0f));
    this->level->AttachEntity(left);
    this->level->AttachEntity(right);

    // 700 to the side of the seam between the quads, a range of 600 reaches only the quad on that side;
    // the sphere's near side is so close that its scissor rectangle covers the whole picture; at about 1140 from
    // the camera the light lies beyond the default far distance
    this->server->SetEntityClassDistances(&Graphics::LightEntity::RTTI, 0.0f, 2000.0f, 0.0f);
    Ptr<Graphics::LightEntity> light = Graphics::LightEntity::Create();
    nLight description;
    description.SetType(nLight::Point);
    description.SetRange(600.0f);
    description.SetDiffuse(vector4(1.0f, 1.0f, 0.0f, 1.0f));
    light->SetLight(description);
    this->level->AttachEntity(light);

    const std::vector<uint8_t> lit = { 0, 255, 255, 255 };
    const std::vector<uint8_t> unlit = { 0, 0, 0, 255 };
    struct Side
    {
        float lightX;
        int litColumn, unlitColumn;
    };
    for (const Side& side : { Side{ -700.0f, 2, 13 }, Side{ 700.0f, 13, 2 } })
    {
        light->SetTransform(At(vector3(side.lightX, 0.0f, -900.0f)));
        light->SetLight(description);
        this->Frame();
        std::vector<uint8_t> pixels = this->Read();
        ASSERT_EQ(pixels.size(), 16u * 16u * 4u);
        for (int row : { 2, 8, 13 })
        {
            EXPECT_EQ(Pixel(pixels, side.litColumn, row), lit) << "light at " << side.lightX << ", row " << row;
            EXPECT_EQ(Pixel(pixels, side.unlitColumn, row), unlit) << "light at " << side.lightX << ", row " << row;
        }
    }

    this->level->RemoveEntity(light);
    this->level->RemoveEntity(left);
    this->level->RemoveEntity(right);
}
