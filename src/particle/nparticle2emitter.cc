//------------------------------------------------------------------------------
//  particle/nparticle2emitter.cc
//------------------------------------------------------------------------------
#include "particle/nparticle2emitter.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nmeshgroup.h"
#include "mathlib/envelopecurve.h"
#include "mathlib/vector3envelopecurve.h"
#include "memory/memory.h"
#include "particle/nparticleserver2.h"
#include "util/rand15.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
/// the shortest simulation step
const float MinStepTime = 0.00001f;
/// the longest step of a precalculation
const float MaxPrecalcStep = 0.2f;
/// seconds a looped emitter stays paused and unseen before it gives back its particles
const float MaxHiddenTime = 3.0f;
// Simulates the particles of one emitter and writes them as quads into the particle server's
// dynamic mesh. Trigger moves the clock in steps; in each, UpdateParticles ages and compacts the
// array before EmitParticles appends new particles born on the emitter mesh. Both read a curve
// table of the form BuildStaticCurves fills, by relative age or relative emission time. Render
// writes the vertices and records the range that Draw submits, so it must come first. It also sets
// renderedSinceStep, by which CheckActivity pauses a looped emitter nobody sees.
const float Pi = 3.1415927f;
const float QuarterPi = 0.7853982f;

/// u, v corner of a quad vertex: 0 picks the minimum, 1 the maximum
struct Corner
{
    // With u at 0 a vertex takes texRect[2], at 1 texRect[0]; with v at 0 it takes texRect[1], at
    // 1 texRect[3].
    int u;
    int v;
    /// billboards: added to rotation + pi/4; stretched quads: the angle itself
    float billboardOffset;
    // This is billboardOffset less pi/4, so both quad kinds go round their corners in the same
    // order.
    float stretchedAngle;
    /// stretched quads: true at the particle position, false at the stretch start
    bool atPosition;
};

// Two triangles make the quad, and corners (0,0) and (1,1) appear twice because they share that
// diagonal. For stretched quads the v = 0 edge lies at the particle and the v = 1 edge at the
// stretch start.
const Corner Corners[6] = {
    { 0, 0, 1.5707964f, 0.7853982f, true },
    { 0, 1, 3.1415927f, 2.3561945f, false },
    { 1, 1, 4.712389f, 3.926991f, false },
    { 0, 0, 1.5707964f, 0.7853982f, true },
    { 1, 1, 4.712389f, 3.926991f, false },
    { 1, 0, 6.2831855f, 5.4977875f, true },
};

/// a random value from 0 to 1 inclusive
float
Random()
{
    return (float)Util::Rand15() / 32767.0f;
}

/// a random value from a to b
float
Random(float a, float b)
{
    return a + (b - a) * Random();
}

/// a float truncated toward zero, 0 when it is out of the int range
int
Truncate(float f)
{
    // The range is tested first because converting a float outside it to int is undefined; NaN
    // fails both comparisons and also gives 0.
    return (f > -2147483648.0f && f < 2147483648.0f) ? (int)f : 0;
}

/// write one particle vertex
float*
WriteVertex(float* dst, const vector3& pos, const vector3& normal, float u, float v, float uv1x, float alpha, float angle,
            float size, float rgb)
{
    dst[0] = pos.x;
    dst[1] = pos.y;
    dst[2] = pos.z;
    dst[3] = normal.x;
    dst[4] = normal.y;
    dst[5] = normal.z;
    dst[6] = u;
    dst[7] = v;
    dst[8] = uv1x;
    dst[9] = 0.0f;
    dst[10] = alpha;
    dst[11] = angle;
    dst[12] = size;
    dst[13] = rgb;
    // Fourteen floats are written and the pointer moves by VertexWidth. The two must stay in step
    // with the vertex layout of the particle mesh, or later vertices land at the wrong offset.
    return dst + nParticle2Emitter::VertexWidth;
}
} // namespace

