//------------------------------------------------------------------------------
//  tests/framework/vfx/effectstest.cc
//------------------------------------------------------------------------------
#include "audio/audioentity.h"
#include "audio3/nsound3.h"
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nfontdesc.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/cell.h"
#include "kernel/nkernelserver.h"
#include "particle/nparticleserver2.h"
#include "particle/nparticleshapenode2.h"
#include "support/particlenode.h"
#include "util/particleshapenodehelper.h"
#include "vfx/graphicseffect.h"
#include "vfx/soundeffect.h"
#include "vfx/texteffect.h"
#include "vfxtest.h"

#include <gtest/gtest.h>

namespace
{
// Runs sound, text and graphics effects, and the helper that handles a resource's particle
// emitters, against a live level, audio server and effect server. A test attaches an effect and
// then calls Frame, which moves the effect clock and runs one EndScene; starting happens in the
// attach or a later frame, following and finishing in the frames. The particle tests also open the
// particle server themselves and render real frames, because emitters hold particles only after
// rendering. The number of shape entities in the level's root cell tells whether an effect's
// graphics are still present.
class EffectsTest : public VfxTest
{
protected:
    /// the number of shape entities in the level
    int NumShapes() const
    {
        return this->level->GetRootCell()->GetNumEntitiesInHierarchy(Graphics::Entity::Shape);
    }
};
} // namespace

TEST_F(EffectsTest, SoundWithoutDurationPlaysOnceAndIsGoneAfterTheFrame)
{
    // The clock is set before the attach, because an effect without a delay starts inside
    // AttachEffect and takes the current time as its start.
    this->vfxServer->SetTime(1.0);
    Ptr<VFX::SoundEffect> sound = VFX::SoundEffect::Create();
    sound->SetSoundName("Explosion");
    sound->SetVolume(0.5f);
    sound->SetTransform(At(vector3(1.0f, 2.0f, 3.0f)));
    this->vfxServer->AttachEffect(sound);
    const Util::Array<nSound3*>& sounds = this->audioServer->GetSoundEffects();
    // This has to be an ASSERT, since the checks below index the first sound and an empty list
    // must end the test here.
    ASSERT_EQ(sounds.Size(), 1);
    EXPECT_TRUE(this->audioServer->HasSoundEffect("Explosion"));
    EXPECT_TRUE(sounds[0]->IsPlaying());
    EXPECT_TRUE(sounds[0]->GetTransform().GetPosition().IsEqual(vector3(1.0f, 2.0f, 3.0f), 0.0f));
    EXPECT_FLOAT_EQ(sounds[0]->GetVolume(), 0.5f);
    // Without a duration the effect is already finished when AttachEffect returns, yet it stays in
    // the active list until the next EndScene sweeps out finished effects.
    EXPECT_TRUE(sound->IsFinished());
    EXPECT_EQ(this->vfxServer->GetActiveEffects().Size(), 1);
    this->Frame(1.1);
    EXPECT_TRUE(this->vfxServer->GetActiveEffects().IsEmpty());
}

TEST_F(EffectsTest, TimedSoundKeepsItsAudioEntityAtTheStartPositionForItsDuration)
{
    Ptr<Game::Entity> entity = this->NewGameEntity(vector3(4.0f, 0.0f, 0.0f));
    this->vfxServer->SetTime(1.0);
    Ptr<VFX::SoundEffect> sound = VFX::SoundEffect::Create();
    sound->SetSoundName("Engine");
    // The duration counts from the attach at 1.0: at 3.9 the sound has run 2.9 and still plays, at
    // 4.0 it has run the full 3.0 and is finished. The base effect differs, as it still plays when
    // exactly its duration has passed.
    sound->SetDuration(3.0);
    sound->SetEntity(entity);
    this->vfxServer->AttachEffect(sound);
    // The test keeps its own reference, because the effect lets go of its audio entity on
    // finishing and the checks after that still need the object.
    Ptr<Audio::AudioEntity> audio = sound->GetAudioEntity();
    ASSERT_TRUE(audio.isvalid());
    EXPECT_TRUE(audio->IsActive());
    EXPECT_TRUE(audio->IsPlaying());
    ASSERT_NE(audio->GetSound(), nullptr);
    EXPECT_TRUE(audio->GetSound()->IsPlaying());
    EXPECT_EQ(audio->GetSound()->GetTransform(), At(vector3(4.0f, 0.0f, 0.0f)));
    EXPECT_EQ(audio->GetTransform(), At(vector3(4.0f, 0.0f, 0.0f)));
    EXPECT_EQ(this->audioServer->GetAudioEntities().Size(), 1);

    // the entity moves; the sound stays where it started
    entity->SetTransform(At(vector3(9.0f, 0.0f, 0.0f)), false);
    this->Frame(3.9);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(audio->GetTransform(), At(vector3(4.0f, 0.0f, 0.0f)));
    this->Frame(4.0);
    EXPECT_TRUE(sound->IsFinished());
    // Finishing undoes the whole chain within that one frame: the entity is inactive, the effect
    // no longer returns it and the audio server's list is empty.
    EXPECT_FALSE(audio->IsActive());
    EXPECT_EQ(sound->GetAudioEntity(), nullptr);
    EXPECT_TRUE(this->audioServer->GetAudioEntities().IsEmpty());
    EXPECT_FALSE(audio->IsPlaying()) << "stopped before it was removed";
    EXPECT_EQ(audio->GetSound(), nullptr);
}

