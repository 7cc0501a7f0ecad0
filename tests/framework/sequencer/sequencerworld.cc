//------------------------------------------------------------------------------
//  tests/framework/sequencer/sequencerworld.cc
//------------------------------------------------------------------------------
#include "sequencerworld.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "support/bxmlwriter.h"
#include "support/python.h"

#include <fstream>

namespace SequencerTest
{
namespace
{
/// writes the element tree of the XML file argv[1] as a binary XML file to argv[2]
const std::string BinaryWriterScript = std::string(TestSupport::BxmlWriterPython) + R"PY(
import sys, xml.etree.ElementTree as ET
def tree(e):
    return (e.tag, list(e.attrib.items()), [tree(child) for child in e])
write_bxml(tree(ET.parse(sys.argv[1]).getroot()), sys.argv[2])
)PY";
} // namespace

// Builds and takes down the world around a sequencer test and writes its sequence files. The base
// fixture is set up first, because its data folder holds the export folder, and torn down last.
// WriteSequence turns one XML text into a checked text file and a binary twin, both at paths given
// by SequencePath. Advance then moves the time source by a step in seconds.
void
SequencerWorld::SetUp()
{
    PropsFixture::SetUp();
    this->prints = std::make_unique<PrintCapture>();
    this->systemTime = Game::SystemTimeSource::Create();
    this->exportDir = this->materials.DataFolder() / "export";
    std::filesystem::create_directories(this->exportDir / "sequences");
    // The folder is registered with two path resolvers, as a plain path ending in a slash here and
    // as a file URI below, so "export:" leads to the same place through either.
    nFileServer2::Instance()->SetAssign("export", (this->exportDir.string() + "/").c_str());
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("export", ("file:///" + this->exportDir.string()).c_str()));
    this->sequencerManager = Managers::SequencerManager::Create();
    this->sequencerManager->OnActivate();
    // The journal is static and outlives the fixture, so entries of an earlier test would
    // otherwise still be in it.
    Sequencer::TestTrackBar::Journal.clear();
}

void
SequencerWorld::TearDown()
{
    this->entityManager->RemoveAllEntities();
    // A test may have deactivated the manager itself. The cutscenes are cleared while the manager
    // still lists them.
    if (this->sequencerManager->IsActive())
    {
        this->sequencerManager->OnDeactivate();
    }
    for (const Ptr<Sequencer::TrackSequencer>& cutscene : this->sequencerManager->GetCutscenes())
    {
        cutscene->Clear();
    }
    this->sequencerManager = nullptr;
    this->systemTime = nullptr;
    this->prints.reset();
    PropsFixture::TearDown();
}

std::string
SequencerWorld::SequencePath(const std::string& name, const char* extension) const
{
    return (this->exportDir / "sequences" / (name + "." + extension)).string();
}

void
SequencerWorld::WriteSequence(const std::string& name, const std::string& xml)
{
    const std::string textPath = this->SequencePath(name, "xml");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // xmllint reads it.
    std::ofstream(textPath, std::ios::binary) << xml;
    int status = -1;
    TestSupport::RunCommand("xmllint --noout " + textPath, &status);
    ASSERT_EQ(status, 0) << xml;
    // The script is passed inside single quotes, so it must not contain one itself.
    TestSupport::RunCommand("python3 -c '" + BinaryWriterScript + "' " + textPath + " " + this->SequencePath(name, "bxml"), &status);
    ASSERT_EQ(status, 0);
}

void
SequencerWorld::Advance(double seconds)
{
    // The qualified name bypasses virtual dispatch, so an override in SystemTimeSource does not
    // run.
    this->systemTime->Game::TimeSource::UpdateTime(seconds);
}
} // namespace SequencerTest
