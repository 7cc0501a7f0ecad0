#pragma once
//------------------------------------------------------------------------------
//  UI::TextEntry
//
//  The one-line input field. Its text lives in a line editor and shows
//  through its "TextLabel" child; its "Label" child is the cursor shown
//  while editing. The shown text can pan sideways to keep the cursor in
//  view, hide behind asterisks, be restricted to a set of characters, or,
//  as a key-binding field, become the name of the next key pressed.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "mathlib/vector4.h"
#include "ui/control.h"
#include "util/array.h"

class nEditLine;

namespace UI
{
class TextLabel;

class TextEntry : public Control
{
    FrameworkDeclareClass(TextEntry);

public:
    /// constructor, the line editor holds 47 characters
    TextEntry();
    /// build, then find the label and the cursor and read the settings
    void OnCreate(Element* parent) override;
    /// drop the parts, then destroy
    void OnDestroy() override;
    /// place the cursor, show the active node, leave editing when hidden
    void OnFrame() override;
    /// start editing inside, stop editing outside; never consumes the click
    bool OnLeftButtonDown(const vector2& mousePos) override;
    /// type a character while editing
    bool OnChar(char chr) override;
    /// edit, move the cursor, end editing or bind the key
    bool OnKeyDown(Input2::Key::Code key) override;
    /// begin editing
    void OnObtainFocus() override;
    /// end editing, putting the default text back into an empty entry
    void OnLoseFocus() override;
    /// copy the settings to another text entry
    void CopyTo(Element* target) override;
    /// the text
    virtual nString GetText() const;

    /// replace the text
    void SetText(const nString& text);
    /// replace the line editor by one of a buffer size, keeping the text
    void SetMaxLength(int maxLength);
    /// start or stop editing unless the edit mode is locked
    void SetEditMode(bool on);
    /// true while editing
    bool IsEditing() const;
    /// set whether the shown text scrolls sideways with the cursor
    void SetTextPanning(bool b);
    /// set whether typed characters replace the one at the cursor
    void SetOverwrite(bool b);
    /// set the key of a key-binding field
    void SetMappedKey(Input2::Key::Code key);
    /// the key of a key-binding field, 0 for none
    Input2::Key::Code GetMappedKey() const;
    /// show or hide the cursor while editing
    void SetCursorVisible(bool b);
    /// keep the edit mode as it is
    void SetLockEditMode(bool b);
    /// show asterisks instead of the text
    void SetPasswordMode(bool b);
    /// refuse characters a file name may not hold
    void SetFileNameMode(bool b);
    /// where the cursor goes when editing begins: 1 start, 2 end, 3 middle
    void SetInitialCursorPos(int pos);
    /// the only characters that may be typed (empty: all)
    void SetCharRestrictionSet(const nString& chars);
    /// the keys a key-binding field accepts (empty: all)
    void SetAllowedKeys(const Util::Array<Input2::Key::Code>& keys);
    /// the text put back when the entry is left empty
    void SetDefaultText(const nString& text);
    /// make the entry a key-binding field or not
    void SetMapping(bool b);
    /// true for a key-binding field
    bool IsMapping() const;
    /// the line editor
    nEditLine* GetLineEditor() const;
    /// the label that shows the text
    TextLabel* GetTextLabel() const;
    /// the cursor
    Element* GetTextCursor() const;
    /// the shown part of the display text: first, end
    void GetPan(int& first, int& end) const;

    /// set the label's type face
    void SetTypeFace(const nString& name);
    /// set the label's font height
    void SetFontHeight(int h);
    /// set the label's font weight by name
    void SetFontWeight(const nString& name);
    /// set the label's text colour
    void SetTextColor(const vector4& color);

protected:
    /// destructor, frees the line editor
    virtual ~TextEntry();
    /// the text, or one asterisk per character in password mode
    nString GetDisplayText() const;
    /// show the display text on the label
    void ShowDisplayText();
    /// put the default text into an empty line editor
    void PutBackDefaultText();
    /// keep the cursor inside the shown part of a panning entry
    void UpdatePanning();
    /// show a part of a text on the label and measure it (0 for an empty part)
    float ShowAndMeasure(const nString& text, int first, int end);
    /// the width of the label's text up to a position (-1: whole)
    float LabelTextWidth(int end);
    /// move the cursor child to the line editor's cursor
    void PlaceCursor();
    /// a key's name through the locale server
    static nString TranslatedKeyName(Input2::Key::Code key);

    Ptr<TextLabel> textLabel;
    Ptr<Element> textCursor;
    bool lockEditMode;
    bool mapping;
    bool textPanning;
    bool editing;
    bool editStartedThisFrame;
    bool fileNameMode;
    bool passwordMode;
    bool cursorVisible;
    Input2::Key::Code mappedKey;
    Util::Array<Input2::Key::Code> allowedKeys;
    nEditLine* lineEditor;
    nString defaultText;
    bool overwrite;
    int initialCursorPos;
    int panFirst;
    int panEnd;
    nString charRestrictionSet;
    nRef<nTransformNode> activeNode;
};

//------------------------------------------------------------------------------
inline bool
TextEntry::IsEditing() const
{
    return this->editing;
}

inline Input2::Key::Code
TextEntry::GetMappedKey() const
{
    return this->mappedKey;
}

inline void
TextEntry::SetLockEditMode(bool b)
{
    this->lockEditMode = b;
}

inline void
TextEntry::SetPasswordMode(bool b)
{
    this->passwordMode = b;
}

inline void
TextEntry::SetFileNameMode(bool b)
{
    this->fileNameMode = b;
}

inline void
TextEntry::SetInitialCursorPos(int pos)
{
    this->initialCursorPos = pos;
}

inline void
TextEntry::SetCharRestrictionSet(const nString& chars)
{
    this->charRestrictionSet = chars;
}

inline void
TextEntry::SetAllowedKeys(const Util::Array<Input2::Key::Code>& keys)
{
    this->allowedKeys = keys;
}

inline bool
TextEntry::IsMapping() const
{
    return this->mapping;
}

inline nEditLine*
TextEntry::GetLineEditor() const
{
    return this->lineEditor;
}

inline Element*
TextEntry::GetTextCursor() const
{
    return this->textCursor.GetRaw();
}

inline void
TextEntry::GetPan(int& first, int& end) const
{
    first = this->panFirst;
    end = this->panEnd;
}
} // namespace UI
