#pragma once
//------------------------------------------------------------------------------
//  Sys::MessageBoxLayout
//
//  Fits a message box's text to a desktop: wraps it at word boundaries into
//  lines that keep the box inside the desktop (a word longer than a line is
//  split), and when even the widest lines need more rows than the desktop
//  has, ends the box with a line that says how many more lines standard
//  error holds. The box is centred; its size is estimated from metrics that
//  bound the box's font.
//------------------------------------------------------------------------------
#include <string>

namespace Sys
{
class MessageBoxLayout
{
public:
    /// how a box draws its text: a character's width at most, a line's height, the frame around the text
    struct Metrics
    {
        int glyphWidth;
        int lineHeight;
        int frameWidth;
        int frameHeight;
    };
    /// the longest line where the desktop leaves room for more
    static constexpr int PreferredColumns = 72;

    /// lay out a text for a desktop of desktopWidth × desktopHeight pixels; 0 × 0 for an unknown desktop
    MessageBoxLayout(const std::string& text, const Metrics& metrics, int desktopWidth, int desktopHeight);

    /// the text to show, its lines separated by '\n'
    const std::string& GetText() const;
    /// the box's left edge on the desktop
    int GetX() const;
    /// the box's top edge on the desktop
    int GetY() const;
    /// the box's estimated width
    int GetWidth() const;
    /// the box's estimated height
    int GetHeight() const;

    /// wrap a text into lines of at most columns characters, breaking at spaces where a line has one
    static std::string Wrap(const std::string& text, int columns);

private:
    std::string text;
    int x;
    int y;
    int width;
    int height;
};
} // namespace Sys
