#pragma once
//------------------------------------------------------------------------------
//  Sequencer::AmbienceBubbleTrackBar
//
//  Makes a temporary ambience bubble entity for the frames of its bar and
//  drives its fog, bloom, colour balance, light and sky attributes and its
//  placement. Colours are given in 0..255. A name given twice adds a second
//  entry that is written after the first, so the later one decides.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "sequencer/trackbar.h"
#include "util/dictionary.h"

namespace Game
{
class Entity;
}

namespace Sequencer
{
class AmbienceBubbleTrackBar : public TrackBar
{
    FrameworkDeclareClass(AmbienceBubbleTrackBar);

public:
    /// constructor: at the origin, scale 1
    AmbienceBubbleTrackBar();

    /// write the attributes of the frame and place the bubble
    void OnFrame(float frame) override;
    /// make, attach and enable the bubble entity
    void OnActivate() override;
    /// disable and delete the bubble entity
    void OnDeactivate() override;
    /// read the attribute values, "transform" and "skyTexture"
    bool ParseAttributes(nStream& stream) override;
    /// deactivate and stop
    void Abort() override;
    /// deactivate while the bubble exists
    void Discard() override;

    /// the bubble entity while active, else null
    Game::Entity* GetBubbleEntity() const;

protected:
    /// destructor
    virtual ~AmbienceBubbleTrackBar();

private:
    /// read one attribute value of the name table; true for names it does not hold
    bool ParseParameter(nStream& stream, const nString& name);
    /// write the colours (divided by 255) and floats of the frame into the entity
    void WriteAttributes(float frame);

    Util::Dictionary<Attr::AttrId, AnimatedComponent> floatParameters;
    Util::Dictionary<Attr::AttrId, AnimatedParameter<4>> colorParameters;
    AnimatedParameter<3> translation;
    AnimatedParameter<3> scale;
    AnimatedParameter<3> rotation;
    nString skyTexture;
    Ptr<Game::Entity> bubbleEntity;
    bool hasRun;
};
FrameworkRegisterClass(AmbienceBubbleTrackBar);
} // namespace Sequencer
