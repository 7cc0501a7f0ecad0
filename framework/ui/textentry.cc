//------------------------------------------------------------------------------
//  ui/textentry.cc
//------------------------------------------------------------------------------
#include "ui/textentry.h"
#include "locale/localeserver.h"
#include "ui/textlabel.h"
#include "util/neditline.h"
#include "util/textutil.h"

#include <cstring>

namespace UI
{
// Turns clicks, characters and keys into edits of a line editor and mirrors the result on a text
// label child. The line editor holds the real text; the label holds what is shown, which may be
// asterisks or just the range from panFirst to panEnd. Editing follows the focus: SetEditMode()
// asks for or releases it, and OnObtainFocus() and OnLoseFocus() flip the flag that the input
// handlers test. OnFrame() then places the cursor from the line editor's position. The label
// exists between OnCreate() and OnDestroy(), so calls that show or measure text belong in that
// span.
FrameworkImplementClass(UI::TextEntry, UI::Control);

/// the buffer size of a new entry's line editor
static const int DefaultMaxLength = 48;

TextEntry::TextEntry() :
    lockEditMode(false),
    mapping(false),
    textPanning(false),
    editing(false),
    editStartedThisFrame(false),
    fileNameMode(false),
    passwordMode(false),
    cursorVisible(true),
    mappedKey(Input2::Key::InvalidKey),
    lineEditor(new nEditLine(DefaultMaxLength)),
    overwrite(false),
    initialCursorPos(2),
    panFirst(0),
    panEnd(0)
{
}

// The entry owns the line editor through a plain pointer. It is made in the constructor and freed
// here, so the text can still be read after OnDestroy() has dropped the label.
TextEntry::~TextEntry()
{
    delete this->lineEditor;
}

void
TextEntry::OnCreate(Element* parentElement)
{
    Control::OnCreate(parentElement);
    // The first child of each kind wins. The cursor may be missing, so its uses elsewhere are
    // guarded, but the label is required by the assertion after the loop.
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nString kind;
        Element* part = this->ChildElementOfNode(child, kind);
        if ((kind == "TextLabel") && !this->textLabel.isvalid() && part && part->IsA(TextLabel::RTTI))
        {
            this->textLabel = static_cast<TextLabel*>(part);
            this->textLabel->SetWordBreak(false);
        }
        else if ((kind == "Label") && !this->textCursor.isvalid() && part)
        {
            this->textCursor = part;
            this->textCursor->SetVisible(false);
        }
    }
    n_assert2(this->textLabel.isvalid(), "TextLabel of TextEntry not found!");
    nRoot* active = this->gfxNode->Find("active");
    if (active && active->IsA(this->transformNodeClass))
    {
        this->activeNode = static_cast<nTransformNode*>(active);
    }
    this->charRestrictionSet = this->gfxNode->GetStringAttr("olGuiCharRestrictionSet");
    this->passwordMode = this->gfxNode->GetBoolAttr("olGuiPasswordMode");
    this->textPanning = this->gfxNode->GetBoolAttr("olGuiTextPanning");
    // The mapping flag must be settled before the SetText() calls below, because SetText() reads
    // its argument as a key name in a key-binding field and as plain text otherwise.
    this->SetMapping(this->gfxNode->GetBoolAttr("olGuiMapping"));

    Util::TextRenderer& renderer = this->textLabel->GetTextRenderer();
    if (this->mapping)
    {
        // A key set before creation survives SetMapping(true) and is shown here. With no key, the
        // empty string clears the label.
        this->SetText((Input2::Key::InvalidKey != this->mappedKey)
                          ? nString(Input2::Key::ToString(this->mappedKey).AsCharPtr())
                          : nString());
        this->defaultText = this->lineEditor->GetContent();
    }
    else
    {
        // A locale id is translated once, here, and the translation becomes both the default and
        // the first text.
        this->defaultText = renderer.GetLocalize()
                                ? Locale::LocaleServer::Instance()->GetLocaleText(this->textLabel->GetText())
                                : this->textLabel->GetText();
        this->SetText(this->defaultText);
    }
    // Localizing is switched off only after the label's id has been translated above. Left on, the
    // label would treat whatever the user types as a locale id.
    if (renderer.GetLocalize())
    {
        this->textLabel->SetLocalize(false);
        renderer.SetDirty(true);
    }
}

void
TextEntry::OnDestroy()
{
    if (this->HasFocus())
    {
        // losing the focus may show the default text, which needs the label
        this->ReleaseFocus();
    }
    this->textLabel = nullptr;
    this->textCursor = nullptr;
    this->activeNode.invalidate();
    this->allowedKeys.Clear();
    Control::OnDestroy();
}

