#pragma once
//------------------------------------------------------------------------------
//  DemoData::Character
//
//  The Tornlober, a skinned creature that stands on two legs, swings two
//  arms and a tail and carries a horned head with glowing eyes. Writes
//  its skinned mesh "meshes:demo/tornlober.nvx2" (group 0 the body, group 1
//  the eyes; every vertex bound to one joint), the shadow mesh
//  "meshes:demo/tornlober_shadow.nvx2" (the body's boxes as shared corners
//  with edges, weights packed), the animation "anims:tornlober.nax2" (the
//  looping clip "run"), the animation table "anims:anims.bin" with its
//  spreadsheet name "data:tables/anims.xml", and per Tornlober the scene
//  "gfxlib:tornlobers/<name>.hx2": a transform node holding the skin
//  animator, the skinned body in its team colour, the eyes and the
//  skinned shadow. The creature faces +z with its feet at the origin.
//------------------------------------------------------------------------------
#include "mathlib/quaternion.h"
#include "mathlib/vector3.h"

#include <filesystem>
#include <string>
#include <vector>

class nKernelServer;
class nMeshBuilder;

namespace DemoData
{
class Character
{
public:
    /// a joint: name, parent index (-1 for the root) and rest position relative to the parent
    struct Joint
    {
        const char* name;
        int parent;
        vector3 translate;
    };
    /// a Tornlober: its name (the template's) and the colour texture of its body
    struct Tornlober
    {
        const char* name;
        const char* colour;
    };
    /// the name of the looping clip and the animation table's category of the Tornlober
    static const char* const RunClip;
    static const char* const AnimSet;
    /// seconds of one run cycle
    static const float RunSeconds;

    /// a character writer on a kernel
    explicit Character(nKernelServer* kernel);

    /// the skeleton, parents before their children
    static const std::vector<Joint>& Joints();
    /// the Tornlobers of the game's templates
    static const std::vector<Tornlober>& Tornlobers();
    /// the rotation of a joint in the run clip at a time, seconds
    static quaternion RunRotation(int joint, float time);
    /// the translation of a joint in the run clip at a time, seconds
    static vector3 RunTranslation(int joint, float time);
    /// write the meshes, the animation, the table and the scenes; false when one fails
    bool Write(const std::filesystem::path& exportFolder, const std::filesystem::path& dataFolder) const;

private:
    /// add the body (group 0) and the eyes (group 1) to a mesh builder
    static void BuildMesh(nMeshBuilder& builder);
    /// add the body's boxes as shared corners with packed joints, for the shadow
    static void BuildShadowMesh(nMeshBuilder& builder);
    /// write the run clip
    static bool WriteAnimation(const std::filesystem::path& exportFolder);
    /// write anims.bin and anims.xml
    static bool WriteAnimTable(const std::filesystem::path& exportFolder, const std::filesystem::path& dataFolder);
    /// write the scene of a Tornlober
    bool WriteScene(const std::filesystem::path& exportFolder, const Tornlober& tornlober) const;

    nKernelServer* kernel;
};
} // namespace DemoData