TEST_F(EffectsTest, TextIsQueuedOverThePointAndNotDrawnBehindTheCamera)
{
    Ptr<Graphics::CameraEntity> camera = Graphics::CameraEntity::Create();
    this->level->SetCamera(camera);
    nFontDesc desc;
    desc.SetHeight(10);
    // The font has to exist before the attach, because attaching a text effect asserts that its
    // font was found, as the last check of this test shows.
    nFont2* font = nGfxServer2::Instance()->NewFont("GuiDefault", desc);
    Ptr<VFX::TextEffect> text = VFX::TextEffect::Create();
    text->SetText("Ann");
    // the camera looks down -z: a point ahead of it
    text->SetTransform(At(vector3(0.0f, 0.0f, -10.0f)));
    this->vfxServer->AttachEffect(text);
    Gfx::CallLog& log = this->engine->Recording().GetLog();
    nGfxServer2* gfx = nGfxServer2::Instance();
    this->Frame(0.1);
    // The log is cleared after the frame, so that the count covers only the draw calls made by
    // DrawTextBuffer and not those of the frame itself.
    log.Clear();
    gfx->DrawTextBuffer();
    EXPECT_EQ(log.Count("DrawIndexedPrimitiveUP(*"), 1) << "the queued text is drawn by the buffer";

    // behind the camera: nothing queued, still playing
    text->SetTransform(At(vector3(0.0f, 0.0f, 10.0f)));
    // The new position counts from the next frame on, so a Frame is needed between the move and
    // the draw.
    this->Frame(0.2);
    log.Clear();
    gfx->DrawTextBuffer();
    EXPECT_EQ(log.Count("DrawIndexedPrimitiveUP(*"), 0);
    EXPECT_TRUE(text->IsPlaying());
    // The text has no duration and would play on, so it is removed by hand, and before the font is
    // released.
    this->vfxServer->RemoveEffect(text);
    font->Release();

    Ptr<VFX::TextEffect> missing = VFX::TextEffect::Create();
    missing->SetFontName("NoSuchFont");
    // EXPECT_DEATH runs the attach in a child process, so the failed assertion leaves the server
    // of this process as it was. The message is a regular expression, hence the escaped
    // parentheses.
    EXPECT_DEATH(this->vfxServer->AttachEffect(missing), "this->refFont.isvalid\\(\\)");
}

TEST_F(EffectsTest, GraphicsEntityShowsFollowsAndGoesAtOnceWithoutParticles)
{
    Ptr<Game::Entity> entity = this->NewGameEntity(vector3(4.0f, 0.0f, 0.0f));
    Ptr<VFX::GraphicsEffect> effect = VFX::GraphicsEffect::Create();
    effect->SetResourceName("test/boom");
    effect->SetDuration(2.0);
    effect->SetEntity(entity);
    this->vfxServer->AttachEffect(effect);
    // Held separately so that the entity can still be examined after the effect has finished with
    // it.
    Ptr<Graphics::Entity> shown = effect->GetGraphicsEntity();
    ASSERT_TRUE(shown.isvalid());
    EXPECT_TRUE(shown->IsActive());
    EXPECT_EQ(this->NumShapes(), 1);
    EXPECT_EQ(shown->GetTransform(), At(vector3(4.0f, 0.0f, 0.0f)));
    entity->SetTransform(At(vector3(6.0f, 0.0f, 0.0f)), false);
    // Unlike the timed sound, which keeps its start position, the graphics take over the entity's
    // new position in the next frame.
    this->Frame(1.0);
    EXPECT_EQ(shown->GetTransform(), At(vector3(6.0f, 0.0f, 0.0f)));
    // At 2.5 the duration of 2.0 is over. With no particles to wait for, the graphics entity
    // leaves the level in the same frame and the list of delayed removals stays empty.
    this->Frame(2.5);
    EXPECT_TRUE(effect->IsFinished());
    EXPECT_FALSE(shown->IsActive());
    EXPECT_EQ(this->NumShapes(), 0);
    EXPECT_EQ(this->level->GetNumDelayedRemovals(), 0);
}

