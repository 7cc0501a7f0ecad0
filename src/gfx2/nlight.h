// Minimal: the light type only; range, colours and shadow settings come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nLight
//
//  Description of a light source: its type, range, colours and shadow
//  settings. A plain value, copied by value.
//------------------------------------------------------------------------------

class nLight
{
public:
    /// light types
    enum Type
    {
        Point = 0,
        Directional,
        Spot,
    };

    /// constructor: a point light
    nLight();

    /// set the light type
    void SetType(Type t);
    /// the light type
    Type GetType() const;

private:
    Type type;
};

//------------------------------------------------------------------------------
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