void
TextEntry::OnFrame()
{
    if (this->IsVisible())
    {
        if (this->editing)
        {
            if (this->cursorVisible && this->textCursor.isvalid())
            {
                this->PlaceCursor();
            }
            // The node's state is compared first, so the entry is marked dirty when editing starts
            // or stops and not on every frame.
            if (this->activeNode.isvalid() && !this->activeNode->IsActive())
            {
                this->activeNode->SetActive(true);
                this->MarkDirty();
            }
        }
        else if (this->activeNode.isvalid() && this->activeNode->IsActive())
        {
            this->activeNode->SetActive(false);
            this->MarkDirty();
        }
        // Cleared once per visible frame, which limits the guard for Return and Escape in
        // OnKeyDown() to the frame in which editing began.
        this->editStartedThisFrame = false;
    }
    else if (this->editing)
    {
        // A hidden entry gives up the focus. SetEditMode(false) sends no event itself, so leaving
        // this way produces no UI_TE_ENDEDIT.
        this->SetEditMode(false);
    }
    Control::OnFrame();
}

bool
TextEntry::OnLeftButtonDown(const vector2& mousePos)
{
    if (this->Inside(mousePos))
    {
        this->SetEditMode(true);
    }
    else if (this->editing)
    {
        // The default text goes in before the event is sent, so a listener that reads the text on
        // UI_TE_ENDEDIT gets the final content and not an empty string.
        this->PutBackDefaultText();
        this->SetEditMode(false);
        this->PutEvent("UI_TE_ENDEDIT");
    }
    return false;
}

bool
TextEntry::OnChar(char chr)
{
    // A key-binding field takes its input from OnKeyDown(), so characters are left unhandled here.
    if (!this->editing || this->mapping)
    {
        return false;
    }
    // The zero character needs its own test because strchr() also finds the terminator and would
    // accept it. A refused character still returns true, so it counts as handled.
    if (this->charRestrictionSet.IsValid() && ((0 == chr) || !std::strchr(this->charRestrictionSet.Get(), chr)))
    {
        return true;
    }
    // A copy is taken because the insertion may change nothing. Overwriting an "a" with an "a",
    // for instance, leaves the content equal and sends no UI_TE_INPUT.
    nString before = this->lineEditor->GetContent();
    // The mode is handed over before each insertion because SetFileNameMode() merely stores the
    // flag and SetMaxLength() does not pass it to the new line editor.
    this->lineEditor->SetFileNameMode(this->fileNameMode);
    this->lineEditor->InsertChar(chr);
    if (before != this->lineEditor->GetContent())
    {
        this->PutEvent("UI_TE_INPUT");
    }
    if (this->textPanning)
    {
        this->UpdatePanning();
    }
    else
    {
        this->ShowDisplayText();
    }
    return true;
}

bool
TextEntry::OnKeyDown(Input2::Key::Code key)
{
    n_assert(this->lineEditor);
    if (!this->editing)
    {
        return false;
    }
    if (this->mapping)
    {
        // An empty list accepts every key, Escape included, so Escape is then bound like any other
        // key. It cancels only when a list exists that lacks it, and the old mapping then stays.
        if (this->allowedKeys.IsEmpty() || (InvalidIndex != this->allowedKeys.FindIndex(key)))
        {
            // The name is stored before editing ends, because losing the focus puts the default
            // text into an empty line editor. The event comes last, when GetMappedKey() already
            // returns the new key.
            this->lineEditor->SetContent(TranslatedKeyName(key).Get());
            this->ShowDisplayText();
            this->mappedKey = key;
            this->SetEditMode(false);
            this->PutEvent("UI_TE_ENDEDIT");
        }
        else if (Input2::Key::Escape == key)
        {
            this->SetEditMode(false);
            this->PutEvent("UI_TE_ENDEDIT");
        }
        else
        {
            this->PutEvent("UI_TE_INVALIDKEY");
        }
        return true;
    }
    switch (key)
    {
    case Input2::Key::Back:
    {
        // The lengths before and after are compared, so Backspace with nothing to remove sends no
        // UI_TE_BACK.
        int length = this->lineEditor->GetMaxValidCursorPos();
        this->lineEditor->Backspace();
        if (this->lineEditor->GetMaxValidCursorPos() != length)
        {
            this->PutEvent("UI_TE_BACK");
        }
        break;
    }
    case Input2::Key::Return:
    case Input2::Key::Escape:
        // The key press that opened the entry may arrive here in the same frame. It is left
        // unhandled so that it does not end editing at once.
        if (this->editStartedThisFrame)
        {
            return false;
        }
        // Return and Escape both keep what was typed and differ only in the event they send. An
        // owner that wants Escape to undo must restore the old text itself.
        this->PutBackDefaultText();
        this->SetEditMode(false);
        this->PutEvent((Input2::Key::Return == key) ? "UI_TE_RETURN" : "UI_TE_ESC");
        return true;
    case Input2::Key::End:
        this->lineEditor->CursorEnd();
        break;
    case Input2::Key::Home:
        this->lineEditor->CursorHome();
        break;
    case Input2::Key::Left:
        this->lineEditor->CursorLeft();
        break;
    case Input2::Key::Right:
        this->lineEditor->CursorRight();
        break;
    case Input2::Key::Insert:
        this->lineEditor->ToggleOverwrite();
        return true;
    case Input2::Key::Delete:
        this->lineEditor->Delete();
        break;
    default:
        return false;
    }
    // With panning, a mere cursor move can shift the shown range, so each key that gets here
    // updates it. Without panning, the label changes only when text was removed; OnFrame() moves
    // the cursor.
    if (this->textPanning)
    {
        this->UpdatePanning();
    }
    else if ((Input2::Key::Back == key) || (Input2::Key::Delete == key))
    {
        this->ShowDisplayText();
    }
    return true;
}

