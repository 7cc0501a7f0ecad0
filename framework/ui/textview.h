#pragma once
//------------------------------------------------------------------------------
//  UI::TextView
//
//  A list of text lines. Each line is a clone of the view's first
//  "TextLabel" child, the hidden template, fitted to the list's item area
//  and to the height of its text.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"
#include "ui/list.h"

namespace UI
{
class TextLabel;

class TextView : public List
{
    FrameworkDeclareClass(TextView);

public:
    /// constructor, the items start at the fourth child
    TextView();
    /// build the list, then find and prepare the template
    void OnCreate(Element* parent) override;
    /// drop the template, then destroy the list
    void OnDestroy() override;

    /// add a line of text at the end, shown as its plain characters when asked (TextLabel::SetPlainText)
    void AddLine(const nString& text, const nString& name, bool plain = false);
    /// add a coloured line of text at the end
    void AppendText(const nString& text, const vector4& color, const nString& name, bool plain = false);
    /// remove the first line of a name
    void RemoveItem(const nString& name);
    /// the template line
    TextLabel* GetTemplate() const;

protected:
    /// destructor
    virtual ~TextView();

    Ptr<TextLabel> textTemplate;
};
} // namespace UI
