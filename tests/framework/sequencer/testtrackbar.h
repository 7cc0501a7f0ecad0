#pragma once
//------------------------------------------------------------------------------
//  Sequencer::TestTrackBar
//
//  A track bar that records what its track and sequence call, as
//  "<name> <call>[ <frame>]" in one journal shared by all instances. Its own
//  attribute "refuse" set to 1 makes it refuse its element.
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"

#include <string>
#include <vector>

namespace Sequencer
{
class TestTrackBar : public TrackBar
{
    FrameworkDeclareClass(TestTrackBar);

public:
    /// the calls of all test track bars in order
    static std::vector<std::string> Journal;

    void OnFrame(float frame) override;
    void OnEditFrame(float frame) override;
    void OnPostEditFrame(float frame) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnSequenceLoaded() override;
    bool ParseAttributes(nStream& stream) override;
    void Abort() override;

private:
    void Note(const char* call);
    void Note(const char* call, float frame);
};
FrameworkRegisterClass(TestTrackBar);
} // namespace Sequencer
