//------------------------------------------------------------------------------
//  tests/framework/ui/layoutfixture.cc
//------------------------------------------------------------------------------
#include "layoutfixture.h"
#include "eventlog.h"
#include "support/guinodes.h"
#include "ui/canvas.h"

#include <gtest/gtest.h>

namespace
{
/// a screen point in GUI view coordinates
vector2
ToView(const vector2& p)
{
    // Maps x 0..1 to -2..2 and y 0..1 to 1.5..-1.5, since screen y grows downwards and view y
    // upwards: (0.25, 0.2) becomes (-1.0, 0.9).
    return vector2(p.x * 4.0f - 2.0f, 1.5f - p.y * 3.0f);
}

/// the half extents of a screen rectangle in view units
vector2
HalfInView(const rectangle& r)
{
    // Extents are only scaled, with no shift or flip, so they stay positive: a rectangle 0.25 wide
    // and 0.2 high gives (0.5, 0.3).
    return vector2(r.Width() * 2.0f, r.Height() * 1.5f);
}
} // namespace

void
LayoutWidgetTest::TearDown()
{
    if (this->window.isvalid())
    {
        this->window->Close();
        this->window = nullptr;
    }
    this->log = nullptr;
    GuiTest::TearDown();
}

nTransformNode*
LayoutWidgetTest::NewUniqueResource(const char* prefix)
{
    // One counter serves all prefixes, so names stay distinct across the tests of a process.
    static int run = 0;
    run++;
    return this->NewResource((std::string(prefix) + std::to_string(run)).c_str());
}

nTransformNode*
LayoutWidgetTest::Container(nRoot* parent, const char* name, const char* kind, const rectangle& screen)
{
    nTransformNode* node = this->GuiNode(parent, name, kind, vector2(0.0f, 0.0f), vector2(0.0f, 0.0f));
    vector2 c = ToView(screen.Midpoint());
    vector2 h = HalfInView(screen);
    // The box centre carries the position while the node stays at the origin; moving the node
    // instead would shift its children too.
    node->SetLocalBox(bbox3(vector3(c.x, c.y, 0.0f), vector3(h.x, h.y, 0.0f)));
    return node;
}

nTransformNode*
LayoutWidgetTest::Leaf(nRoot* parent, const char* name, const char* kind, const rectangle& screen)
{
    nTransformNode* node = this->GuiNode(parent, name, kind, ToView(screen.Midpoint()), HalfInView(screen));
    GuiNodes::AddQuad(this->kernel, node);
    return node;
}

nTransformNode*
LayoutWidgetTest::SliderNode(nRoot* parent, const char* name, const rectangle& screen)
{
    nTransformNode* slider = this->Container(parent, name, "VSlider", screen);
    // The buttons are as high as the slider is wide, in relative units. For a slider from (0.4,
    // 0.2) to (0.5, 0.8) they span y 0.1 to 0.2 and 0.8 to 0.9, and the knob 0.2 to 0.35, so the
    // rectangle needs room above and below.
    const float w = screen.Width();
    rectangle above(vector2(screen.v0.x, screen.v0.y - w), vector2(screen.v1.x, screen.v0.y));
    rectangle below(vector2(screen.v0.x, screen.v1.y), vector2(screen.v1.x, screen.v1.y + w));
    rectangle knob(screen.v0, vector2(screen.v1.x, screen.v0.y + screen.Height() * 0.25f));
    this->Leaf(slider, "forward", "Button", above)->SetStringAttr("olGuiEvent", "Forward");
    this->Leaf(slider, "backward", "Button", below)->SetStringAttr("olGuiEvent", "Backward");
    this->Leaf(slider, "knob", "Icon", knob);
    this->Leaf(slider, "range", "Label", screen);
    return slider;
}

nTransformNode*
LayoutWidgetTest::TextLabelNode(nRoot* parent, const char* name, const rectangle& screen, const char* text,
                          const char* hAlignment, const char* vAlignment)
{
    nTransformNode* node = this->Leaf(parent, name, "TextLabel", screen);
    GuiNodes::SetTextLabelAttrs(node, text, hAlignment, vAlignment, false);
    return node;
}

void
LayoutWidgetTest::OpenAndLog(nTransformNode* root)
{
    // The name is copied first, so opening the window does not depend on the root node after Save.
    std::string name = root->GetName();
    this->Save(root);
    this->window = this->OpenWindow(name.c_str());
    this->log = EventLog::Create();
    this->window->SetEventHandler(this->log);
}

UI::Element*
LayoutWidgetTest::Child(const char* name) const
{
    // Needs OpenAndLog to have run, since the window is null before it.
    return this->window->GetCanvas()->FindChildElement(name);
}

std::string
LayoutWidgetTest::Events() const
{
    std::string joined;
    for (const std::string& name : this->log->names)
    {
        // The space goes before each name but the first, so an empty log gives an empty string.
        joined += (joined.empty() ? "" : " ") + name;
    }
    return joined;
}

void
LayoutWidgetTest::ClearEvents()
{
    // Empties the list but keeps the log object, which stays attached to the window and records
    // what follows.
    this->log->names.clear();
}
