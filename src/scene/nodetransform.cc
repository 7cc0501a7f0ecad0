//------------------------------------------------------------------------------
//  scene/nodetransform.cc
//------------------------------------------------------------------------------
#include "scene/nodetransform.h"

// Stores the parts of a local transformation and builds the matrix from them on demand. Setters of
// single parts mark it dirty, and GetMatrix rebuilds it once, then returns the cached copy until
// the next change. SetMatrix and SetLocked bypass that rebuild.
NodeTransform::NodeTransform() :
    scale(1.0f, 1.0f, 1.0f),
    flags(0)
{
}

void
NodeTransform::SetTranslation(const vector3& v)
{
    this->translation = v;
    this->Touch();
}

void
NodeTransform::SetEuler(const vector3& v)
{
    this->euler = v;
    this->flags |= UseEuler;
    this->Touch();
}

void
NodeTransform::SetQuat(const quaternion& q)
{
    this->quat = q;
    // The complement is computed as an int, so the cast brings it back to the width of the flags.
    this->flags &= (uchar)~UseEuler;
    this->Touch();
}

void
NodeTransform::SetScale(const vector3& v)
{
    this->scale = v;
    this->Touch();
}

void
NodeTransform::SetRotatePivot(const vector3& pivot, bool balance)
{
    if (balance)
    {
        // The balancing translation cancels the move back to the pivot in GetMatrix, leaving a
        // shift by -pivot followed by the rotation.
        this->rotatePivotTranslation = -pivot;
        this->flags |= UseRotatePivotTranslation;
    }
    this->rotatePivot = pivot;
    this->flags |= UseRotatePivot;
    this->Touch();
}

void
NodeTransform::SetScalePivot(const vector3& pivot)
{
    this->scalePivot = pivot;
    this->flags |= UseScalePivot;
    this->Touch();
}

void
NodeTransform::SetMatrix(const matrix44& m)
{
    this->matrix = m;
    // The parts are not updated from the matrix, so the next setter that marks the node dirty
    // makes GetMatrix replace it with one built from them.
    this->flags &= (uchar)~Dirty;
    this->flags |= Modified;
}

void
NodeTransform::SetLocked(bool locked)
{
    if (locked)
    {
        this->flags |= Locked;
    }
    else
    {
        this->flags &= (uchar)~Locked;
    }
}

const matrix44&
NodeTransform::GetMatrix()
{
    // Setters still store values and mark the matrix dirty during a lock, so the first call after
    // unlocking picks up those changes.
    if ((this->flags & Locked) || !(this->flags & Dirty))
    {
        return this->matrix;
    }
    matrix44 m;
    // Scaling happens around the pivot, which stays fixed: with pivot x = 2 and scale 3, x = 2
    // remains 2 and x = 3 becomes 5.
    if (this->HasScalePivot())
    {
        m.Translate(-this->scalePivot);
    }
    m.Scale(this->scale);
    if (this->HasScalePivot())
    {
        m.Translate(this->scalePivot);
    }
    if (this->HasRotatePivot())
    {
        m.Translate(-this->rotatePivot);
    }
    if (this->IsEuler())
    {
        // The angles apply in the order x, y, z; another order gives a different rotation.
        m.RotateX(this->euler.x);
        m.RotateY(this->euler.y);
        m.RotateZ(this->euler.z);
    }
    else
    {
        matrix44 rotation;
        rotation.FromQuaternion(this->quat);
        m.MultiplyAffine(rotation);
    }
    if (this->HasRotatePivot())
    {
        m.Translate(this->rotatePivot);
    }
    if (this->HasRotatePivotTranslation())
    {
        m.Translate(this->rotatePivotTranslation);
    }
    m.Translate(this->translation);
    this->matrix = m;
    this->flags &= (uchar)~Dirty;
    return this->matrix;
}
