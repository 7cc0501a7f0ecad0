#pragma once
//------------------------------------------------------------------------------
//  The framework's message classes in one list, for their implementation
//  and for code that walks every class: MESSAGE_CLASSES(X) expands X(Name)
//  once per class of the Message namespace.
//------------------------------------------------------------------------------
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"

#define MESSAGE_CLASSES(X) \
    X(NotifyEntityOnRemove) \
    X(NotifyEntityOnDelete) \
    X(AttributesUpdated) \
    X(UpdateTransform) \
    X(SetTransform) \
    X(Collide) \
    X(ApplyImpulseAtPos) \
    X(MoveDirection) \
    X(MoveFollow) \
    X(MoveGoto) \
    X(MoveStop) \
    X(MoveTurn) \
    X(MoveSetVelocity) \
    X(MoveRotate) \
    X(AutoEvadeHandShake) \
    X(ActivateBlockade) \
    X(DeactivateBlockade) \
    X(GetBlockadeRadius) \
    X(GfxSetVisible) \
    X(GfxHasAttachment) \
    X(GfxHideAttachment) \
    X(GfxShowAttachment) \
    X(GfxUpdateAttachments) \
    X(GfxAddSkin) \
    X(GfxRemSkin) \
    X(GfxGetJointMatrix) \
    X(GfxGetActiveAnimation) \
    X(GfxGetAnimationInfo) \
    X(GfxGetHotspotTime) \
    X(GfxSetAnimation) \
    X(GfxFadeAnimation) \
    X(GfxSetFadeAnimationMix) \
    X(GfxAnimationHotspotTriggered) \
    X(AnimPlay) \
    X(AnimStop) \
    X(AnimRewind) \
    X(AnimUpdate) \
    X(CameraOrbit) \
    X(CameraReset) \
    X(CameraDistance) \
    X(CutsceneControl) \
    X(InternalSwitchActiveState) \
    X(GetActiveState) \
    X(SwitchActiveState) \
    X(ConfigureStates) \
    X(ContainsState) \
    X(EnableAmbienceBubble) \
    X(BeginPicking) \
    X(EndPicking) \
    X(SequencerPlay) \
    X(SequencerStop) \
    X(SequencerIsPlaying) \
    X(SequencerHasEnded) \
    X(SequencerAbort) \
    X(EndWaitingSequence) \
    X(SequencerStatus) \
    X(MayaCameraInputState) \
    X(UpdateCameraTransform) \
    X(SetMayaCameraViewerDistance) \
    X(SetCameraAngleOfView)
