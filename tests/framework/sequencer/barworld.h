#pragma once
//------------------------------------------------------------------------------
//  The sequencer world with the editor dummies as scene resources, plus
//  sequences read from text documents built of track bar elements, cleared
//  at the end of the test, and the pieces of those documents: plain and
//  animated "Attribute" elements, transforms, bars, tracks.
//------------------------------------------------------------------------------
#include "graphics/cell.h"
#include "sequencer/track.h"
#include "sequencerclock.h"
#include "sequencerworld.h"
#include "xml/nstream.h"

#include <string>
#include <vector>

namespace SequencerTest
{
class BarWorld : public SequencerWorld
{
protected:
    void SetUp() override
    {
        SequencerWorld::SetUp();
        for (const char* dummy : { "dummy_point_light", "dummy_sound_music", "dummy_camera" })
        {
            this->kernel->New("ntransformnode", (std::string("/res/gfx/dummies/") + dummy).c_str());
        }
    }

    void TearDown() override
    {
        for (const Ptr<Sequencer::TrackSequencer>& s : this->loaded)
        {
            s->Clear();
        }
        this->loaded.clear();
        SequencerWorld::TearDown();
    }

    /// a sequence read from a text document
    Ptr<Sequencer::TrackSequencer> Load(const std::string& xml, bool expectOk = true)
    {
        Ptr<Sequencer::TrackSequencer> sequencer = ReadSequence(xml, expectOk);
        this->loaded.push_back(sequencer);
        return sequencer;
    }

    /// reload a bar from a "TrackBar" element
    static bool Reload(Sequencer::TrackBar* bar, const std::string& xml)
    {
        nStream stream;
        EXPECT_TRUE(stream.OpenFromString(xml.c_str()));
        const bool ok = bar->Reload(stream);
        stream.Close(true);
        return ok;
    }

    /// update every track of a sequence in order at a frame
    static void UpdateTracks(const Ptr<Sequencer::TrackSequencer>& sequencer, float frame)
    {
        for (const Ptr<Sequencer::Track>& track : sequencer->GetTracks())
        {
            track->Update(frame);
        }
    }

    /// the shapes in the graphics level
    int NumShapes() const
    {
        return this->graphicsLevel->GetRootCell()->GetNumEntitiesInHierarchy(Graphics::Entity::Shape);
    }

    std::vector<Ptr<Sequencer::TrackSequencer>> loaded;
};

/// the translation of a matrix within 1e-5 of a point
inline void
ExpectPositionNear(const matrix44& m, const vector3& expected)
{
    const vector3 p = m.GetPosition();
    EXPECT_NEAR(p.x, expected.x, 1e-5f);
    EXPECT_NEAR(p.y, expected.y, 1e-5f);
    EXPECT_NEAR(p.z, expected.z, 1e-5f);
}

/// a plain "Attribute" element
inline std::string
AttrOf(const std::string& name, const std::string& value)
{
    return "<Attribute name=\"" + name + "\" value=\"" + value + "\"/>";
}

/// a constant component of an animated value
inline std::string
Constant(const std::string& name, float value)
{
    return "<Attribute name=\"" + name + "\" value=\"" + std::to_string(value) + "\" isAnimated=\"False\"/>";
}

/// a component rising linearly from a value at frame 0 to another at a frame, constant outside
inline std::string
Ramp(const std::string& name, float constant, float from, float to, int frames)
{
    const std::string f = std::to_string(frames);
    const std::string a = std::to_string(from);
    const std::string b = std::to_string(to);
    const std::string third = std::to_string(frames / 3.0f);
    const std::string twoThirds = std::to_string(2.0f * frames / 3.0f);
    const std::string aThird = std::to_string(from + (to - from) / 3.0f);
    const std::string twoThirdsValue = std::to_string(from + 2.0f * (to - from) / 3.0f);
    return "<Attribute name=\"" + name + "\" value=\"" + std::to_string(constant) +
        "\" isAnimated=\"True\"><Graph preInfinity=\"Constant\" postInfinity=\"Constant\"><BezierSpline startPoint=\"0," + a +
        "\" startCP=\"" + third + "," + aThird + "\" endCP=\"" + twoThirds + "," + twoThirdsValue + "\" endPoint=\"" + f + "," + b +
        "\"/></Graph></Attribute>";
}

/// an animated transformation attribute of components
inline std::string
Transform(const std::string& name, const std::string& components)
{
    return "<Attribute name=\"" + name + "\" value=\"\">" + components + "</Attribute>";
}

/// a "TrackBar" element of a type
inline std::string
BarOf(const char* type, int start, int end, const std::string& attrs, const std::string& extra = "")
{
    return std::string("<TrackBar type=\"") + type + "\" startFrame=\"" + std::to_string(start) + "\" endFrame=\"" + std::to_string(end) +
        "\" " + extra + ">" + attrs + "</TrackBar>";
}

/// a "Track" element
inline std::string
TrackOf(int id, const std::string& bars, const std::string& childs = "")
{
    return "<Track id=\"" + std::to_string(id) + "\"" + (childs.empty() ? std::string() : " childs=\"" + childs + "\"") + ">" + bars +
        "</Track>";
}

/// a document of tracks
inline std::string
DocOf(const std::string& tracks, const std::string& globals = "")
{
    return "<TrackEditor>" + globals + "<TrackList>" + tracks + "</TrackList></TrackEditor>";
}
} // namespace SequencerTest
