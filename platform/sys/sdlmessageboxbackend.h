#pragma once
//------------------------------------------------------------------------------
//  Sys::SdlMessageBoxBackend
//
//  Message boxes through SDL's own box, which breaks lines only at '\n' and
//  centres itself on the first display.
//------------------------------------------------------------------------------
#include "sys/messageboxbackend.h"

namespace Sys
{
class SdlMessageBoxBackend : public MessageBoxBackend
{
public:
    bool GetDesktopSize(int* width, int* height) override;
    MessageBoxLayout::Metrics GetMetrics() override;
    void Present(const char* title, const MessageBoxLayout& layout, MessageBox::Icon icon) override;
};
} // namespace Sys
