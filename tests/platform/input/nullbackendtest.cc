//------------------------------------------------------------------------------
//  tests/platform/input/nullbackendtest.cc
//
//  The shared device behaviour on the null backend: acquisition against the
//  window's focus, the bounded buffer and its overflow report, and the
//  scripted failures.
//------------------------------------------------------------------------------
#include "input/nullbackend.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Drives an input device on the null backend with injected events and reads back the records it
// buffered. SetUp registers a mouse, opens the backend, creates the device and sets its format,
// cooperative level and buffer size, in that order. It leaves the device unacquired, so a test
// that wants records calls Acquire first. Read then empties the buffer and returns the offsets
// along with the result code.
class NullInputTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->instance = this->backend.AddDevice(Input::MouseType, "Mouse", "Null Mouse", Input::Capabilities{ 3, 8, 0 });
        ASSERT_EQ(this->backend.Open(), Input::Ok);
        ASSERT_EQ(this->backend.CreateDevice(this->instance, &this->device), Input::Ok);
        ASSERT_EQ(this->device->SetDataFormat(Input::MouseFormat), Input::Ok);
        ASSERT_EQ(this->device->SetCooperativeLevel(7, Input::CoopForeground | Input::CoopNonExclusive), Input::Ok);
        // The request for 1000 records is accepted, yet the overflow test shows that only 128 are
        // kept.
        ASSERT_EQ(this->device->SetProperty(Input::BufferSizeProperty, 1000), Input::Ok);
    }
    // Runs before the backend member is destroyed. The pointer is still null if SetUp stopped
    // early, and deleting null does nothing.
    void TearDown() override { delete this->device; }

    /// read up to 200 records; their offsets
    std::vector<uint32_t> Read(Input::Result* result)
    {
        Input::Record records[200];
        // Goes in as the room in the array and comes back as the number of records read; 200 is
        // more than the buffer ever holds.
        uint32_t count = 200;
        *result = this->device->GetDeviceData(records, &count, 0);
        std::vector<uint32_t> offsets;
        // Relies on count being set to 0 when the read is refused, or the loop would run over
        // unfilled records.
        for (uint32_t i = 0; i < count; i++)
        {
            offsets.push_back(records[i].offset);
        }
        return offsets;
    }

    Input::NullBackend backend;
    uint32_t instance = 0;
    Input::Device* device = nullptr;
};
} // namespace

TEST_F(NullInputTest, RecordsFlowOnlyWhileAcquiredAndInFront)
{
    Input::Result r;
    EXPECT_EQ(this->Read(&r).size(), 0u);
    EXPECT_EQ(r, Input::NotAcquired);
    // Injected before Acquire, so it is lost: the read below returns the MouseY record alone.
    this->backend.Inject(this->instance, Input::MouseX, 1);
    ASSERT_EQ(this->device->Acquire(), Input::Ok);
    // Acquiring twice answers BufferOverflow although nothing has overflowed. The device stays
    // acquired, as the next record shows.
    EXPECT_EQ(this->device->Acquire(), Input::BufferOverflow);
    this->backend.Inject(this->instance, Input::MouseY, 1);
    EXPECT_EQ(this->Read(&r), std::vector<uint32_t>{ Input::MouseY });
    EXPECT_EQ(r, Input::Ok);

    // behind, the device loses its acquisition and cannot get it back
    this->backend.SetForeground(false);
    this->backend.Inject(this->instance, Input::MouseX, 1);
    EXPECT_EQ(this->device->Acquire(), Input::HandleExists);
    this->backend.SetForeground(true);
    // Ok, and not the BufferOverflow of a repeated Acquire, shows that the acquisition really was
    // lost. The motion injected while behind is not delivered later.
    EXPECT_EQ(this->device->Acquire(), Input::Ok);
    EXPECT_EQ(this->Read(&r).size(), 0u);
}

TEST_F(NullInputTest, FullBufferKeepsTheFirst128AndReportsTheOverflowOnce)
{
    ASSERT_EQ(this->device->Acquire(), Input::Ok);
    for (uint32_t i = 0; i < 130; i++)
    {
        // Cycles through the eight buttons, so an offset tells which event a record came from.
        this->backend.Inject(this->instance, Input::MouseButton0 + i % 8, 0x80);
    }
    Input::Result r;
    std::vector<uint32_t> offsets = this->Read(&r);
    EXPECT_EQ(offsets.size(), 128u);
    // The last record kept is event 127, button 127 % 8 = 7. Had the newest been kept instead,
    // event 129 would end the list with button 1.
    EXPECT_EQ(offsets.back(), Input::MouseButton0 + 127 % 8);
    // The overflow comes together with the 128 kept records, and reading it clears it.
    EXPECT_EQ(r, Input::BufferOverflow);
    EXPECT_EQ(this->Read(&r).size(), 0u);
    EXPECT_EQ(r, Input::Ok);
}

TEST_F(NullInputTest, ScriptedFailuresAndSettingChecks)
{
    // A separate backend is needed because SetUp has already opened the fixture's.
    Input::NullBackend other;
    uint32_t id = other.AddDevice(Input::KeyboardType, "Keyboard", "Null Keyboard", Input::Capabilities{ 0, 256, 0 });
    Input::Device* d = nullptr;
    EXPECT_EQ(other.CreateDevice(id, &d), Input::NotInitialized);
    other.FailOpen(Input::OutOfMemory);
    EXPECT_EQ(other.Open(), Input::OutOfMemory);
    // Scripting Ok takes the earlier failure back, so the same backend can now open.
    other.FailOpen(Input::Ok);
    ASSERT_EQ(other.Open(), Input::Ok);
    other.FailEnumerate(Input::Generic);
    EXPECT_EQ(other.EnumDevices([](const Input::DeviceInstance&, void*) { return true; }, nullptr), Input::Generic);
    other.FailCreate(id, Input::DeviceNotRegistered);
    EXPECT_EQ(other.CreateDevice(id, &d), Input::DeviceNotRegistered);
    // Neither refused creation has written a device to the pointer.
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(other.CreateDevice(99, &d), Input::NotFound);

    // a window of 0 or an undecided level is refused
    EXPECT_EQ(this->device->SetCooperativeLevel(0, Input::CoopForeground | Input::CoopNonExclusive), Input::InvalidParam);
    // Foreground alone leaves open whether access is exclusive, so the level is undecided.
    EXPECT_EQ(this->device->SetCooperativeLevel(7, Input::CoopForeground), Input::InvalidParam);
    this->backend.FailAcquire(this->instance, Input::InputLost);
    EXPECT_EQ(this->device->Acquire(), Input::InputLost);
    int32_t min = 0;
    int32_t max = 0;
    ASSERT_EQ(this->device->SetRange(-50, 50), Input::Ok);
    ASSERT_EQ(this->device->GetRange(&min, &max), Input::Ok);
    EXPECT_EQ(min, -50);
    EXPECT_EQ(max, 50);
}
