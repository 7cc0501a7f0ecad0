//------------------------------------------------------------------------------
//  tests/towergame/demovegetationpixeltest.cc
//
//  The generated demo set's trees drawn on the OpenGL device (EGL
//  surfaceless, Mesa) at 32 × 32 through the set's own render path, lit by
//  the day level's sun. One pine is seen from two distances, each camera's
//  field of view narrowed so that the tree covers the same pixels: nearer
//  than the billboard distance it draws its mesh, beyond it the billboard
//  renderer draws it. Seen first near and then from afar, it cross-fades
//  from its mesh to its billboard on the tree clock; the render path may
//  leave one level's sequence out to show the other alone. The
//  expectations compare pixels with the same view before the tree was
//  placed and need no exact colours of the set. The set's grass grows on a
//  match level's ground in a wide view whose left and bottom edges cut
//  through rows of tufts, drawn once with the patches' row culling and
//  once with every row.
//------------------------------------------------------------------------------
#include "../framework/graphics/graphicsfixture.h"
#include "forest2/treebillboardrenderer.h"
#include "forest2/treeinstance.h"
#include "graphics/cameraentity.h"
#include "graphics/lightentity.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "support/demoprogram.h"
#include "support/glgfx.h"
#include "support/headlessglsystem.h"
#include "support/tempfolder.h"
#include "vegetation.h"
#include "vegetation/grasspatch.h"
#include "vegetation/grasspatcharray.h"
#include "vegetation/grasspatchentity.h"
#include "vegetation/grassrenderer.h"
#include "worldtables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
const int Size = 32;

/// the B, G, R bytes of a pixel
struct Texel
{
    int b, g, r;
};

Texel
TexelAt(const std::vector<uint8_t>& pixels, std::pair<int, int> at)
{
    const size_t i = (size_t)(at.second * Size + at.first) * 4;
    return { pixels[i], pixels[i + 1], pixels[i + 2] };
}

/// the largest difference of two texels' channels
int
Difference(const Texel& a, const Texel& b)
{
    return std::max({ std::abs(a.b - b.b), std::abs(a.g - b.g), std::abs(a.r - b.r) });
}

class DemoVegetationPixelTest : public GraphicsTest
{
protected:
    static void SetUpTestSuite()
    {
        Folder = new TempFolder;
        ASSERT_TRUE(Folder->Enter("demovegetation"));
        Set = Folder->Path() / "game";
        std::string output;
        ASSERT_EQ(DemoProgram::Generate(Set, "", &output), 0) << output;
    }

    static void TearDownTestSuite()
    {
        delete Folder;
        Folder = nullptr;
    }

    void SetUp() override
    {
        this->deviceSystem = &this->glSystem;
        this->displayWidth = this->width;
        this->displayHeight = this->height;
        // the set's render path with its shader folder named absolutely
        std::ifstream in(Set / "export/shaders/dx9hdr_renderpath.xml");
        std::stringstream text;
        text << in.rdbuf();
        std::string xml = text.str();
        const std::string shaderPath = "home:export/shaders";
        ASSERT_NE(xml.find(shaderPath), std::string::npos);
        xml.replace(xml.find(shaderPath), shaderPath.size(), "file:///" + (Set / "export/shaders").string());
        if (!this->leftOut.empty())
        {
            const std::string sequence = "<Sequence shader=\"" + this->leftOut + "\"/>";
            ASSERT_NE(xml.find(sequence), std::string::npos) << sequence;
            xml.erase(xml.find(sequence), sequence.size());
        }
        const std::filesystem::path file = Folder->Path() / "renderpath.xml";
        std::ofstream(file) << xml;
        this->renderPath = "file:///" + file.string();
        GraphicsTest::SetUp();
        ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
        for (const char* assign : { "gfxlib", "meshes", "textures" })
        {
            const std::string path = (Set / "export" / assign).string();
            nFileServer2::Instance()->SetAssign(assign, (path + "/").c_str());
            IO::AssignRegistry::Instance()->SetAssign(IO::Assign(assign, ("file:///" + path).c_str()));
        }
        this->NewLevel(2, this->levelBox);
        this->LightLikeTheDay();
    }

    void TearDown() override
    {
        this->lights.clear();
        GraphicsTest::TearDown();
    }

