//------------------------------------------------------------------------------
//  ui/guilayer.cc
//------------------------------------------------------------------------------
#include "ui/guilayer.h"
#include "ui/window.h"

namespace UI
{
FrameworkImplementClass(UI::GuiLayer, Foundation::RefCounted);

GuiLayer::GuiLayer() :
    index(-1),
    dirty(true)
{
}

GuiLayer::~GuiLayer()
{
    n_assert(this->windows.Size() == 0);
}

void
GuiLayer::SetId(const nString& i)
{
    n_assert(i.IsValid());
    n_assert(!this->id.IsValid());
    this->id = i;
}

void
GuiLayer::Setup(const nString& name)
{
    n_assert(name.IsValid());
    this->renderTargetName = name;
}

void
GuiLayer::AttachWindow(Window* window)
{
    n_assert(window);
    n_assert2(this->windows.Find(window) == 0, "Window already attached to gui layer!");
    this->windows.Append(window);
    this->dirty = true;
}

void
GuiLayer::RemoveWindow(Window* window)
{
    n_assert(window);
    IndexT index = this->windows.FindIndex(window);
    n_assert(index != InvalidIndex);
    this->windows[index] = nullptr;
    this->windows.EraseIndex(index);
    this->dirty = true;
}

void
GuiLayer::Update()
{
    IndexT i = 0;
    while (i < this->windows.Size())
    {
        Ptr<Window> window = this->windows[i];
        if (window.isvalid())
        {
            window->OnFrame();
            if (!window->IsOpen())
            {
                // a window that closed left the layer: the next one moved to this position
                this->dirty = true;
                if ((i < this->windows.Size()) && (this->windows[i] != window))
                {
                    continue;
                }
            }
            else if (window->NeedsRedraw())
            {
                this->dirty = true;
            }
        }
        i++;
    }
    if (this->dirty || (this->id == "Back"))
    {
        this->Render();
    }
}

void
GuiLayer::Render()
{
    for (IndexT i = 0; i < this->windows.Size(); i++)
    {
        this->windows[i]->OnRender();
        this->windows[i]->SetRedraw(false);
    }
    this->dirty = false;
}
} // namespace UI
