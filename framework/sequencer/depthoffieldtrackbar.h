#pragma once
//------------------------------------------------------------------------------
//  Sequencer::DepthOfFieldTrackBar
//
//  Switches the post effects' depth of field on for the frames of its bar
//  and drives its focus distance, focus length and filter size.
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"

namespace Sequencer
{
class DepthOfFieldTrackBar : public TrackBar
{
    FrameworkDeclareClass(DepthOfFieldTrackBar);

public:
    /// constructor: distance 0, length 100, filter size 0
    DepthOfFieldTrackBar();

    /// hand the three values of the frame to the post effects
    void OnFrame(float frame) override;
    /// select the compose pass with depth of field
    void OnActivate() override;
    /// select the compose pass without depth of field and zero the values
    void OnDeactivate() override;
    /// read "focusdistance", "focuslength" and "filtersize"
    bool ParseAttributes(nStream& stream) override;
    /// deactivate and stop
    void Abort() override;
    /// zero the values; the compose pass stays
    void Discard() override;

protected:
    /// destructor
    virtual ~DepthOfFieldTrackBar();

private:
    /// hand three values to the post effects server
    static void SetDepthOfField(float focusDistance, float focusLength, float filterSize);

    AnimatedComponent focusDistance;
    AnimatedComponent focusLength;
    AnimatedComponent filterSize;
    bool hasRun;
};
FrameworkRegisterClass(DepthOfFieldTrackBar);
} // namespace Sequencer