//------------------------------------------------------------------------------
nParticle2Emitter::nParticle2Emitter() :
    pStaticCurves(nullptr),
    meshGroupIndex(0),
    isFirstTransfer(true),
    box(vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f)),
    wind{ 0.0f, 0.0f, 0.0f, 0.0f },
    startTime(-1.0f),
    lastStepTime(0.0f),
    emissionDuration(10.0f),
    loop(true),
    activityDistance(100.0f),
    particleStretch(0.0f),
    precalcTime(0.0f),
    tileTexture(1),
    renderOldestFirst(false),
    stretchToStart(false),
    randomRotDir(false),
    hasLooped(false),
    renderedSinceStep(true),
    hiddenTime(0.0f),
    particlesReleased(false),
    stretchDetail(1),
    viewAngleFade(false),
    startDelay(0.0f),
    gravity(0.0f),
    startRotationMin(0.0f),
    startRotationMax(0.0f),
    particleVelocityRandomize(0.0f),
    particleRotationRandomize(0.0f),
    particleSizeRandomize(0.0f),
    particles(nullptr),
    particleCount(0),
    maxParticleCount(0),
    remainingTime(0.0f),
    isSetupCapacity(false),
    isSetUp(false),
    billboardOrientation(true),
    stopRequested(false),
    firstVertex(0),
    vertexCount(0),
    warnedMesh(nullptr)
{
}

