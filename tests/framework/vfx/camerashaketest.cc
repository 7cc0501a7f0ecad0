//------------------------------------------------------------------------------
//  tests/framework/vfx/camerashaketest.cc
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "util/rand15.h"
#include "vfx/camerashakemixer.h"
#include "vfx/shakeeffect.h"
#include "vfx/vfxserver.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
// Runs shake effects on a real effect server whose time is set by hand, so the results do not
// depend on a clock. Frame sets the time and ends a scene, which moves effects from waiting to
// playing to finished. The mixer tests set only the time and call the mixer's Update themselves.
class CameraShakeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->server = VFX::VfxServer::Create();
        this->server->Open();
    }

    void TearDown() override
    {
        this->server->Close();
        this->server = nullptr;
    }

    /// an attached shake at a position
    Ptr<VFX::ShakeEffect> Shake(const vector3& position, float range, float duration, float intensity, double delay = 0.0)
    {
        matrix44 m;
        m.SetPosition(position);
        Ptr<VFX::ShakeEffect> shake = this->server->CreateShakeEffect(m, range, duration, intensity);
        // The delay is set before the effect is attached, so that a delayed shake starts out
        // waiting and does not count from the first moment.
        shake->SetStartDelay(delay);
        this->server->AttachEffect(shake);
        return shake;
    }

    /// set the server time and run one frame
    void Frame(double t)
    {
        this->server->SetTime(t);
        this->server->EndScene();
    }

    // As a member the kernel exists before SetUp creates the server and is destroyed only after
    // TearDown has released it.
    nKernelServer kernel;
    Ptr<VFX::VfxServer> server;
};

/// a camera transform that is not the identity
matrix44
Camera()
{
    matrix44 m;
    m.RotateY(0.7f);
    // The position is set last, so it is exactly (3, 2, 1) whatever the rotation did to the
    // matrix.
    m.SetPosition(vector3(3.0f, 2.0f, 1.0f));
    return m;
}
} // namespace

TEST_F(CameraShakeTest, IntensityFallsLinearlyWithinTheRangeAndAddsUp)
{
    this->Shake(vector3(10.0f, 0.0f, 0.0f), 8.0f, 0.0f, 0.5f);
    this->Shake(vector3(10.0f, 0.0f, 0.0f), 8.0f, 0.0f, 0.3f);
    // a quarter of the range away: 0.75 * 0.5 + 0.75 * 0.3
    EXPECT_FLOAT_EQ(this->server->ComputeShakeIntensity(vector3(10.0f, 2.0f, 0.0f)), 0.6f);
    EXPECT_FLOAT_EQ(this->server->ComputeShakeIntensity(vector3(10.0f, 0.0f, 0.0f)), 0.8f);
    // exactly at the range and beyond: nothing
    EXPECT_EQ(this->server->ComputeShakeIntensity(vector3(10.0f, 8.0f, 0.0f)), 0.0f);
    // The linear falloff would turn negative here, 1 - 9/8 = -0.125, and take away from other
    // shakes if it were not cut off at the range.
    EXPECT_EQ(this->server->ComputeShakeIntensity(vector3(10.0f, 0.0f, 9.0f)), 0.0f);
}

TEST_F(CameraShakeTest, OnlyPlayingShakesWithARangeCount)
{
    Ptr<VFX::ShakeEffect> waiting = this->Shake(vector3(), 10.0f, 0.0f, 1.0f, 2.0);
    // With a range of 0 and the listener at the same position, distance over range would be 0/0,
    // so this shake must be left out before any division.
    this->Shake(vector3(), 0.0f, 0.0f, 1.0f);
    Ptr<VFX::ShakeEffect> stopped = this->Shake(vector3(), 10.0f, 0.0f, 1.0f);
    this->server->RemoveEffect(stopped);
    EXPECT_TRUE(waiting->IsWaiting());
    EXPECT_EQ(this->server->ComputeShakeIntensity(vector3()), 0.0f);

    this->Frame(2.5);
    EXPECT_TRUE(waiting->IsPlaying());
    // Only the delayed shake counts now. The one without a range and the removed one, both of
    // intensity 1, would otherwise raise the sum.
    EXPECT_FLOAT_EQ(this->server->ComputeShakeIntensity(vector3()), 1.0f);
}

