#pragma once
//------------------------------------------------------------------------------
//  Navigation::Blockade
//
//  A dynamic obstacle on the navigation map. While active, the map nodes it
//  covers are switched off and their neighbours weighted and marked as
//  border, so that new searches go around it; switched off, it undoes that.
//  Subclasses decide which nodes a transform covers.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector4.h"
#include "util/array.h"

#include <cstdint>

namespace Navigation
{
class Blockade : public Foundation::RefCounted
{
    FrameworkDeclareClass(Blockade);

public:
    /// constructor: inactive, identity transform
    Blockade();

    /// place the blockade and compute the nodes it covers on the server's map
    virtual void SetTransform(const matrix44& m);
    /// draw the blockade's shape; called between BeginShapes and EndShapes
    virtual void RenderDebug();
    /// apply the active flag to the server's map and restart the searches
    void ApplyToMap();

    /// set the active flag; ApplyToMap applies it
    void SetActive(bool b);
    /// the active flag
    bool IsActive() const;
    /// the transform
    const matrix44& GetTransform() const;
    /// the indices of the covered nodes
    const Util::Array<int32_t>& GetNodes() const;

protected:
    /// destructor
    virtual ~Blockade();
    /// the debug colour: reddish while active, greenish while not
    vector4 GetDebugColor() const;

    bool active;
    matrix44 transform;
    Util::Array<int32_t> nodes;
};
//------------------------------------------------------------------------------
inline void
Blockade::SetActive(bool b)
{
    this->active = b;
}

inline bool
Blockade::IsActive() const
{
    return this->active;
}

inline const matrix44&
Blockade::GetTransform() const
{
    return this->transform;
}

inline const Util::Array<int32_t>&
Blockade::GetNodes() const
{
    return this->nodes;
}
} // namespace Navigation