//------------------------------------------------------------------------------
nParticle2Emitter::~nParticle2Emitter()
{
    // The particle buffer is raw heap memory and the mesh reference is counted by hand, so both
    // have to be given back here.
    this->ReleaseParticles();
    this->SetEmitterMesh(nullptr);
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::SetEmitterMesh(nMesh2* mesh)
{
    if (mesh == this->GetEmitterMesh())
    {
        return;
    }
    if (mesh)
    {
        // The emitter holds one reference on its mesh. The new one is taken before the old one is
        // released, and setting the same mesh again changes no count.
        mesh->AddRef();
    }
    if (this->refEmitterMesh.isvalid())
    {
        this->refEmitterMesh->Release();
    }
    this->refEmitterMesh = mesh;
}

//------------------------------------------------------------------------------
int
nParticle2Emitter::ComputeCapacity() const
{
    // Both peaks start at 0 and are searched separately, so they may come from different rows and
    // the product is an upper estimate. A peak of 50 particles per second and a peak life of 2
    // seconds give room for 100. A product below 1 truncates to 0, and the emitter then stays
    // empty.
    float maxFrequency = 0.0f;
    float maxLifeTime = 0.0f;
    for (int row = 0; row < NumCurveRows; row++)
    {
        const float* curves = this->pStaticCurves + row * CurveTypeCount;
        maxFrequency = std::max(maxFrequency, curves[EmissionFrequency]);
        maxLifeTime = std::max(maxLifeTime, curves[ParticleLifeTime]);
    }
    const float capacity = maxFrequency * maxLifeTime;
    // the particles of an absurd capacity could not be allocated
    if (capacity < MaxCapacity)
    {
        return (int)capacity;
    }
    n_printf("WARNING: nParticle2Emitter: emitter '%s' asks for %g particles (frequency %g, life time %g); it emits none\n",
             this->name.Get(), capacity, maxFrequency, maxLifeTime);
    return 0;
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::AllocateParticles()
{
    n_assert(this->maxParticleCount > 0);
    // Drops a buffer still held, so the call also serves to start afresh. It empties the emitter;
    // a caller wanting to keep particles must take the old buffer away first, as ResizeToCurves
    // does.
    this->ReleaseParticles();
    const size_t bytes = sizeof(Particle) * (size_t)this->maxParticleCount;
    this->particles = (Particle*)Memory::Alloc(Memory::ObjectArrayHeap, bytes);
    std::memset((void*)this->particles, 0, bytes);
    this->particleCount = 0;
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::ReleaseParticles()
{
    if (this->particles)
    {
        Memory::Free(Memory::ObjectArrayHeap, this->particles);
        this->particles = nullptr;
    }
    this->particleCount = 0;
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::ResizeToCurves()
{
    n_assert(0 != this->pStaticCurves);
    // Without a buffer nothing is resized and the capacity keeps its old value.
    if (!this->particles)
    {
        return;
    }
    Particle* oldParticles = this->particles;
    // Detached first, because AllocateParticles frees whatever buffer the member points to, and
    // the old particles are still to be copied.
    this->particles = nullptr;
    this->maxParticleCount = this->ComputeCapacity();
    // Survivors are taken from the front of the array, which holds those emitted earliest: with 80
    // alive and a new capacity of 50, slots 0 to 49 stay.
    const int keep = Math::IntMin(this->maxParticleCount, this->particleCount);
    if (this->maxParticleCount > 0)
    {
        this->AllocateParticles();
        std::memcpy((void*)this->particles, oldParticles, sizeof(Particle) * (size_t)keep);
    }
    Memory::Free(Memory::ObjectArrayHeap, oldParticles);
    // Set last, since AllocateParticles resets the count to 0.
    this->particleCount = keep;
}

//------------------------------------------------------------------------------
const float*
nParticle2Emitter::Row(float relTime) const
{
    // Limits are checked on the float before the conversion to int. A time of 1 or later gives the
    // last row, and a negative time or NaN gives row 0, so the index stays within the table.
    const float row = relTime * NumCurveRows;
    int index = 0;
    if (row >= NumCurveRows - 1)
    {
        index = NumCurveRows - 1;
    }
    else if (row > 0.0f)
    {
        index = (int)row;
    }
    return this->pStaticCurves + index * CurveTypeCount;
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::Trigger(float curTime)
{
    if (!this->isSetUp || !nParticleServer2::Instance()->IsEnabled() || !this->refEmitterMesh.isvalid())
    {
        return;
    }
    bool capacityJustSet = false;
    // The capacity is worked out on the first usable Trigger, as it needs the curve table. Doing
    // so also forces the restart below, which sets the clock for the first time.
    if (!this->isSetupCapacity)
    {
        this->maxParticleCount = this->ComputeCapacity();
        if (this->maxParticleCount > 0)
        {
            this->AllocateParticles();
        }
        this->isSetupCapacity = true;
        capacityJustSet = true;
    }
    // an emitter that can hold no particle has nothing to simulate
    if (0 == this->maxParticleCount)
    {
        return;
    }

    float stepTime = MinStepTime;
    bool restart = false;
    // A restart happens on the first run and whenever time has gone backwards. With precalcTime 1
    // the clock is put back one second and caught up in steps of 0.2, so the emitter appears
    // already filled. Without it a single minimal step is set up and emission begins now.
    if (capacityJustSet || (this->lastStepTime > curTime))
    {
        if (this->precalcTime > 0.0f)
        {
            stepTime = std::min(this->precalcTime, MaxPrecalcStep);
            this->lastStepTime = curTime - this->precalcTime;
            this->startTime = this->lastStepTime;
        }
        else
        {
            this->lastStepTime = curTime - stepTime;
            this->startTime = curTime;
        }
        this->particleCount = 0;
        this->remainingTime = 0.0f;
        restart = true;
    }
    else
    {
        stepTime = curTime - this->lastStepTime;
    }
    // lastStepTime is left alone, so very short frames add up until a later call covers them in
    // one step.
    if (stepTime < MinStepTime)
    {
        return;
    }

    const float base = this->lastStepTime;
    int n = 1;
    float t = base + stepTime;
    // Outside a restart the step is the whole time since the last one, so the loop normally runs
    // once. t is computed from base and n instead of being summed up, which keeps rounding errors
    // from piling up over many steps.
    while (curTime >= t)
    {
        // A restart skips the activity check, so a precalculation completes even for an emitter
        // that is far away.
        if (!restart && this->CheckActivity(stepTime))
        {
            return;
        }
        this->renderedSinceStep = false;
        this->hiddenTime = 0.0f;
        // Updating comes before emitting: new particles get their age within this step at birth
        // and would otherwise be aged twice.
        this->UpdateParticles(stepTime);
        // After a stop request the particles alive go on until they expire, but no new ones are
        // born and no new round begins.
        if (!this->stopRequested)
        {
            // A round lasts from startTime through the delay and the emission duration. With start
            // 0, delay 1 and duration 10, particles appear from 1 second on, and steps beginning
            // at 11 or later are outside. A looped emitter then starts its next round at t, with
            // the delay applying again.
            if ((this->startTime <= t) && (this->startTime + this->startDelay + this->emissionDuration > this->lastStepTime))
            {
                if (this->startTime + this->startDelay <= t)
                {
                    this->EmitParticles(t, stepTime);
                }
            }
            else if (this->loop)
            {
                this->startTime = t;
                this->remainingTime = 0.0f;
                this->hasLooped = true;
            }
        }
        this->lastStepTime = t;
        n++;
        t = base + (float)n * stepTime;
    }
}

//------------------------------------------------------------------------------
bool
nParticle2Emitter::CheckActivity(float stepTime)
{
    const vector3 camera = nGfxServer2::Instance()->GetTransform(nGfxServer2::InvView).GetPosition();
    const float distance = (camera - this->transform.GetPosition()).Length();
    // Distance pauses any emitter. Being unseen pauses only a looped one that has completed a
    // round; until then it is simulated unseen, so that it has particles when it comes into view.
    if ((distance < this->activityDistance) && (this->renderedSinceStep || !this->loop || !this->hasLooped))
    {
        return false;
    }
    // paused: the clock stands still
    this->startTime += stepTime;
    // Shifting both times by the skipped step keeps the position within the round, and the pause
    // is not simulated later as one large step.
    this->lastStepTime += stepTime;
    // Only time spent unseen is counted; an emitter paused by distance but still rendered stays at
    // 0 and keeps its buffer.
    this->hiddenTime = this->renderedSinceStep ? 0.0f : this->hiddenTime + stepTime;
    if (this->loop && this->hasLooped && !this->particlesReleased && (this->hiddenTime > MaxHiddenTime))
    {
        this->particlesReleased = true;
        this->ReleaseParticles();
    }
    return true;
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::UpdateParticles(float stepTime)
{
    n_assert(stepTime >= 0.0f);
    n_assert(0 != this->particles);
    n_assert(0 != this->pStaticCurves);
    if (0 == this->particleCount)
    {
        return;
    }
    const vector3 move = this->transform.GetPosition() - this->prevTransform.GetPosition();
    const vector3 windForce = vector3(this->wind.x, this->wind.y, this->wind.z) * this->wind.w;
    const vector3 gravityForce(0.0f, this->gravity, 0.0f);
    this->box.BeginExtend();
    vector3 sum;
    int survivors = 0;
    for (int i = 0; i < this->particleCount; i++)
    {
        // Compacts in place: each live particle is moved down to the next free slot, and a dead
        // one is overwritten by its successor. If slot 1 of three dies, particle 2 moves into slot
        // 1 and the count becomes 2. The order of emission is kept, which GetOldestParticleAge
        // relies on.
        Particle& p = this->particles[survivors];
        if (survivors != i)
        {
            p = this->particles[i];
        }
        p.age += stepTime;
        const float relAge = p.age * p.oneDivLifeTime;
        // Written as a negated range test so that a NaN age also counts as expired.
        if (!((relAge >= 0.0f) && (relAge < 1.0f)))
        {
            continue;
        }
        const float* row = this->Row(relAge);
        p.acc = (windForce * row[ParticleAirResistance] + gravityForce) * row[ParticleMass];
        // The position moves with the velocity from before this step's acceleration, which is
        // added to it two lines further on.
        p.pos += p.vel * (stepTime * row[ParticleVelocityFactor]);
        p.pos += move * row[EmitterVelocityInfluence];
        p.vel += p.acc * stepTime;
        p.rotation += row[ParticleRotationVelocity] * p.rotationFactor * stepTime;
        this->box.Extend(p.pos);
        sum += p.pos;
        survivors++;
    }
    this->particleCount = survivors;
    // With no survivors the last average stays, which also avoids a division by zero.
    if (survivors > 0)
    {
        this->averagePosition = sum * (1.0f / (float)survivors);
    }
}

//------------------------------------------------------------------------------
bool
nParticle2Emitter::CanEmitFrom(nMesh2* mesh)
{
    const char* problem = nullptr;
    // The group index is checked first because the later tests fetch the group by it. Four floats
    // per vertex are the minimum: three for the position and one holding the packed normal
    // InitParticle reads.
    if ((this->meshGroupIndex < 0) || (this->meshGroupIndex >= mesh->GetNumGroups()))
    {
        problem = "has no group %d";
    }
    else if (0 == mesh->GetGroup(this->meshGroupIndex).numIndices)
    {
        problem = "group %d has no indices";
    }
    else if (mesh->GetVertexWidth() < 4)
    {
        problem = "vertices of group %d carry no packed normal";
    }
    if (!problem)
    {
        return true;
    }
    // Emission is tried in every step, so the last mesh complained about is remembered to print
    // the warning once. The pointer serves for comparison only.
    if (mesh != this->warnedMesh)
    {
        this->warnedMesh = mesh;
        nString text;
        text.Format(problem, this->meshGroupIndex);
        n_printf("WARNING: nParticle2Emitter: mesh '%s' %s, no particles emitted\n", mesh->GetName(), text.Get());
    }
    return false;
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::EmitParticles(float t, float stepTime)
{
    nMesh2* mesh = this->refEmitterMesh.get();
    if (!this->CanEmitFrom(mesh))
    {
        return;
    }
    // Emission curves run over the emission duration, counted from the end of the start delay.
    const float* row = this->Row((t - this->startTime - this->startDelay) / this->emissionDuration);
    const float* vertices = mesh->LockVertices(0);
    const ushort* indices = mesh->LockIndices(0);
    const nMeshGroup& group = mesh->GetGroup(this->meshGroupIndex);
    const int width = mesh->GetVertexWidth();

    float remainder = stepTime + this->remainingTime;
    const float frequency = row[EmissionFrequency];
    if (frequency > 0.0f)
    {
        const float interval = 1.0f / frequency;
        // The remainder is the age a particle has reached by t, and what is left carries into the
        // next step. At 10 per second and a step of 0.25 with nothing carried over, particles are
        // born with ages 0.25 and 0.15, and 0.05 remains.
        while (interval <= remainder)
        {
            const float lifeTime = row[ParticleLifeTime];
            // A life time of 0 cannot be inverted and is treated as one second.
            const float oneDivLifeTime = (0.0f == lifeTime) ? 1.0f : 1.0f / lifeTime;
            // When the buffer is full the particle is skipped but its interval is still used up,
            // so no backlog bursts out once slots become free.
            if (this->particleCount < this->maxParticleCount)
            {
                // Picks one of the group's indices, hence a mesh vertex and not a point on a
                // triangle. Scaling by numIndices - 1 keeps a random value of 1 on the last index.
                const int index = group.firstIndex + Truncate(Random() * (float)(group.numIndices - 1));
                const float* vertex = vertices + indices[index] * width;
                this->InitParticle(this->particles[this->particleCount++], vertex, row, remainder, oneDivLifeTime);
            }
            remainder -= interval;
        }
    }
    this->remainingTime = remainder;
    mesh->UnlockVertices();
    mesh->UnlockIndices();
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::InitParticle(Particle& p, const float* vertex, const float* row, float age, float oneDivLifeTime) const
{
    // the packed normal: byte 0 of the little-endian word is x
    uint8_t packed[4];
    // Copied as bytes because the float slot holds four packed bytes, not a number. Byte 0 maps to
    // -1 and 255 to 1.
    std::memcpy(packed, vertex + 3, sizeof(packed));
    const vector3 localNormal(packed[0] / 255.0f * 2.0f - 1.0f, packed[1] / 255.0f * 2.0f - 1.0f,
                              packed[2] / 255.0f * 2.0f - 1.0f);
    const vector3 pos = this->transform.TransformPoint(vector3(vertex[0], vertex[1], vertex[2]));
    // With w = 0 the translation does not affect the normal.
    const vector4 rotated = this->transform.TransformVector4(vector4(localNormal, 0.0f));
    const vector3 normal(rotated.x, rotated.y, rotated.z);

    vector3 axis = normal.FindOrtho();
    axis.Normalize();
    // A minimum above the maximum is lowered to it: 30 and 20 give a spread of exactly 20 degrees.
    const float spreadMin = std::min(row[ParticleSpreadMin], row[ParticleSpreadMax]);
    const float spread = Random(spreadMin, row[ParticleSpreadMax]);
    const float spin = Random() * 360.0f;
    // The direction is first tilted away from the normal by the spread, then turned around the
    // normal by the spin, so particles leave in a cone around it.
    vector3 dir = normal;
    dir.Rotate(axis, spread * Pi / 180.0f);
    dir.Rotate(normal, spin * Pi / 180.0f);
    // The random part only slows: a start velocity of 10 with a factor of 0.2 gives speeds from 8
    // to 10. Rotation and size are varied the same way.
    const float speed = row[ParticleStartVelocity] * (1.0f - Random() * this->particleVelocityRandomize);

    const float tileCount = (float)this->tileTexture;
    // the random maximum would pick the tile past the last
    const int tile = Math::IntClamp(Truncate(Random() * tileCount), 0, this->tileTexture - 1);
    // Tiles are stacked along v and span the full u range. Tile 2 of 4 covers v from 0.5 to 0.75.
    p.texRect[0] = 1.0f;
    p.texRect[1] = (float)tile / tileCount;
    p.texRect[2] = 0.0f;
    p.texRect[3] = (float)tile / tileCount + 1.0f / tileCount;

    p.age = age;
    p.oneDivLifeTime = oneDivLifeTime;
    p.rotation = Random(this->startRotationMin, this->startRotationMax);
    p.rotationFactor = 1.0f - Random() * this->particleRotationRandomize;
    if (this->randomRotDir && (Random() < 0.5f))
    {
        p.rotationFactor = -p.rotationFactor;
    }
    // Cleared because WriteStretched reads the acceleration, possibly before the first update has
    // computed it.
    p.acc = vector3();
    p.vel = dir * speed;
    p.startPos = pos;
    p.sizeFactor = 1.0f - Random() * this->particleSizeRandomize;
    // the particle has already flown for its age
    p.pos = pos + p.vel * age;
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::Render(float curTime)
{
    if (!this->isSetUp || !this->isSetupCapacity || !nParticleServer2::Instance()->IsEnabled())
    {
        return;
    }
    if (this->particlesReleased)
    {
        // The buffer must exist again before Trigger runs, since its restart updates and emits
        // into it. Clearing the flag first keeps this branch to one pass per release.
        this->particlesReleased = false;
        this->AllocateParticles();
        this->renderedSinceStep = true;
        // the clock lies ahead of this time: the emitter restarts
        this->Trigger(curTime - 0.001f);
    }
    // Reset on each pass so that Draw submits nothing when no particle is alive.
    this->vertexCount = 0;
    if (this->particleCount > 0)
    {
        nDynamicMesh& mesh = nParticleServer2::Instance()->GetParticleMesh();
        float* dst = nullptr;
        int granted = 0;
        // Six vertices per particle are requested, but fewer may be granted; the writers stop at
        // the granted number and return what they really wrote.
        mesh.BeginChunk(this->particleCount * 6, dst, granted);
        const bool stretched = (0.0f != this->particleStretch) || this->stretchToStart;
        this->vertexCount = stretched ? this->WriteStretched(dst, granted) : this->WriteBillboards(dst, granted);
        mesh.EndChunk(this->vertexCount, this->firstVertex);
    }
    // Set even when nothing was written, because it records that the emitter was visited, not that
    // it had particles.
    this->renderedSinceStep = true;
}

//------------------------------------------------------------------------------
int
nParticle2Emitter::WriteBillboards(float* dst, int maxVertices) const
{
    const vector3 orientation =
        this->billboardOrientation ? nGfxServer2::Instance()->GetTransform(nGfxServer2::InvView).GetXAxis() : vector3(1.0f, 0.0f, 0.0f);
    // Slot 0 is the particle emitted earliest. With renderOldestFirst set the walk starts at the
    // last slot and goes down, otherwise it goes up; the loop condition covers both ends and an
    // empty array.
    const int step = this->renderOldestFirst ? -1 : 1;
    int i = this->renderOldestFirst ? this->particleCount - 1 : 0;
    int written = 0;
    // Only whole quads are written: a grant of 100 vertices holds 16 particles, or 96 vertices.
    for (; (i >= 0) && (i < this->particleCount) && (written + 6 <= maxVertices); i += step)
    {
        const Particle& p = this->particles[i];
        const float* row = this->Row(p.age * p.oneDivLifeTime);
        const float size = row[ParticleSize] * p.sizeFactor;
        for (const Corner& c : Corners)
        {
            // All six vertices carry the particle's centre; they differ in texture coordinates and
            // angle, which together with the size describe the corner.
            dst = WriteVertex(dst, p.pos, orientation, p.texRect[c.u ? 0 : 2], p.texRect[c.v ? 3 : 1], p.rotation,
                              row[ParticleAlpha], p.rotation + QuarterPi + c.billboardOffset, size, row[ParticleRGB]);
        }
        written += 6;
    }
    return written;
}

//------------------------------------------------------------------------------
int
nParticle2Emitter::WriteStretched(float* dst, int maxVertices) const
{
    // Stored alpha is scaled to 0 to 255, so adding 256 marks the fade without losing the value:
    // 127 becomes 383.
    const float alphaFlag = this->viewAngleFade ? 256.0f : 0.0f;
    const int step = this->renderOldestFirst ? -1 : 1;
    int i = this->renderOldestFirst ? this->particleCount - 1 : 0;
    int written = 0;
    for (; (i >= 0) && (i < this->particleCount) && (written + 6 <= maxVertices); i += step)
    {
        const Particle& p = this->particles[i];
        const float* row = this->Row(p.age * p.oneDivLifeTime);
        const float size = row[ParticleSize] * p.sizeFactor;
        vector3 start = p.startPos;
        if (!this->stretchToStart)
        {
            // Limited to the age, so the tail does not reach back beyond the particle's birth.
            const float stretchTime = std::min(this->particleStretch, p.age);
            // Goes back along the mean velocity of the stretch time. With velocity 4, acceleration
            // 10, 0.2 seconds and a velocity factor of 1, the mean is 3 and the tail is 0.6 long.
            start = p.pos - (p.vel - p.acc * (stretchTime * 0.5f)) * (stretchTime * row[ParticleVelocityFactor]);
        }
        const vector3 stretch = p.pos - start;
        for (const Corner& c : Corners)
        {
            // The stretch vector takes the place of the orientation, and the particle's own
            // rotation is not used.
            dst = WriteVertex(dst, c.atPosition ? p.pos : start, stretch, p.texRect[c.u ? 0 : 2], p.texRect[c.v ? 3 : 1], 0.0f,
                              row[ParticleAlpha] + alphaFlag, c.stretchedAngle, size, row[ParticleRGB]);
        }
        written += 6;
    }
    return written;
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::Draw()
{
    if (this->vertexCount > 0)
    {
        nGfxServer2* gfx = nGfxServer2::Instance();
        nMesh2* mesh = nParticleServer2::Instance()->GetParticleMesh().GetMesh();
        gfx->SetMesh(mesh, mesh);
        // The mesh is shared, so the draw is limited to the vertices this emitter wrote in its
        // last Render.
        gfx->SetVertexRange(this->firstVertex, this->vertexCount);
        gfx->DrawNS(nGfxServer2::TriangleList);
        gfx->SetMesh(nullptr, nullptr);
    }
}

//------------------------------------------------------------------------------
float
nParticle2Emitter::GetOldestParticleAge() const
{
    // An emitter without capacity has no buffer to read.
    if (0 == this->maxParticleCount)
    {
        return 0.0f;
    }
    n_assert(this->particles);
    // New particles are appended and compaction keeps their order, so slot 0 holds the one emitted
    // earliest; a fresh buffer is zeroed and gives 0.
    return this->particles[0].age;
}

//------------------------------------------------------------------------------
void
nParticle2Emitter::BuildStaticCurves(const nEnvelopeCurve* envCurveArray, const nVector3EnvelopeCurve* rgbCurve,
                                     float* dstKeyArray)
{
    // The target must hold NumCurveRows * CurveTypeCount floats, and envCurveArray one curve per
    // column in the order of the row indices.
    n_assert(0 != envCurveArray);
    n_assert(0 != rgbCurve);
    n_assert(0 != dstKeyArray);
    for (int i = 0; i < NumCurveRows; i++)
    {
        // Sampling at i / NumCurveRows matches Row, which multiplies by the same number; position
        // 1 itself is not sampled.
        const float pos = (float)i / (float)NumCurveRows;
        float* row = dstKeyArray + i * CurveTypeCount;
        for (int c = 0; c < CurveTypeCount; c++)
        {
            row[c] = envCurveArray[c].GetValue(pos);
        }
        const vector3 rgb = rgbCurve->GetValue(pos);
        // Components from 0 to 1 fill 24 bits, which a float stores exactly. Colour (1, 0.5, 0)
        // gives 255, 127 and 0, packed as 16744192.
        const uint32_t packed = ((uint32_t)Truncate(rgb.x * 255.0f) << 16) | ((uint32_t)Truncate(rgb.y * 255.0f) << 8) |
                                (uint32_t)Truncate(rgb.z * 255.0f);
        row[ParticleRGB] = (float)packed;
        // Has to follow the loop above, which puts the unscaled alpha into this slot.
        row[ParticleAlpha] = (float)Truncate(row[ParticleAlpha] * 255.0f);
    }
}
