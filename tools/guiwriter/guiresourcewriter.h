#pragma once
//------------------------------------------------------------------------------
//  Tools::GuiResourceWriter
//
//  Builds GUI resources through the kernel: a transform-node tree whose root
//  holds a full-screen canvas named "canvas" (x -2..2, y -1.5..1.5, y up;
//  a wider view shows it in its middle at the same proportions), its
//  elements marked with "olGui" and "olGuiType", saved as
//  "<folder>/gui/<name>.hx2" so that a window opens it as "gui/<name>" when
//  "gfxlib:" is the folder. The fixture set holds the splash pictures, the
//  loading screen, the menu pages (three how-to pages), the wait window of
//  a join, the won, lost and connection-lost screens and the score table
//  (each page also as its 4:3 variant "<name>_43", laid out alike) with the
//  elements the states bind or click, the lobby's eight player frames one
//  under another, and labels that name what a page shows; a button raises
//  its own name as event unless the page names another. Each element has
//  its own box and look; a non-text element that shows text holds it in a
//  click-through text label "Caption" over its box. Every look draws the
//  quad "gfxlib:gui/guiquad.nvx2" (written with the set) through the render
//  path shader "gui", text kinds through "guitext", textured
//  "textures:system/white.dds" tinted by the look (the start page's title
//  (1, 0.8, 0.2)), the how-to pages' "Video" element
//  "textures:gui/howto_video.dds" through "gfxlib:gui/guivideoquad.nvx2",
//  the part of that surface the videos fill. Looks draw in container order
//  (render priorities). The overlay pages keep the middle of the view free
//  but for the crosshair.
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"
#include "mathlib/vector4.h"

#include <initializer_list>
#include <string>

class nKernelServer;
class nRoot;
class nTransformNode;

namespace Tools
{
struct ColumnMenu;
struct LookStyle;
struct PageElement;

class GuiResourceWriter
{
public:
    /// a writer on a kernel; creates the binary script server when the kernel has none
    explicit GuiResourceWriter(nKernelServer* kernel);
    /// releases an unsaved resource
    ~GuiResourceWriter();

    /// start a resource of a name with its canvas
    void Begin(const char* name);
    /// the canvas of the current resource
    nTransformNode* GetCanvas() const;
    /// an element of a kind under a parent, centred at a view position with half extents
    nTransformNode* Add(nRoot* parent, const char* name, const char* kind, const vector2& center,
                        const vector2& halfSize);
    /// save the current resource as "<folder>/gui/<name>.hx2" and release it; false when it cannot be written
    bool Save(const std::string& folder);

    /// write the fixture set into a folder; false when a resource cannot be written
    bool WriteFixtureSet(const std::string& folder);

private:
    /// release the current resource
    void Discard();
    /// the look nodes "normal", "pressed", "mouseover" and "disabled" (a text label: "normal" only, the one its
    /// text is drawn into), each with the quad scaled to half extents showing a texture tinted by the look
    /// through a render path shader at a draw priority
    void AddStates(nTransformNode* node, const char* texture, const LookStyle& style, const vector2& halfSize,
                   const char* shader, bool normalOnly, int priority);
    /// a quad of the looks, "<folder>/gui/<name>.nvx2", its texture coordinates spanning an extent from the
    /// top left; false when it cannot be written
    static bool WriteQuadMesh(const std::string& folder, const char* name, const vector2& uvExtent);
    /// fixture elements under a parent, their boxes in units of a size on the parent
    void AddElements(nTransformNode* parent, std::initializer_list<PageElement> elements, const vector2& unit);
    /// a fixture element in a box with its look, text, event, parts and contents
    nTransformNode* AddFixtureElement(nTransformNode* parent, const PageElement& element, const vector2& center,
                                      const vector2& halfSize);
    /// the click-through text label "Caption" over an element's box, showing a text in a look's text style
    void AddCaption(nTransformNode* node, const char* text, const LookStyle& style, const vector2& halfSize);
    /// a column menu's panel, title and buttons on the canvas
    void AddColumnMenu(const ColumnMenu& menu);
    /// a how-to page's title, video and buttons on the canvas
    void AddHowToPage(int page);
    /// the lobby's player frames, one under another from the top of their container
    void AddPlayerFrames(nTransformNode* node, const vector2& halfSize);

    nKernelServer* kernel;
    nTransformNode* root;
    nTransformNode* canvas;
};

//------------------------------------------------------------------------------
inline nTransformNode*
GuiResourceWriter::GetCanvas() const
{
    return this->canvas;
}
} // namespace Tools
