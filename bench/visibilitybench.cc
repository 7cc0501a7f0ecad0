//------------------------------------------------------------------------------
//  bench/visibilitybench.cc
//
//  One frame of the visibility system for 2,000 entities against 200 boxes
//  (a 20 x 10 grid of touching boxes) and 8 clusters, the camera moving
//  inside the grid: the server's update, then each entity's cluster and box
//  check with its box list kept from frame to frame, against the same update
//  with a brute-force lookup of every entity's boxes in every frame.
//------------------------------------------------------------------------------
#include "graphics/cameraentity.h"
#include "graphics/visibilityserver.h"
#include "kernel/nkernelserver.h"
#include "smokerun.h"
#include "util/rand15.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
const int NumEntities = 2000;
const int GridColumns = 20;
const int GridRows = 10;
const float BoxSize = 20.0f;
/// the clusters are blocks of 5 x 5 boxes: 4 x 2 of them
const int ClusterBoxes = 5;
const int NumCameraPositions = 256;

/// a box of a size and height centred at a position
matrix44
BoxAt(const vector3& position, const vector3& size)
{
    matrix44 m;
    m.Scale(size);
    m.Translate(position);
    return m;
}

/// a random coordinate in [-halfSize, halfSize]
float
RandomCoord(float halfSize)
{
    return ((float)Util::Rand15() / 32767.0f * 2.0f - 1.0f) * halfSize;
}

/// the boxes, clusters and entities, and a camera path around the middle of the grid
class VisibilityWorld
{
public:
    VisibilityWorld()
    {
        this->kernel = new nKernelServer;
        this->kernel->New("nvariableserver", "/sys/servers/variable");
        this->server = Graphics::VisibilityServer::Create();
        this->server->Open();
        this->AttachBoxes();
        this->CreateEntities();
        this->AttachClusters();
        this->camera = Graphics::CameraEntity::Create();
        for (int i = 0; i < NumCameraPositions; i++)
        {
            // an ellipse inside the grid, looking along the way
            const float angle = 2.0f * 3.1415927f * (float)i / (float)NumCameraPositions;
            const vector3 position(150.0f * std::cos(angle), 0.0f, 70.0f * std::sin(angle));
            vector3 back(150.0f * std::sin(angle), 0.0f, -70.0f * std::cos(angle));
            back.Normalize();
            this->cameraPath.push_back(matrix44(back.z, 0.0f, -back.x, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, back.x, 0.0f,
                                                back.z, 0.0f, position.x, position.y, position.z, 1.0f));
        }
    }

    ~VisibilityWorld()
    {
        this->camera = nullptr;
        this->server->Close();
        this->server = nullptr;
        this->entities.clear();
        this->kernel->Lookup("/sys/servers/variable")->Release();
        delete this->kernel;
    }

    /// the checked frame: update, then both checks of every entity; the number of entities that pass
    int CheckedFrame()
    {
        this->UpdateVisibility();
        int seen = 0;
        for (const Ptr<Graphics::Entity>& entity : this->entities)
        {
            Graphics::VisibilityChecker& checker = entity->GetVisibilityChecker();
            if (checker.CheckClusterVisibility() && checker.CheckBoxVisibility())
            {
                seen++;
            }
        }
        return seen;
    }

    /// the brute-force frame: update, the cluster check, then every entity's boxes looked up afresh
    int BruteForceFrame()
    {
        this->UpdateVisibility();
        int seen = 0;
        for (const Ptr<Graphics::Entity>& entity : this->entities)
        {
            Graphics::VisibilityChecker& checker = entity->GetVisibilityChecker();
            if (!checker.CheckClusterVisibility())
            {
                continue;
            }
            this->boxes.Clear();
            this->server->GetVisibilityBoxes(checker.GetBoundingBox(), this->boxes);
            bool visible = this->boxes.IsEmpty();
            for (int i = 0; (i < this->boxes.Size()) && !visible; i++)
            {
                visible = this->boxes[i]->IsVisible();
            }
            seen += visible ? 1 : 0;
        }
        return seen;
    }

private:
    /// the grid of touching boxes, spanning x -200..200, y -10..10, z -100..100
    void AttachBoxes()
    {
        this->server->BeginAttachBoxes();
        for (int row = 0; row < GridRows; row++)
        {
            for (int column = 0; column < GridColumns; column++)
            {
                Ptr<Graphics::VisibilityBox> box = Graphics::VisibilityBox::Create();
                box->SetTransform(BoxAt(this->Cell(column, row), vector3(BoxSize, BoxSize, BoxSize)));
                this->server->AttachBox(box);
            }
        }
        this->server->EndAttachBoxes();
    }

