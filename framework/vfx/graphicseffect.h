#pragma once
//------------------------------------------------------------------------------
//  VFX::GraphicsEffect
//
//  Shows a graphics entity of a scene resource in the current level while it
//  plays and moves it with the effect. When it stops, living particles of
//  the resource's emitters may run out before the entity goes.
//------------------------------------------------------------------------------
#include "vfx/effect.h"

namespace Graphics
{
class Entity;
}

namespace VFX
{
class GraphicsEffect : public Effect
{
    FrameworkDeclareClass(GraphicsEffect);

public:
    /// constructor
    GraphicsEffect();

    /// the world transform; the identity while bound to an inactive entity
    matrix44 GetTransform() const override;
    /// create the graphics entity and attach it to the current level
    void Play() override;
    /// remove the graphics entity, after its particles have faded out
    void Stop() override;
    /// move the graphics entity with the effect
    void OnFrame() override;

    /// set the scene resource name
    void SetResourceName(const nString& n);
    /// the scene resource name
    const nString& GetResourceName() const;
    /// the graphics entity while playing, or null
    Graphics::Entity* GetGraphicsEntity() const;

protected:
    /// destructor
    virtual ~GraphicsEffect();

private:
    /// take the graphics entity out of the current level
    void RemoveGraphicsEntity();

    nString resourceName;
    Ptr<Graphics::Entity> graphicsEntity;
};

//------------------------------------------------------------------------------
inline void
GraphicsEffect::SetResourceName(const nString& n)
{
    this->resourceName = n;
}

inline const nString&
GraphicsEffect::GetResourceName() const
{
    return this->resourceName;
}
} // namespace VFX
