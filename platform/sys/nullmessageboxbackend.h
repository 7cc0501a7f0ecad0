#pragma once
//------------------------------------------------------------------------------
//  Sys::NullMessageBoxBackend
//
//  Records the boxes it is asked to show, on a desktop and with metrics a
//  test sets; nothing waits.
//------------------------------------------------------------------------------
#include "sys/messageboxbackend.h"

#include <string>
#include <vector>

namespace Sys
{
class NullMessageBoxBackend : public MessageBoxBackend
{
public:
    /// a shown box
    struct Shown
    {
        std::string title;
        std::string text;
        MessageBox::Icon icon;
        int x;
        int y;
        int width;
        int height;
    };

    /// a desktop of width × height pixels, 0 × 0 for none, and the metrics boxes are laid out with
    NullMessageBoxBackend(int width, int height, const MessageBoxLayout::Metrics& metrics);

    bool GetDesktopSize(int* width, int* height) override;
    MessageBoxLayout::Metrics GetMetrics() override;
    void Present(const char* title, const MessageBoxLayout& layout, MessageBox::Icon icon) override;

    /// the boxes shown so far
    const std::vector<Shown>& GetShown() const;

private:
    int desktopWidth;
    int desktopHeight;
    MessageBoxLayout::Metrics metrics;
    std::vector<Shown> shown;
};
} // namespace Sys
