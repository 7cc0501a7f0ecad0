//------------------------------------------------------------------------------
//  tests/framework/audio/listenertest.cc
//
//  The listener hands its record to the engine audio server.
//------------------------------------------------------------------------------
#include "audio/listener.h"
#include "engine/audio3/soundserverfixture.h"

namespace
{
using ListenerTest = SoundServerTest;

TEST_F(ListenerTest, UpdateMovesTheEngineListener)
{
    this->OpenWithBanks();
    Ptr<Audio::Listener> listener = Audio::Listener::Create();
    EXPECT_TRUE(listener->GetTransform().GetPosition().IsEqual(vector3(0.0f, 0.0f, 0.0f), 0.0f));
    matrix44 m;
    m.SetPosition(vector3(1.0f, 2.0f, 3.0f));
    listener->SetTransform(m);
    listener->SetVelocity(vector3(0.0f, 0.0f, 4.0f));
    // The setters change the listener's own record at once; the server is not involved yet.
    EXPECT_FLOAT_EQ(listener->GetEngineListener().velocity.z, 4.0f);
    // An empty scene is run first, so that a change still pending from opening is used up and
    // cannot be mistaken for the one under test.
    ASSERT_TRUE(this->server->BeginScene(0.0));
    this->server->EndScene();
    ASSERT_TRUE(this->server->BeginScene(0.0));
    EXPECT_FALSE(this->server->IsListenerChanged());
    // Only Update hands the record over. The flag is false right before it and true right after
    // it, although position and velocity were set earlier.
    listener->Update();
    EXPECT_TRUE(this->server->IsListenerChanged());
    EXPECT_TRUE(this->server->GetListenerPosition().IsEqual(vector3(1.0f, 2.0f, 3.0f), 0.0f));
    EXPECT_FLOAT_EQ(this->server->GetListener().velocity.z, 4.0f);
    this->server->EndScene();
    this->server->Close();
}
} // namespace