TEST_F(CameraShakeTest, IntensityFadesOverTheDurationAndHoldsWithoutOne)
{
    Ptr<VFX::ShakeEffect> fading = this->Shake(vector3(), 10.0f, 4.0f, 2.0f);
    Ptr<VFX::ShakeEffect> lasting = this->Shake(vector3(), 10.0f, 0.0f, 2.0f);
    struct Step { double time; float fading; };
    // The intensity falls as 2 * (1 - time / 4), which gives 1.5, 1 and 0. A duration of 0 means
    // no fading, not an immediate end.
    for (Step step : { Step{ 1.0, 1.5f }, Step{ 2.0, 1.0f }, Step{ 4.0, 0.0f } })
    {
        this->Frame(step.time);
        EXPECT_FLOAT_EQ(fading->GetCurrentIntensity(), step.fading) << "at " << step.time;
        EXPECT_FLOAT_EQ(lasting->GetCurrentIntensity(), 2.0f) << "at " << step.time;
    }
    this->Frame(4.5);
    EXPECT_TRUE(fading->IsFinished());
    EXPECT_EQ(this->server->GetActiveEffects().Size(), 1);
}

TEST_F(CameraShakeTest, MixerLeavesTheTransformExactlyWithoutShake)
{
    VFX::CameraShakeMixer mixer;
    EXPECT_EQ(mixer.GetShakeTransform(), matrix44());
    this->Shake(vector3(100.0f, 0.0f, 0.0f), 5.0f, 0.0f, 1.0f);
    this->server->SetTime(1.0);
    mixer.SetTransform(Camera());
    mixer.Update();
    // The comparison is exact: a shake out of range must leave the camera's matrix bit for bit,
    // without rounding from a product.
    EXPECT_EQ(mixer.GetShakeTransform(), Camera());
}

TEST_F(CameraShakeTest, MixerOffsetStaysWithinTheMaximumDisplacement)
{
    // fault: dividing the full C library range by 32767 threw the camera thousands of units away
    VFX::CameraShakeMixer mixer;
    mixer.SetMaxDisplacement(vector3(1.0f, 2.0f, 0.5f));
    // Without tumble only the displacement changes the matrix, so the axes can be compared with
    // the camera's below.
    mixer.SetMaxTumble(vector3(0.0f, 0.0f, 0.0f));
    matrix44 camera = Camera();
    mixer.SetTransform(camera);
    this->Shake(camera.GetPosition(), 10.0f, 0.0f, 1.0f);
    for (int i = 1; i <= 200; i++)
    {
        // Steps of 0.02 s are longer than the time the mixer holds its values, so the loop checks
        // many different draws and not one repeated.
        this->server->SetTime(i * 0.02);
        mixer.Update();
        const matrix44& shaken = mixer.GetShakeTransform();
        float offset = vector3(shaken.GetPosition() - camera.GetPosition()).Length();
        // Each axis stays within its own maximum, so the offset is at most the length of (1, 2,
        // 0.5), about 2.29.
        ASSERT_LE(offset, vector3(1.0f, 2.0f, 0.5f).Length() + 1e-4f) << "update " << i;
        // no tumble: the axes stay the camera's
        ASSERT_NEAR(shaken.m[0][0], camera.m[0][0], 1e-6f);
        ASSERT_NEAR(shaken.m[2][2], camera.m[2][2], 1e-6f);
    }
}

