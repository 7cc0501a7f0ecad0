#pragma once
//------------------------------------------------------------------------------
//  UI::GuiLayer
//
//  One drawing layer of the GUI: draws its windows off screen into a render
//  target of its own, only when one of them changed, except the "Back"
//  layer, which redraws every frame while it holds windows. A layer that
//  holds nothing is cleared once, when it empties, and then left alone.
//  Where the render path lays the layer's target on the screen with a pass
//  of its own (a pass of the section "default" named after the target),
//  the layer switches that pass on only while it holds windows, and limits
//  that pass's quad to the screen area its windows drew to.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/rectangle.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Graphics
{
class GuiOffscreenRenderer;
}
class nRpPass;

namespace UI
{
class Window;

class GuiLayer : public Foundation::RefCounted
{
    FrameworkDeclareClass(GuiLayer);

public:
    /// constructor, no id, index -1, dirty
    GuiLayer();

    /// set the id, once
    void SetId(const nString& id);
    /// the id
    const nString& GetId() const;
    /// set the position in the server's layer table
    void SetIndex(int i);
    /// the position in the server's layer table
    int GetIndex() const;
    /// create and open the offscreen renderer of a render target
    void Setup(const nString& renderTargetName);
    /// the offscreen renderer
    Graphics::GuiOffscreenRenderer* GetRenderer() const;
    /// add a window
    void AttachWindow(Window* window);
    /// remove a window
    void RemoveWindow(Window* window);
    /// the windows, in the order they were attached
    const Util::Array<Ptr<Window>>& GetWindows() const;
    /// update the windows and redraw when needed; true when it redrew
    bool Update();
    /// redraw the render target
    void Render();
    /// true when the layer must redraw
    bool IsDirty() const;
    /// the screen area, in 0..1 of the screen, of the windows' visible elements (a canvas only where it draws
    /// a part of its own), two pixels wider on each side; empty when there is none
    rectangle GetDrawnRect() const;

protected:
    /// destructor, the layer must hold no windows
    virtual ~GuiLayer();

private:
    /// give the passes of the renderer's section these clear flags (0 past the end); their previous flags
    Util::Array<int> SwapOffscreenClearFlags(const Util::Array<int>& flags) const;
    /// the render path pass named after the target, null when there is none
    nRpPass* FindLayerPass() const;
    /// switch the render path pass named after the target on while the layer holds windows, off otherwise
    void SwitchLayerPass();

    Ptr<Graphics::GuiOffscreenRenderer> renderer;
    nString id;
    int index;
    Util::Array<Ptr<Window>> windows;
    bool dirty;
};

//------------------------------------------------------------------------------
inline const nString&
GuiLayer::GetId() const
{
    return this->id;
}

inline void
GuiLayer::SetIndex(int i)
{
    this->index = i;
}

inline int
GuiLayer::GetIndex() const
{
    return this->index;
}

inline const Util::Array<Ptr<Window>>&
GuiLayer::GetWindows() const
{
    return this->windows;
}

inline bool
GuiLayer::IsDirty() const
{
    return this->dirty;
}
} // namespace UI
