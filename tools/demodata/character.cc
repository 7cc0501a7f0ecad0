//------------------------------------------------------------------------------
//  demodata/character.cc
//------------------------------------------------------------------------------
#include "character.h"
#include "animationfile.h"
#include "animtablefile.h"
#include "character/nskinanimator.h"
#include "character/nskinshapenode.h"
#include "gametables.h"
#include "kernel/nkernelserver.h"
#include "scene/ntransformnode.h"
#include "shadow2/nshadowskinshapenode.h"
#include "textfile.h"
#include "tools/nmeshbuilder.h"

#include <cmath>
#include <cstdio>

namespace DemoData
{
// Builds a running figure out of boxes and writes all its data: skinned mesh, shadow mesh, run
// animation, animation table and one scene per Tornlober. Write drives the steps, and both meshes
// come from the same part list. The joint numbers tie everything together: they index the joint
// list, the vertex bindings, the joint palette and the order of the animation curves, so a change
// to them must reach all of these. Poses are computed by RunRotation and RunTranslation and
// sampled into keys.
const char* const Character::RunClip = "run";
// Names the single column of the animation table and the matching heading in the worksheet.
const char* const Character::AnimSet = "tornlober";
// Both the phase of the pose functions and the key spacing derive from this, so changing it alters
// the speed and not the poses.
const float Character::RunSeconds = 1.0f;

namespace
{
/// the joint indices
enum
{
    // The order must match the list in Joints(), which is indexed by these values. Parents come
    // before their children.
    Pelvis,
    Chest,
    Head,
    ThighLeft,
    ShinLeft,
    ThighRight,
    ShinRight,
    ArmLeft,
    ArmRight,
    Tail,
    NumJoints
};

/// a box of the body: the joint it follows, its centre in model space and half extents
struct Part
{
    // The position is not relative to the joint. The left thigh's box spans heights 0.48 to 0.96,
    // while its joint rests at 0.95.
    int joint;
    vector3 center;
    vector3 halfSize;
};

/// the body, in the rest pose
const Part BodyParts[] = {
    { Pelvis, vector3(0.0f, 1.15f, 0.0f), vector3(0.38f, 0.25f, 0.3f) },
    { Chest, vector3(0.0f, 1.65f, 0.05f), vector3(0.42f, 0.3f, 0.32f) },
    { Head, vector3(0.0f, 2.35f, 0.2f), vector3(0.28f, 0.25f, 0.28f) },
    { Head, vector3(0.0f, 2.26f, 0.56f), vector3(0.16f, 0.12f, 0.14f) },
    { Head, vector3(0.2f, 2.72f, 0.12f), vector3(0.05f, 0.16f, 0.05f) },
    { Head, vector3(-0.2f, 2.72f, 0.12f), vector3(0.05f, 0.16f, 0.05f) },
    { ThighLeft, vector3(0.28f, 0.72f, 0.0f), vector3(0.13f, 0.24f, 0.13f) },
    { ShinLeft, vector3(0.28f, 0.26f, 0.02f), vector3(0.11f, 0.22f, 0.11f) },
    { ShinLeft, vector3(0.28f, 0.04f, 0.12f), vector3(0.13f, 0.04f, 0.2f) },
    { ThighRight, vector3(-0.28f, 0.72f, 0.0f), vector3(0.13f, 0.24f, 0.13f) },
    { ShinRight, vector3(-0.28f, 0.26f, 0.02f), vector3(0.11f, 0.22f, 0.11f) },
    { ShinRight, vector3(-0.28f, 0.04f, 0.12f), vector3(0.13f, 0.04f, 0.2f) },
    { ArmLeft, vector3(0.6f, 1.6f, 0.05f), vector3(0.09f, 0.32f, 0.09f) },
    { ArmRight, vector3(-0.6f, 1.6f, 0.05f), vector3(0.09f, 0.32f, 0.09f) },
    { Tail, vector3(0.0f, 1.0f, -0.72f), vector3(0.08f, 0.08f, 0.4f) },
};
/// the eyes, glowing
const Part EyeParts[] = {
    { Head, vector3(0.13f, 2.43f, 0.49f), vector3(0.06f, 0.05f, 0.02f) },
    { Head, vector3(-0.13f, 2.43f, 0.49f), vector3(0.06f, 0.05f, 0.02f) },
};
/// the box around every pose of the run
bbox3
Bounds()
{
    // Fixed rather than computed from the parts, so a larger part or a wider swing may need a
    // larger box here. The root, both skinned shapes and the shadow use it.
    return bbox3(vector3(0.0f, 1.45f, -0.2f), vector3(0.9f, 1.55f, 1.2f));
}

/// keys per run cycle and seconds per key
const int RunKeys = 25;
/// fade-in counted in keys
const float RunFadeInKeys = 5.0f;

/// the mesh, shadow mesh and animation names
const char* const MeshName = "meshes:demo/tornlober.nvx2";
const char* const ShadowMeshName = "meshes:demo/tornlober_shadow.nvx2";
// WriteAnimation strips the "anims:" prefix to get the file name, while the scene keeps the full
// name.
const char* const AnimationName = "anims:tornlober.nax2";
/// the shader of the skinned shapes
const char* const SkinnedShader = "skinned";

/// the corners of a box, bit 0 for +x, bit 1 for +y, bit 2 for +z
vector3
Corner(const Part& part, int bits)
{
    // Bits 5, for example, give the corner at +x, -y, +z.
    return vector3(part.center.x + ((bits & 1) ? part.halfSize.x : -part.halfSize.x),
                   part.center.y + ((bits & 2) ? part.halfSize.y : -part.halfSize.y),
                   part.center.z + ((bits & 4) ? part.halfSize.z : -part.halfSize.z));
}

/// the faces of a box: four corner bits, clockwise seen from outside, and the outward normal
struct Face
{
    int corners[4];
    vector3 normal;
};
const Face Faces[] = {
    { { 0, 2, 3, 1 }, vector3(0.0f, 0.0f, -1.0f) }, { { 4, 5, 7, 6 }, vector3(0.0f, 0.0f, 1.0f) },
    { { 0, 4, 6, 2 }, vector3(-1.0f, 0.0f, 0.0f) }, { { 1, 3, 7, 5 }, vector3(1.0f, 0.0f, 0.0f) },
    { { 2, 6, 7, 3 }, vector3(0.0f, 1.0f, 0.0f) },  { { 0, 1, 5, 4 }, vector3(0.0f, -1.0f, 0.0f) },
};
// Splits a face along the diagonal from its first to its third corner; both triangles keep the
// face's winding.
const int QuadTriangles[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };

/// a vertex bound wholly to one joint
nMeshBuilder::Vertex
BoundVertex(const vector3& position, int joint)
{
    // The three unused slots have weight 0, so their joint index 0 has no effect. The index counts
    // in the shape's joint palette, which equals the joint number because SetupSkinShape fills the
    // palette one to one.
    nMeshBuilder::Vertex v;
    v.SetCoord(position);
    v.SetWeights(vector4(1.0f, 0.0f, 0.0f, 0.0f));
    v.SetJointIndices(vector4((float)joint, 0.0f, 0.0f, 0.0f));
    return v;
}

/// add the faces of a part to a mesh group
void
AddPart(nMeshBuilder& builder, const Part& part, int group)
{
    for (const Face& face : Faces)
    {
        // Taken before the face's vertices are added, so that the triangles can count from it.
        // Each face gets four vertices of its own, 24 per box, because neighbouring faces differ
        // in normal and texture coordinates.
        const int first = builder.GetNumVertices();
        for (int i = 0; i < 4; i++)
        {
            nMeshBuilder::Vertex v = BoundVertex(Corner(part, face.corners[i]), part.joint);
            v.SetNormal(face.normal);
            // Walks the texture's corners in step with the face's: (0,0), (1,0), (1,1), (0,1).
            v.SetUv(0, vector2((i == 1 || i == 2) ? 1.0f : 0.0f, (i >= 2) ? 1.0f : 0.0f));
            builder.AddVertex(v);
        }
        for (const int* corners : QuadTriangles)
        {
            nMeshBuilder::Triangle t;
            t.SetVertexIndices(first + corners[0], first + corners[1], first + corners[2]);
            t.SetGroupId(group);
            builder.AddTriangle(t);
        }
    }
}

/// a rotation about a unit axis
quaternion
AxisAngle(const vector3& axis, float angle)
{
    // A quaternion holds the half angle. The axis must have length 1, or the result is not a unit
    // quaternion.
    const float s = std::sin(0.5f * angle);
    return quaternion(axis.x * s, axis.y * s, axis.z * s, std::cos(0.5f * angle));
}

/// the rotation a then b
quaternion
Product(const quaternion& a, const quaternion& b)
{
    // The factors do not commute, so the order of the arguments matters. Unit inputs give a unit
    // result, so nothing is normalised here.
    return quaternion(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

/// save a mesh below the export folder
bool
SaveMesh(const std::filesystem::path& exportFolder, const std::string& name, nMeshBuilder& builder)
{
    // sizeof counts the closing zero, hence the - 1. "meshes:demo/tornlober.nvx2" ends up as
    // meshes/demo/tornlober.nvx2 below the export folder.
    const std::filesystem::path file = exportFolder / "meshes" / name.substr(sizeof("meshes:") - 1);
    std::error_code error;
    // With an error code the call does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !builder.Save(file.string().c_str()))
    {
        std::fprintf(stderr, "demodata: cannot write the mesh '%s'\n", file.c_str());
        return false;
    }
    return true;
}

/// a skinned shape of the Tornlober: one fragment of a mesh group with every joint in its palette
void
SetupSkinShape(nSkinShapeNode* shape, const std::string& texture, int group)
{
    shape->SetShader(SkinnedShader);
    shape->SetMesh(MeshName);
    shape->SetTexture(nShaderState::DiffMap0, ("textures:demo/" + texture + ".dds").c_str());
    // A path relative to the shape, so the animator must be its sibling under exactly this name,
    // as WriteScene creates it.
    shape->SetSkinAnimator("../skinanimator");
    shape->BeginFragments(1);
    shape->SetFragGroupIndex(0, group);
    shape->BeginJointPalette(0, NumJoints);
    for (int i = 0; i < NumJoints; i++)
    {
        // Slot i holds joint i, which lets the mesh store plain joint numbers.
        shape->SetJointIndex(0, i, i);
    }
    shape->EndJointPalette(0);
    shape->EndFragments();
    shape->SetLocalBox(Bounds());
}
} // namespace

Character::Character(nKernelServer* kernel) :
    kernel(kernel)
{
    // Each server is created only when its path is still free, so a kernel that already has them,
    // or a second Character, keeps the existing ones.
    if (!this->kernel->Lookup("/sys/servers/script"))
    {
        this->kernel->New("nbinscriptserver", "/sys/servers/script");
    }
    if (!this->kernel->Lookup("/sys/servers/variable"))
    {
        this->kernel->New("nvariableserver", "/sys/servers/variable");
    }
}

const std::vector<Character::Joint>&
Character::Joints()
{
    // Offsets are relative to the parent, so heights add up along the chain: the head rests at 1.0
    // + 0.55 + 0.55 = 2.1. An entry's position is its joint number.
    static const std::vector<Joint> joints = {
        { "pelvis", -1, vector3(0.0f, 1.0f, 0.0f) },     { "chest", Pelvis, vector3(0.0f, 0.55f, 0.05f) },
        { "head", Chest, vector3(0.0f, 0.55f, 0.1f) },   { "thigh_l", Pelvis, vector3(0.28f, -0.05f, 0.0f) },
        { "shin_l", ThighLeft, vector3(0.0f, -0.5f, 0.0f) }, { "thigh_r", Pelvis, vector3(-0.28f, -0.05f, 0.0f) },
        { "shin_r", ThighRight, vector3(0.0f, -0.5f, 0.0f) }, { "arm_l", Chest, vector3(0.45f, 0.35f, 0.0f) },
        { "arm_r", Chest, vector3(-0.45f, 0.35f, 0.0f) },  { "tail", Pelvis, vector3(0.0f, 0.05f, -0.35f) },
    };
    return joints;
}

const std::vector<Character::Tornlober>&
Character::Tornlobers()
{
    // The name becomes the scene's node and file name, the colour the body's texture name. A
    // further entry gives a further scene with the same meshes and animation.
    static const std::vector<Tornlober> tornlobers = { { "Esmeralda", "red" }, { "Balthazar", "green" } };
    return tornlobers;
}

quaternion
Character::RunRotation(int joint, float time)
{
    // One full turn per cycle, so the pose at RunSeconds equals the one at 0 and the clip loops
    // without a jump.
    const float phase = 6.2831853f * time / RunSeconds;
    const float s = std::sin(phase);
    const vector3 x(1.0f, 0.0f, 0.0f);
    const vector3 y(0.0f, 1.0f, 0.0f);
    switch (joint)
    {
        // a positive turn about x swings a hanging limb backwards
        case Pelvis: return AxisAngle(y, 0.12f * s);
        // A constant lean forwards plus a twist against the pelvis.
        case Chest: return Product(AxisAngle(x, 0.2f), AxisAngle(y, -0.2f * s));
        case Head: return AxisAngle(x, -0.15f + 0.08f * std::sin(2.0f * phase));
        // Legs swing in opposition, and each arm against the leg of its side. At a quarter of the
        // cycle the sine is 1: the left thigh is 0.65 forwards, the left arm 0.55 backwards.
        case ThighLeft: return AxisAngle(x, -0.65f * s);
        case ThighRight: return AxisAngle(x, 0.65f * s);
        // The bracket runs from 0 to 2, so the knee bends between 0 and 0.9 and never the other
        // way. The right shin does the same half a cycle later.
        case ShinLeft: return AxisAngle(x, 0.45f * (1.0f - std::cos(phase)));
        case ShinRight: return AxisAngle(x, 0.45f * (1.0f + std::cos(phase)));
        case ArmLeft: return AxisAngle(x, 0.55f * s);
        case ArmRight: return AxisAngle(x, -0.55f * s);
        case Tail: return Product(AxisAngle(x, -0.25f), AxisAngle(y, 0.45f * s));
        default: return quaternion(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

vector3
Character::RunTranslation(int joint, float time)
{
    // Works on a copy, so the shared rest pose stays as it is. The joint must be a valid index;
    // unlike RunRotation there is no fallback.
    vector3 t = Joints()[joint].translate;
    if (Pelvis == joint)
    {
        // two bounces per cycle, one per stride
        t.y += 0.08f * std::fabs(std::sin(6.2831853f * time / RunSeconds));
    }
    return t;
}

bool
Character::Write(const std::filesystem::path& exportFolder, const std::filesystem::path& dataFolder) const
{
    nMeshBuilder mesh;
    BuildMesh(mesh);
    nMeshBuilder shadow;
    BuildShadowMesh(shadow);
    shadow.SetPackWeights(true);
    // The chain stops at the first failure. CreateEdges must run before the shadow mesh is saved,
    // so that the file contains the edges.
    bool written = SaveMesh(exportFolder, MeshName, mesh) && shadow.CreateEdges() &&
                   SaveMesh(exportFolder, ShadowMeshName, shadow) && WriteAnimation(exportFolder) &&
                   WriteAnimTable(exportFolder, dataFolder);
    for (const Tornlober& tornlober : Tornlobers())
    {
        // After a failure the remaining scenes are skipped.
        written = written && this->WriteScene(exportFolder, tornlober);
    }
    return written;
}

void
Character::BuildMesh(nMeshBuilder& builder)
{
    for (const Part& part : BodyParts)
    {
        AddPart(builder, part, 0);
    }
    for (const Part& part : EyeParts)
    {
        // Group 1 keeps the eyes apart from the body in group 0, so that WriteScene can give them
        // their own texture.
        AddPart(builder, part, 1);
    }
}

void
Character::BuildShadowMesh(nMeshBuilder& builder)
{
    for (const Part& part : BodyParts)
    {
        const int first = builder.GetNumVertices();
        // Eight vertices per box, shared by its faces, so that neighbouring triangles have common
        // edges for CreateEdges to find. Corner number and vertex offset are the same, which lets
        // the face corners serve as indices below.
        for (int bits = 0; bits < 8; bits++)
        {
            builder.AddVertex(BoundVertex(Corner(part, bits), part.joint));
        }
        for (const Face& face : Faces)
        {
            for (const int* corners : QuadTriangles)
            {
                nMeshBuilder::Triangle t;
                t.SetVertexIndices(first + face.corners[corners[0]], first + face.corners[corners[1]],
                                   first + face.corners[corners[2]]);
                builder.AddTriangle(t);
            }
        }
    }
}

bool
Character::WriteAnimation(const std::filesystem::path& exportFolder)
{
    // 25 keys of 0.04 seconds cover times 0 to 0.96. A key at 1.0 would repeat the first one, so
    // it is left out and the clip repeats.
    AnimationFile::Group run{ RunKeys, RunSeconds / (float)RunKeys, RunFadeInKeys, AnimationFile::Repeat, "", {} };
    for (int joint = 0; joint < NumJoints; joint++)
    {
        AnimationFile::Curve translate{ AnimationFile::Linear, vector4(RunTranslation(joint, 0.0f), 0.0f), {} };
        AnimationFile::Curve rotate{ AnimationFile::Quat, vector4(0.0f, 0.0f, 0.0f, 1.0f), {} };
        for (int k = 0; k < RunKeys; k++)
        {
            const float time = run.keyTime * (float)k;
            const quaternion q = RunRotation(joint, time);
            rotate.keys.push_back(vector4(q.x, q.y, q.z, q.w));
            // Only the pelvis moves; the other joints keep their constant offset and need no
            // translation keys. That leaves 11 keyed curves, ten rotations and one translation.
            if (Pelvis == joint)
            {
                translate.keys.push_back(vector4(RunTranslation(joint, time), 0.0f));
            }
        }
        // Each joint adds translation, rotation and scale in this order, so the curves of joint j
        // start at 3 * j.
        run.curves.push_back(translate);
        run.curves.push_back(rotate);
        run.curves.push_back({ AnimationFile::Linear, vector4(1.0f, 1.0f, 1.0f, 0.0f), {} });
    }
    const std::string file = std::string(AnimationName).substr(sizeof("anims:") - 1);
    return AnimationFile::Write(exportFolder / "anims" / file, { run });
}

bool
Character::WriteAnimTable(const std::filesystem::path& exportFolder, const std::filesystem::path& dataFolder)
{
    // "debug" is the row every lookup of an unknown name falls back to
    AnimTableFile::Table table{ { AnimSet }, { "debug", RunClip }, { { { RunClip } }, { { RunClip } } } };
    GameTables::Worksheet sheet{ "anims", { { "Animation", AnimSet } } };
    for (size_t row = 0; row < table.animations.size(); row++)
    {
        // Takes the first clip of the first column, so each row needs at least one clip there, and
        // further columns or clips would not reach the worksheet.
        sheet.rows.push_back({ table.animations[row], table.cells[row][0][0] });
    }
    return AnimTableFile::Write(exportFolder / "anims" / "anims.bin", table) &&
           TextFile::Write(dataFolder / "tables" / "anims.xml", GameTables::SpreadsheetXml({ sheet }));
}

bool
Character::WriteScene(const std::filesystem::path& exportFolder, const Tornlober& tornlober) const
{
    const std::string path = std::string("/tools/demodata/") + tornlober.name;
    nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", path.c_str()));
    root->SetLocalBox(Bounds());
    // Makes the root the current node, so the relative names below create its children. The PopCwd
    // further down must match it.
    this->kernel->PushCwd(root);
    nSkinAnimator* animator = static_cast<nSkinAnimator*>(this->kernel->New("nskinanimator", "skinanimator"));
    animator->SetAnim(AnimationName);
    animator->BeginJoints(NumJoints);
    for (int i = 0; i < NumJoints; i++)
    {
        const Joint& joint = Joints()[i];
        // Only the offset differs between joints in the rest pose; rotation is the identity and
        // scale is 1.
        animator->SetJoint(i, joint.parent, joint.translate, quaternion(0.0f, 0.0f, 0.0f, 1.0f),
                           vector3(1.0f, 1.0f, 1.0f), joint.name);
    }
    animator->EndJoints();
    animator->BeginClips(1);
    animator->SetClip(0, 0, RunClip);
    animator->EndClips();
    // The last argument is the mesh group from BuildMesh: 0 for the body in the Tornlober's
    // colour, 1 for the eyes, which share one texture across all scenes.
    SetupSkinShape(static_cast<nSkinShapeNode*>(this->kernel->New("nskinshapenode", "model")), tornlober.colour, 0);
    SetupSkinShape(static_cast<nSkinShapeNode*>(this->kernel->New("nskinshapenode", "eyes")), "glow", 1);
    nShadowSkinShapeNode* shadow =
        static_cast<nShadowSkinShapeNode*>(this->kernel->New("nshadowskinshapenode", "shadow"));
    shadow->SetMesh(ShadowMeshName);
    shadow->SetSkinAnimator("../skinanimator");
    shadow->SetLocalBox(root->GetLocalBox());
    this->kernel->PopCwd();
    const std::filesystem::path file = exportFolder / "gfxlib" / "tornlobers" / (std::string(tornlober.name) + ".hx2");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Saving is not tried when the folder could not be made.
    const bool saved = !error && root->SaveAs(file.c_str());
    // Runs whether or not the save succeeded, and only after it, since the node is needed until
    // then.
    root->Release();
    if (!saved)
    {
        std::fprintf(stderr, "demodata: cannot write the scene '%s'\n", file.c_str());
    }
    return saved;
}
} // namespace DemoData
