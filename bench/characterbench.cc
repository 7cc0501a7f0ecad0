//------------------------------------------------------------------------------
//  bench/characterbench.cc
//
//  Character animation against plain baselines: EvaluateSkeleton of a
//  60-joint character blending 1, 2 and 3 clips of a memory animation
//  against a memcpy of 180 keys per clip; skeleton evaluation against full
//  matrix44 products in parent order; loading a 1 MB nax2 file against a
//  raw read of the whole file through the same stream class.
//------------------------------------------------------------------------------
#include "anim2/nmemoryanimation.h"
#include "character/ncharacter2.h"
#include "io/ioserver.h"
#include "io/stream.h"
#include "io/uri.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace CharacterBench
{
constexpr int NumJoints = 60;
// Three curves per joint, 60 * 3 = 180. The code tells the curves of a triple apart by c % 3, and
// remainder 1 is the rotation.
constexpr int NumCurves = NumJoints * 3;

/// little-endian bytes of a nax2 file: groups of NumCurves keyed curves, keys interleaved by curve
std::vector<uint8_t>
Nax2File(int numGroups, int keysPerCurve)
{
    std::vector<uint8_t> bytes;
    // Copies the raw memory of its argument, so the byte order in the file is that of the host;
    // the result is little-endian on a little-endian machine only.
    auto put = [&bytes](const void* p, size_t n) { bytes.insert(bytes.end(), (const uint8_t*)p, (const uint8_t*)p + n); };
    auto putInt = [&put](int32_t v) { put(&v, 4); };
    auto putFloat = [&put](float v) { put(&v, 4); };
    // Keys in one group over its 180 curves: with 50 keys per curve this is 9000, and three groups
    // hold 27000.
    const int keysPerGroup = NumCurves * keysPerCurve;
    putInt('NAX3');
    putInt(numGroups);
    putInt(numGroups * keysPerGroup);
    for (int g = 0; g < numGroups; g++)
    {
        // The last entry is the key stride: neighbouring keys of one curve lie NumCurves apart,
        // because the key block stores one key of each curve before the next round begins.
        const int32_t record[] = { NumCurves, 0, keysPerCurve, NumCurves };
        put(record, sizeof(record));
        putFloat(0.04f);
        putFloat(2.0f);
        putInt(1);
        // Zero-filled space of the size the loader's own class declares, so the records that
        // follow stay at the offsets it expects if that constant changes.
        bytes.resize(bytes.size() + nMemoryAnimation::MetaDataSize, 0);
    }
    for (int g = 0; g < numGroups; g++)
    {
        for (int c = 0; c < NumCurves; c++)
        {
            // The middle curve of each triple gets its own code. This must agree with the key loop
            // below, which writes quaternions for just those curves.
            putInt((1 == c % 3) ? 2 : 3);
            // Index of the curve's first key in the shared key block. With 50 keys per curve,
            // curve 4 of group 2 starts at 2 * 9000 + 4 = 18004, and its next key is at 18184.
            putInt(g * keysPerGroup + c);
            putInt(1);
            const float constant[4] = { 0, 0, 0, 0 };
            put(constant, sizeof(constant));
        }
    }
    for (int k = 0; k < numGroups * keysPerGroup; k++)
    {
        // The remainder gives the curve in later groups too, since each group holds a multiple of
        // NumCurves keys and so starts at curve 0.
        const int curve = k % NumCurves;
        const float angle = 0.01f * (float)k;
        // Middle curves get (0, 0, sin, cos), a unit quaternion about z; the others get a slowly
        // growing x. Key 181 belongs to curve 1 and becomes (0, 0, sin 1.81, cos 1.81).
        const float key[4] = { (1 == curve % 3) ? 0.0f : 1.0f + 0.001f * k, 0.0f,
                               (1 == curve % 3) ? std::sin(angle) : 0.5f, (1 == curve % 3) ? std::cos(angle) : 0.0f };
        put(key, sizeof(key));
    }
    return bytes;
}

/// the kernel with its resource and variable servers, a file of the bytes and a skin animator of a 60-joint chain
struct Scene
{
    // Must stay the first member: the initialisers below call kernel.New, and members are built in
    // order of declaration and destroyed in reverse, so the kernel outlives the rest.
    nKernelServer kernel;
    nResourceServer* resourceServer;
    nRoot* variableServer;
    nSkinAnimator* skinAnimator;
    // A fixed name in the temp directory. Scenes have to live one after another, because a second
    // one would overwrite the file and the first destructor would remove it.
    std::string path;

    explicit Scene(const std::vector<uint8_t>& file) :
        resourceServer(static_cast<nResourceServer*>(kernel.New("nresourceserver", "/sys/servers/resource"))),
        variableServer(kernel.New("nvariableserver", "/sys/servers/variable")),
        skinAnimator(static_cast<nSkinAnimator*>(kernel.New("nskinanimator", "/skin"))),
        path((std::filesystem::temp_directory_path() / "characterbench.nax2").string())
    {
        FILE* out = std::fopen(this->path.c_str(), "wb");
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
        this->skinAnimator->BeginJoints(NumJoints);
        for (int i = 0; i < NumJoints; i++)
        {
            nString name;
            name.Format("joint%d", i);
            // Parent i - 1 makes a chain in which joint 0 gets -1, meaning no parent. Parents come
            // before their children, which the matrix baseline relies on.
            this->skinAnimator->SetJoint(i, i - 1, vector3(0.0f, 1.0f, 0.0f), quaternion(0, 0, 0, 1), vector3(1, 1, 1), name);
        }
    }

    ~Scene()
    {
        std::filesystem::remove(this->path);
    }

    // Creates the resource and loads it from the scene's file. The caller ends its use with
    // Release, as BM_EvaluateSkeleton does.
    nAnimation* LoadAnimation()
    {
        nAnimation* anim = static_cast<nAnimation*>(this->resourceServer->NewResource("nmemoryanimation", "", nResource::Animation));
        anim->SetFilename(this->path.c_str());
        anim->Load();
        return anim;
    }
};

void
BM_EvaluateSkeleton(benchmark::State& state)
{
    // Runs from 1 to 3, which matches the three groups written to the file.
    const int numClips = (int)state.range(0);
    Scene scene(Nax2File(3, 50));
    nAnimation* anim = scene.LoadAnimation();
    nCharacter2 character;
    character.Setup(scene.skinAnimator, anim);
    for (int i = 0; i < numClips; i++)
    {
        // Weights fall as 1, 1/2, 1/3. They are written straight into the clips, so the scheduler
        // is marked dirty by hand afterwards.
        character.GetClipScheduler().GetClipAt(i).weight = 1.0f / (float)(i + 1);
    }
    character.GetClipScheduler().SetDirty(true);
    int frameId = 0;
    for (auto _ : state)
    {
        // Time and frame id both advance on each iteration, so no two evaluations ask for the same
        // frame.
        character.EvaluateSkeleton(0.013f * (float)frameId, frameId, false);
        frameId++;
        benchmark::DoNotOptimize(character.GetSkeleton().GetJointAt(NumJoints - 1).GetSkinMatrix());
    }
    anim->Release();
}

void
BM_MemcpyKeysPerClip(benchmark::State& state)
{
    const int numClips = (int)state.range(0);
    // Room for three clips of 180 keys. A larger benchmark argument would read past the end, so
    // this factor has to grow with it.
    std::vector<vector4> source((size_t)NumCurves * 3);
    std::vector<vector4> target((size_t)NumCurves);
    for (auto _ : state)
    {
        for (int i = 0; i < numClips; i++)
        {
            std::memcpy(target.data(), source.data() + (size_t)i * NumCurves, sizeof(vector4) * NumCurves);
            // The copies share one target; the barrier keeps the compiler from dropping a copy
            // that the next one overwrites.
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(target.data());
    }
}

void
BM_SkeletonEvaluate(benchmark::State& state)
{
    // The animation file is not read here, so the smallest useful one will do. The scene is
    // declared before the skeleton and therefore outlives it, along with the template handed to
    // Setup.
    Scene scene(Nax2File(1, 2));
    nCharSkeleton skeleton;
    skeleton.Setup(&scene.skinAnimator->GetSkeletonTemplate());
    float angle = 0.0f;
    for (auto _ : state)
    {
        // A new angle per iteration gives the joints changed input each time. Setting the joints
        // is timed, just as the baseline's building of local matrices is.
        angle += 0.001f;
        for (int i = 0; i < NumJoints; i++)
        {
            nCharJoint& joint = skeleton.GetJointAt(i);
            joint.SetTranslate(vector3(0.0f, 1.0f, 0.0f));
            const float jointAngle = angle + 0.01f * (float)i;
            joint.SetRotate(quaternion(0.0f, 0.0f, std::sin(jointAngle), std::cos(jointAngle)));
            joint.SetScale(vector3(1.0f, 1.0f, 1.0f));
        }
        skeleton.Evaluate();
        benchmark::DoNotOptimize(skeleton.GetJointAt(NumJoints - 1).GetSkinMatrix());
    }
}

void
BM_MatrixProductsInParentOrder(benchmark::State& state)
{
    Scene scene(Nax2File(1, 2));
    const nCharSkeletonTemplate& templ = scene.skinAnimator->GetSkeletonTemplate();
    std::vector<matrix44> world(NumJoints);
    std::vector<matrix44> skin(NumJoints);
    float angle = 0.0f;
    for (auto _ : state)
    {
        angle += 0.001f;
        for (int i = 0; i < NumJoints; i++)
        {
            matrix44 local;
            const float jointAngle = angle + 0.01f * (float)i;
            local.FromQuaternion(quaternion(0.0f, 0.0f, std::sin(jointAngle), std::cos(jointAngle)));
            local.Scale(vector3(1.0f, 1.0f, 1.0f));
            local.Translate(vector3(0.0f, 1.0f, 0.0f));
            // In the chain, joint 5 has parent 4, whose world matrix was computed one step earlier
            // in this same pass.
            const int parent = templ.GetJointAt(i).GetParentJointIndex();
            // The parent stands on the right: a vector passes through the local transform first
            // and then through the parent's.
            world[i] = (parent < 0) ? local : local * world[parent];
            skin[i] = templ.GetJointAt(i).GetInvPoseMatrix() * world[i];
        }
        benchmark::DoNotOptimize(skin.back());
    }
}

/// about 1 MB: 3 groups of 180 curves with 120 keys each
std::vector<uint8_t>
MegabyteFile()
{
    // The keys alone take 3 * 180 * 120 * 16 = 1036800 bytes; headers and curve records come on
    // top.
    return Nax2File(3, 120);
}

void
BM_LoadNax2(benchmark::State& state)
{
    Scene scene(MegabyteFile());
    // Created without Scene::LoadAnimation, which would already load the file; here the loading
    // belongs inside the timed loop.
    nAnimation* anim = static_cast<nAnimation*>(scene.resourceServer->NewResource("nmemoryanimation", "", nResource::Animation));
    anim->SetFilename(scene.path.c_str());
    for (auto _ : state)
    {
        anim->Load();
        benchmark::DoNotOptimize(anim->GetByteSize());
        // Unloading is timed as well, and lets the next iteration start from an unloaded resource.
        anim->Unload();
    }
    // The size is taken from the file on disk, so this has to run before the scene's destructor
    // removes it.
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)std::filesystem::file_size(scene.path));
    anim->Release();
}

void
BM_ReadWholeFile(benchmark::State& state)
{
    Scene scene(MegabyteFile());
    // Allocated once outside the loop, so the timing covers creating, opening, reading and closing
    // the stream but not the buffer.
    std::vector<uint8_t> buffer(std::filesystem::file_size(scene.path));
    for (auto _ : state)
    {
        Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(IO::URI(scene.path.c_str()));
        stream->SetAccessMode(IO::Stream::ReadAccess);
        stream->Open();
        benchmark::DoNotOptimize(stream->Read(buffer.data(), (IO::Stream::Size)buffer.size()));
        stream->Close();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)buffer.size());
}

BENCHMARK(BM_EvaluateSkeleton)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(BM_MemcpyKeysPerClip)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(BM_SkeletonEvaluate);
BENCHMARK(BM_MatrixProductsInParentOrder);
BENCHMARK(BM_LoadNax2);
BENCHMARK(BM_ReadWholeFile);
} // namespace CharacterBench

BENCHMARK_MAIN();