    /// the day level's sun, placed as the game places it
    void LightLikeTheDay()
    {
        for (const DemoData::WorldTables::Light& data : DemoData::WorldTables::Lights())
        {
            if ((data.level != "level01") || (data.type != nLight::Directional))
            {
                continue;
            }
            const float degrees = 3.14159265f / 180.0f;
            matrix44 m;
            m.RotateX(-data.pitch * degrees);
            m.RotateY(data.yaw * degrees);
            m.SetPosition(data.position);
            nLight light;
            light.SetType(data.type);
            light.SetDiffuse(data.colour);
            light.SetRange(data.range);
            light.SetAmbient(data.ambient);
            Ptr<Graphics::LightEntity> entity = Graphics::LightEntity::Create();
            entity->SetLight(light);
            entity->SetTransform(m);
            this->level->AttachEntity(entity);
            this->lights.push_back(entity);
        }
    }

    /// look at a point along -z from a distance, the field of view showing `span` metres across there
    void Look(const vector3& at, float distance, float span)
    {
        matrix44 m;
        m.SetPosition(at + vector3(0.0f, 0.0f, -distance));
        m.LookAt(at, vector3(0.0f, 1.0f, 0.0f));
        const float fov = 2.0f * std::atan(0.5f * span / distance) * 180.0f / 3.14159265f;
        this->level->GetCamera()->SetCamera(nCamera2(fov, 1.0f, 0.5f, 500.0f));
        this->level->GetCamera()->SetTransform(m);
    }

    /// the pixel (column, row) onto which the camera projects a world point
    std::pair<int, int> Projected(const vector3& p)
    {
        Graphics::CameraEntity* camera = this->level->GetCamera();
        const vector4 clip = camera->GetViewProjection().TransformVector4(vector4(p, 1.0f));
        return { (int)std::floor((clip.x / clip.w + 1.0f) * 0.5f * Size),
                 (int)std::floor((1.0f - clip.y / clip.w) * 0.5f * Size) };
    }

    /// render a frame and read it back
    std::vector<uint8_t> Frame()
    {
        EXPECT_TRUE(this->server->BeginRender());
        this->server->Render();
        this->server->EndRender();
        return ReadBackBuffer(this->engine->Gfx());
    }

    /// a frame of the view before and after a tree of a resource was placed at a point, in a tree level of its
    /// own, so that the tree picks its level of detail at once; the billboards drawn into the second
    std::pair<std::vector<uint8_t>, std::vector<uint8_t>> Frames(const char* resource, const vector3& root,
                                                                 int* billboards)
    {
        this->treeServer->OpenLevel(this->levelBox);
        std::pair<std::vector<uint8_t>, std::vector<uint8_t>> frames;
        frames.first = this->Frame();
        this->treeServer->CreateTreeInstance(resource, "tree", At(root), "");
        frames.second = this->Frame();
        *billboards = Forest2::TreeBillboardRenderer::Instance()->GetNumDrawn();
        this->treeServer->CloseLevel();
        return frames;
    }

    /// the frames of a pine's switch from its mesh to its billboard, seen from beyond the billboard distance:
    /// before the pine stood there, as the switch starts, a time into it and after its end, with the alphas of the
    /// mesh and the billboard at that time
    struct Switch
    {
        std::vector<uint8_t> without, start, half, end;
        float meshAlpha, billboardAlpha;
    };

    /// the switch of a pine at the origin, its "half" frame taken a time in seconds into it
    Switch SwitchToTheBillboard(double time)
    {
        const vector3 at(0.0f, 4.5f, 0.0f);
        const float near = 0.8f * DemoData::Vegetation::BillboardDistance;
        const float far = 1.2f * DemoData::Vegetation::BillboardDistance;
        const double begin = 10.0;
        Switch s;
        this->treeServer->OpenLevel(this->levelBox);
        this->treeServer->SetTime(begin);
        this->Look(at, far, 12.0f);
        s.without = this->Frame();
        // first seen near, the pine draws its mesh at once; seen from afar in the next frame it starts to fade
        const Ptr<Forest2::TreeInstance> tree =
            this->treeServer->CreateTreeInstance("trees/pine", "tree", At(vector3(0.0f, 0.0f, 0.0f)), "");
        this->Look(at, near, 12.0f);
        this->Frame();
        this->Look(at, far, 12.0f);
        s.start = this->Frame();
        this->treeServer->SetTime(begin + time);
        s.half = this->Frame();
        s.meshAlpha = tree->GetCurLodAlpha();
        s.billboardAlpha = tree->GetDstLodAlpha();
        this->treeServer->SetTime(begin + 1.5 * Forest2::TreeInstance::TransitionDuration);
        s.end = this->Frame();
        this->treeServer->CloseLevel();
        return s;
    }

