//------------------------------------------------------------------------------
//  ui/factorymanager.cc
//------------------------------------------------------------------------------
#include "ui/factorymanager.h"
#include "ui/advancedtooltip.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbutton.h"
#include "ui/checkbuttongroup.h"
#include "ui/directoryframe.h"
#include "ui/directorylister.h"
#include "ui/dropdownlist.h"
#include "ui/dynamiclabel.h"
#include "ui/frame.h"
#include "ui/gridframe.h"
#include "ui/icon.h"
#include "ui/label.h"
#include "ui/list.h"
#include "ui/overheadtextlabel.h"
#include "ui/progressbar.h"
#include "ui/simpletextview.h"
#include "ui/slider.h"
#include "ui/tab.h"
#include "ui/tablayout.h"
#include "ui/textbutton.h"
#include "ui/textentry.h"
#include "ui/textlabel.h"
#include "ui/textview.h"
#include "ui/tiledlabel.h"
#include "ui/tooltip.h"

namespace UI
{
// Turns a kind name into a new element by a linear search through a static table that pairs names
// with creator functions. CreateElement calls the creator of the matching row and returns the
// result as the base type, so callers need no knowledge of the concrete classes. A further kind
// takes a new row and the header of its class. The table holds no per-instance state; the object
// itself only provides the singleton access and a virtual method that a subclass can override.
FrameworkImplementClass(UI::FactoryManager, Foundation::RefCounted);
ImplementSingleton(UI::FactoryManager);

/// one row of the kind table: a kind name and the creator of its class
struct ElementKind
{
    // Compared as a whole with the requested type, so "TextButton" never matches the "Button" row,
    // and spelling counts, such as the inner capital in "OverHeadTextLabel".
    const char* name;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing and all declare Element* as their return type.
    Element* (*create)();
};

/// the kinds in the order they are tested; the first match wins
static const ElementKind Kinds[] = {
    { "AdvancedTooltip", []() -> Element* { return AdvancedTooltip::Create(); } },
    { "Button", []() -> Element* { return Button::Create(); } },
    { "Canvas", []() -> Element* { return Canvas::Create(); } },
    { "CheckButton", []() -> Element* { return CheckButton::Create(); } },
    { "CheckButtonGroup", []() -> Element* { return CheckButtonGroup::Create(); } },
    { "DirectoryFrame", []() -> Element* { return DirectoryFrame::Create(); } },
    { "DirectoryLister", []() -> Element* { return DirectoryLister::Create(); } },
    { "DropDownList", []() -> Element* { return DropDownList::Create(); } },
    { "DynamicLabel", []() -> Element* { return DynamicLabel::Create(); } },
    { "Frame", []() -> Element* { return Frame::Create(); } },
    { "GridFrame", []() -> Element* { return GridFrame::Create(); } },
    { "HSlider", []() -> Element* { return Slider::Create(); } },
    { "Icon", []() -> Element* { return Icon::Create(); } },
    { "Label", []() -> Element* { return Label::Create(); } },
    { "List", []() -> Element* { return List::Create(); } },
    { "OverHeadTextLabel", []() -> Element* { return OverHeadTextLabel::Create(); } },
    { "ProgressBar", []() -> Element* { return ProgressBar::Create(); } },
    { "SimpleTextView", []() -> Element* { return SimpleTextView::Create(); } },
    { "Tab", []() -> Element* { return Tab::Create(); } },
    { "TabLayout", []() -> Element* { return TabLayout::Create(); } },
    { "TextButton", []() -> Element* { return TextButton::Create(); } },
    { "TextEntry", []() -> Element* { return TextEntry::Create(); } },
    { "TextLabel", []() -> Element* { return TextLabel::Create(); } },
    { "TextView", []() -> Element* { return TextView::Create(); } },
    { "TiledLabel", []() -> Element* { return TiledLabel::Create(); } },
    { "Tooltip", []() -> Element* { return Tooltip::Create(); } },
    { "VSlider", []() -> Element* { return Slider::Create(); } },
};

FactoryManager::FactoryManager()
{
    ConstructSingleton;
}

FactoryManager::~FactoryManager()
{
    DestructSingleton;
}

Ptr<Element>
FactoryManager::CreateElement(const nString& type)
{
    for (const ElementKind& kind : Kinds)
    {
        if (type == kind.name)
        {
            // The raw pointer becomes a counted reference on return. "HSlider" and "VSlider" both
            // arrive at Slider::Create(), so the new object does not yet show which of the two was
            // requested.
            return kind.create();
        }
    }
    // Reached when no row matched, an empty type included. No return follows, so the function
    // relies on n_error not coming back.
    n_error("Invalid UI element type: '%s'!", type.Get());
}
} // namespace UI
