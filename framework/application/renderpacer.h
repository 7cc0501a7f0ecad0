#pragma once
//------------------------------------------------------------------------------
//  Application::RenderPacer
//
//  Picks the frames that draw in a state whose picture mostly stands still.
//  Off, every frame draws. On, a frame draws while activity (input, a GUI
//  redraw, a running blend: whatever the state notes) lies less than the
//  active span behind it, and otherwise once the idle interval has passed
//  since the last drawn frame. The frames between run everything but the
//  drawing and leave the last picture on the screen.
//------------------------------------------------------------------------------

namespace Application
{
class RenderPacer
{
public:
    /// how long after the last activity every frame draws, in seconds
    static constexpr double ActiveSpan = 1.0;
    /// the longest time between two drawn frames while nothing happens, in seconds
    static constexpr double IdleInterval = 0.25;

    /// constructor, off
    RenderPacer();

    /// switch pacing on or off; a switch forgets the activity and the last drawn frame
    void SetEnabled(bool on);
    /// true while frames are paced
    bool IsEnabled() const;
    /// something that may change the picture happened at a time
    void NoteActivity(double now);
    /// true when the frame at a time draws
    bool IsRenderDue(double now) const;
    /// the frame at a time drew
    void NoteRendered(double now);

private:
    bool enabled;
    /// both start, and restart at a switch, infinitely far back
    double lastActivity;
    double lastRender;
};

//------------------------------------------------------------------------------
inline bool
RenderPacer::IsEnabled() const
{
    return this->enabled;
}
} // namespace Application
