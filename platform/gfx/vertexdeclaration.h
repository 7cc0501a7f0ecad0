#pragma once
//------------------------------------------------------------------------------
//  Gfx::VertexDeclaration
//
//  The layout of the vertices of stream 0: elements up to DeclEnd().
//------------------------------------------------------------------------------
#include "gfx/resource.h"

#include <vector>

namespace Gfx
{
class VertexDeclaration : public Resource
{
public:
    /// the elements up to DeclEnd()
    VertexDeclaration(Device* device, const VertexElement* elements);

    /// the elements without the end marker
    const std::vector<VertexElement>& GetElements() const;

private:
    std::vector<VertexElement> elements;
};
} // namespace Gfx