    /// the pixels where a frame differs from another
    static std::vector<bool> Covered(const std::vector<uint8_t>& frame, const std::vector<uint8_t>& without)
    {
        std::vector<bool> covered(Size * Size);
        for (int i = 0; i < Size * Size; i++)
        {
            covered[i] = Difference(TexelAt(frame, { i % Size, i / Size }), TexelAt(without, { i % Size, i / Size })) > 2;
        }
        return covered;
    }

    /// the render path's sequence a test leaves out, empty for none
    std::string leftOut;
    /// the display size a test may set before SetUp
    int width = Size;
    int height = Size;
    static TempFolder* Folder;
    static std::filesystem::path Set;
    const bbox3 levelBox = Box(vector3(-250.0f, -30.0f, -250.0f), vector3(250.0f, 50.0f, 250.0f));
    HeadlessGLSystem glSystem;
    std::vector<Ptr<Graphics::LightEntity>> lights;
};

TempFolder* DemoVegetationPixelTest::Folder = nullptr;
std::filesystem::path DemoVegetationPixelTest::Set;
} // namespace

TEST_F(DemoVegetationPixelTest, ATreeDrawsItsMeshNearAndItsBillboardBeyondTheBillboardDistance)
{
    const vector3 root(0.0f, 0.0f, 0.0f);
    // the pine's crown at mid height, and a point beside it where only its lowest branches reach
    const vector3 crown(0.0f, 4.5f, 0.0f);
    const vector3 beside(3.6f, 4.5f, 0.0f);
    const float near = 0.3f * DemoData::Vegetation::BillboardDistance;
    const float far = 2.0f * DemoData::Vegetation::BillboardDistance;
    for (const float distance : { near, far })
    {
        SCOPED_TRACE(distance);
        this->Look(vector3(0.0f, 4.5f, 0.0f), distance, 12.0f);
        int billboards = -1;
        const auto [without, with] = this->Frames("trees/pine", root, &billboards);
        ASSERT_EQ(with.size(), (size_t)(Size * Size * 4));
        EXPECT_EQ(billboards, (distance == far) ? 1 : 0);
        // the crown covers its pixel in leaf green; beside it the view stays as it was
        const Texel leaves = TexelAt(with, this->Projected(crown));
        EXPECT_GT(Difference(leaves, TexelAt(without, this->Projected(crown))), 20);
        EXPECT_GT(leaves.g, leaves.b);
        EXPECT_GT(leaves.g, leaves.r);
        EXPECT_LE(Difference(TexelAt(with, this->Projected(beside)), TexelAt(without, this->Projected(beside))), 2);
    }
}

namespace
{
/// one level of the pine's switch drawn alone (the render path leaving the other's sequence out), and when its alpha
/// is half way
struct FadeCase
{
    const char* level;
    const char* leftOut;
    double halfTime;
    bool fadesIn;
};

class DemoTreeFadePixelTest : public DemoVegetationPixelTest, public testing::WithParamInterface<FadeCase>
{
protected:
    void SetUp() override
    {
        this->leftOut = GetParam().leftOut;
        DemoVegetationPixelTest::SetUp();
    }
};
} // namespace

TEST_P(DemoTreeFadePixelTest, ALevelAtHalfAlphaDrawsAboutHalfItsPixelsEachAsAtFullAlpha)
{
    const FadeCase& c = GetParam();
    const Switch s = this->SwitchToTheBillboard(c.halfTime);
    EXPECT_NEAR(c.fadesIn ? s.billboardAlpha : s.meshAlpha, 0.5f, 0.01f);
    const std::vector<uint8_t>& opaque = c.fadesIn ? s.end : s.start;
    const std::vector<uint8_t>& gone = c.fadesIn ? s.start : s.end;
    const std::vector<bool> whole = Covered(opaque, s.without);
    const std::vector<bool> half = Covered(s.half, s.without);
    const std::vector<bool> none = Covered(gone, s.without);
    int covered = 0;
    int kept = 0;
    int changed = 0;
    for (int i = 0; i < Size * Size; i++)
    {
        covered += whole[i] ? 1 : 0;
        kept += half[i] ? 1 : 0;
        // a pixel the fade keeps shows the level as it draws at full alpha
        const std::pair<int, int> at(i % Size, i / Size);
        changed += (half[i] && (Difference(TexelAt(s.half, at), TexelAt(opaque, at)) > 2)) ? 1 : 0;
    }
    EXPECT_GT(covered, 40);
    EXPECT_EQ(std::count(none.begin(), none.end(), true), 0) << "at alpha 0 the level draws nothing";
    EXPECT_EQ(changed, 0);
    // a level that ignores its alpha keeps every pixel half way, one cut by alpha as by a texture's none
    EXPECT_GT(kept, 0.3 * covered);
    EXPECT_LT(kept, 0.7 * covered);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DemoTreeFadePixelTest,
    testing::Values(FadeCase{ "mesh", "treebillboard",
                              Forest2::TreeInstance::FadeOutStart + 0.5 * Forest2::TreeInstance::FadeInEnd, false },
                    FadeCase{ "billboard", "tree", 0.5 * Forest2::TreeInstance::FadeInEnd, true }),
    [](const testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.level); });

