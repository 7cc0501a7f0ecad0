#pragma once
//------------------------------------------------------------------------------
//  LevelEditor::AnimationPath
//
//  Where one sequencer track bar moves: a line through its animated
//  translation, a sphere at every whole frame and a larger one at every
//  key. Holds the key records the animation path editor selects and moves,
//  and writes edited keys back into the bar's graphs.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "leveleditor/animationpath/pathkey.h"
#include "mathlib/vector4.h"
#include "sequencer/animatedparameter.h"
#include "util/array.h"
#include "kernel/nguid.h"

namespace Sequencer
{
class TrackBar;
}

namespace LevelEditor
{
class AnimationPath : public Foundation::RefCounted
{
    FrameworkDeclareClass(AnimationPath);

public:
    /// constructor: empty
    AnimationPath();

    /// sample the bar's path again, keeping the selection of keys by frame
    void Setup(const Ptr<Sequencer::TrackBar>& trackBar, const Ptr<Sequencer::TrackBar>& parent);
    /// write the key records into the bar's graphs, then sample again
    void WriteKeys(const Ptr<Sequencer::TrackBar>& trackBar, const Ptr<Sequencer::TrackBar>& parent);
    /// true when a key record lies within 0.001 of the frame
    bool HasKeyAt(float frame) const;
    /// select exactly the key records at the frames
    void SelectKeysAtFrames(const Util::Array<float>& frames);
    /// draw the line, and for a selected path its points and keys
    void Render(bool showTangents, bool showOrientation) const;

    /// the colour of a track bar type, transparent black for others
    static vector4 GetTypeColor(const nString& type);
    /// the bar's animated translation; three constant zeros without a bar
    static Sequencer::AnimatedParameter<3> GetPositionParameter(const Ptr<Sequencer::TrackBar>& trackBar);
    /// the bar's animated rotation; three constant zeros without a bar or for a sound bar
    static Sequencer::AnimatedParameter<3> GetRotationParameter(const Ptr<Sequencer::TrackBar>& trackBar);

    nGuid trackBarGuid;
    vector4 color;
    bool isSelected;
    Util::Array<vector3> vertices;
    Util::Array<PathKey> points;
    Util::Array<PathKey> keys;

private:
    /// the record of a whole frame; true when some translation graph has a key there
    static bool Sample(float frame, const Sequencer::AnimatedParameter<3>& pos,
                       const Sequencer::AnimatedParameter<3>& rot, const Sequencer::AnimatedParameter<3>& parentPos,
                       PathKey& record);
    /// the frames of the selected key records
    Util::Array<float> SelectedFrames() const;
};
} // namespace LevelEditor
