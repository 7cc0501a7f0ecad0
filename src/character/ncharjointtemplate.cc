//------------------------------------------------------------------------------
//  character/ncharjointtemplate.cc
//------------------------------------------------------------------------------
#include "character/ncharjointtemplate.h"

// Turns a joint's pose values into its skeleton-space matrix and the inverse of that matrix. A new
// record is an identity root; SetParentAndPose then reads the parent's matrix at once, so a parent
// changed later does not move its children.
nCharJointTemplate::nCharJointTemplate() :
    poseTranslate(0.0f, 0.0f, 0.0f),
    poseRotate(0.0f, 0.0f, 0.0f, 1.0f),
    poseScale(1.0f, 1.0f, 1.0f),
    parentJointIndex(-1),
    parentJoint(nullptr)
{
}

void
nCharJointTemplate::SetParentAndPose(int parentIndex, const nCharJointTemplate* parent, const vector3& translate,
                                     const quaternion& rotate, const vector3& scale)
{
    this->parentJointIndex = parentIndex;
    this->parentJoint = parent;
    this->poseTranslate = translate;
    this->poseRotate = rotate;
    this->poseScale = scale;

    this->poseMatrix.SetIdentity();
    this->poseMatrix.Scale(scale);
    matrix44 rotation;
    rotation.FromQuaternion(rotate);
    this->poseMatrix *= rotation;
    this->poseMatrix.Translate(translate);
    // With no rotation and unit scales, a child at (0, 2, 0) under a parent at (0, 1, 0) ends at
    // (0, 3, 0).
    if (parent)
    {
        this->poseMatrix *= parent->GetPoseMatrix();
    }
    this->invPoseMatrix = this->poseMatrix;
    this->invPoseMatrix.Invert();
}
