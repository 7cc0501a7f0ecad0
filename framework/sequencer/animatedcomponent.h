#pragma once
//------------------------------------------------------------------------------
//  Sequencer::AnimatedComponent
//
//  One scalar of an animated parameter: a constant, or a Bezier graph over
//  frames when animated.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "sequencer/beziergraph.h"

namespace Sequencer
{
struct AnimatedComponent
{
    /// the graph's value at a frame when animated by a graph with splines, else the constant
    float GetValue(float frame) const
    {
        if (this->isAnimated && this->graph.isvalid() && (this->graph->GetNumSplines() > 0))
        {
            return this->graph->Evaluate(frame);
        }
        return this->value;
    }

    float value = 0.0f;
    Ptr<BezierGraph> graph;
    bool isAnimated = false;
};
} // namespace Sequencer
