#pragma once
//------------------------------------------------------------------------------
//  OffscreenTest
//
//  The graphics fixture on a render path with a section "offscreen" whose
//  main render target is "main": the passes "colour" (into main, cleared
//  to 0.25 0.5 0.75 1), "toggle" (into main, clears nothing) and "aside"
//  (into the path's own target "aside", cleared to 0 1 0 1). Snapshot
//  takes what an offscreen render must leave as it found it.
//------------------------------------------------------------------------------
#include "graphicsfixture.h"
#include "gfx2/ngfxserver2.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"

#include <vector>

class OffscreenTest : public GraphicsTest
{
protected:
    /// what an offscreen render changes and gives back
    struct Snapshot
    {
        std::vector<vector4> clearColors;
        std::vector<bool> enabled;
        std::vector<nTexture2*> renderTargets;
        nString sectionName;
        matrix44 cameraProjection;
        matrix44 view;
        matrix44 projection;

        bool operator==(const Snapshot& rhs) const;
    };

    void SetUp() override;

    /// the section "offscreen"
    nRpSection& Section() const;
    /// a pass of the section by name
    nRpPass& Pass(const char* name) const;
    /// the state an offscreen render restores
    Snapshot Take() const;
    /// give the device camera, view and projection values of their own
    void MoveDeviceCamera();
};