void
TextEntry::OnObtainFocus()
{
    if (this->lockEditMode)
    {
        return;
    }
    this->editing = true;
    this->editStartedThisFrame = true;
    int length = this->lineEditor->GetMaxValidCursorPos();
    // The position counts characters in the line editor. For a text of 7 characters the three
    // choices give 0, 7 and 3, the middle being rounded down; other values end in the error.
    switch (this->initialCursorPos)
    {
    case 1: this->lineEditor->SetCursorPos(0); break;
    case 2: this->lineEditor->SetCursorPos(length); break;
    case 3: this->lineEditor->SetCursorPos(length / 2); break;
    default: n_error("Invalid initialCursorPos: %d", this->initialCursorPos);
    }
    if (this->textCursor.isvalid())
    {
        this->textCursor->SetVisible(this->cursorVisible);
    }
}

void
TextEntry::OnLoseFocus()
{
    if (this->lockEditMode)
    {
        return;
    }
    this->editing = false;
    if (this->textCursor.isvalid())
    {
        this->textCursor->SetVisible(false);
    }
    this->PutBackDefaultText();
}

// Settings are copied, but the current text is not. Password mode is set before SetTextPanning(),
// which redraws the target's label and needs the flag to choose between text and asterisks.
// Whether the copied key is also shown depends on the target's own mapping flag.
void
TextEntry::CopyTo(Element* target)
{
    Control::CopyTo(target);
    n_assert(target->IsA(UI::TextEntry::RTTI));
    TextEntry* entry = static_cast<TextEntry*>(target);
    entry->fileNameMode = this->fileNameMode;
    entry->passwordMode = this->passwordMode;
    entry->SetDefaultText(this->defaultText);
    entry->SetOverwrite(this->overwrite);
    entry->initialCursorPos = this->initialCursorPos;
    entry->SetTextPanning(this->textPanning);
    entry->charRestrictionSet = this->charRestrictionSet;
    entry->SetMappedKey(this->mappedKey);
    entry->allowedKeys = this->allowedKeys;
}

nString
TextEntry::GetText() const
{
    return this->lineEditor->GetContent();
}

//------------------------------------------------------------------------------
//  Settings
//------------------------------------------------------------------------------
void
TextEntry::SetText(const nString& text)
{
    if (this->mapping)
    {
        if (text.IsValid())
        {
            // The label gets the translated name, while the key is looked up from the untranslated
            // one. Callers therefore pass the name that Input2::Key::ToString() yields, not the
            // localized form.
            this->lineEditor->SetContent(Locale::LocaleServer::Instance()->GetLocaleText(text).Get());
            this->ShowDisplayText();
            this->mappedKey = Input2::Key::FromString(Util::String(text.Get()));
        }
        else
        {
            this->textLabel->SetText(nString());
            this->mappedKey = Input2::Key::InvalidKey;
        }
        return;
    }
    this->lineEditor->SetContent(text.Get());
    int length = this->lineEditor->GetMaxValidCursorPos();
    // Without this limit UpdatePanning() would take a shorter text for a deletion and move the end
    // by one. With an old end of 10 and a new text of 4 characters, the end becomes 4.
    if (length < this->panEnd)
    {
        this->panEnd = length;
    }
    this->panFirst = 0;
    if (this->textPanning)
    {
        this->UpdatePanning();
    }
    else
    {
        this->ShowDisplayText();
    }
}

