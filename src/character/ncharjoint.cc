//------------------------------------------------------------------------------
//  character/ncharjoint.cc
//------------------------------------------------------------------------------
#include "character/ncharjoint.h"
#include "mathlib/nmath.h"

// Turns a joint's rotation, translation and scales into the matrix that skins vertices. Setters
// store values and mark the joint dirty; Evaluate does the work later, bringing a dirty parent up
// to date first. Two local matrices are kept: the unscaled one is what children build on, the
// scaled one feeds the skin matrix.
nCharJoint::nCharJoint() :
    templ(nullptr),
    parentJoint(nullptr),
    translate(0.0f, 0.0f, 0.0f),
    rotate(0.0f, 0.0f, 0.0f, 1.0f),
    scale(1.0f, 1.0f, 1.0f),
    variationScale(1.0f, 1.0f, 1.0f),
    combinedScale(1.0f, 1.0f, 1.0f),
    matrixDirty(true),
    lockMatrix(false)
{
}

void
nCharJoint::SetTemplate(const nCharJointTemplate* t, nCharJoint* parent)
{
    n_assert_text(t, "0 != templ");
    this->templ = t;
    this->parentJoint = parent;
    this->localScaledMatrix = t->GetPoseMatrix();
    this->matrixDirty = true;
}

// Stores a unit quaternion: (0, 0, 0, 2) has length 2 and becomes (0, 0, 0, 1). A zero quaternion
// becomes the identity, which avoids a division by zero.
void
nCharJoint::SetRotate(const quaternion& q)
{
    const float length = Math::Sqrt(q.Dot(q));
    this->rotate = (length > 0.0f) ? q * (1.0f / length) : quaternion(0.0f, 0.0f, 0.0f, 1.0f);
    this->matrixDirty = true;
}

void
nCharJoint::SetScale(const vector3& s)
{
    this->scale = s;
    this->UpdateCombinedScale();
    this->matrixDirty = true;
}

void
nCharJoint::SetVariationScale(const vector3& s)
{
    this->variationScale = s;
    this->UpdateCombinedScale();
    this->matrixDirty = true;
}

// The lock makes Evaluate keep this matrix instead of rebuilding it from rotation, translation and
// scale.
void
nCharJoint::SetLocalMatrix(const matrix44& m)
{
    this->localScaledMatrix = m;
    this->lockMatrix = true;
    this->matrixDirty = true;
}

// Needs a template, for its inverse pose matrix. The dirty flag is per joint: the setters here
// mark their own joint and not its children, so a child is recomputed only when its own flag is
// set.
void
nCharJoint::Evaluate()
{
    if (!this->matrixDirty)
    {
        return;
    }
    this->matrixDirty = false;
    if (!this->lockMatrix)
    {
        this->EvaluateLocalMatrices();
    }
    // The inverse pose comes first and takes a vertex into joint space; the joint's matrix then
    // places it. A joint still in its pose therefore yields the identity.
    this->skinMatrix = this->templ->GetInvPoseMatrix() * this->localScaledMatrix;
}

// Both scale setters call this, so their order does not matter: an x scale of 2 and a variation
// scale of 1.5 give 3 either way.
void
nCharJoint::UpdateCombinedScale()
{
    this->combinedScale.Set(this->scale.x * this->variationScale.x, this->scale.y * this->variationScale.y,
                            this->scale.z * this->variationScale.z);
}

void
nCharJoint::EvaluateLocalMatrices()
{
    matrix44& unscaled = this->localUnscaledMatrix;
    unscaled.FromQuaternion(this->rotate);
    unscaled.Translate(this->translate);
    if (this->parentJoint)
    {
        if (this->parentJoint->matrixDirty)
        {
            this->parentJoint->Evaluate();
        }
        // the parent's scale moves the offset only; its axes come unscaled
        const vector3& parentScale = this->parentJoint->combinedScale;
        // Row 3 holds the offset from the parent. An offset of (1, 0, 0) under a parent scale of 2
        // becomes (2, 0, 0), before the parent's matrix rotates and moves it.
        unscaled.m[3][0] *= parentScale.x;
        unscaled.m[3][1] *= parentScale.y;
        unscaled.m[3][2] *= parentScale.z;
        unscaled.MultiplyAffine(this->parentJoint->localUnscaledMatrix);
    }
    // scaling the own axes before or after the parent's affine product gives the same rows
    matrix44& scaled = this->localScaledMatrix;
    scaled = unscaled;
    const float axisScale[3] = { this->combinedScale.x, this->combinedScale.y, this->combinedScale.z };
    // Rows 0 to 2 are the joint's axes. Row 3 is left alone, so a joint's own scale does not shift
    // its position.
    for (int row = 0; row < 3; row++)
    {
        scaled.m[row][0] *= axisScale[row];
        scaled.m[row][1] *= axisScale[row];
        scaled.m[row][2] *= axisScale[row];
    }
}