TEST_F(EffectsTest, GraphicsEffectOnAnInactiveEntityStartsAtTheIdentity)
{
    Ptr<Game::Entity> entity = this->NewGameEntity(vector3(4.0f, 0.0f, 0.0f));
    entity->OnDeactivate();
    Ptr<VFX::GraphicsEffect> effect = VFX::GraphicsEffect::Create();
    effect->SetResourceName("test/boom");
    effect->SetEntity(entity);
    effect->SetTransform(At(vector3(1.0f, 0.0f, 0.0f)));
    this->vfxServer->AttachEffect(effect);
    // Neither the game entity's x of 4 nor the effect's own x of 1 is used: with an inactive
    // entity the graphics start at the identity matrix.
    EXPECT_EQ(effect->GetGraphicsEntity()->GetTransform(), matrix44());
    // One frame is enough to end the effect, because the entity it is bound to is not active.
    this->Frame(0.1);
    EXPECT_TRUE(effect->IsFinished());
    EXPECT_EQ(this->NumShapes(), 0);

    Ptr<VFX::GraphicsEffect> unnamed = VFX::GraphicsEffect::Create();
    EXPECT_DEATH(this->vfxServer->AttachEffect(unnamed), "this->GetResourceName\\(\\).IsValid\\(\\)");
}

TEST_F(EffectsTest, ParticleHelperFindsTheEmittersOfTheResource)
{
    nKernelServer* kernel = nKernelServer::Instance();
    nParticleServer2::Instance()->Open();
    this->Node("sparks", Box(vector3(-1.0f, -1.0f, -1.0f), vector3(1.0f, 1.0f, 1.0f)));
    // The path puts the emitter below the node "sparks", which makes it part of the resource that
    // the entity shows. It is created before the entity.
    kernel->New("nparticleshapenode2", "/res/gfx/test/sparks/emitter");
    Ptr<Graphics::Entity> shown = this->NewEntity("sparks", vector3(0.0f, 0.0f, 0.0f));
    this->level->AttachEntity(shown);
    // The helper needs its entity first and then Setup, which gathers the particle nodes; the
    // queries and StopEmitters rely on that result.
    Util::ParticleShapeNodeHelper helper;
    helper.SetGraphicsEntity(shown);
    helper.Setup();
    EXPECT_EQ(helper.GetNumShapeNodes(), 1);
    EXPECT_EQ(helper.GetNumSkinNodes(), 0);
    // a fresh emitter has no particles: nothing to wait for, nothing to stop
    EXPECT_EQ(helper.GetMaxParticleAge(), 0.0);
    EXPECT_FALSE(helper.HasLivingParticles());
    // The result is true when no particles are left to wait for. The next test gets false, because
    // there one emitter still has living ones.
    EXPECT_TRUE(helper.StopEmitters());
    this->level->RemoveEntity(shown);
    nParticleServer2::Instance()->Close();
}

TEST_F(EffectsTest, ParticleHelperStopsOnlyTheEmitterThatStillHasParticles)
{
    Nvx2Fixtures meshes;
    nParticleServer2::Instance()->Open();
    this->Node("sparks", Box(vector3(-1.0f, -1.0f, -1.0f), vector3(1.0f, 1.0f, 1.0f)));
    nParticleShapeNode2* living = TestSupport::EmittingParticleNode(this->kernel, "/res/gfx/test/sparks/living");
    // waits longer than the frames below before its first particle
    nParticleShapeNode2* dead = TestSupport::EmittingParticleNode(this->kernel, "/res/gfx/test/sparks/dead", 5.0f);
    Ptr<Graphics::Entity> shown = this->NewEntity("sparks", vector3(0.0f, 0.0f, -3.0f));
    this->level->AttachEntity(shown);
    // An emitter is found through the node together with the entity's render context, so the same
    // nodes could have other emitters for another entity.
    nRenderContext* context = &shown->GetRenderContext();
    // Two rendered frames are needed: particles are born by the first and have aged by the second.
    // At 1.0 the oldest is therefore about 0.5 old, which the age check below expects.
    for (double t : { 0.5, 1.0 })
    {
        this->server->SetTime(t);
        ASSERT_TRUE(this->server->BeginRender());
        this->server->Render();
        this->server->EndRender();
    }
    nParticle2Emitter* livingEmitter = living->GetEmitter(context);
    nParticle2Emitter* deadEmitter = dead->GetEmitter(context);
    // Particle 0 is read further down, so an empty buffer has to end the test here.
    ASSERT_GT(livingEmitter->GetNumParticles(), 0);
    ASSERT_EQ(deadEmitter->GetNumParticles(), 0);

    Util::ParticleShapeNodeHelper helper;
    helper.SetGraphicsEntity(shown);
    helper.Setup();
    EXPECT_EQ(helper.GetNumShapeNodes(), 2);
    EXPECT_TRUE(helper.HasLivingParticles());
    // the first particle of the buffer is the oldest
    EXPECT_EQ(helper.GetMaxParticleAge(), livingEmitter->GetParticleAt(0).age);
    EXPECT_NEAR(helper.GetMaxParticleAge(), 0.5, 0.1);
    EXPECT_FALSE(helper.StopEmitters());

    // past the delay the untouched emitter starts; the stopped one emits nothing more
    const int stoppedCount = livingEmitter->GetNumParticles();
    // The jump from 1.0 to 7.0 passes the 5.0 delay of the second emitter. StopEmitters left that
    // one alone because it had no particles, so it now emits, while the stopped one keeps its
    // count.
    this->server->SetTime(7.0);
    ASSERT_TRUE(this->server->BeginRender());
    this->server->Render();
    this->server->EndRender();
    EXPECT_EQ(livingEmitter->GetNumParticles(), stoppedCount);
    EXPECT_GT(deadEmitter->GetNumParticles(), 0);
    this->level->RemoveEntity(shown);
    nParticleServer2::Instance()->Close();
}