void
TextEntry::SetMaxLength(int maxLength)
{
    // The new line editor receives the content and overwrite setting before the old one is freed.
    // A pointer obtained earlier from GetLineEditor() is invalid afterwards.
    nEditLine* line = new nEditLine(maxLength);
    line->SetContent(this->lineEditor->GetContent());
    line->SetOverwrite(this->overwrite);
    delete this->lineEditor;
    this->lineEditor = line;
}

void
TextEntry::SetEditMode(bool on)
{
    if (this->lockEditMode)
    {
        return;
    }
    if (on)
    {
        // UI_TE_EDIT is sent only on the change into editing, so repeated clicks inside the entry
        // do not repeat it.
        if (!this->editing)
        {
            this->ObtainFocus();
            this->PutEvent("UI_TE_EDIT");
        }
    }
    else
    {
        this->ReleaseFocus();
    }
}

void
TextEntry::SetTextPanning(bool b)
{
    this->textPanning = b;
    if (b)
    {
        this->UpdatePanning();
    }
    else
    {
        this->ShowDisplayText();
    }
}

void
TextEntry::SetOverwrite(bool b)
{
    this->overwrite = b;
    this->lineEditor->SetOverwrite(b);
}

void
TextEntry::SetMappedKey(Input2::Key::Code key)
{
    if (this->mapping)
    {
        this->lineEditor->SetContent(TranslatedKeyName(key).Get());
        this->ShowDisplayText();
    }
    this->mappedKey = key;
}

void
TextEntry::SetCursorVisible(bool b)
{
    this->cursorVisible = b;
    if (this->editing && this->textCursor.isvalid())
    {
        this->textCursor->SetVisible(b);
    }
}

void
TextEntry::SetDefaultText(const nString& text)
{
    // An empty default would defeat PutBackDefaultText(), which exists to keep an entry from being
    // left empty.
    n_assert(!text.IsEmpty());
    this->defaultText = text;
}

void
TextEntry::SetMapping(bool b)
{
    this->mapping = b;
    if (b)
    {
        this->SetCursorVisible(false);
    }
    else
    {
        this->mappedKey = Input2::Key::InvalidKey;
    }
}

TextLabel*
TextEntry::GetTextLabel() const
{
    return this->textLabel.GetRaw();
}

void
TextEntry::SetTypeFace(const nString& name)
{
    this->textLabel->SetTypeFace(name);
}

void
TextEntry::SetFontHeight(int h)
{
    this->textLabel->SetFontHeight(h);
}

void
TextEntry::SetFontWeight(const nString& name)
{
    this->textLabel->SetFontWeight(name);
}

void
TextEntry::SetTextColor(const vector4& color)
{
    this->textLabel->SetTextColor(color);
}

//------------------------------------------------------------------------------
//  Showing the text
//------------------------------------------------------------------------------
nString
TextEntry::GetDisplayText() const
{
    if (!this->passwordMode)
    {
        return this->lineEditor->GetContent();
    }
    nString stars;
    // One asterisk per character keeps positions in the shown text equal to those in the line
    // editor, so panning and cursor placement work unchanged on the masked text.
    for (int i = this->lineEditor->GetMaxValidCursorPos(); i > 0; i--)
    {
        stars.Append("*");
    }
    return stars;
}

void
TextEntry::ShowDisplayText()
{
    this->textLabel->SetText(this->GetDisplayText());
}

void
TextEntry::PutBackDefaultText()
{
    const char* content = this->lineEditor->GetContent();
    n_assert(content);
    if (0 == content[0])
    {
        this->lineEditor->SetContent(this->defaultText.Get());
        this->textLabel->SetText(this->defaultText);
    }
}

nString
TextEntry::TranslatedKeyName(Input2::Key::Code key)
{
    nString name = Input2::Key::ToString(key).AsCharPtr();
    return Locale::LocaleServer::Instance()->GetLocaleText(name);
}

float
TextEntry::LabelTextWidth(int end)
{
    if (this->textLabel->GetText().IsEmpty() || (0 == end))
    {
        return 0.0f;
    }
    return this->textLabel->GetTextExtent(false, 0, end).x;
}

float
TextEntry::ShowAndMeasure(const nString& text, int first, int end)
{
    // Measuring replaces the label's text as a side effect, so a caller that tries several ranges
    // must finish by showing the one it wants.
    this->textLabel->SetText((end > first) ? text.ExtractRange(first, end - first) : nString());
    return this->LabelTextWidth(-1);
}

