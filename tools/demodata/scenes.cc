//------------------------------------------------------------------------------
//  demodata/scenes.cc
//------------------------------------------------------------------------------
#include "scenes.h"
#include "kernel/nkernelserver.h"
#include "models.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"
#include "shadow2/nshadownode.h"
#include "terrain.h"
#include "textfile.h"
#include "vegetation.h"
#include "tools/nmeshbuilder.h"
#include "worldtables.h"

#include <cmath>
#include <cstring>
#include <cstdio>

namespace DemoData
{
namespace
{
/// the eight corners of a box, bit 0 for +x, bit 1 for +y, bit 2 for +z
vector3
Corner(const Scenes::Box& box, int bits)
{
    // Each bit picks the sign of one half extent. Corner 5 (bits 0 and 2) is +x, -y, +z, so B(0,
    // 1.5, 0, 2, 1.5, 2) has it at (2, 0, 2).
    return vector3(box.center.x + ((bits & 1) ? box.halfSize.x : -box.halfSize.x),
                   box.center.y + ((bits & 2) ? box.halfSize.y : -box.halfSize.y),
                   box.center.z + ((bits & 4) ? box.halfSize.z : -box.halfSize.z));
}

/// the faces of a box: four corner bits each, clockwise seen from outside, and the outward normal
struct Face
{
    // Bit codes for Corner, in order around the face's rim, so that QuadTriangles can split the
    // quad along the diagonal from the first to the third entry.
    int corners[4];
    vector3 normal;
};
// The order within a row sets the winding of drawn and shadow triangles alike, since WriteMesh and
// WriteShadowMesh both read this table.
const Face Faces[] = {
    { { 0, 2, 3, 1 }, vector3(0.0f, 0.0f, -1.0f) }, { { 4, 5, 7, 6 }, vector3(0.0f, 0.0f, 1.0f) },
    { { 0, 4, 6, 2 }, vector3(-1.0f, 0.0f, 0.0f) }, { { 1, 3, 7, 5 }, vector3(1.0f, 0.0f, 0.0f) },
    { { 2, 6, 7, 3 }, vector3(0.0f, 1.0f, 0.0f) },  { { 0, 1, 5, 4 }, vector3(0.0f, -1.0f, 0.0f) },
};

/// the two triangles of a face's four corners
const int QuadTriangles[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };

/// a box of a centre and half extents
Scenes::Box
B(float x, float y, float z, float hx, float hy, float hz)
{
    return { vector3(x, y, z), vector3(hx, hy, hz) };
}

/// the six thin walls around the camera's space, of half extents
std::vector<Scenes::Box>
Walls(float hx, float hy, float hz)
{
    // Half the thickness. The walls are centred on the given extents, so the free space is 0.5
    // smaller on each side: Walls(130, 40, 130) has its upper inner face at y = 39.5.
    const float t = 0.5f;
    return { B(0, hy, 0, hx, t, hz),  B(0, -hy, 0, hx, t, hz), B(hx, 0, 0, t, hy, hz),
             B(-hx, 0, 0, t, hy, hz), B(0, 0, hz, hx, hy, t),  B(0, 0, -hz, hx, hy, t) };
}

/// the tower parts: base, turret, top and barrel
const std::vector<Scenes::Box> TowerBoxes = { B(0, 1.5f, 0, 2, 1.5f, 2), B(0, 3.5f, 0, 1.2f, 0.5f, 1.2f),
                                              B(0, 4.5f, 0, 0.8f, 0.5f, 0.8f), B(0, 4.5f, 1.8f, 0.2f, 0.2f, 1.2f) };
/// the top and the barrel as the game moves them: about the barrel's pivot, the top's centre, which lies
/// the towers' barrel offset above the tower's origin
const Scenes::Box PivotedTop = B(0, 0, 0, 0.8f, 0.5f, 0.8f);
// The fourth of TowerBoxes lowered by 4.5. It runs from z = 0.6 to 3.0 and so reaches 0.2 into the
// top, which ends at z = 0.8, leaving no gap between them.
const Scenes::Box PivotedBarrel = B(0, 0, 1.8f, 0.2f, 0.2f, 1.2f);
/// the resources whose physics is a rigid body
const char* const MovingResources[] = { "towers/tower_01",    "projectiles/projectile", "projectiles/smoke",
                                        "projectiles/flak",   "capsules/capsule",       "towers/tower_rubble",
                                        "towers/antiprojectile" };
bool
Contains(const char* const* names, size_t count, const std::string& name)
{
    for (size_t i = 0; i < count; i++)
    {
        // Compares the characters of the whole name, so "towers/tower_01" does not match
        // "towers/tower_01_red".
        if (name == names[i])
        {
            return true;
        }
    }
    return false;
}
/// the shader of the scene shapes
const char* const SceneShader = "static";
/// the categories whose resources cast shadows
const char* const ShadowCategories[] = { "towers/", "obstacles/", "capsules/" };
/// the resources of those categories that cast none: glowing markers
const char* const Unshadowed[] = { "towers/antiprojectile", "towers/tower_01_barrel_shoot" };

/// true when a resource casts a shadow
bool
CastsShadow(const Scenes::Resource& resource)
{
    // Without a colour WriteScene makes no shape node, so there is nothing to cast from. The
    // exceptions are tested before the categories because their names would match "towers/" below.
    if (resource.colour.empty() || Contains(Unshadowed, std::size(Unshadowed), resource.name))
    {
        return false;
    }
    for (const char* category : ShadowCategories)
    {
        // A prefix test. The slash belongs to the prefix, and a name shorter than the prefix
        // compares as unequal instead of reading past its end.
        if (0 == resource.name.compare(0, std::strlen(category), category))
        {
            return true;
        }
    }
    return false;
}

} // namespace

// The kernel is borrowed: WriteScene creates its nodes on it, so it must outlive this object.
Scenes::Scenes(nKernelServer* kernel) :
    kernel(kernel)
{
    // A script server already at this path is kept, so several Scenes can share one kernel.
    if (!this->kernel->Lookup("/sys/servers/script"))
    {
        this->kernel->New("nbinscriptserver", "/sys/servers/script");
    }
}

std::vector<Scenes::Resource>
Scenes::GraphicsResources()
{
    // TowerBoxes is a namespace-level object built at run time, so this must not be called from
    // another source file's static initialiser. Each name must hold one '/', which WriteScene uses
    // to find the node name.
    std::vector<Resource> resources = {
        { "towers/tower_01", "grey", TowerBoxes },
        { "towers/tower_01_red", "red", TowerBoxes },
        { "towers/tower_01_green", "green", TowerBoxes },
        { "effects/tower_selection", "glow", { B(0, 0.1f, 0, 3, 0.1f, 3) } },
        { "towers/tower_turret_1", "grey", { TowerBoxes[1] } },
        { "towers/tower_top_1", "grey", { PivotedTop } },
        { "towers/tower_top_damage_1", "dark", { PivotedTop } },
        { "towers/tower_01_barrel", "dark", { PivotedBarrel } },
        { "towers/tower_01_barrel_shoot", "glow", { PivotedBarrel } },
        { "towers/tower_01_barrel_reload", "grey", { PivotedBarrel } },
        { "placeholders/threed_sight", "glow", { B(0, 0, 0, 0.3f, 0.3f, 0.3f) } },
        { "towers/antiprojectile", "glow", { B(0, 0, 0, 1, 1, 1) } },
        { "towers/tower_rubble", "dark", { B(0, 0.5f, 0, 2, 0.5f, 2) } },
        { "projectiles/projectile", "dark", { B(0, 0, 0, 0.3f, 0.3f, 0.3f) } },
        { "projectiles/smoke", "grey", { B(0, 0, 0, 0.3f, 0.3f, 0.3f) } },
        { "projectiles/flak", "red", { B(0, 0, 0, 0.3f, 0.3f, 0.3f) } },
        { "capsules/capsule", "glow", { B(0, 0, 0, 0.15f, 0.15f, 0.4f) } },
        { "levels/water", "water", { B(0, 0, 0, 120, 0.5f, 30) } },
        { "levels/flycambox", "", Walls(130, 40, 130) },
        { "levels/spectatecambox", "", Walls(110, 35, 110) },
        { "obstacles/crate", "wood", { B(0, 0, 0, 1, 1, 1) } },
        { "obstacles/crate_destroyed", "dark", { B(0, -0.7f, 0, 1, 0.3f, 1) } },
    };
    // colour 0 is the "none" colour a tower gets when its colour index is out of range
    for (int i = 0; i <= WorldTables::MaxTeams; i++)
    {
        resources.push_back({ "towers/tower_base_" + std::to_string(i), "team_" + std::to_string(i), { TowerBoxes[0] } });
        // The damaged bases all look alike; the index is just part of the name, so that each base
        // has a damaged counterpart of the same number.
        resources.push_back({ "towers/tower_base_damage_" + std::to_string(i), "dark", { TowerBoxes[0] } });
    }
    // Centred one unit down with a half height of 1, so the upper face lies at y = 0.
    resources.push_back({ "levels/startscreen_level_ground", "ground", { B(0, -1, 0, 250, 1, 250) } });
    for (const std::string& level : WorldTables::MatchLevels())
    {
        // wider than the camera's space, so that no view reaches the edge of the world
        resources.push_back({ "levels/" + level + "_ground", "ground", {}, level });
        // One area for each team of each possible team count: counts 1, 2 and 3 give 1 + 2 + 3 = 6
        // areas per level.
        for (int teams = 1; teams <= WorldTables::MaxTeams; teams++)
        {
            for (int team = 0; team < teams; team++)
            {
                // The position depends on the team count and the team, not on the level, so areas
                // with the same numbers coincide in all levels.
                const vector3 at = WorldTables::StartPosition(teams, team);
                // A flat slab 20 by 20 units wide, from y = 0 to 0.1. Only x and z of the start
                // position are used.
                resources.push_back({ "deploymentareas/" + level + "_" + std::to_string(teams) + "_" +
                                          std::to_string(team),
                                      "green",
                                      { B(at.x, 0.05f, at.z, 10, 0.05f, 10) } });
            }
        }
    }
    return resources;
}

bool
Scenes::Write(const std::filesystem::path& exportFolder)
{
    bool written = true;
    for (const Resource& resource : GraphicsResources())
    {
        // Affects the physics alone; mesh and scene are written the same way for moving and static
        // resources.
        const bool moving = Contains(MovingResources, std::size(MovingResources), resource.name);
        // After the first failure the && chain skips everything that follows, while files already
        // written stay on disk.
        written = written && this->WriteMesh(exportFolder, resource) && this->WriteScene(exportFolder, resource) &&
                  WritePhysics(exportFolder, resource, moving);
    }
    return written;
}

std::string
Scenes::MeshName(const Resource& resource)
{
    std::string name = resource.name;
    for (char& c : name)
    {
        // Flattens the category into the file name: "towers/tower_01" becomes
        // "meshes:demo/towers_tower_01.nvx2". Two names that differ only in '/' against '_' would
        // share one mesh.
        c = (c == '/') ? '_' : c;
    }
    return "meshes:demo/" + name + ".nvx2";
}

std::string
Scenes::ShadowMeshName(const Resource& resource)
{
    std::string name = MeshName(resource);
    // The 5 is the length of ".nvx2" and must follow any change of the extension in MeshName. The
    // result is for example "meshes:demo/towers_tower_01_shadow.nvx2".
    return name.insert(name.size() - 5, "_shadow");
}

bool
Scenes::WriteMesh(const std::filesystem::path& exportFolder, const Resource& resource) const
{
    nMeshBuilder builder;
    if (!resource.terrain.empty())
    {
        Terrain::Build(resource.terrain, builder);
    }
    // a model with a shape of its own draws that instead of its boxes
    const std::vector<Box> noBoxes;
    // Replaces the boxes for drawing only: the shadow mesh, the bounds and a rigid body's shapes
    // still come from resource.boxes, so these have to match the model's shape roughly. The empty
    // list is a named object so that both branches are lvalues of one type and nothing is copied.
    for (const Box& box : Models::Build(resource.name, builder) ? noBoxes : resource.boxes)
    {
        for (const Face& face : Faces)
        {
            // Indices count from what the builder already holds. Each face gets four vertices of
            // its own, 24 per box, because a corner needs a different normal on each of its three
            // faces.
            const int first = builder.GetNumVertices();
            for (int i = 0; i < 4; i++)
            {
                nMeshBuilder::Vertex v;
                v.SetCoord(Corner(box, face.corners[i]));
                v.SetNormal(face.normal);
                // Gives (0,0), (1,0), (1,1), (0,1) around the face, so the texture covers each
                // face once and stretches with its size.
                v.SetUv(0, vector2((i == 1 || i == 2) ? 1.0f : 0.0f, (i >= 2) ? 1.0f : 0.0f));
                builder.AddVertex(v);
            }
            for (const int* corners : QuadTriangles)
            {
                nMeshBuilder::Triangle t;
                t.SetVertexIndices(first + corners[0], first + corners[1], first + corners[2]);
                builder.AddTriangle(t);
            }
        }
    }
    // The shadow mesh is tried only once the drawn mesh is saved, and under the same CastsShadow
    // test by which WriteScene adds the node that refers to it.
    return SaveMesh(exportFolder, MeshName(resource), builder) &&
           (!CastsShadow(resource) || WriteShadowMesh(exportFolder, resource));
}

bool
Scenes::WriteShadowMesh(const std::filesystem::path& exportFolder, const Resource& resource)
{
    // positions only, the corners shared by the faces, so that the edges join the faces
    nMeshBuilder builder;
    for (const Box& box : resource.boxes)
    {
        // Corners are shared within a box but not between boxes, so each box stays a closed volume
        // of its own, even where two touch.
        const int first = builder.GetNumVertices();
        for (int bits = 0; bits < 8; bits++)
        {
            nMeshBuilder::Vertex v;
            v.SetCoord(Corner(box, bits));
            builder.AddVertex(v);
        }
        for (const Face& face : Faces)
        {
            for (const int* corners : QuadTriangles)
            {
                nMeshBuilder::Triangle t;
                // The vertices were added in the order of their bits, so a corner code is also an
                // index. For the second box first is 8, and the +z face { 4, 5, 7, 6 } gives 12,
                // 13, 15 and 12, 15, 14.
                t.SetVertexIndices(first + face.corners[corners[0]], first + face.corners[corners[1]],
                                   first + face.corners[corners[2]]);
                builder.AddTriangle(t);
            }
        }
    }
    // Edges are derived from the triangles, so this has to come after the last AddTriangle. If it
    // fails, nothing is saved.
    return builder.CreateEdges() && SaveMesh(exportFolder, ShadowMeshName(resource), builder);
}

bool
Scenes::SaveMesh(const std::filesystem::path& exportFolder, const std::string& name, nMeshBuilder& builder)
{
    // Cuts off the seven characters of "meshes:" without checking for them, so the name must come
    // from MeshName or ShadowMeshName.
    const std::string relative = name.substr(sizeof("meshes:") - 1);
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories((exportFolder / "meshes" / relative).parent_path(), error);
    const std::string file = (exportFolder / "meshes" / relative).string();
    if (error || !builder.Save(file.c_str()))
    {
        std::fprintf(stderr, "demodata: cannot write the mesh '%s'\n", file.c_str());
        return false;
    }
    return true;
}

bool
Scenes::WriteScene(const std::filesystem::path& exportFolder, const Resource& resource) const
{
    const size_t slash = resource.name.find('/');
    const std::string leaf = resource.name.substr(slash + 1);
    const std::string path = "/tools/demodata/" + leaf;
    nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", path.c_str()));
    // A height field brings its own bounds, as its resource has no boxes to measure.
    bbox3 bounds = resource.terrain.empty() ? bbox3() : Terrain::Bounds(resource.terrain);
    if (resource.terrain.empty())
    {
        bounds.BeginExtend();
        for (const Box& box : resource.boxes)
        {
            // The lowest and highest corner are enough for an axis-aligned box. The four tower
            // boxes together span z from -2 to 3, the barrel reaching beyond the base.
            bounds.Extend(box.center - box.halfSize);
            bounds.Extend(box.center + box.halfSize);
        }
        bounds.EndExtend();
    }
    root->SetLocalBox(bounds);
    // An undrawn resource still gets its scene file, holding just the root with its bounds.
    if (!resource.colour.empty())
    {
        // New with a relative name creates the node below the current directory, so root is
        // current just for that call. Each push needs its pop, or later relative names would land
        // in the wrong place.
        this->kernel->PushCwd(root);
        nShapeNode* model = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "model"));
        this->kernel->PopCwd();
        model->SetShader(SceneShader);
        model->SetMesh(MeshName(resource).c_str());
        model->SetTexture(nShaderState::DiffMap0, ("textures:demo/" + resource.colour + ".dds").c_str());
        model->SetLocalBox(bounds);
        if (!resource.terrain.empty())
        {
            Vegetation::AddGrassLayer(this->kernel, model, MeshName(resource), bounds);
        }
        if (CastsShadow(resource))
        {
            this->kernel->PushCwd(root);
            nShadowNode* shadow = static_cast<nShadowNode*>(this->kernel->New("nshadownode", "shadow"));
            this->kernel->PopCwd();
            // The mesh of shared corners with edges, not the drawn one, whose corners are split by
            // face.
            shadow->SetMesh(ShadowMeshName(resource).c_str());
            shadow->SetGroupIndex(0);
            shadow->SetLocalBox(bounds);
        }
    }
    // Unlike the mesh name, this keeps the category as a folder, for example
    // gfxlib/towers/tower_01.hx2.
    const std::filesystem::path file = exportFolder / "gfxlib" / (resource.name + ".hx2");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const bool saved = !error && root->SaveAs(file.c_str());
    // Comes after the save, which still needs the node, and before the failure check, so that both
    // outcomes give it up.
    root->Release();
    if (!saved)
    {
        std::fprintf(stderr, "demodata: cannot write the scene '%s'\n", file.c_str());
    }
    return saved;
}

