//------------------------------------------------------------------------------
//  tests/framework/navigation/mapdebugtest.cc
//
//  The map's debug drawing on the recording device: the links near the
//  camera, collected once per second of input time, and the node markers.
//------------------------------------------------------------------------------
#include "framework/graphics/graphicsfixture.h"
#include "game/inputtimesource.h"
#include "graphics/cameraentity.h"
#include "support/navgridmap.h"

#include <algorithm>
#include <cstdio>

namespace
{
class MapDebugTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        this->inputTime = Game::InputTimeSource::Create();
        this->camera = Graphics::CameraEntity::Create();
        this->NewLevel(1, Box(vector3(-100.0f, -100.0f, -100.0f), vector3(100.0f, 100.0f, 100.0f)));
        this->level->SetCamera(this->camera);
    }

    void TearDown() override
    {
        this->camera = nullptr;
        this->inputTime = nullptr;
        GraphicsTest::TearDown();
    }

    /// place the camera and make its inverse the view
    void PlaceCamera(const vector3& position)
    {
        this->camera->SetTransform(At(position));
        matrix44 view = At(position);
        view.Invert();
        this->engine->Gfx()->SetTransform(nGfxServer2::View, view);
    }

    /// render the map's debug view in a scene and return the calls
    std::vector<std::string> Render(Navigation::Map* map)
    {
        nGfxServer2* gfx = this->engine->Gfx();
        EXPECT_TRUE(gfx->BeginFrame());
        EXPECT_TRUE(gfx->BeginScene());
        this->engine->Recording().GetLog().Clear();
        map->RenderDebug();
        std::vector<std::string> lines = this->engine->Recording().GetLog().GetLines();
        gfx->EndScene();
        gfx->EndFrame();
        return lines;
    }

    /// the colours of the debug shapes drawn, "r g b a" of the colour uploaded last before each, sorted
    static std::vector<std::string> ShapeColors(const std::vector<std::string>& calls)
    {
        std::vector<std::string> colors;
        std::string color = "?";
        for (const std::string& line : calls)
        {
            int location = 0;
            float r = 0, g = 0, b = 0, a = 0;
            if (5 == sscanf(line.c_str(), "SetUniformFloats(%d, %g, %g, %g, %g", &location, &r, &g, &b, &a))
            {
                char text[64];
                snprintf(text, sizeof(text), "%g %g %g %g", r, g, b, a);
                color = text;
            }
            else if (0 == line.compare(0, 21, "DrawIndexedPrimitive("))
            {
                colors.push_back(color);
            }
        }
        std::sort(colors.begin(), colors.end());
        return colors;
    }

    /// the line draws among the calls
    static std::vector<std::string> LineDraws(const std::vector<std::string>& calls)
    {
        std::vector<std::string> draws;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(draws),
                     [](const std::string& line) { return 0 == line.compare(0, 14, "DrawPrimitive("); });
        return draws;
    }

    Ptr<Game::InputTimeSource> inputTime;
    Ptr<Graphics::CameraEntity> camera;
};
} // namespace


TEST_F(MapDebugTest, LinksNearTheCameraAreCollectedOncePerSecondOfInputTime)
{
    // a row of 80 nodes one apart: nodes 0 ... 49 lie nearer than 50 to the camera, 49 links to lower neighbours
    Ptr<Navigation::Map> map = NavGridMap::Make(80, 1);
    this->PlaceCamera(vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(LineDraws(this->Render(map)), std::vector<std::string>{ "DrawPrimitive(2, 0, 49)" });

    // far from the map, the lines stay until more than a second of input time has passed
    this->PlaceCamera(vector3(1000.0f, 0.0f, 0.0f));
    this->inputTime->UpdateTime(1.0);
    EXPECT_EQ(LineDraws(this->Render(map)), std::vector<std::string>{ "DrawPrimitive(2, 0, 49)" });
    this->inputTime->UpdateTime(0.01);
    const std::vector<std::string> calls = this->Render(map);
    EXPECT_TRUE(calls.empty()) << "no links near the camera: nothing is drawn";
}

TEST_F(MapDebugTest, NodeMarkersShowWeightBorderAndDisabledNodesNearThePointAhead)
{
    // the camera looks down -z: the point 10 ahead of (0, 0, 10) is node 0 of a row along x
    Ptr<Navigation::Map> map = NavGridMap::Make(30, 1);
    map->nodes[0].enabled = false;
    map->nodes[1].border = true;
    map->nodes[1].weight = 0.25f;
    map->nodes[2].weight = 0.125f;
    map->nodes[3].border = true;
    // node 10 lies exactly 10 from node 0: not marked
    map->nodes[10].weight = 0.25f;
    this->PlaceCamera(vector3(0.0f, 0.0f, 10.0f));
    const std::vector<std::string> expected = {
        "0 0 0 0.75",  // sphere of node 1, weight 0.25
        "0 0 0 1",     // black box of the disabled node 0
        "0 0 0.5 0.75", // sphere of node 2, weight 0.125
        "1 0 0 1",     // red boxes of the border nodes 1 and 3
        "1 0 0 1",
        "1 1 1 1",     // white box of the weighted node 2
    };
    EXPECT_EQ(ShapeColors(this->Render(map)), expected);
}
