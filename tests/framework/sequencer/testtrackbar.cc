//------------------------------------------------------------------------------
//  tests/framework/sequencer/testtrackbar.cc
//------------------------------------------------------------------------------
#include "testtrackbar.h"
#include "xml/nstream.h"

#include <cstdio>

namespace Sequencer
{
// Writes each call a bar receives as one line to a journal shared by all instances, so a test can
// compare the order of calls across bars. The overrides go through the two Note methods, and the
// one with a frame builds its text and hands it to the other.
FrameworkImplementClass(Sequencer::TestTrackBar, Sequencer::TrackBar);

std::vector<std::string> TestTrackBar::Journal;

void
TestTrackBar::Note(const char* call)
{
    Journal.push_back(std::string(this->GetName().Get()) + " " + call);
}

void
TestTrackBar::Note(const char* call, float frame)
{
    char text[64];
    // %g drops trailing zeros, so frame 5.0 is noted as "frame 5" and 0.0005 as "frame 0.0005".
    // Tests compare these strings exactly.
    snprintf(text, sizeof(text), "%s %g", call, frame);
    this->Note(text);
}

void
TestTrackBar::OnFrame(float frame)
{
    this->Note("frame", frame);
}

void
TestTrackBar::OnEditFrame(float frame)
{
    this->Note("edit", frame);
}

void
TestTrackBar::OnPostEditFrame(float frame)
{
    this->Note("postedit", frame);
}

void
TestTrackBar::OnActivate()
{
    // Noted before the base call, so that whatever the base call leads to is journaled after it.
    // OnDeactivate and Abort keep the same order.
    this->Note("activate");
    TrackBar::OnActivate();
}

void
TestTrackBar::OnDeactivate()
{
    this->Note("deactivate");
    TrackBar::OnDeactivate();
}

void
TestTrackBar::OnSequenceLoaded()
{
    this->Note("loaded");
}

bool
TestTrackBar::ParseAttributes(nStream& stream)
{
    // The bar refuses only if the attribute is present and true. Without it, or with "0", the
    // element is accepted.
    return !(stream.HasAttr("refuse") && stream.GetBool("refuse"));
}

void
TestTrackBar::Abort()
{
    this->Note("abort");
    TrackBar::Abort();
}
} // namespace Sequencer
