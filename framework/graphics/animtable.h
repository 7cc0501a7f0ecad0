// Minimal: create, open and close; the binary table is not read yet.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::AnimTable
//
//  Resolves the animation names of characters per character and category
//  through the binary animation table.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Graphics
{
class AnimTable : public Foundation::RefCounted
{
    FrameworkDeclareClass(AnimTable);

public:
    /// constructor, closed
    AnimTable();

    /// open the table
    bool Open();
    /// close the table
    void Close();
    /// true between Open and Close
    bool IsOpen() const;

protected:
    /// destructor, the table must be closed
    virtual ~AnimTable();

private:
    bool isOpen;
};
} // namespace Graphics
