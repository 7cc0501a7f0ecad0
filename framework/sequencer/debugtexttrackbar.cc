//------------------------------------------------------------------------------
//  sequencer/debugtexttrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/debugtexttrackbar.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"
#include "managers/sequencermanager.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Draws one parsed text on the screen, both while playing and on still editor frames. The two
// frame methods ignore the frame number and share DrawDebugText, since the text does not change
// over the bar.
FrameworkImplementClass(Sequencer::DebugTextTrackBar, Sequencer::TrackBar);

DebugTextTrackBar::DebugTextTrackBar()
{
}

DebugTextTrackBar::~DebugTextTrackBar()
{
}

void
DebugTextTrackBar::DrawDebugText() const
{
    static const vector4 color(1.0f, 0.5f, 0.0f, 1.0f);
    static const rectangle rect(vector2(0.0f, 0.02f), vector2(1.0f, 0.2f));
    nGfxServer2* gfx = nGfxServer2::Instance();
    // The font has to be chosen before DrawText on every call, as other users of the graphics
    // server may have set another one.
    gfx->SetFont(Managers::SequencerManager::Instance()->GetDebugTextFont());
    gfx->DrawText(this->text, color, rect, nFont2::Left, false);
}

void
DebugTextTrackBar::OnFrame(float /*frame*/)
{
    this->DrawDebugText();
}

void
DebugTextTrackBar::OnEditFrame(float /*frame*/)
{
    this->DrawDebugText();
}

bool
DebugTextTrackBar::ParseAttributes(nStream& stream)
{
    const bool ok = ParseAttributeList(stream, [this, &stream](const nString& name) {
        if (name != "debugtext")
        {
            // Other names are accepted and skipped, so only a "debugtext" without its value
            // refuses the bar.
            return true;
        }
        if (!XmlAttrParser::RequireAttrs(stream, { "value" }))
        {
            return false;
        }
        this->text = stream.GetString("value");
        // The backslash and the n are two plain characters in the document: "a\nb" arrives as four
        // characters and is stored as three.
        this->text.Replace("\\n", "\n");
        return true;
    });
    if (!ok)
    {
        return false;
    }
    this->CopySequenceTransform();
    return true;
}

void
DebugTextTrackBar::Abort()
{
    this->OnDeactivate();
    TrackBar::Abort();
}
} // namespace Sequencer
