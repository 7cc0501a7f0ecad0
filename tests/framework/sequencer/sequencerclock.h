#pragma once
//------------------------------------------------------------------------------
//  A system time source driven by the test, a console whose prints are
//  captured, and sequences read from text documents.
//------------------------------------------------------------------------------
#include "game/systemtimesource.h"
#include "sequencer/track.h"
#include "sequencer/tracksequencer.h"
#include "support/printcapture.h"
#include "testtrackbar.h"
#include "xml/nstream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

/// a new sequence read from a text document, expected to succeed or to be refused
inline Ptr<Sequencer::TrackSequencer>
ReadSequence(const std::string& xml, bool expectOk)
{
    Ptr<Sequencer::TrackSequencer> sequencer = Sequencer::TrackSequencer::Create();
    nStream stream;
    EXPECT_TRUE(stream.OpenFromString(xml.c_str()));
    EXPECT_EQ(sequencer->Parse(stream), expectOk) << xml;
    stream.Close(true);
    return sequencer;
}

class SequencerClockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->prints = std::make_unique<PrintCapture>();
        this->systemTime = Game::SystemTimeSource::Create();
        Sequencer::TestTrackBar::Journal.clear();
    }

    void TearDown() override
    {
        for (const Ptr<Sequencer::TrackSequencer>& s : this->loaded)
        {
            s->Clear();
        }
        this->loaded.clear();
        this->systemTime = nullptr;
        this->prints.reset();
    }

    /// a sequence read from a text document; the test clears it at its end
    Ptr<Sequencer::TrackSequencer> Load(const std::string& xml, bool expectOk = true)
    {
        Ptr<Sequencer::TrackSequencer> sequencer = ReadSequence(xml, expectOk);
        this->loaded.push_back(sequencer);
        return sequencer;
    }

    /// advance the system time without the servers it feeds
    void Advance(double seconds)
    {
        this->systemTime->Game::TimeSource::UpdateTime(seconds);
    }

    /// the journal so far, emptied
    std::vector<std::string> TakeJournal()
    {
        std::vector<std::string> journal;
        journal.swap(Sequencer::TestTrackBar::Journal);
        return journal;
    }

    std::unique_ptr<PrintCapture> prints;
    Ptr<Game::SystemTimeSource> systemTime;
    std::vector<Ptr<Sequencer::TrackSequencer>> loaded;
};

/// a test track bar element
inline std::string
Bar(const char* name, int start, int end, const char* extra = "")
{
    return std::string("<TrackBar type=\"TestTrackBar\" name=\"") + name + "\" startFrame=\"" + std::to_string(start) + "\" endFrame=\"" +
        std::to_string(end) + "\" " + extra + "/>";
}

/// a document of global parameters and one track of bars
inline std::string
Doc(const std::string& globals, const std::string& bars, const char* trackAttrs = "id=\"0\"")
{
    return "<TrackEditor>" + globals + "<TrackList><Track " + trackAttrs + ">" + bars + "</Track></TrackList></TrackEditor>";
}
