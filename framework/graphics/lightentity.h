// Minimal: the light description; no light node, boxes, clip tests or debug drawing yet.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::LightEntity
//
//  The graphics entity of a light source: holds the light's description.
//------------------------------------------------------------------------------
#include "gfx2/nlight.h"
#include "graphics/entity.h"

namespace Graphics
{
class LightEntity : public Entity
{
    FrameworkDeclareClass(LightEntity);

public:
    /// constructor, a point light
    LightEntity();
    /// the entity's type: Light
    Type GetType() const override;

    /// set the light description
    void SetLight(const nLight& l);
    /// the light description
    const nLight& GetLight() const;

protected:
    /// destructor
    virtual ~LightEntity();

private:
    nLight light;
};

//------------------------------------------------------------------------------
inline void
LightEntity::SetLight(const nLight& l)
{
    this->light = l;
}

inline const nLight&
LightEntity::GetLight() const
{
    return this->light;
}
} // namespace Graphics
