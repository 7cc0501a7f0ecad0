//------------------------------------------------------------------------------
//  gfx2/nfontdesc.cc
//------------------------------------------------------------------------------
#include "gfx2/nfontdesc.h"

namespace
{
// Gives a font description its defaults and parses weight names. The position of a name here is
// its Weight value, so table and enum must keep the same order.
const char* const WeightNames[] = { "Thin", "Light", "Normal", "Bold", "ExtraBold" };
} // namespace

nFontDesc::nFontDesc() :
    height(10),
    weight(Normal),
    italic(false),
    underline(false),
    antiAliased(true),
    typeFace("Arial")
{
}

nFontDesc::Weight
nFontDesc::StringToWeight(const nString& str)
{
    n_assert(!str.IsEmpty());
    // The bound is the last enum value, so a weight added after ExtraBold needs a new bound as
    // well as a name. "Bold" matches at index 3.
    for (int i = 0; i <= ExtraBold; i++)
    {
        if (str == WeightNames[i])
        {
            return (Weight)i;
        }
    }
    n_error("nFontDesc::StringToWeight(): invalid weight!");
}
