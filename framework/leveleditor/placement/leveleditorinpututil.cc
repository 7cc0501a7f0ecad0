//------------------------------------------------------------------------------
//  leveleditor/placement/leveleditorinpututil.cc
//------------------------------------------------------------------------------
#include "leveleditor/placement/leveleditorinpututil.h"

namespace LevelEditor
{
// Keeps the keyboard and mouse handlers that a derived tool reads; the input step is empty here,
// so the derived class overrides it and also clears and sets the changed flag, which this code
// merely initialises.
FrameworkImplementClass(LevelEditor::LevelEditorInputUtil, Foundation::RefCounted);

LevelEditorInputUtil::LevelEditorInputUtil() :
    changed(false)
{
}

LevelEditorInputUtil::~LevelEditorInputUtil()
{
}

void
LevelEditorInputUtil::HandleInput()
{
}

void
LevelEditorInputUtil::SetKeyboard(const Ptr<Input2::Keyboard>& k)
{
    this->keyboard = k;
}

void
LevelEditorInputUtil::SetMouse(const Ptr<Input2::Mouse>& m)
{
    this->mouse = m;
}
} // namespace LevelEditor
