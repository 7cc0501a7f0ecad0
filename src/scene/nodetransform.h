#pragma once
//------------------------------------------------------------------------------
//  NodeTransform
//
//  A local transformation: translation, rotation (Euler angles or a
//  quaternion), scale, rotate and scale pivots, and the cached matrix built
//  from them. The matrix is rebuilt only when a value changed; a locked
//  matrix is returned unchanged.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "mathlib/matrix44.h"
#include "mathlib/quaternion.h"
#include "mathlib/vector3.h"

class NodeTransform
{
public:
    /// flag bits
    enum Flag
    {
        Dirty = (1 << 0),
        UseEuler = (1 << 1),
        UseRotatePivot = (1 << 2),
        UseRotatePivotTranslation = (1 << 3),
        UseScalePivot = (1 << 4),
        Locked = (1 << 5),
        Modified = (1 << 6),
    };

    /// identity transformation, never modified
    NodeTransform();

    /// set the translation
    void SetTranslation(const vector3& v);
    /// the translation
    const vector3& GetTranslation() const;
    /// set the Euler angles in radians and select Euler mode
    void SetEuler(const vector3& v);
    /// the Euler angles in radians
    const vector3& GetEuler() const;
    /// set the rotation quaternion and select quaternion mode
    void SetQuat(const quaternion& q);
    /// the rotation quaternion
    const quaternion& GetQuat() const;
    /// set the scale
    void SetScale(const vector3& v);
    /// the scale
    const vector3& GetScale() const;
    /// set the rotate pivot; balance also translates back by the pivot
    void SetRotatePivot(const vector3& pivot, bool balance);
    /// the rotate pivot
    const vector3& GetRotatePivot() const;
    /// the translation applied after the rotation
    const vector3& GetRotatePivotTranslation() const;
    /// set the scale pivot
    void SetScalePivot(const vector3& pivot);
    /// the scale pivot
    const vector3& GetScalePivot() const;
    /// store a matrix as the cached one
    void SetMatrix(const matrix44& m);
    /// lock or unlock the cached matrix
    void SetLocked(bool locked);
    /// true while the cached matrix is locked
    bool IsLocked() const;
    /// the local matrix, rebuilt when dirty and not locked
    const matrix44& GetMatrix();

    /// true when the rotation comes from the Euler angles
    bool IsEuler() const;
    /// true when a rotate pivot is set
    bool HasRotatePivot() const;
    /// true when a rotate pivot translation is set
    bool HasRotatePivotTranslation() const;
    /// true when a scale pivot is set
    bool HasScalePivot() const;
    /// true while no value has been set
    bool IsUnmodified() const;
    /// the flag bits
    uchar GetFlags() const;

private:
    /// mark the transformation changed
    void Touch();

    vector3 translation;
    vector3 euler;
    quaternion quat;
    vector3 scale;
    vector3 rotatePivot;
    vector3 rotatePivotTranslation;
    vector3 scalePivot;
    matrix44 matrix;
    uchar flags;
};

inline void
NodeTransform::Touch()
{
    this->flags |= (Dirty | Modified);
}

inline const vector3&
NodeTransform::GetTranslation() const
{
    return this->translation;
}

inline const vector3&
NodeTransform::GetEuler() const
{
    return this->euler;
}

inline const quaternion&
NodeTransform::GetQuat() const
{
    return this->quat;
}

inline const vector3&
NodeTransform::GetScale() const
{
    return this->scale;
}

inline const vector3&
NodeTransform::GetRotatePivot() const
{
    return this->rotatePivot;
}

inline const vector3&
NodeTransform::GetRotatePivotTranslation() const
{
    return this->rotatePivotTranslation;
}

inline const vector3&
NodeTransform::GetScalePivot() const
{
    return this->scalePivot;
}

inline bool
NodeTransform::IsLocked() const
{
    return 0 != (this->flags & Locked);
}

inline bool
NodeTransform::IsEuler() const
{
    return 0 != (this->flags & UseEuler);
}

inline bool
NodeTransform::HasRotatePivot() const
{
    return 0 != (this->flags & UseRotatePivot);
}

inline bool
NodeTransform::HasRotatePivotTranslation() const
{
    return 0 != (this->flags & UseRotatePivotTranslation);
}

inline bool
NodeTransform::HasScalePivot() const
{
    return 0 != (this->flags & UseScalePivot);
}

inline bool
NodeTransform::IsUnmodified() const
{
    return 0 == (this->flags & Modified);
}

inline uchar
NodeTransform::GetFlags() const
{
    return this->flags;
}
