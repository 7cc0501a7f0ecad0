//------------------------------------------------------------------------------
//  gfx2/nlight.cc
//------------------------------------------------------------------------------
#include "gfx2/nlight.h"
#include "core/debug.h"

#include <cstring>

// Gives a new light its starting values and converts light types to and from their exact names.
nLight::nLight() :
    type(Point),
    range(1.0f),
    diffuse(1.0f, 1.0f, 1.0f, 1.0f),
    specular(1.0f, 1.0f, 1.0f, 1.0f),
    ambient(0.0f, 0.0f, 0.0f, 0.0f),
    backLightColor(0.45f, 0.52f, 0.608f, 1.0f),
    shadowLightMask(0.0f, 0.0f, 0.0f, 0.0f),
    backLightFactor(0.0f),
    shadowIntensity(0.5f),
    castShadows(false)
{
}

const char*
nLight::TypeToString(Type t)
{
    // Each name returned here is accepted by StringToType, so a valid type survives the round
    // trip. InvalidType (4) takes the default branch and is fatal.
    switch (t)
    {
        case Point:         return "Point";
        case Directional:   return "Directional";
        case Spot:          return "Spot";
        default:
            n_error("nLight::TypeToString(): invalid light type value '%d'!", (int)t);
    }
}

nLight::Type
nLight::StringToType(const char* str)
{
    // strcmp needs a real string, so null stops here. The match is case-sensitive: "point" falls
    // through to the error.
    n_assert(str);
    if (0 == strcmp(str, "Point")) return Point;
    if (0 == strcmp(str, "Directional")) return Directional;
    if (0 == strcmp(str, "Spot")) return Spot;
    n_error("nLight::StringToType(): invalid light type string '%s'!", str);
}
