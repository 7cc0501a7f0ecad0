#pragma once
//------------------------------------------------------------------------------
//  Application::RenderPacer
//
//  Picks the frames that draw in a state whose picture mostly stands still.
//  Off, every frame draws. On, a frame draws while activity (input, a GUI
//  redraw, a running blend: whatever the state notes) lies less than the
//  active span behind it, and otherwise only when the scene is due; the
//  frames between run everything but the drawing and leave the last picture
//  on the screen. The scene is due once the scene interval has passed since
//  the last frame that drew it, or when it was noted as changed; the drawn
//  frames between need not draw it again (they may lay the GUI over its
//  kept picture).
//
//  The scene interval starts at the idle interval. Each scene frame drawn
//  past the active span whose picture came out the same as the one before
//  doubles it, up to the longest scene interval; a picture that differed or
//  could not be compared, activity, a noted change and a switch set it back
//  to the idle interval. A change of the picture that nothing noted (an
//  animation, a resource that finished loading) thus shows at most the
//  longest scene interval late, and the idle interval late while active.
//------------------------------------------------------------------------------
namespace Application
{
class RenderPacer
{
public:
    /// how long after the last activity every frame draws, in seconds
    static constexpr double ActiveSpan = 1.0;
    /// the scene interval while the picture changes or activity lies within the active span, in seconds
    static constexpr double IdleInterval = 0.25;
    /// the longest scene interval, reached while the scene's picture stands still, in seconds
    static constexpr double MaxSceneInterval = 2.0;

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
    /// the scene frame just drawn at a time came out the same as the one before, or not (or could not be
    /// compared)
    void NoteScenePicture(double now, bool unchanged);
    /// the time between two frames that draw the scene while nothing happens, in seconds
    double GetSceneInterval() const;
    /// true when the picture of a scene frame drawn at a time is worth comparing with the last: paced and past
    /// the active span, where an unchanged picture can stretch the scene interval
    bool IsPictureCompareDue(double now) const;
    /// true when the frame at a time draws
    bool IsRenderDue(double now) const;
    /// true when a frame drawn at a time draws the scene too
    bool IsSceneDue(double now) const;
    /// the frame at a time drew, with the scene or only what lies over it
    void NoteRendered(double now, bool withScene);

private:
    /// true while the last activity lies less than the active span behind a time
    bool IsActive(double now) const;

    bool enabled;
    bool sceneChanged;
    double sceneInterval;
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

inline double
RenderPacer::GetSceneInterval() const
{
    return this->sceneInterval;
}
} // namespace Application
