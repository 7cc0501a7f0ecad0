#pragma once
//------------------------------------------------------------------------------
//  nCharJoint
//
//  One animated joint of a character's skeleton. It holds the animated
//  translation, rotation and scale (times a per-character variation scale)
//  and derives from them, lazily and parent first, its matrices in skeleton
//  space and the skin matrix that takes a vertex from the rest pose to the
//  animated pose. The parent's scale moves the joint's offset but never
//  scales its axes. A joint whose local matrix was written directly is
//  locked: it keeps that matrix and only gets a fresh skin matrix.
//------------------------------------------------------------------------------
#include "character/ncharjointtemplate.h"
#include "mathlib/matrix44.h"
#include "mathlib/quaternion.h"
#include "mathlib/vector3.h"

class nCharJoint
{
public:
    /// no template, no parent, identity state, dirty
    nCharJoint();

    /// set the rest-pose record and the parent joint (null for a root); copies the pose matrix
    void SetTemplate(const nCharJointTemplate* templ, nCharJoint* parentJoint);
    /// the rest-pose record
    const nCharJointTemplate* GetTemplate() const;
    /// the parent joint, null for a root
    nCharJoint* GetParentJoint() const;
    /// set the animated translation
    void SetTranslate(const vector3& t);
    /// the animated translation
    const vector3& GetTranslate() const;
    /// set the animated rotation, stored normalised; a zero quaternion becomes the identity
    void SetRotate(const quaternion& q);
    /// the animated rotation
    const quaternion& GetRotate() const;
    /// set the animated scale
    void SetScale(const vector3& s);
    /// the animated scale
    const vector3& GetScale() const;
    /// set the per-character variation scale
    void SetVariationScale(const vector3& s);
    /// the per-character variation scale
    const vector3& GetVariationScale() const;
    /// scale times variation scale
    const vector3& GetCombinedScale() const;
    /// write the local scaled matrix directly and lock the joint until Unlock
    void SetLocalMatrix(const matrix44& m);
    /// true when the matrices need evaluation
    bool IsMatrixDirty() const;
    /// true when the local matrix was written directly
    bool IsLocked() const;
    /// hand the joint back to its animation
    void Unlock();

    /// bring the matrices up to date, the parent first
    void Evaluate();
    /// the skeleton-space matrix without the joint's own scale
    const matrix44& GetLocalUnscaledMatrix() const;
    /// the skeleton-space matrix with the joint's own scale
    const matrix44& GetLocalScaledMatrix() const;
    /// inverse pose times local scaled matrix
    const matrix44& GetSkinMatrix() const;

private:
    /// combined scale := scale × variation scale
    void UpdateCombinedScale();
    /// compute both local matrices from the animated values and the parent
    void EvaluateLocalMatrices();

    const nCharJointTemplate* templ;
    nCharJoint* parentJoint;
    vector3 translate;
    quaternion rotate;
    vector3 scale;
    vector3 variationScale;
    vector3 combinedScale;
    matrix44 localUnscaledMatrix;
    matrix44 localScaledMatrix;
    matrix44 skinMatrix;
    bool matrixDirty;
    bool lockMatrix;
};

inline const nCharJointTemplate*
nCharJoint::GetTemplate() const
{
    return this->templ;
}

inline nCharJoint*
nCharJoint::GetParentJoint() const
{
    return this->parentJoint;
}

inline void
nCharJoint::SetTranslate(const vector3& t)
{
    this->translate = t;
    this->matrixDirty = true;
}

inline const vector3&
nCharJoint::GetTranslate() const
{
    return this->translate;
}

inline const quaternion&
nCharJoint::GetRotate() const
{
    return this->rotate;
}

inline const vector3&
nCharJoint::GetScale() const
{
    return this->scale;
}

inline const vector3&
nCharJoint::GetVariationScale() const
{
    return this->variationScale;
}

inline const vector3&
nCharJoint::GetCombinedScale() const
{
    return this->combinedScale;
}

inline bool
nCharJoint::IsMatrixDirty() const
{
    return this->matrixDirty;
}

inline bool
nCharJoint::IsLocked() const
{
    return this->lockMatrix;
}

inline void
nCharJoint::Unlock()
{
    this->lockMatrix = false;
    this->matrixDirty = true;
}

inline const matrix44&
nCharJoint::GetLocalUnscaledMatrix() const
{
    return this->localUnscaledMatrix;
}

inline const matrix44&
nCharJoint::GetLocalScaledMatrix() const
{
    return this->localScaledMatrix;
}

inline const matrix44&
nCharJoint::GetSkinMatrix() const
{
    return this->skinMatrix;
}