TEST_F(EffectsTest, GraphicsEffectStoppedWithLivingParticlesLeavesThemTheirLifeBeforeItsEntityGoes)
{
    Nvx2Fixtures meshes;
    nParticleServer2::Instance()->Open();
    this->Node("smoke", Box(vector3(-1.0f, -1.0f, -1.0f), vector3(1.0f, 1.0f, 1.0f)));
    nParticleShapeNode2* node = TestSupport::EmittingParticleNode(this->kernel, "/res/gfx/test/smoke/emitter");
    Ptr<VFX::GraphicsEffect> effect = VFX::GraphicsEffect::Create();
    effect->SetResourceName("test/smoke");
    effect->SetDuration(1.0);
    effect->SetTransform(At(vector3(0.0f, 0.0f, -3.0f)));
    this->vfxServer->SetTime(0.0);
    this->vfxServer->AttachEffect(effect);
    Ptr<Graphics::Entity> shown = effect->GetGraphicsEntity();
    ASSERT_TRUE(shown.isvalid());
    // Three clocks matter here. The graphics server's time ages the particles, the game time
    // measures how long a removal is delayed, and the effect server's time stays at 0.0 until
    // Frame, so the effect keeps playing through both renders.
    for (double t : { 0.5, 1.0 })
    {
        this->server->SetTime(t);
        this->AdvanceGameTime(0.5);
        ASSERT_TRUE(this->server->BeginRender());
        this->server->Render();
        this->server->EndRender();
    }
    nParticle2Emitter* emitter = node->GetEmitter(&shown->GetRenderContext());
    ASSERT_GT(emitter->GetNumParticles(), 0);
    // The age is taken before the stop, because it sets how long the entity is kept afterwards.
    const double oldest = emitter->GetParticleAt(0).age;
    ASSERT_GT(oldest, 0.0);

    // At 1.1 the duration of 1.0 is over. The effect gives up its entity at once, but the level
    // keeps it on the list of delayed removals.
    this->Frame(1.1);
    EXPECT_TRUE(effect->IsFinished());
    EXPECT_EQ(effect->GetGraphicsEntity(), nullptr);
    // the entity stays in the level, emitting no more, until its oldest particle would have died
    EXPECT_TRUE(shown->IsActive());
    EXPECT_EQ(this->level->GetNumDelayedRemovals(), 1);
    const int stoppedCount = emitter->GetNumParticles();
    this->server->SetTime(1.5);
    this->AdvanceGameTime(0.1);
    ASSERT_TRUE(this->server->BeginRender());
    this->server->Render();
    this->server->EndRender();
    EXPECT_EQ(emitter->GetNumParticles(), stoppedCount);
    EXPECT_TRUE(shown->IsActive());
    // Together with the 0.1 above, the game time is now 0.05 short of the oldest particle's age at
    // the stop. With an age of 0.5 that is 0.45 waited, so the entity must still be there; the
    // next 0.1 makes it 0.55 and it goes.
    this->AdvanceGameTime(oldest - 0.15);
    this->level->EndRender();
    EXPECT_TRUE(shown->IsActive());
    this->AdvanceGameTime(0.1);
    // The due removal is carried out in the level's EndRender, so advancing the game time alone
    // would not take the entity away.
    this->level->EndRender();
    EXPECT_FALSE(shown->IsActive());
    EXPECT_EQ(this->level->GetNumDelayedRemovals(), 0);
    EXPECT_EQ(this->NumShapes(), 0);
    nParticleServer2::Instance()->Close();
}
