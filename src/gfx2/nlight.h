#pragma once
//------------------------------------------------------------------------------
//  nLight
//
//  Description of a light source: its world transform, type, range, colours
//  and shadow settings. A plain value, copied by value.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/vector4.h"

class nLight
{
public:
    /// light types
    enum Type
    {
        Point = 0,
        Directional,
        Spot,

        InvalidType = 4,
    };

    /// a white point light of range 1
    nLight();

    /// set the light's world matrix
    void SetTransform(const matrix44& m);
    /// the light's world matrix
    const matrix44& GetTransform() const;
    /// set the light type
    void SetType(Type t);
    /// the light type
    Type GetType() const;
    /// set the range of a point light
    void SetRange(float r);
    /// the range of a point light
    float GetRange() const;
    /// set the diffuse colour
    void SetDiffuse(const vector4& c);
    /// the diffuse colour
    const vector4& GetDiffuse() const;
    /// set the specular colour
    void SetSpecular(const vector4& c);
    /// the specular colour
    const vector4& GetSpecular() const;
    /// set the ambient colour
    void SetAmbient(const vector4& c);
    /// the ambient colour
    const vector4& GetAmbient() const;
    /// set the back light colour
    void SetBackLightColor(const vector4& c);
    /// the back light colour
    const vector4& GetBackLightColor() const;
    /// set the light's channel in the shadow buffer
    void SetShadowLightMask(const vector4& m);
    /// the light's channel in the shadow buffer
    const vector4& GetShadowLightMask() const;
    /// set the strength of the back light
    void SetBackLightFactor(float f);
    /// the strength of the back light
    float GetBackLightFactor() const;
    /// set the strength of the light's shadow
    void SetShadowIntensity(float i);
    /// the strength of the light's shadow
    float GetShadowIntensity() const;
    /// set whether the light casts shadows
    void SetCastShadows(bool b);
    /// whether the light casts shadows
    bool GetCastShadows() const;

    /// the name of a type; fatal for an invalid one
    static const char* TypeToString(Type t);
    /// the type of an exact name; fatal for any other text
    static Type StringToType(const char* str);

private:
    matrix44 transform;
    Type type;
    float range;
    vector4 diffuse;
    vector4 specular;
    vector4 ambient;
    vector4 backLightColor;
    vector4 shadowLightMask;
    float backLightFactor;
    float shadowIntensity;
    bool castShadows;
};

//------------------------------------------------------------------------------
inline void
nLight::SetTransform(const matrix44& m)
{
    this->transform = m;
}

inline const matrix44&
nLight::GetTransform() const
{
    return this->transform;
}

inline void
nLight::SetType(Type t)
{
    this->type = t;
}

inline nLight::Type
nLight::GetType() const
{
    return this->type;
}

inline void
nLight::SetRange(float r)
{
    this->range = r;
}

inline float
nLight::GetRange() const
{
    return this->range;
}

inline void
nLight::SetDiffuse(const vector4& c)
{
    this->diffuse = c;
}

inline const vector4&
nLight::GetDiffuse() const
{
    return this->diffuse;
}

inline void
nLight::SetSpecular(const vector4& c)
{
    this->specular = c;
}

inline const vector4&
nLight::GetSpecular() const
{
    return this->specular;
}

inline void
nLight::SetAmbient(const vector4& c)
{
    this->ambient = c;
}

inline const vector4&
nLight::GetAmbient() const
{
    return this->ambient;
}

inline void
nLight::SetBackLightColor(const vector4& c)
{
    this->backLightColor = c;
}

inline const vector4&
nLight::GetBackLightColor() const
{
    return this->backLightColor;
}

inline void
nLight::SetShadowLightMask(const vector4& m)
{
    this->shadowLightMask = m;
}

inline const vector4&
nLight::GetShadowLightMask() const
{
    return this->shadowLightMask;
}

inline void
nLight::SetBackLightFactor(float f)
{
    this->backLightFactor = f;
}

inline float
nLight::GetBackLightFactor() const
{
    return this->backLightFactor;
}

inline void
nLight::SetShadowIntensity(float i)
{
    this->shadowIntensity = i;
}

inline float
nLight::GetShadowIntensity() const
{
    return this->shadowIntensity;
}

inline void
nLight::SetCastShadows(bool b)
{
    this->castShadows = b;
}

inline bool
nLight::GetCastShadows() const
{
    return this->castShadows;
}