    /// entities of a 2 x 2 x 2 box at random places in the grid
    void CreateEntities()
    {
        srand(7);
        for (int i = 0; i < NumEntities; i++)
        {
            Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
            const vector3 centre(RandomCoord(198.0f), RandomCoord(8.0f), RandomCoord(98.0f));
            entity->GetVisibilityChecker().SetBoundingBox(bbox3(centre, vector3(1.0f, 1.0f, 1.0f)));
            this->entities.push_back(entity);
        }
    }

    /// one cluster per block of 5 x 5 boxes, holding every fourth entity that lies in the block
    void AttachClusters()
    {
        const float blockSize = BoxSize * ClusterBoxes;
        this->server->BeginAttachClusters();
        for (int blockRow = 0; blockRow < GridRows / ClusterBoxes; blockRow++)
        {
            for (int blockColumn = 0; blockColumn < GridColumns / ClusterBoxes; blockColumn++)
            {
                const vector3 centre(-200.0f + blockSize * ((float)blockColumn + 0.5f), 0.0f,
                                     -100.0f + blockSize * ((float)blockRow + 0.5f));
                const bbox3 block(centre, vector3(blockSize * 0.5f, BoxSize * 0.5f, blockSize * 0.5f));
                Util::Array<Ptr<Graphics::Entity>> members;
                for (int i = 0; i < NumEntities; i += 4)
                {
                    if (block.Contains(this->entities[i]->GetVisibilityChecker().GetBoundingBox()))
                    {
                        members.Append(this->entities[i]);
                    }
                }
                Util::Array<matrix44> transforms;
                transforms.Append(BoxAt(centre, vector3(blockSize, BoxSize, blockSize)));
                Ptr<Graphics::VisibilityCluster> cluster = Graphics::VisibilityCluster::Create();
                cluster->Setup(transforms, members);
            }
        }
        this->server->EndAttachClusters();
    }

    /// the centre of a grid cell
    static vector3 Cell(int column, int row)
    {
        return vector3(-200.0f + BoxSize * ((float)column + 0.5f), 0.0f, -100.0f + BoxSize * ((float)row + 0.5f));
    }

    /// move the camera one step and update the server
    void UpdateVisibility()
    {
        this->camera->SetTransform(this->cameraPath[(size_t)this->frame]);
        this->frame = (this->frame + 1) % NumCameraPositions;
        this->server->UpdateVisibility(this->camera->GetTransform().GetPosition(), this->camera->GetFrustum());
    }

    nKernelServer* kernel = nullptr;
    Ptr<Graphics::VisibilityServer> server;
    Ptr<Graphics::CameraEntity> camera;
    std::vector<Ptr<Graphics::Entity>> entities;
    std::vector<matrix44> cameraPath;
    Util::Array<Ptr<Graphics::VisibilityBox>> boxes;
    int frame = 0;
};

/// one way of checking, run frame after frame
void
Frames(benchmark::State& state, int (VisibilityWorld::*frame)())
{
    VisibilityWorld world;
    double seen = 0.0;
    for (auto _ : state)
    {
        const int frameSeen = (world.*frame)();
        benchmark::DoNotOptimize(frameSeen);
        seen += frameSeen;
    }
    // entities passing per frame
    state.counters["seen"] = benchmark::Counter(seen, benchmark::Counter::kAvgIterations);
}

void BM_CheckedFrame(benchmark::State& state) { Frames(state, &VisibilityWorld::CheckedFrame); }
void BM_BruteForceFrame(benchmark::State& state) { Frames(state, &VisibilityWorld::BruteForceFrame); }
} // namespace

// whole laps of the camera path, so that both report the same entities passing per frame
BENCHMARK(BM_CheckedFrame)->Iterations(SmokeRun::Iterations(40 * NumCameraPositions));
BENCHMARK(BM_BruteForceFrame)->Iterations(SmokeRun::Iterations(NumCameraPositions));
BENCHMARK_MAIN();
