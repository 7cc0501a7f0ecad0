//------------------------------------------------------------------------------
//  bench/graphicslevelbench.cc
//
//  The link building of a graphics level's frame (clear the links, link the
//  camera through the cell tree, then each seen light with the seen shapes)
//  for 2,000 shapes and 50 point lights in a depth-5 cell tree, against
//  brute force: a frustum test of every entity's box, then a sphere test of
//  every seen light against every seen shape. Once with the whole level in
//  view, once with about a tenth of it.
//------------------------------------------------------------------------------
#include "forest2/treeserver.h"
#include "game/gametimesource.h"
#include "graphics/cameraentity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "loader/levelloader.h"
#include "scene/ntransformnode.h"
#include "support/graphicsworld.h"
#include "util/rand15.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace Bench
{
/// a point light of a range: a light-type entity whose box is its range cube
class PointLight : public Graphics::Entity
{
    FrameworkDeclareClass(PointLight);

public:
    Type GetType() const override { return Light; }
};
FrameworkImplementClass(Bench::PointLight, Graphics::Entity);
} // namespace Bench

namespace
{
const int NumShapes = 2000;
const int NumLights = 50;
const float LightRange = 30.0f;
/// the level spans x and z from -1000 to 1000
const float LevelHalfSize = 1000.0f;

/// a level with its shapes and lights, seen from a camera looking straight down from a height
class LinkWorld : public GraphicsWorld::Servers
{
public:
    explicit LinkWorld(float cameraHeight)
    {
        this->Servers::Open();
        this->treeServer->Setup();
        // every entity within reach of the camera at any height used here
        this->server->SetEntityClassDistances(&Graphics::Entity::RTTI, 0.0f, 100000.0f, 0.0f);
        this->server->SetEntityClassDistances(&Bench::PointLight::RTTI, 0.0f, 100000.0f, 0.0f);

        int numCells = 0;
        this->level = Graphics::Level::Create();
        this->level->SetRootCell(Loader::LevelLoader::CreateQuadTreeCells(
            5, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(LevelHalfSize, 5000.0f, LevelHalfSize)), numCells));
        this->server->SetLevel(this->level);
        nTransformNode* shape = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "/res/gfx/bench/shape"));
        shape->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
        nTransformNode* light = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "/res/gfx/bench/light"));
        light->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(LightRange, LightRange, LightRange)));

        srand(7);
        for (int i = 0; i < NumShapes + NumLights; i++)
        {
            const bool isLight = i >= NumShapes;
            Ptr<Graphics::Entity> entity = isLight ? Ptr<Graphics::Entity>(Bench::PointLight::Create())
                                                   : Ptr<Graphics::Entity>(Graphics::Entity::Create());
            entity->SetResourceName(isLight ? "bench/light" : "bench/shape");
            matrix44 m;
            m.Translate(vector3(RandomCoord(), 0.0f, RandomCoord()));
            entity->SetTransform(m);
            this->level->AttachEntity(entity);
            this->entities.push_back(entity);
        }

        Graphics::CameraEntity* camera = this->level->GetCamera();
        camera->SetCamera(nCamera2(60.0f, 1.25f, 0.1f, 10000.0f));
        // rows: right, up (toward -z), backward (up): the camera looks straight down
        camera->SetTransform(matrix44(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f,
                                      cameraHeight, 0.0f, 1.0f));
    }

    ~LinkWorld()
    {
        this->level->GetRootCell()->ClearLinks();
        for (const Ptr<Graphics::Entity>& entity : this->entities)
        {
            this->level->RemoveEntity(entity);
        }
        this->entities.clear();
        this->level = nullptr;
        this->treeServer->Discard();
    }

    static float RandomCoord()
    {
        return ((float)Util::Rand15() / 32767.0f * 2.0f - 1.0f) * (LevelHalfSize - 2.0f);
    }

    /// the level's link building: steps 1, 3 and 4 of its frame
    int CellLinks()
    {
        Graphics::Cell* root = this->level->GetRootCell();
        Graphics::CameraEntity* camera = this->level->GetCamera();
        root->ClearLinks();
        root->UpdateLinks(camera, (1 << Graphics::Entity::Shape) | (1 << Graphics::Entity::Light), Graphics::Entity::CameraLink);
        int numLightLinks = 0;
        for (int i = 0; i < camera->GetNumLinks(Graphics::Entity::CameraLink); i++)
        {
            Graphics::Entity* seen = camera->GetLinkAt(Graphics::Entity::CameraLink, i);
            if (Graphics::Entity::Light == seen->GetType())
            {
                root->UpdateLinks(seen, 1 << Graphics::Entity::Shape, Graphics::Entity::LightLink);
                numLightLinks += seen->GetNumLinks(Graphics::Entity::LightLink);
            }
        }
        return camera->GetNumLinks(Graphics::Entity::CameraLink) + numLightLinks;
    }

    /// every entity's box against the view volume, then every seen light's sphere against every seen shape's
    int BruteForceLinks()
    {
        Graphics::CameraEntity* camera = this->level->GetCamera();
        this->seenShapes.clear();
        this->seenLights.clear();
        this->lightLinks.clear();
        for (const Ptr<Graphics::Entity>& entity : this->entities)
        {
            if (Graphics::Entity::Outside != camera->GetBoxClipStatus(entity->GetBox()))
            {
                (Graphics::Entity::Light == entity->GetType() ? this->seenLights : this->seenShapes).push_back(entity.get());
            }
        }
        for (Graphics::Entity* light : this->seenLights)
        {
            const vector3 lightPos = light->GetTransform().GetPosition();
            for (Graphics::Entity* shape : this->seenShapes)
            {
                const bbox3& box = shape->GetBox();
                const float reach = LightRange + box.DiagonalSize() * 0.5f;
                if ((box.Center() - lightPos).LengthSquared() < reach * reach)
                {
                    this->lightLinks.push_back(shape);
                }
            }
        }
        return (int)(this->seenShapes.size() + this->seenLights.size() + this->lightLinks.size());
    }

private:
    std::vector<Ptr<Graphics::Entity>> entities;
    std::vector<Graphics::Entity*> seenShapes;
    std::vector<Graphics::Entity*> seenLights;
    std::vector<Graphics::Entity*> lightLinks;
};

/// whole level in view: 3000 above it; a tenth: about 550 above it
const float WholeView = 3000.0f;
const float TenthView = 550.0f;

/// one way of building the links, run on a world seen from a height
void
Links(benchmark::State& state, float height, int (LinkWorld::*build)())
{
    LinkWorld world(height);
    int links = 0;
    for (auto _ : state)
    {
        links = (world.*build)();
        benchmark::DoNotOptimize(links);
    }
    state.counters["links"] = links;
}

void BM_CellLinksWholeView(benchmark::State& state) { Links(state, WholeView, &LinkWorld::CellLinks); }
void BM_BruteForceLinksWholeView(benchmark::State& state) { Links(state, WholeView, &LinkWorld::BruteForceLinks); }
void BM_CellLinksTenthView(benchmark::State& state) { Links(state, TenthView, &LinkWorld::CellLinks); }
void BM_BruteForceLinksTenthView(benchmark::State& state) { Links(state, TenthView, &LinkWorld::BruteForceLinks); }
} // namespace

BENCHMARK(BM_CellLinksWholeView);
BENCHMARK(BM_BruteForceLinksWholeView);
BENCHMARK(BM_CellLinksTenthView);
BENCHMARK(BM_BruteForceLinksTenthView);
BENCHMARK_MAIN();
