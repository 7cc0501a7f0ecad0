#pragma once
//------------------------------------------------------------------------------
//  The framework's message classes in one list, for their implementation
//  and for code that walks every class: MESSAGE_CLASSES(X) expands X(Name)
//  once per class of the Message namespace, in the order their records are
//  constructed: first the nine classes shared with the game, then the
//  framework's own.
//------------------------------------------------------------------------------
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"

#define MESSAGE_CLASSES(X) \
    X(GetPhysicsEntity) \
    X(GfxSetVisible) \
    X(CameraOrbit) \
    X(UpdateTransform) \
    X(SetTransform) \
    X(MoveDirection) \
    X(Collide) \
    X(ApplyImpulseAtPos) \
    X(CameraReset) \
    X(NotifyEntityOnRemove) \
    X(NotifyEntityOnDelete) \
    X(AnimPlay) \
    X(AnimStop) \
    X(AnimRewind) \
    X(AnimUpdate) \
    X(GfxGetGraphicsEntities) \
    X(AttributesUpdated) \
    X(ActivateBlockade) \
    X(DeactivateBlockade) \
    X(GetBlockadeRadius) \
    X(GfxAddAttachment) \
    X(GfxRemAttachment) \
    X(GfxGetAttachmentEntities) \
    X(GfxUpdateAttachments) \
    X(GfxSetAnimation) \
    X(GfxAddSkin) \
    X(GfxRemSkin) \
    X(GfxGetJointMatrix) \
    X(GfxGetActiveAnimation) \
    X(GfxGetAnimationInfo) \
    X(GfxFadeAnimation) \
    X(GfxHasAttachment) \
    X(GfxHideAttachment) \
    X(GfxShowAttachment) \
    X(GfxGetHotspotTime) \
    X(GfxSetFadeAnimationMix) \
    X(GfxAnimationHotspotTriggered) \
    X(CameraDistance) \
    X(MoveFollow) \
    X(MoveGoto) \
    X(MoveStop) \
    X(MoveTurn) \
    X(MoveSetVelocity) \
    X(MoveRotate) \
    X(AutoEvadeHandShake) \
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
