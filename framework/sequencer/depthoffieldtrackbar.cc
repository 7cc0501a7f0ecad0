//------------------------------------------------------------------------------
//  sequencer/depthoffieldtrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/depthoffieldtrackbar.h"
#include "posteffects/posteffectcomposeflags.h"
#include "posteffects/posteffectsserver.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Drives depth of field through the shared post effects server, so whatever a bar sets there stays
// until something resets it. OnActivate selects the compose pass, OnFrame hands over the frame's
// values, and OnDeactivate puts back the plain pass and zeroes the values. The hasRun flag tells
// UsesCurves whether a frame has run since the last parse.
FrameworkImplementClass(Sequencer::DepthOfFieldTrackBar, Sequencer::TrackBar);

using PostEffects::PostEffectComposeFlags;
using PostEffects::PostEffectsServer;

DepthOfFieldTrackBar::DepthOfFieldTrackBar() :
    hasRun(false)
{
    // Holds only while the document names no focuslength, because parsing one replaces the whole
    // component.
    this->focusLength.value = 100.0f;
}

DepthOfFieldTrackBar::~DepthOfFieldTrackBar()
{
}

void
DepthOfFieldTrackBar::SetDepthOfField(float focusDistance, float focusLength, float filterSize)
{
    PostEffects::DepthOfFieldParams params;
    params.SetFocusDistance(focusDistance);
    params.SetFocusLength(focusLength);
    params.SetFilterSize(filterSize);
    PostEffectsServer::Instance()->SetDepthOfField(params);
}

void
DepthOfFieldTrackBar::OnFrame(float frame)
{
    if (this->UsesCurves(this->hasRun))
    {
        SetDepthOfField(this->focusDistance.GetValue(frame), this->focusLength.GetValue(frame), this->filterSize.GetValue(frame));
    }
    else
    {
        // Without curves the plain constants are used and the frame has no influence.
        SetDepthOfField(this->focusDistance.value, this->focusLength.value, this->filterSize.value);
    }
    // Set after the choice above, so the first frame after a parse still passes false to
    // UsesCurves.
    this->hasRun = true;
}

void
DepthOfFieldTrackBar::OnActivate()
{
    PostEffectsServer::Instance()->SetComposePass(PostEffectComposeFlags::Gui | PostEffectComposeFlags::DepthOfField);
    TrackBar::OnActivate();
}

void
DepthOfFieldTrackBar::OnDeactivate()
{
    PostEffectsServer::Instance()->SetComposePass(PostEffectComposeFlags::Gui);
    // The values live in the server, not in the bar, and would outlast it if they were not zeroed.
    SetDepthOfField(0.0f, 0.0f, 0.0f);
    TrackBar::OnDeactivate();
}

bool
DepthOfFieldTrackBar::ParseAttributes(nStream& stream)
{
    const bool ok = ParseAttributeList(stream, [this, &stream](const nString& name) {
        AnimatedComponent* target = nullptr;
        if (name == "focusdistance")
        {
            target = &this->focusDistance;
        }
        else if (name == "focuslength")
        {
            target = &this->focusLength;
        }
        else if (name == "filtersize")
        {
            target = &this->filterSize;
        }
        // Unknown names leave before the reset below, which needs a target.
        if (nullptr == target)
        {
            return true;
        }
        // a later child replaces the whole value, its graph included
        *target = AnimatedComponent();
        return XmlAttrParser::ParseAnimatedValue(stream, *target, false);
    });
    if (!ok)
    {
        return false;
    }
    this->CopySequenceTransform();
    // A bar that is parsed again starts over as if no frame had run.
    this->hasRun = false;
    return true;
}

void
DepthOfFieldTrackBar::Abort()
{
    this->OnDeactivate();
    TrackBar::Abort();
}

void
DepthOfFieldTrackBar::Discard()
{
    // Runs whether or not the bar was ever active.
    SetDepthOfField(0.0f, 0.0f, 0.0f);
    TrackBar::Discard();
}
} // namespace Sequencer
