//------------------------------------------------------------------------------
//  character/ncharskeleton.cc
//------------------------------------------------------------------------------
#include "character/ncharskeleton.h"

// Gives a character its own animated joints, wired up like the shared template, and evaluates them
// in one pass. Joint order does not matter to Evaluate, because a joint brings its parent up to
// date first.
nCharSkeleton::nCharSkeleton() :
    templ(nullptr)
{
}

void
nCharSkeleton::Setup(const nCharSkeletonTemplate* t)
{
    n_assert_text(t, "0 != templ");
    this->templ = t;
    const int numJoints = t->GetNumJoints();
    // Sized before the loop, since joints keep pointers into this array.
    this->joints.SetSize(numJoints);
    for (int i = 0; i < numJoints; i++)
    {
        const nCharJointTemplate& jointTemplate = t->GetJointAt(i);
        const int parentIndex = jointTemplate.GetParentJointIndex();
        nCharJoint* parent = (-1 == parentIndex) ? nullptr : &this->joints[parentIndex];
        this->joints[i].SetTemplate(&jointTemplate, parent);
    }
}

void
nCharSkeleton::Evaluate()
{
    for (nCharJoint& joint : this->joints)
    {
        joint.Evaluate();
    }
}
