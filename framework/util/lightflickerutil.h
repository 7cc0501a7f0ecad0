#pragma once
//------------------------------------------------------------------------------
//  Util::LightFlickerUtil
//
//  Lets a light entity flicker over game time: smooth 3D gradient noise
//  varies its brightness factor and offsets its position.
//------------------------------------------------------------------------------
#include "core/ptr.h"

namespace Graphics
{
class LightEntity;
}

namespace Util
{
class LightFlickerUtil
{
public:
    /// constructor: enabled, frequency 5, intensity 0.5, position 0.25, no light
    LightFlickerUtil();
    /// destructor
    ~LightFlickerUtil();

    /// set the light that flickers
    void SetLightEntity(Graphics::LightEntity* entity);
    /// the light that flickers
    Graphics::LightEntity* GetLightEntity() const;
    /// switch the flicker on or off
    void SetEnabled(bool b);
    /// true while the flicker is on
    bool IsEnabled() const;
    /// set the noise input per second of game time
    void SetFrequency(float f);
    /// the noise input per second of game time
    float GetFrequency() const;
    /// set the amplitude of the brightness change
    void SetIntensity(float i);
    /// the amplitude of the brightness change
    float GetIntensity() const;
    /// set the amplitude of the position change in world units
    void SetPosition(float p);
    /// the amplitude of the position change
    float GetPosition() const;

    /// move the light's brightness factor and offset to the current game time
    void Update();

    /// gradient noise in three dimensions, about -1 to 1; 0 on every lattice point
    static float Noise(float x, float y, float z);

private:
    Ptr<Graphics::LightEntity> lightEntity;
    bool enabled;
    float frequency;
    float intensity;
    float position;
};

//------------------------------------------------------------------------------
inline void
LightFlickerUtil::SetEnabled(bool b)
{
    this->enabled = b;
}

inline bool
LightFlickerUtil::IsEnabled() const
{
    return this->enabled;
}

inline void
LightFlickerUtil::SetFrequency(float f)
{
    this->frequency = f;
}

inline float
LightFlickerUtil::GetFrequency() const
{
    return this->frequency;
}

inline void
LightFlickerUtil::SetIntensity(float i)
{
    this->intensity = i;
}

inline float
LightFlickerUtil::GetIntensity() const
{
    return this->intensity;
}

inline void
LightFlickerUtil::SetPosition(float p)
{
    this->position = p;
}

inline float
LightFlickerUtil::GetPosition() const
{
    return this->position;
}
} // namespace Util
