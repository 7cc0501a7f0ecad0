#pragma once
//------------------------------------------------------------------------------
//  DemoScenePixelTest
//
//  The generated demo set drawn on the OpenGL device (EGL surfaceless,
//  Mesa) at 32 × 32 through its own render path: its resources placed as
//  the levels place them, lit by the levels' lights, and the levels'
//  ambience bubbles made from the set's databases. The set is written
//  once per suite; every test opens the graphics server on it anew.
//------------------------------------------------------------------------------
#include "../framework/graphics/graphicsfixture.h"
#include "db2/dbserver.h"
#include "game/entity.h"
#include "graphics/lightentity.h"
#include "managers/categorymanager.h"
#include "managers/factorymanager.h"
#include "posteffects/posteffectsserver.h"
#include "support/headlessglsystem.h"
#include "support/tempfolder.h"
#include "vfx/vfxserver.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class DemoScenePixelTest : public GraphicsTest
{
protected:
    /// the edge of the square display
    static const int Size = 32;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// the brightness of a pixel's B, G, R bytes
    static int Luminance(const std::vector<uint8_t>& pixels, std::pair<int, int> at);
    /// the summed differences of the B, G, R bytes of a pixel of one frame and a pixel of another
    static int Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, std::pair<int, int> atA,
                          std::pair<int, int> atB);
    /// the mean brightness of a frame's pixels
    static double MeanLuminance(const std::vector<uint8_t>& pixels);
    /// the largest difference of a B, G or R byte of two frames of one size; alpha is not shown on the screen
    static int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

    /// place a graphics resource of the set
    Ptr<Graphics::Entity> Place(const std::string& resource, const vector3& position);
    /// the lights a level's table holds, placed as the game places them
    void Light(const std::string& levelName);
    /// put the camera at a position looking at a point, with a vertical field of view in degrees
    void Look(const vector3& from, const vector3& at, float fieldOfView = 60.0f);
    /// the pixel (column, row) onto which the camera projects a world point
    std::pair<int, int> Projected(const vector3& p);
    /// render a frame at a time and read it back
    std::vector<uint8_t> Frame(double t);
    /// the ambience bubble of a level as the game makes it from the set's databases, activated on the open
    /// post-effects server; null with a failure when the level has none
    Ptr<Game::Entity> AmbienceBubble(const std::string& levelName);
    /// deactivate the active ambience bubbles
    void RemoveAmbienceBubbles();

    static TempFolder* Folder;
    static std::filesystem::path Set;
    HeadlessGLSystem glSystem;
    Ptr<VFX::VfxServer> vfxServer;
    std::vector<Ptr<Graphics::LightEntity>> lights;
    Ptr<Db2::DbServer> dbServer;
    Ptr<Managers::CategoryManager> categoryManager;
    Ptr<Managers::FactoryManager> factoryManager;
    Ptr<PostEffects::PostEffectsServer> postEffects;
    /// the active ambience bubbles, deactivated before the post-effects server closes
    std::vector<Ptr<Game::Entity>> bubbles;
};
