#pragma once
//------------------------------------------------------------------------------
//  UI::OverHeadTextLabel
//
//  Floats a short text over a game entity: every rendered frame it
//  projects the entity's position through the current camera and sits its
//  lower edge on that point. It can wait before appearing, stays for a
//  duration, and with a velocity rises and fades out. Points behind the
//  camera or beyond the maximum distance park it below the screen.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "ui/element.h"
#include "util/array.h"

class nShapeNode;

namespace Game
{
class Entity;
}

namespace UI
{
class TextLabel;
class TiledLabel;

class OverHeadTextLabel : public Element
{
    FrameworkDeclareClass(OverHeadTextLabel);

public:
    /// constructor
    OverHeadTextLabel();

    /// build, then bind the text label, the background and their shapes
    void OnCreate(Element* parent) override;
    /// release the shapes and labels, then destroy
    void OnDestroy() override;
    /// appear after the delay, hide after the duration
    void OnFrame() override;
    /// place the label, then forget the screen offset
    void OnRender() override;
    /// never hit
    bool Inside(const vector2& mousePos) override;
    /// copy offset, velocity and background; the target starts unshown
    void CopyTo(Element* target) override;

    /// set the entity followed
    void SetEntity(Game::Entity* e);
    /// the entity followed
    Game::Entity* GetEntity() const;
    /// show a text, fitting label and background to it
    void SetText(const nString& text);
    /// the text shown
    const nString& GetText() const;
    /// start a display
    void Show(bool visible);
    /// true from Show until the display ends
    bool IsActive() const;
    /// set how long the label stays after the delay
    void SetDuration(double d);
    /// the duration
    double GetDuration() const;
    /// set the largest camera distance at which the label shows
    void SetMaxDistance(float d);
    /// the maximum distance
    float GetMaxDistance() const;
    /// the camera distance of the last placement, -1 when parked
    float GetDistance() const;
    /// set a screen offset for the next placement only
    void SetScreenOffset(const vector2& o);
    /// switch the background on or off
    void SetShowBackground(bool b);
    /// true when the background shows
    bool GetShowBackground() const;
    /// set the offset added to the entity's position
    void SetWorldOffset(const vector3& o);
    /// the world offset
    const vector3& GetWorldOffset() const;
    /// set the movement per second; non-zero also fades the label out
    void SetVelocity(const vector3& v);
    /// the velocity
    const vector3& GetVelocity() const;
    /// set the seconds between Show and appearing
    void SetDelay(double d);
    /// the delay
    double GetDelay() const;
    /// keep the entity position of the first placement
    void SetFreezePosition(bool b);
    /// true when the position freezes
    bool GetFreezePosition() const;
    /// draw order: text at prio, flexible tiles prio - 1, fixed tiles prio - 2
    void SetRenderPriority(int prio);
    /// the text label's screen rectangle grown by 0.005
    rectangle GetLabelRect();
    /// size the text label to its text
    void FitToText();
    /// fit the background around the text label
    void FitBackground();
    /// project the entity and move the label there
    void UpdatePosition();

protected:
    /// destructor
    virtual ~OverHeadTextLabel();

private:
    /// the first shape node of an element's subtree, depth first
    nShapeNode* FindShape(nRoot* node) const;
    /// set the alpha of the text, the label and the background colours
    void ApplyAlpha(float alpha);
    /// make the text label, the background after the flag and the element visible
    void Appear(bool visible);

    bool active;
    bool showBackground;
    vector3 worldOffset;
    vector3 velocity;
    float maxDistance;
    vector2 screenOffset;
    double delay;
    bool shown;
    bool freezePosition;
    bool positionStored;
    double duration;
    double startTime;
    Ptr<TextLabel> textLabel;
    Ptr<TiledLabel> tiledLabel;
    Ptr<Game::Entity> entity;
    float distance;
    nRef<nShapeNode> textShape;
    Util::Array<nRef<nShapeNode>> fixedTileShapes;
    Util::Array<nRef<nShapeNode>> flexTileShapes;
    vector3 textLabelScale;
    vector3 storedPosition;
};
} // namespace UI
