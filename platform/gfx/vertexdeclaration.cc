//------------------------------------------------------------------------------
//  gfx/vertexdeclaration.cc
//------------------------------------------------------------------------------
#include "gfx/vertexdeclaration.h"

namespace Gfx
{
//------------------------------------------------------------------------------
VertexDeclaration::VertexDeclaration(Device* device, const VertexElement* elements) :
    Resource(device, PoolManaged)
{
    // The marker's stream of 0xFF is the sole bound, so the array must contain it. Two elements
    // and the marker leave two entries here; a marker alone leaves none.
    for (const VertexElement* e = elements; e->stream != 0xFF; e++)
    {
        this->elements.push_back(*e);
    }
}

//------------------------------------------------------------------------------
const std::vector<VertexElement>&
VertexDeclaration::GetElements() const
{
    // The reference is valid only while this declaration lives.
    return this->elements;
}
} // namespace Gfx
