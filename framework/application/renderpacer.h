#pragma once
//------------------------------------------------------------------------------
//  Application::RenderPacer
//
//  Picks the frames that draw in a state whose picture mostly stands still.
//  Off, every frame draws. On, a frame draws while activity (input, a GUI
//  redraw, a running blend: whatever the state notes) lies less than the
//  active span behind it, and otherwise once the idle interval has passed
//  since the last drawn frame. The frames between run everything but the
//  drawing and leave the last picture on the screen. Of the drawn frames,
//  those that fall inside the idle interval after the last frame that drew
//  the scene need not draw it again (they may lay the GUI over its kept
//  picture), unless the scene was noted as changed since.
//------------------------------------------------------------------------------

namespace Application
{
class RenderPacer
{
public:
    /// how long after the last activity every frame draws, in seconds
    static constexpr double ActiveSpan = 1.0;
    /// the longest time between two drawn frames while nothing happens, and between two frames that draw the
    /// scene, in seconds
    static constexpr double IdleInterval = 0.25;

    /// constructor, off
    RenderPacer();

    /// switch pacing on or off; a switch forgets the activity and the last drawn frame
    void SetEnabled(bool on);
    /// true while frames are paced
    bool IsEnabled() const;
    /// something that may change the picture happened at a time
    void NoteActivity(double now);
    /// the picture of the scene changed, so that the next drawn frame draws it
    void NoteSceneChange();
    /// true when the frame at a time draws
    bool IsRenderDue(double now) const;
    /// true when a frame drawn at a time draws the scene too
    bool IsSceneDue(double now) const;
    /// the frame at a time drew, with the scene or only what lies over it
    void NoteRendered(double now, bool withScene);

private:
    bool enabled;
    bool sceneChanged;
    /// all start, and restart at a switch, infinitely far back
    double lastActivity;
    double lastRender;
    double lastSceneRender;
};

//------------------------------------------------------------------------------
inline bool
RenderPacer::IsEnabled() const
{
    return this->enabled;
}
} // namespace Application
