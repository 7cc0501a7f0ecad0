#pragma once
//------------------------------------------------------------------------------
//  Sequencer::GraphicsObjectTrackBar
//
//  Shows one graphics object for the frames of its bar and moves it along
//  an animated transformation. The entity is made, placed at frame 0 and
//  put into the level, invisible, when the bar is read; activation only
//  shows it and deactivation hides it.
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"

namespace Sequencer
{
class GraphicsObjectTrackBar : public TrackBar
{
    FrameworkDeclareClass(GraphicsObjectTrackBar);

public:
    /// constructor
    GraphicsObjectTrackBar();

    /// place the entity for the frame
    void OnFrame(float frame) override;
    /// restart the entity's own time and show it
    void OnActivate() override;
    /// hide the entity
    void OnDeactivate() override;
    /// read "graphicsname", "graphicstrans" and "forceVisible", then make the entity
    bool ParseAttributes(nStream& stream) override;
    /// hide the entity and stop
    void Abort() override;
    /// take the entity out of the level
    void Discard() override;

    /// make, place and attach the invisible entity when there is a resource name
    void SetupGraphicsEntity();
    /// the entity, null without one
    Graphics::Entity* GetGraphicsEntity() const;
    /// the resource name
    const nString& GetGraphicsName() const;
    /// true when the entity is drawn whatever the camera sees
    bool GetForceVisible() const;

protected:
    /// destructor
    virtual ~GraphicsObjectTrackBar();

private:
    nString graphicsName;
    Ptr<Graphics::Entity> graphicsEntity;
    AnimatedParameter<3> translation;
    AnimatedParameter<3> scale;
    AnimatedParameter<3> rotation;
    bool updated;
    bool forceVisible;
};
FrameworkRegisterClass(GraphicsObjectTrackBar);

//------------------------------------------------------------------------------
inline const nString&
GraphicsObjectTrackBar::GetGraphicsName() const
{
    return this->graphicsName;
}

inline bool
GraphicsObjectTrackBar::GetForceVisible() const
{
    return this->forceVisible;
}
} // namespace Sequencer
