#pragma once
//------------------------------------------------------------------------------
//  nAnimClip
//
//  A named clip of a skin animator: the animation group it plays and the
//  number of curves it samples (three per joint).
//------------------------------------------------------------------------------
#include "util/nstring.h"

class nAnimClip
{
public:
    /// no name, group 0, no curves
    nAnimClip();
    /// a clip of a group with a number of curves
    nAnimClip(const nString& name, int animGroup, int numCurves);

    /// the name
    const nString& GetClipName() const;
    /// the index of the animation group
    int GetAnimGroupIndex() const;
    /// the number of curves
    int GetNumCurves() const;

private:
    nString name;
    int animGroup;
    int numCurves;
};

inline
nAnimClip::nAnimClip() :
    animGroup(0),
    numCurves(0)
{
}

inline
nAnimClip::nAnimClip(const nString& clipName, int group, int curves) :
    name(clipName),
    animGroup(group),
    numCurves(curves)
{
}

inline const nString&
nAnimClip::GetClipName() const
{
    return this->name;
}

inline int
nAnimClip::GetAnimGroupIndex() const
{
    return this->animGroup;
}

inline int
nAnimClip::GetNumCurves() const
{
    return this->numCurves;
}
