#pragma once
//------------------------------------------------------------------------------
//  tests/support/clipcharacter.h
//
//  A character for the six clips of nax2write.py's "clips" file: the
//  character node "char" under a parent, with the skin "body" and a
//  character skin animator of two joints ("root", "child" 1 above it) whose
//  clip i plays group i: idle, walk_a, walk_b, wave, nod, dbg.
//------------------------------------------------------------------------------
#include "character/ncharacter3node.h"
#include "character/ncharacter3skinanimator.h"
#include "kernel/nkernelserver.h"
#include "scene/ntransformnode.h"

#include <string>

namespace TestSupport
{
/// the character node under a parent, its animator playing a nax2 file of the "clips" fixture
inline nCharacter3Node*
BuildClipCharacter(nKernelServer* kernel, nRoot* parent, const std::string& animFile)
{
    kernel->PushCwd(parent);
    nCharacter3Node* charNode = static_cast<nCharacter3Node*>(kernel->New("ncharacter3node", "char"));
    static_cast<nTransformNode*>(kernel->New("ntransformnode", "char/body"))
        ->SetLocalBox(bbox3(vector3(0.0f, 1.0f, 0.0f), vector3(0.5f, 1.0f, 0.5f)));
    nCharacter3SkinAnimator* animator =
        static_cast<nCharacter3SkinAnimator*>(kernel->New("ncharacter3skinanimator", "char/skinanimator"));
    kernel->PopCwd();
    animator->SetAnim(animFile.c_str());
    animator->BeginJoints(2);
    animator->SetJoint(0, -1, vector3(0, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "root");
    animator->SetJoint(1, 0, vector3(0, 1, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "child");
    animator->EndJoints();
    const char* const clips[] = { "idle", "walk_a", "walk_b", "wave", "nod", "dbg" };
    animator->BeginClips(6);
    for (int i = 0; i < 6; i++)
    {
        animator->SetClip(i, i, clips[i]);
    }
    animator->EndClips();
    return charNode;
}
} // namespace TestSupport
