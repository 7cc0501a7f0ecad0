//------------------------------------------------------------------------------
//  sys/nullmessageboxbackend.cc
//------------------------------------------------------------------------------
#include "sys/nullmessageboxbackend.h"

namespace Sys
{
// Stands in for a real message box: it reports the desktop and metrics given here and appends each
// presented box to a list, in order, without blocking.
NullMessageBoxBackend::NullMessageBoxBackend(int width, int height, const MessageBoxLayout::Metrics& m) :
    desktopWidth(width),
    desktopHeight(height),
    metrics(m)
{
}

bool
NullMessageBoxBackend::GetDesktopSize(int* width, int* height)
{
    // The outputs stay untouched on failure; MessageBox::Show then lays the text out for an
    // unknown desktop, at position 0, 0.
    if ((this->desktopWidth <= 0) || (this->desktopHeight <= 0))
    {
        return false;
    }
    *width = this->desktopWidth;
    *height = this->desktopHeight;
    return true;
}

MessageBoxLayout::Metrics
NullMessageBoxBackend::GetMetrics()
{
    return this->metrics;
}

void
NullMessageBoxBackend::Present(const char* title, const MessageBoxLayout& layout, MessageBox::Icon icon)
{
    // The title and text are copied into strings, as the layout may be a temporary of the caller.
    // The title must not be null.
    this->shown.push_back(Shown{ title, layout.GetText(), icon, layout.GetX(), layout.GetY(), layout.GetWidth(), layout.GetHeight() });
}

const std::vector<NullMessageBoxBackend::Shown>&
NullMessageBoxBackend::GetShown() const
{
    return this->shown;
}
} // namespace Sys