void
TextEntry::UpdatePanning()
{
    const nString d = this->GetDisplayText();
    const int length = d.Length();
    const vector4& borders = this->textLabel->GetTextRenderer().GetBorders();
    const rectangle& rect = this->textLabel->GetScreenRect();
    const float left = rect.v0.x + borders.x;
    const float right = rect.v1.x - borders.y;
    int c = this->lineEditor->GetCursorPos();
    int n = this->lineEditor->GetMaxValidCursorPos();
    // These are references, so every step below writes straight to the members that PlaceCursor()
    // and GetPan() read.
    int& f = this->panFirst;
    int& e = this->panEnd;

    bool wholeFits = (left + this->ShowAndMeasure(d, 0, length)) < right;
    // The text has become shorter than the shown end. The end drops by one, and the start moves
    // left while the range still fits; the step back after the loop undoes the last try. If ranges
    // from 4 fit and from 3 do not, the start ends at 4.
    if (n < e)
    {
        e--;
        if (e < c)
        {
            c--;
        }
        if (f > 0)
        {
            while ((f < e) && ((left + this->ShowAndMeasure(d, f, e)) < right))
            {
                f--;
                if (f < 0)
                {
                    break;
                }
            }
            f++;
        }
        this->lineEditor->SetCursorPos(c);
    }
    else if (!wholeFits && ((c < f) || (c > e)))
    {
        // A cursor left of the range becomes its new start, and the end shrinks until the part
        // fits. A cursor right of it becomes the new end, and the start advances, stopping while
        // one character remains.
        if (c < f)
        {
            f = c;
            while ((f < e) && ((left + this->ShowAndMeasure(d, f, e)) > right))
            {
                e--;
            }
        }
        else
        {
            e = c;
            while ((f + 1 < e) && ((left + this->ShowAndMeasure(d, f, e)) > right))
            {
                f++;
            }
        }
    }
    else if (wholeFits && ((f != 0) || (e != length)))
    {
        f = 0;
        e = length;
    }
    // The trial measurements left other ranges on the label, so the chosen one is shown last.
    this->ShowAndMeasure(d, f, e);
}

void
TextEntry::PlaceCursor()
{
    n_assert2(this->textCursor.isvalid(), "TextEntry: No Textcursor present, can't calculate cursor position!");
    // The label holds only the panned part, so the position is made relative to it: cursor 12 with
    // panFirst 5 gives 7 characters to measure.
    int p = this->lineEditor->GetCursorPos() - (this->textPanning ? this->panFirst : 0);
    Util::TextRenderer& renderer = this->textLabel->GetTextRenderer();
    const vector4& borders = renderer.GetBorders();
    const rectangle rect = this->textLabel->GetScreenRect();
    const rectangle& cursorRect = this->textCursor->GetScreenRect();
    vector2 pos;
    bool usePos = true;
    switch (renderer.GetHAlignment())
    {
    case Util::TextUtil::Left:
        pos.x = rect.v0.x + borders.x;
        break;
    case Util::TextUtil::Right:
        pos.x = rect.v1.x - borders.y - this->LabelTextWidth(-1);
        break;
    case Util::TextUtil::Center:
        // Half the text width is taken off the middle to find where the text starts. With edges at
        // 0 and 200, no borders and a width of 60, that is 70. An empty entry keeps the cursor in
        // the middle.
        pos.x = ((rect.v0.x + borders.x) + (rect.v1.x - borders.y)) * 0.5f;
        if (0 == this->lineEditor->GetContent()[0])
        {
            usePos = false;
        }
        else
        {
            pos.x -= this->LabelTextWidth(-1) * 0.5f;
        }
        break;
    default:
        n_error("No Valid Alignment set!");
    }
    if (usePos && (p > 0))
    {
        pos.x += this->LabelTextWidth(p);
    }
    switch (renderer.GetVAlignment())
    {
    case Util::TextUtil::Bottom:
        // SetScreenCenter() takes the cursor's centre, so half its height keeps it inside the
        // border. The borders run left, right, top, bottom.
        pos.y = rect.v1.y - borders.w - cursorRect.Height() * 0.5f;
        break;
    case Util::TextUtil::Top:
        pos.y = rect.v0.y + borders.z + cursorRect.Height() * 0.5f;
        break;
    case Util::TextUtil::VCenter:
        pos.y = ((rect.v0.y + borders.z) + (rect.v1.y - borders.w)) * 0.5f;
        break;
    default:
        n_error("No Valid Alignment set!");
    }
    this->textCursor->SetScreenCenter(pos);
}
} // namespace UI