// both levels at three quarters: levels that dither with the same pixel ranks leave the same quarter out
TEST_F(DemoVegetationPixelTest, HalfWayThroughTheSwitchTheTwoLevelsFillEachOthersGaps)
{
    const Switch s = this->SwitchToTheBillboard(0.5 * Forest2::TreeInstance::TransitionDuration);
    EXPECT_LT(s.meshAlpha, 1.0f);
    EXPECT_LT(s.billboardAlpha, 1.0f);
    const std::vector<bool> mesh = Covered(s.start, s.without);
    const std::vector<bool> billboard = Covered(s.end, s.without);
    const std::vector<bool> half = Covered(s.half, s.without);
    int both = 0;
    int holes = 0;
    for (int i = 0; i < Size * Size; i++)
    {
        both += (mesh[i] && billboard[i]) ? 1 : 0;
        holes += (mesh[i] && billboard[i] && !half[i]) ? 1 : 0;
    }
    EXPECT_GT(both, 40);
    EXPECT_EQ(holes, 0);
}

namespace
{
/// a wide view of the set's grass around the flat basin of a match level, seen as the game's cameras see
class DemoGrassPixelTest : public DemoVegetationPixelTest
{
protected:
    void SetUp() override
    {
        // wide as the game's screens, and tall enough for the grass maps, which the display's size bounds
        this->width = 456;
        this->height = 256;
        DemoVegetationPixelTest::SetUp();
        this->ground = Graphics::Entity::Create();
        this->ground->SetResourceName("levels/level01_ground");
        this->grass = Vegetation::GrassRenderer::Create();
        this->grass->SetupLayers(this->ground);
        this->grass->Open();
    }

    void TearDown() override
    {
        if (this->grass.isvalid())
        {
            this->grass->Close();
            this->grass = nullptr;
        }
        // SetupLayers loaded the resource of an entity no level activated
        if (this->ground.isvalid() && this->ground->GetResource())
        {
            this->ground->OnActivate();
            this->ground->OnDeactivate();
        }
        this->ground = nullptr;
        DemoVegetationPixelTest::TearDown();
    }

    /// the game's camera (its default lens on the display's aspect) at a point, turned about y and pitched down by
    /// angles in degrees; the grass window follows it
    void Stand(const vector3& eye, float yaw, float pitch)
    {
        const float degrees = 3.14159265f / 180.0f;
        matrix44 m;
        m.RotateX(-pitch * degrees);
        m.RotateY(yaw * degrees);
        m.SetPosition(eye);
        Graphics::CameraEntity* camera = this->level->GetCamera();
        camera->SetCamera(nCamera2());
        camera->AdoptDisplayAspect();
        camera->SetTransform(m);
        this->grass->Update();
    }

    /// the placed patches' entities
    std::vector<Vegetation::GrassPatchEntity*> Patches() const
    {
        std::vector<Vegetation::GrassPatchEntity*> entities;
        const Util::Array<Ptr<Vegetation::GrassPatch>>& patches = this->grass->GetPatchArray()->GetActivePatches();
        for (int i = 0; i < patches.Size(); i++)
        {
            entities.push_back(static_cast<Vegetation::GrassPatchEntity*>(patches[i]->GetGraphicsEntity()));
        }
        return entities;
    }

    /// the rows whose box a view volume's plane (a bit of bbox3::ClipCorners) cuts through
    int RowsAcross(int planeBit)
    {
        const matrix44& viewProjection = this->level->GetCamera()->GetViewProjection();
        int across = 0;
        for (Vegetation::GrassPatchEntity* entity : this->Patches())
        {
            const matrix44 m = entity->GetTransform() * viewProjection;
            for (int row = 0; row < (int)entity->GetRows().size(); row++)
            {
                vector4 corners[8];
                int anyOutside = 0;
                const int everyOutside = entity->GetRowBox(row).ClipCorners(m, corners, anyOutside);
                across += ((0 == everyOutside) && (0 != (anyOutside & planeBit))) ? 1 : 0;
            }
        }
        return across;
    }

