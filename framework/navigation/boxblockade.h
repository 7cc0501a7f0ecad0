#pragma once
//------------------------------------------------------------------------------
//  Navigation::BoxBlockade
//
//  A blockade covering the unit cube (-0.5 ... 0.5 per axis, with a margin of
//  0.05) placed and sized by its transform.
//------------------------------------------------------------------------------
#include "navigation/blockade.h"

namespace Navigation
{
class BoxBlockade : public Blockade
{
    FrameworkDeclareClass(BoxBlockade);

public:
    /// constructor
    BoxBlockade();
    /// place the box and collect the nodes inside it
    void SetTransform(const matrix44& m) override;
    /// draw the box
    void RenderDebug() override;

protected:
    /// destructor
    virtual ~BoxBlockade();
};
} // namespace Navigation
