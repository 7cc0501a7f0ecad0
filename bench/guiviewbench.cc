//------------------------------------------------------------------------------
//  bench/guiviewbench.cc
//
//  GUI views on the recording device. Appending a chat line: the simple
//  text view's AppendText (layout once, ring buffer, refresh of slider and
//  shown lines) against the text view's AddLine of the same line (a cloned
//  label per line). Overhead labels: placing 50 labels that follow 50
//  entities in a frame against projecting the 50 points directly.
//------------------------------------------------------------------------------
#include "game/entity.h"
#include "graphics/cameraentity.h"
#include "graphics/level.h"
#include "support/guinodes.h"
#include "support/guiworld.h"
#include "ui/canvas.h"
#include "ui/overheadtextlabel.h"
#include "ui/simpletextview.h"
#include "ui/textview.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
// Both append benchmarks use this one line, so their times compare the same text.
const char* const ChatLine = "[12:04] Player2: ready when you are, the wind is strong from the east";
// Upper limit on the lines the text view holds before BM_TextViewAddLine empties it.
const int LinesPerRound = 64;
// Used for the nodes in SaveResource, the lookups in ShowLabels and the points in
// BM_ProjectPoints, which therefore have to agree on it.
const int NumLabels = 50;

/// a GUI world with a window of a text view "view", a simple text view "simple" and 50 overhead labels
class ViewWorld : public GraphicsWorld::GuiServers
{
public:
    // The resource has to be saved before OpenWindow, which opens it by name. The level and its
    // camera are in place before that as well.
    ViewWorld() :
        GuiServers("guiviewbench")
    {
        this->level = GraphicsWorld::NewLevel(this->server, 1, 200.0f);
        this->camera = Graphics::CameraEntity::Create();
        this->level->SetCamera(this->camera);
        this->gameTime->UpdateTime(1.0);
        this->SaveResource();
        this->window = this->OpenWindow("viewbench");
    }

    // The window goes first, because its overhead labels were given the entities through
    // SetEntity. Only then are the entities deactivated and released. The level is released after
    // this body, when the members are destroyed.
    ~ViewWorld()
    {
        this->window->Close();
        this->window = nullptr;
        for (Ptr<Game::Entity>& e : this->entities)
        {
            e->OnDeactivate();
        }
        this->entities.clear();
        this->camera = nullptr;
    }

    // Callers cast the result without a check, so a name must belong to a node that SaveResource
    // created with the matching type.
    UI::Element* Find(const std::string& name) const
    {
        return this->window->GetCanvas()->FindChildElement(name.c_str());
    }

    /// the overhead labels, each shown over its own entity in front of the camera
    std::vector<UI::OverHeadTextLabel*> ShowLabels()
    {
        // The returned pointers are plain and are meant for use while the window is open. The
        // entities are kept alive by the entities member. A second call would create 50 more
        // entities and point the same labels at them.
        std::vector<UI::OverHeadTextLabel*> labels;
        for (int i = 0; i < NumLabels; i++)
        {
            Ptr<Game::Entity> entity = Game::Entity::Create();
            entity->SetCategory("Bench");
            entity->OnActivate();
            matrix44 m;
            m.SetPosition(this->Point(i));
            entity->SetTransform(m, false);
            this->entities.push_back(entity);
            UI::OverHeadTextLabel* label =
                static_cast<UI::OverHeadTextLabel*>(this->Find("overhead" + std::to_string(i)));
            label->SetEntity(entity);
            // The very long duration is there to keep the labels from expiring while the loop
            // runs.
            label->SetDuration(1.0e6);
            label->Show(true);
            labels.push_back(label);
        }
        return labels;
    }

    /// the world point of entity i
    static vector3 Point(int i)
    {
        // Lays the points out in rows of ten, each one unit deeper than the last. Point 0 is (-5,
        // -2, -20) and point 49 is (4, 2, -69). The division i / 10 is an integer one, which gives
        // the row.
        return vector3(float(i % 10) - 5.0f, float(i / 10) - 2.0f, -20.0f - float(i));
    }

    Ptr<Graphics::CameraEntity> camera;
    Ptr<UI::Window> window;

private:
    nTransformNode* Node(nRoot* parent, const char* name, const char* kind, const vector2& center,
                         const vector2& half, bool quad = true) const
    {
        return GuiNodes::Node(this->kernel, parent, name, kind, center, half, quad);
    }

    // The label starts with a single space as its text.
    nTransformNode* TextLabelNode(nRoot* parent, const char* name, const vector2& center, const vector2& half) const
    {
        nTransformNode* node = this->Node(parent, name, "TextLabel", center, half);
        GuiNodes::SetTextLabelAttrs(node, " ", "Left", "Top", true);
        return node;
    }