TEST_F(CameraShakeTest, MixerHoldsItsRandomValuesForAHundredthOfASecond)
{
    VFX::CameraShakeMixer mixer;
    mixer.SetMaxTumble(vector3(5.0f, 5.0f, 5.0f));
    mixer.SetTransform(matrix44());
    Ptr<VFX::ShakeEffect> shake = this->Shake(vector3(), 10.0f, 0.0f, 1.0f);
    this->server->SetTime(1.0);
    mixer.Update();
    matrix44 first = mixer.GetShakeTransform();
    EXPECT_NE(first, matrix44());
    this->server->SetTime(1.005);
    mixer.Update();
    EXPECT_EQ(mixer.GetShakeTransform(), first);

    // the intensity is evaluated in every update: half of it halves the offset
    shake->SetIntensity(0.5f);
    this->server->RemoveEffect(shake);
    this->Shake(vector3(), 10.0f, 0.0f, 0.5f);
    // This is still less than 0.01 s after the draw at 1.0, so the random values are the first
    // ones and only the intensity differs.
    this->server->SetTime(1.009);
    mixer.Update();
    EXPECT_NEAR(mixer.GetShakeTransform().m[3][0], first.m[3][0] * 0.5f, 1e-5f);

    // later than 0.01 s: new values
    int changed = 0;
    // One new draw could happen to repeat the old value, so several are made and a single change
    // is enough.
    for (int i = 1; i <= 5; i++)
    {
        this->server->SetTime(1.009 + i * 0.02);
        mixer.Update();
        changed += (mixer.GetShakeTransform().m[3][0] != first.m[3][0] * 0.5f) ? 1 : 0;
    }
    EXPECT_GT(changed, 0);
}

TEST_F(CameraShakeTest, MixerDrawsZFirstAndRotatesAboutXThenYThenZBeforeTheCamera)
{
    VFX::CameraShakeMixer mixer;
    mixer.SetMaxDisplacement(vector3(1.0f, 2.0f, 3.0f));
    mixer.SetMaxTumble(vector3(10.0f, 20.0f, 30.0f));
    matrix44 camera = Camera();
    mixer.SetTransform(camera);
    this->Shake(camera.GetPosition() + vector3(2.5f, 0.0f, 0.0f), 10.0f, 0.0f, 0.8f);
    // The shake is 2.5 of its range of 10 away, which leaves 0.75 of its intensity of 0.8, or 0.6.
    const float i = 0.75f * 0.8f;
    this->server->SetTime(1.0);
    // The seed is set right before the update, because any other draw in between would shift the
    // sequence that is repeated below.
    std::srand(7);
    mixer.Update();

    // the same draws again, built up step by step
    std::srand(7);
    float r[6];
    for (float& value : r)
    {
        // Maps a draw from 0 to 32767 onto -1 to 1, with both ends included.
        value = ((float)Util::Rand15() / 32767.0f) * 2.0f - 1.0f;
    }
    const float rad = 3.1415927f / 180.0f;
    // The first three draws are z, y and x of the displacement, and the next three are z, y and x
    // of the tumble. Drawing x first would swap the axes and fail the comparison.
    vector3 displace(r[2] * 1.0f, r[1] * 2.0f, r[0] * 3.0f);
    vector3 tumble(r[5] * 10.0f * rad, r[4] * 20.0f * rad, r[3] * 30.0f * rad);
    matrix44 rx, ry, rz;
    rx.RotateX(tumble.x * i);
    ry.RotateY(tumble.y * i);
    rz.RotateZ(tumble.z * i);
    matrix44 m = rx * ry * rz;
    m.Translate(camera.GetXAxis() * (displace.x * i) + camera.GetYAxis() * (displace.y * i) +
                camera.GetZAxis() * (displace.z * i));
    // The shake stands before the camera in the product, so the tumble turns the view about the
    // camera and not about the world's origin.
    matrix44 expected = m * camera;
    for (int row = 0; row < 4; row++)
    {
        for (int col = 0; col < 4; col++)
        {
            EXPECT_NEAR(mixer.GetShakeTransform().m[row][col], expected.m[row][col], 1e-5f) << row << "," << col;
        }
    }
}