    /// a frame with every row of every patch drawn: each patch gets one row holding its whole mesh
    std::vector<uint8_t> FrameOfEveryRow()
    {
        std::vector<std::vector<Vegetation::GrassPatchEntity::Row>> kept;
        for (Vegetation::GrassPatchEntity* entity : this->Patches())
        {
            kept.push_back(entity->GetRows());
            nMesh2* mesh = this->MeshOf(entity);
            Vegetation::GrassPatchEntity::Row whole;
            whole.numIndices = mesh->GetNumIndices();
            whole.numVertices = mesh->GetNumVertices();
            whole.minX = whole.minY = whole.minZ = whole.lowestGround = -1.0e4f;
            whole.maxX = whole.maxY = whole.maxZ = whole.highestGround = 1.0e4f;
            entity->SetRows(mesh, { whole });
        }
        std::vector<uint8_t> frame = this->Frame();
        std::vector<Vegetation::GrassPatchEntity*> entities = this->Patches();
        for (size_t i = 0; i < entities.size(); i++)
        {
            entities[i]->SetRows(this->MeshOf(entities[i]), kept[i]);
        }
        return frame;
    }

    /// the mesh of a placed patch's entity
    nMesh2* MeshOf(Vegetation::GrassPatchEntity* entity) const
    {
        const Util::Array<Ptr<Vegetation::GrassPatch>>& patches = this->grass->GetPatchArray()->GetActivePatches();
        for (int i = 0; i < patches.Size(); i++)
        {
            if (patches[i]->GetGraphicsEntity() == entity)
            {
                return patches[i]->GetMesh();
            }
        }
        return nullptr;
    }

    Ptr<Graphics::Entity> ground;
    Ptr<Vegetation::GrassRenderer> grass;
};

/// a view of the grass: where the eye stands, and how it turns and looks down
struct GrassView
{
    const char* name;
    vector3 eye;
    float yaw;
    float pitch;
};

class DemoGrassViewPixelTest : public DemoGrassPixelTest, public testing::WithParamInterface<GrassView>
{
};
} // namespace

TEST_P(DemoGrassViewPixelTest, RowCullingDrawsTheSamePixelsAsEveryRow)
{
    const GrassView& view = GetParam();
    this->Stand(view.eye, view.yaw, view.pitch);
    ASSERT_EQ(this->Patches().size(), 81u) << "the basin grows grass in every cell around the eye";
    EXPECT_GT(this->RowsAcross(1), 0) << "rows across the left edge";
    EXPECT_GT(this->RowsAcross(4), 0) << "rows across the bottom edge";

    const std::vector<uint8_t> everyRow = this->FrameOfEveryRow();
    const std::vector<uint8_t> culled = this->Frame();
    int rowsLeftOut = 0;
    for (Vegetation::GrassPatchEntity* entity : this->Patches())
    {
        rowsLeftOut += (this->MeshOf(entity)->GetGroup(0).numIndices < this->MeshOf(entity)->GetNumIndices()) ? 1 : 0;
    }
    EXPECT_GT(rowsLeftOut, 0) << "the view leaves rows out";

    // the grass covers a good part of the view, tufts at its edges among them
    this->grass->SetVisible(false);
    const std::vector<uint8_t> bare = this->Frame();
    ASSERT_EQ(culled.size(), (size_t)(this->width * this->height * 4));
    ASSERT_EQ(everyRow.size(), culled.size());
    ASSERT_EQ(bare.size(), culled.size());
    int grassPixels = 0;
    std::vector<std::string> differing;
    for (int y = 0; y < this->height; y++)
    {
        for (int x = 0; x < this->width; x++)
        {
            const size_t i = (size_t)(y * this->width + x) * 4;
            grassPixels += (0 != std::memcmp(&everyRow[i], &bare[i], 3)) ? 1 : 0;
            if (0 != std::memcmp(&everyRow[i], &culled[i], 3))
            {
                differing.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
            }
        }
    }
    EXPECT_GT(grassPixels, this->width * this->height / 25);
    EXPECT_TRUE(differing.empty()) << differing.size() << " pixels differ, the first at " << differing.front();
}

INSTANTIATE_TEST_SUITE_P(
    Views, DemoGrassViewPixelTest,
    testing::Values(GrassView{ "Standing", vector3(1.0f, 1.7f, -3.0f), 0.0f, 10.0f },
                    GrassView{ "OnATower", vector3(1.0f, 5.0f, -3.0f), 0.0f, 25.0f },
                    GrassView{ "Overlooking", vector3(1.0f, 12.0f, -3.0f), 33.0f, 45.0f },
                    GrassView{ "Crouching", vector3(-1.0f, 0.6f, 2.0f), 60.0f, 8.0f }),
    [](const testing::TestParamInfo<GrassView>& info) { return std::string(info.param.name); });
