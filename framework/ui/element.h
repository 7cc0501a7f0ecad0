#pragma once
//------------------------------------------------------------------------------
//  UI::Element
//
//  The base of everything a GUI window shows. An element is bound to one
//  transform node of the window's GUI resource and builds its children from
//  the node's children that carry "olGui", so the element tree mirrors the
//  node tree. Its size is the node's local box, its screen rectangle that
//  box projected through the GUI's view-projection into relative screen
//  units (0..1 from the top left, y down).
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "input2/key.h"
#include "kernel/nref.h"
#include "mathlib/matrix44.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "scene/ntransformnode.h"
#include "util/array.h"
#include "util/nstring.h"

class nClass;
class nRoot;

namespace Input2
{
class InputEvent;
}

namespace UI
{
class Window;

class Element : public Foundation::RefCounted
{
    FrameworkDeclareClass(Element);

public:
    /// constructor, looks up the scene node classes
    Element();

    /// set the own visible flag
    virtual void SetVisible(bool b);
    /// build the element and its subtree from the bound node
    virtual void OnCreate(Element* parent);
    /// tear the element and its subtree down
    virtual void OnDestroy();
    /// per-frame update of a visible element and its children
    virtual void OnFrame();
    /// push visibility and clip rectangles to the nodes
    virtual void OnRender();
    /// hit test at a relative screen position
    virtual bool Inside(const vector2& mousePos);
    /// the node's world matrix in GUI view space
    virtual matrix44 GetTransform();
    /// set the node's world matrix
    virtual void SetTransform(const matrix44& m);
    /// draw the element's box
    virtual void RenderDebug();
    /// mouse moved
    virtual bool OnMouseMove(const vector2& mousePos);
    /// wheel turned
    virtual bool OnMouseWheel(bool forward);
    /// left button pressed
    virtual bool OnLeftButtonDown(const vector2& mousePos);
    /// left button held (a hook nothing calls)
    virtual bool OnLeftButtonPressed(const vector2& mousePos);
    /// left button released
    virtual bool OnLeftButtonUp(const vector2& mousePos);
    /// left button double-clicked
    virtual bool OnLeftButtonDoubleClick(const vector2& mousePos);
    /// right button pressed
    virtual bool OnRightButtonDown(const vector2& mousePos);
    /// right button held (a hook nothing calls)
    virtual bool OnRightButtonPressed(const vector2& mousePos);
    /// right button released
    virtual bool OnRightButtonUp(const vector2& mousePos);
    /// right button double-clicked
    virtual bool OnRightButtonDoubleClick(const vector2& mousePos);
    /// character typed
    virtual bool OnChar(char chr);
    /// key pressed
    virtual bool OnKeyDown(Input2::Key::Code key);
    /// key released
    virtual bool OnKeyUp(Input2::Key::Code key);
    /// the element got the focus
    virtual void OnObtainFocus();
    /// the element lost the focus
    virtual void OnLoseFocus();
    /// recompute the screen rectangle (unless static and not forced)
    virtual void UpdateScreenRect(bool force);
    /// copy the settings to an element of the same shape
    virtual void CopyTo(Element* target);

    /// bind the scene node
    void SetGfxNode(nTransformNode* n);
    /// the scene node
    nTransformNode* GetGfxNode() const;
    /// append a child and build it
    void AddChild(Element* elm);
    /// append a child that is built already
    void AppendChild(Element* elem);
    /// destroy a child and remove it
    void RemoveChildElement(Element* elm);
    /// remove a child without destroying it
    void DetachChild(Element* elm);
    /// move the element and its node under a new parent
    void SetParent(Element* newParent, bool append);
    /// a copy of the element and its node subtree, under the parent element or this one's
    Element* Clone(const nString& name, Element* newParent);
    /// the first direct child of a name
    Element* FindChildElement(const nString& name) const;
    /// an element by a relative path ("..", ".", names separated by '/')
    Element* FindElement(const nString& path);
    /// the first direct child of a class name
    Element* FindChildElementByClassName(const nString& className) const;
    /// the child at an index
    Element* GetChildElementAt(int index) const;
    /// number of children
    int GetNumChildElements() const;
    /// the children
    const Util::Array<Ptr<Element>>& GetChildElements() const;

    /// set the name
    void SetName(const nString& n);
    /// the name
    const nString& GetName() const;
    /// the parent element, null for a canvas
    Element* GetParent() const;
    /// set the window
    void SetWindow(Window* w);
    /// the window, or null
    Window* GetWindow() const;
    /// true between OnCreate and OnDestroy
    bool IsValid() const;
    /// true when hit tests ignore the element
    bool IsClickThrough() const;
    /// let hit tests ignore the element or not
    void SetClickThrough(bool b);
    /// let the screen rectangle be recomputed only when forced
    void SetScreenRectStatic(bool b);
    /// set the free integer
    void SetUserData(int d);
    /// the free integer
    int GetUserData() const;
    /// set the free object
    void SetUserDataObj(Foundation::RefCounted* obj);
    /// the free object
    Foundation::RefCounted* GetUserDataObj() const;

