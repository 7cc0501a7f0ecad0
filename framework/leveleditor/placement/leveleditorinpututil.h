#pragma once
//------------------------------------------------------------------------------
//  LevelEditor::LevelEditorInputUtil
//
//  Base of the level editor's input tools: the keyboard and mouse handlers
//  a tool reads, the per-frame input step and the flag telling its owner
//  that the tool began or made a change this frame.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"

namespace LevelEditor
{
class LevelEditorInputUtil : public Foundation::RefCounted
{
    FrameworkDeclareClass(LevelEditorInputUtil);

public:
    /// constructor: no handlers, unchanged
    LevelEditorInputUtil();

    /// the per-frame input step; nothing in the base
    virtual void HandleInput();
    /// set the keyboard handler
    virtual void SetKeyboard(const Ptr<Input2::Keyboard>& k);
    /// set the mouse handler
    virtual void SetMouse(const Ptr<Input2::Mouse>& m);

    /// set when the tool began or made a change in the current frame
    bool changed;

protected:
    /// releases the handlers
    virtual ~LevelEditorInputUtil();

    Ptr<Input2::Keyboard> keyboard;
    Ptr<Input2::Mouse> mouse;
};
} // namespace LevelEditor
