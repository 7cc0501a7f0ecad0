//------------------------------------------------------------------------------
//  bench/guilistbench.cc
//
//  Lists on the recording device. Adding a text line: a text view's
//  AddLine (a clone of its template through the persist server) against
//  creating a text label on a new node and adding it directly. Scrolling:
//  SetScrollPosition on a 200-item list against a full UpdateLayout of it
//  that moves every item.
//------------------------------------------------------------------------------
#include "support/guiworld.h"
#include "support/guinodes.h"
#include "ui/canvas.h"
#include "ui/list.h"
#include "ui/textlabel.h"
#include "ui/textview.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
const int NumListItems = 200;
const int LinesPerRound = 64;

/// the GUI server with a resource "gui/listbench": a text view "view" and a list "list" of 200 labels
class ListWorld : public GraphicsWorld::GuiServers
{
public:
    ListWorld() :
        GuiServers("guilistbench")
    {
        this->SaveResource();
        this->window = this->OpenWindow("listbench");
    }

    ~ListWorld()
    {
        this->window->Close();
        this->window = nullptr;
    }

    UI::Element* Find(const char* name) const
    {
        return this->window->GetCanvas()->FindChildElement(name);
    }

    /// a text label node with the attributes a text label requires
    nTransformNode* TextLabelNode(nRoot* parent, const char* name) const
    {
        nTransformNode* node =
            GuiNodes::Node(this->kernel, parent, name, "TextLabel", vector2(0.0f, -1.2f), vector2(1.0f, 0.1f));
        GuiNodes::SetTextLabelAttrs(node, "line", "Left", "Top", true);
        return node;
    }

    Ptr<UI::Window> window;

private:
    /// a list-like container: a slider with its four parts and the list rectangle
    nTransformNode* ListNode(nRoot* parent, const char* name, const char* kind, float x)
    {
        nTransformNode* list = GuiNodes::Node(this->kernel, parent, name, kind, vector2(x, 0.0f), vector2(0.8f, 1.2f));
        GuiNodes::SliderNode(this->kernel, list, "slider", 0.9f);
        GuiNodes::Node(this->kernel, list, "rect", "Label", vector2(0.0f, 0.0f), vector2(0.8f, 1.2f));
        return list;
    }

    void SaveResource()
    {
        nTransformNode* root =
            static_cast<nTransformNode*>(this->kernel->New("ntransformnode", "/bench/listbench"));
        nTransformNode* canvas =
            GuiNodes::Node(this->kernel, root, "canvas", "Canvas", vector2(0.0f, 0.0f), vector2(2.0f, 1.5f));
        this->TextLabelNode(this->ListNode(canvas, "view", "TextView", -1.0f), "template");
        this->ListNode(canvas, "list", "List", 1.0f);
        for (int i = 0; i < NumListItems; i++)
        {
            GuiNodes::Node(this->kernel, canvas, ("item" + std::to_string(i)).c_str(), "Label", vector2(1.0f, -1.4f),
                           vector2(0.5f, 0.05f));
        }
        this->Save(root);
    }
};

void
BM_TextViewAddLine(benchmark::State& state)
{
    ListWorld world;
    UI::TextView* view = static_cast<UI::TextView*>(world.Find("view"));
    int lines = 0;
    for (auto _ : state)
    {
        view->AddLine("a line of text", "");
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
BM_TextLabelCreateAndAdd(benchmark::State& state)
{
    ListWorld world;
    UI::TextView* view = static_cast<UI::TextView*>(world.Find("view"));
    int lines = 0;
    for (auto _ : state)
    {
        nString name;
        name.Format("line%d", lines);
        Ptr<UI::TextLabel> label = UI::TextLabel::Create();
        label->SetGfxNode(world.TextLabelNode(view->GetGfxNode(), name.Get()));
        view->AddChild(label);
        label->SetText("a line of text");
        if (++lines == LinesPerRound)
        {
            state.PauseTiming();
            while (view->GetNumChildElements() > 3)
            {
                UI::Element* child = view->GetChildElementAt(view->GetNumChildElements() - 1);
                nRoot* node = child->GetGfxNode();
                view->RemoveChildElement(child);
                node->Release();
            }
            lines = 0;
            state.ResumeTiming();
        }
    }
}

/// the list with its 200 items laid out
UI::List*
FilledList(ListWorld& world)
{
    UI::List* list = static_cast<UI::List*>(world.Find("list"));
    for (int i = 0; i < NumListItems; i++)
    {
        list->AddItem(world.Find(("item" + std::to_string(i)).c_str()));
    }
    list->RefreshLayout(0);
    return list;
}

void
BM_ListSetScrollPosition(benchmark::State& state)
{
    ListWorld world;
    UI::List* list = FilledList(world);
    int i = 0;
    for (auto _ : state)
    {
        list->SetScrollPosition((i++ & 1) ? 0.5f : 1.0f);
    }
}

void
BM_ListUpdateLayout(benchmark::State& state)
{
    ListWorld world;
    UI::List* list = FilledList(world);
    int i = 0;
    for (auto _ : state)
    {
        // a changed spacing makes the layout move every item, as a scroll does
        list->SetItemSpacing((i++ & 1) ? 0.0f : 0.002f);
        list->RefreshLayout(0);
    }
}
} // namespace

BENCHMARK(BM_TextViewAddLine);
BENCHMARK(BM_TextLabelCreateAndAdd);
BENCHMARK(BM_ListSetScrollPosition);
BENCHMARK(BM_ListUpdateLayout);

BENCHMARK_MAIN();
