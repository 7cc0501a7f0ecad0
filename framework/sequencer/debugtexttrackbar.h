#pragma once
//------------------------------------------------------------------------------
//  Sequencer::DebugTextTrackBar
//
//  Writes a text near the top of the screen in the sequencer manager's
//  debug font on every update while the bar is current, and on every
//  still-frame pass of a standing editor sequence over its frames.
//------------------------------------------------------------------------------
#include "sequencer/trackbar.h"

namespace Sequencer
{
class DebugTextTrackBar : public TrackBar
{
    FrameworkDeclareClass(DebugTextTrackBar);

public:
    /// constructor
    DebugTextTrackBar();

    /// queue the text
    void OnFrame(float frame) override;
    /// queue the text
    void OnEditFrame(float frame) override;
    /// read "debugtext", the two characters "\n" becoming line breaks
    bool ParseAttributes(nStream& stream) override;
    /// deactivate and stop
    void Abort() override;

    /// the text drawn
    const nString& GetText() const;

protected:
    /// destructor
    virtual ~DebugTextTrackBar();

private:
    /// queue the text in the debug font; the font stays current
    void DrawDebugText() const;

    nString text;
};
FrameworkRegisterClass(DebugTextTrackBar);

//------------------------------------------------------------------------------
inline const nString&
DebugTextTrackBar::GetText() const
{
    return this->text;
}
} // namespace Sequencer
