//------------------------------------------------------------------------------
//  ui/progressbarwindow.cc
//------------------------------------------------------------------------------
#include "ui/progressbarwindow.h"
#include "foundation/calllog.h"

namespace UI
{
FrameworkImplementClass(UI::ProgressBarWindow, Foundation::RefCounted);

ProgressBarWindow::ProgressBarWindow() :
    progress(0),
    maxProgress(100),
    isOpen(false)
{
}

ProgressBarWindow::~ProgressBarWindow()
{
}

void
ProgressBarWindow::SetResource(const nString& name)
{
    this->resourceName = name;
}

const nString&
ProgressBarWindow::GetResource() const
{
    return this->resourceName;
}

void
ProgressBarWindow::Open()
{
    n_assert(!this->isOpen);
    this->progress = 0;
    this->maxProgress = 100;
    this->isOpen = true;
}

void
ProgressBarWindow::Close()
{
    n_assert(this->isOpen);
    this->isOpen = false;
}

bool
ProgressBarWindow::IsOpen() const
{
    return this->isOpen;
}

void
ProgressBarWindow::SetText(const nString& t)
{
    this->text = t;
}

const nString&
ProgressBarWindow::GetText() const
{
    return this->text;
}

void
ProgressBarWindow::SetProgress(int v)
{
    this->progress = v;
}

int
ProgressBarWindow::GetProgress() const
{
    return this->progress;
}

void
ProgressBarWindow::SetMaxProgress(int v)
{
    n_assert(v > 0);
    this->maxProgress = v;
}

int
ProgressBarWindow::GetMaxProgress() const
{
    return this->maxProgress;
}

void
ProgressBarWindow::Present()
{
    Foundation::CallLog::Record("UI::ProgressBarWindow::Present", this->text);
}
} // namespace UI