bool
Scenes::WritePhysics(const std::filesystem::path& exportFolder, const Resource& resource, bool rigidBody)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<Physics>\n";
    if (rigidBody)
    {
        xml += "  <Composite name=\"" + resource.name + "\" numBodies=\"1\" numJoints=\"0\" numMeshes=\"0\">\n";
        // The shape count and the loop below read the same list and so agree. "model" is also the
        // name WriteScene gives the shape node.
        xml += "    <RigidBody name=\"body\" numShapes=\"" + std::to_string(resource.boxes.size()) + "\" model=\"model\">\n";
        for (const Box& box : resource.boxes)
        {
            // A %g number takes at most 12 characters here, so six of them and the fixed text fit
            // well within 256.
            char shape[256];
            std::snprintf(shape, sizeof(shape),
                          "      <BoxShape pos=\"%g %g %g\" rot=\"0 0 0 1\" size=\"%g %g %g\" mat=\"Metal\"/>\n",
                          box.center.x, box.center.y, box.center.z, 2.0f * box.halfSize.x, 2.0f * box.halfSize.y,
                          2.0f * box.halfSize.z);
            xml += shape;
        }
        xml += "    </RigidBody>\n  </Composite>\n";
    }
    else
    {
        // Collides with the drawn mesh itself, so height fields and shapes from Models::Build are
        // followed exactly. The resource name goes into the XML unescaped and must not contain
        // characters such as & or quotes.
        xml += "  <Composite name=\"" + resource.name + "\" numBodies=\"0\" numJoints=\"0\" numMeshes=\"1\">\n";
        xml += "    <MeshShape file=\"" + MeshName(resource) + "\" mat=\"Stone\" meshGroup=\"0\"/>\n  </Composite>\n";
    }
    xml += "</Physics>\n";
    return TextFile::Write(exportFolder / "physics" / (resource.name + ".xml"), xml);
}
} // namespace DemoData
