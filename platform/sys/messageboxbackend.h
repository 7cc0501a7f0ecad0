#pragma once
//------------------------------------------------------------------------------
//  Sys::MessageBoxBackend
//
//  What shows a message box: the desktop it goes on, the metrics of its
//  font and the box itself, which waits until it is closed.
//------------------------------------------------------------------------------
#include "sys/messagebox.h"
#include "sys/messageboxlayout.h"

namespace Sys
{
class MessageBoxBackend
{
public:
    virtual ~MessageBoxBackend() = default;
    /// the usable size of the desktop a box goes on; false when none is known
    virtual bool GetDesktopSize(int* width, int* height) = 0;
    /// bounds of the font a box draws its text with
    virtual MessageBoxLayout::Metrics GetMetrics() = 0;
    /// show a box with its text laid out, and wait until it is closed
    virtual void Present(const char* title, const MessageBoxLayout& layout, MessageBox::Icon icon) = 0;
};
} // namespace Sys