    /// the own visible flag and every ancestor's
    bool IsVisible() const;
    /// set the own enabled flag
    void SetEnabled(bool b);
    /// the own enabled flag and every ancestor's
    bool IsEnabled() const;
    /// let the window's layer redraw
    void MarkDirty();

    /// the screen rectangle, brought up to date
    const rectangle& GetScreenRect();
    /// the midpoint of the screen rectangle
    vector2 GetScreenCenter();
    /// move the node's origin to a relative screen position
    void SetScreenCenter(const vector2& pos);
    /// move by a relative offset
    void MoveBy(const vector2& offset);
    /// the node's scale
    vector3 GetScale() const;
    /// set the node's scale
    void SetScale(const vector3& s);
    /// scale the node so that the screen rectangle takes a rectangle's size
    void ScaleToRect(const rectangle& r);
    /// the clip rectangle
    const rectangle& GetClipRect() const;
    /// clip the element, its children and its visual parts
    void SetClipRect(const rectangle& r);
    /// switch clipping off
    void ResetClipRect();
    /// set a texture transform (index 0..3) on the shaded parts
    void SetTextureTransform(const matrix44& m, int transformIndex);
    /// a texture transform (index 0..3) of the first shaded part that holds it
    matrix44 GetTextureTransform(int transformIndex) const;
    /// place the element outside its parents' transformations, scaled like the canvas
    void SetCanvasScaled(bool b);

    /// dispatch an input event to the element and its children
    bool HandleInput(const Input2::InputEvent& event);
    /// take the GUI focus
    void ObtainFocus();
    /// give the GUI focus up
    void ReleaseFocus();
    /// true when the element holds the GUI focus
    bool HasFocus() const;
    /// raise a named GUI event
    void PutEvent(const nString& eventName);

protected:
    /// destructor, the element must be destroyed
    virtual ~Element();
    /// the first child node of a transform node when it is of a class, else null
    nSceneNode* FirstChildOfClass(nRoot* node, const nClass* cl) const;
    /// the child element built from an "olGui" child node, with the node's kind; null for other nodes
    Element* ChildElementOfNode(nRoot* node, nString& kind) const;
    /// the index of a child from a child index on, or -1
    int ChildIndexOf(const Element* elem, int from) const;
    /// the index of the first child from a child index on that a position hits, or -1
    int ChildIndexAt(const vector2& mousePos, int from) const;
    /// true when a position lies in the screen rectangle and, unless it is empty, the clip rectangle
    bool InsideScreenAndClipRect(const vector2& mousePos);
    /// the product of the ancestors' local matrices up to an ignore-parent ancestor
    matrix44 GetParentTransform() const;
    /// a node's local matrix, times its ancestors' unless it ignores its parent
    matrix44 GetNodeTransform(nTransformNode* node) const;
    /// the screen rectangle of a node's local box under a world matrix
    static rectangle ScreenRectOfBox(const bbox3& localBox, const matrix44& world);

    nString name;
    bool visible;
    bool screenRectStatic;
    bool clipDirty;
    bool ownsNode;
    bool enabled;
    bool clickThrough;
    rectangle clipRect;
    rectangle screenRect;
    nClass* transformNodeClass;
    Ptr<Element> parent;
    Ptr<Window> window;
    nRef<nTransformNode> gfxNode;
    Util::Array<Ptr<Element>> childElements;
    bool isValid;
    int userData;
    Ptr<Foundation::RefCounted> userDataObj;
    nClass* abstractShaderNodeClass;
    nClass* shapeNodeClass;

private:
    /// build a child element from an "olGui" node
    void CreateChildElement(nTransformNode* node);
    /// the visual parts' scissor rectangle and switch
    void ApplyClipToVisualParts(const rectangle& r, bool enable);
};

//------------------------------------------------------------------------------
inline nTransformNode*
Element::GetGfxNode() const
{
    return this->gfxNode.get();
}

inline int
Element::GetNumChildElements() const
{
    return this->childElements.Size();
}

inline const Util::Array<Ptr<Element>>&
Element::GetChildElements() const
{
    return this->childElements;
}

inline void
Element::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
Element::GetName() const
{
    return this->name;
}

inline Element*
Element::GetParent() const
{
    return this->parent.GetRaw();
}

inline Window*
Element::GetWindow() const
{
    return this->window.GetRaw();
}

inline bool
Element::IsValid() const
{
    return this->isValid;
}

inline bool
Element::IsClickThrough() const
{
    return this->clickThrough;
}

inline void
Element::SetClickThrough(bool b)
{
    this->clickThrough = b;
}

inline void
Element::SetScreenRectStatic(bool b)
{
    this->screenRectStatic = b;
}

inline void
Element::SetUserData(int d)
{
    this->userData = d;
}

inline int
Element::GetUserData() const
{
    return this->userData;
}

inline Foundation::RefCounted*
Element::GetUserDataObj() const
{
    return this->userDataObj.GetRaw();
}

inline void
Element::SetEnabled(bool b)
{
    this->enabled = b;
}

inline const rectangle&
Element::GetClipRect() const
{
    return this->clipRect;
}
} // namespace UI
