#pragma once
//------------------------------------------------------------------------------
//  nLodNode
//
//  Chooses a level of detail: its children are the levels, most detailed
//  first. Each frame it attaches one of them, chosen by the viewer's
//  distance to the render context, and nothing when that distance lies
//  outside (minDistance, maxDistance). Missing thresholds are filled in
//  (100, then doubling) on attach. The node opens no group of its own.
//------------------------------------------------------------------------------
#include "scene/ntransformnode.h"
#include "util/array.h"

class nClass;

class nLodNode : public nTransformNode
{
public:
    /// no thresholds, distances (-5000, 5000)
    nLodNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// attach the child chosen by the viewer's distance
    virtual bool Attach(nSceneServer* sceneServer, nRenderContext* renderContext) override;

    /// append the distance from which the next child is used
    void AppendThreshold(float distance);
    /// the threshold at an index; 0 after a warning for an index outside the list
    float GetThreshold(int index) const;
    /// number of thresholds
    int GetNumThresholds() const;
    /// set the distance below which nothing is attached
    void SetMinDistance(float distance);
    /// the distance below which nothing is attached
    float GetMinDistance() const;
    /// set the distance above which nothing is attached
    void SetMaxDistance(float distance);
    /// the distance above which nothing is attached
    float GetMaxDistance() const;

private:
    /// true when a child is a transform node
    bool IsTransformNode(nRoot* child) const;
    /// append 100, then doubled values, until there is one per transform-node child but the first
    void FillThresholds();

    Util::Array<float> thresholds;
    float maxDistance;
    float minDistance;
    nClass* transformNodeClass;
};

inline void
nLodNode::AppendThreshold(float distance)
{
    this->thresholds.Append(distance);
}

inline int
nLodNode::GetNumThresholds() const
{
    return this->thresholds.Size();
}

inline void
nLodNode::SetMinDistance(float distance)
{
    this->minDistance = distance;
}

inline float
nLodNode::GetMinDistance() const
{
    return this->minDistance;
}

inline void
nLodNode::SetMaxDistance(float distance)
{
    this->maxDistance = distance;
}

inline float
nLodNode::GetMaxDistance() const
{
    return this->maxDistance;
}
