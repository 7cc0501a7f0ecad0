#pragma once
//------------------------------------------------------------------------------
//  Sequencer::TransformTrackBar
//
//  A parent transformation: every frame it hands its local × transform to
//  the track bars of the tracks its own track names as children, which
//  place themselves under it. Transform track bars nest. While the
//  sequencer manager edits, a small dummy can show where it is.
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"
#include "util/array.h"

namespace Sequencer
{
class TransformTrackBar : public TrackBar
{
    FrameworkDeclareClass(TransformTrackBar);

public:
    /// constructor
    TransformTrackBar();

    /// place the dummy and push the composed transformation to every child
    void OnFrame(float frame) override;
    /// show the dummy while editing
    void OnActivate() override;
    /// reset the children's transformations and hide the dummy
    void OnDeactivate() override;
    /// collect the track bars of the child tracks
    void OnSequenceLoaded() override;
    /// read "transform" and "showDummy", then make the dummy
    bool ParseAttributes(nStream& stream) override;
    /// deactivate and stop
    void Abort() override;
    /// forget the children and take the dummy out of the level
    void Discard() override;
    /// collect the children again and let them take up the transformation at once
    void OnAfterReload() override;
    /// composedTransform = composedTransform × m
    virtual void MultiplyTransform(const matrix44& m);

    /// make the invisible dummy at the translation of frame 0
    void SetupDummy();
    /// the dummy, null without one
    Graphics::Entity* GetDummyEntity() const;
    /// the guids of the children in order
    Util::Array<nGuid> GetChildGuids() const;
    /// local × transform of the last frame
    const matrix44& GetComposedTransform() const;

protected:
    /// destructor
    virtual ~TransformTrackBar();

private:
    AnimatedParameter<3> translation;
    AnimatedParameter<3> scale;
    AnimatedParameter<3> rotation;
    matrix44 composedTransform;
    Util::Array<Ptr<TrackBar>> children;
    bool updated;
    nString dummyName;
    Ptr<Graphics::Entity> graphicsEntity;
    bool showDummy;
};
FrameworkRegisterClass(TransformTrackBar);

//------------------------------------------------------------------------------
inline const matrix44&
TransformTrackBar::GetComposedTransform() const
{
    return this->composedTransform;
}
} // namespace Sequencer