    // Builds one label as a "text" child plus a "background" of nine tiles named tile0 to tile8,
    // whose order follows the cells table.
    void OverheadNode(nRoot* parent, const char* name) const
    {
        nTransformNode* node =
            this->Node(parent, name, "OverHeadTextLabel", vector2(0.0f, 0.0f), vector2(0.4f, 0.1f), false);
        this->TextLabelNode(node, "text", vector2(0.0f, 0.0f), vector2(0.4f, 0.1f));
        nTransformNode* background =
            this->Node(node, "background", "TiledLabel", vector2(0.0f, 0.0f), vector2(0.375f, 0.15f), false);
        // corners, then the left, top, centre, bottom and right tiles
        const vector2 cells[] = { { -1, 1 }, { -1, -1 }, { 1, 1 }, { 1, -1 }, { -1, 0 },
                                  { 0, 1 },  { 0, 0 },   { 0, -1 }, { 1, 0 } };
        for (int i = 0; i < 9; i++)
        {
            // Tiles are 0.25 by 0.1 in full size and are spaced by the same amounts, so they meet
            // without gaps. Tile 0 is centred at (-0.25, 0.1) and reaches x = -0.375 and y = 0.15,
            // exactly the background's half size.
            this->Node(background, ("tile" + std::to_string(i)).c_str(), "Label",
                       vector2(cells[i].x * 0.25f, cells[i].y * 0.1f), vector2(0.125f, 0.05f));
        }
    }

    // Builds the whole node tree under one root and saves it once at the end, so nodes added after
    // Save would not be in the resource.
    void SaveResource()
    {
        nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "/bench/viewbench"));
        nTransformNode* canvas =
            this->Node(root, "canvas", "Canvas", vector2(0.0f, 0.0f), vector2(2.0f, 1.5f), false);

        nTransformNode* view = this->Node(canvas, "view", "TextView", vector2(-1.0f, 0.0f), vector2(0.8f, 1.2f));
        GuiNodes::SliderNode(this->kernel, view, "slider", 0.9f);
        this->Node(view, "rect", "Label", vector2(0.0f, 0.0f), vector2(0.8f, 1.2f));
        this->TextLabelNode(view, "template", vector2(0.0f, -1.2f), vector2(0.8f, 0.1f));

        nTransformNode* simple =
            this->Node(canvas, "simple", "SimpleTextView", vector2(1.0f, 0.0f), vector2(0.8f, 1.2f), false);
        GuiNodes::SliderNode(this->kernel, simple, "SimpleTextViewSlider", 0.9f);
        this->TextLabelNode(simple, "SimpleTextViewLabel", vector2(0.0f, 0.0f), vector2(0.8f, 1.2f));

        // The names overhead0 to overhead49 are the ones ShowLabels looks up.
        for (int i = 0; i < NumLabels; i++)
        {
            this->OverheadNode(canvas, ("overhead" + std::to_string(i)).c_str());
        }
        this->Save(root);
    }

    Ptr<Graphics::Level> level;
    std::vector<Ptr<Game::Entity>> entities;
};

void
BM_SimpleTextViewAppendText(benchmark::State& state)
{
    // The world is built and destroyed outside the timed loop. The library may call this function
    // several times with growing iteration counts, and each call starts with an empty view.
    ViewWorld world;
    UI::SimpleTextView* view = static_cast<UI::SimpleTextView*>(world.Find("simple"));
    for (auto _ : state)
    {
        view->AppendText(ChatLine);
    }
}

void
BM_TextViewAddLine(benchmark::State& state)
{
    ViewWorld world;
    UI::TextView* view = static_cast<UI::TextView*>(world.Find("view"));
    int lines = 0;
    for (auto _ : state)
    {
        view->AddLine(ChatLine, "");
        // Emptying the view every 64 lines bounds its size, so the cost per line does not depend
        // on the iteration count. The timer is paused, so removal is not measured. After 130
        // iterations the view has been emptied twice and holds 2 lines.
        if (++lines == LinesPerRound)
        {
            state.PauseTiming();
            view->RemoveAllItems();
            lines = 0;
            state.ResumeTiming();
        }
    }
}

void
BM_OverHeadLabelsPlace(benchmark::State& state)
{
    ViewWorld world;
    // Entities and labels are set up once before timing. Nothing moves afterwards, so each
    // iteration places the same 50 labels at the same points.
    std::vector<UI::OverHeadTextLabel*> labels = world.ShowLabels();
    for (auto _ : state)
    {
        for (UI::OverHeadTextLabel* label : labels)
        {
            label->OnRender();
        }
    }
}

void
BM_ProjectPoints(benchmark::State& state)
{
    ViewWorld world;
    // Fetched once outside the loop, so only the projection of the points is timed.
    const matrix44& viewProjection = world.camera->GetViewProjection();
    for (auto _ : state)
    {
        for (int i = 0; i < NumLabels; i++)
        {
            vector3 p = viewProjection.TransformCoord(ViewWorld::Point(i));
            // Maps x and y from the range -1 to 1 onto 0 to 1 and flips y, since screen y runs
            // downwards: (0.5, 0.5) becomes (0.75, 0.25).
            vector2 screen(p.x * 0.5f + 0.5f, 0.5f - p.y * 0.5f);
            // Without this the unused result would let the compiler remove the projection.
            benchmark::DoNotOptimize(screen);
        }
    }
}
} // namespace

BENCHMARK(BM_SimpleTextViewAppendText);
BENCHMARK(BM_TextViewAddLine);
BENCHMARK(BM_OverHeadLabelsPlace);
BENCHMARK(BM_ProjectPoints);

BENCHMARK_MAIN();
