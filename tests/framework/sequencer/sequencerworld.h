#pragma once
//------------------------------------------------------------------------------
//  The stock properties' world plus a system time source driven by the
//  test, an "export" folder for sequence files, captured prints and the
//  sequencer manager.
//------------------------------------------------------------------------------
#include "../properties/propsfixture.h"
#include "game/systemtimesource.h"
#include "managers/sequencermanager.h"
#include "sequencer/tracksequencer.h"
#include "support/printcapture.h"
#include "testtrackbar.h"

#include <filesystem>
#include <memory>
#include <string>

namespace SequencerTest
{
class SequencerWorld : public PropsTest::PropsFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// write a text document as "export:sequences/<name>.xml" and, through an independent writer, "<name>.bxml"
    void WriteSequence(const std::string& name, const std::string& xml);
    /// the file path of "export:sequences/<name>.<extension>"
    std::string SequencePath(const std::string& name, const char* extension) const;
    /// advance the system time without the servers it feeds
    void Advance(double seconds);

    std::unique_ptr<PrintCapture> prints;
    Ptr<Game::SystemTimeSource> systemTime;
    Ptr<Managers::SequencerManager> sequencerManager;
    std::filesystem::path exportDir;
};
} // namespace SequencerTest
