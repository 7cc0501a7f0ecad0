//------------------------------------------------------------------------------
//  bench/videobench.cc
//
//  Video playback against its baselines, on a 640 × 360 clip made by the
//  clip writer: the YUV to BGRA conversion of one frame against memcpy of
//  the same byte count; and one player trigger (decode, convert and upload
//  into a texture of the headless GL device) against libtheora's decode of
//  one packet alone.
//------------------------------------------------------------------------------
#include "clipwriter/theoraclipwriter.h"
#include "gfx2/ntexture2.h"
#include "support/glgfx.h"
#include "video/noggtheoraplayer.h"
#include "video/nvideoserver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <ogg/ogg.h>
#include <theora/theora.h>

namespace VideoBench
{
// Four benchmarks split the cost of showing a video frame into parts that can be compared.
// WriteClip generates the clip, and both Scene and Packets call it when they are built, before any
// timed loop starts. Scene runs the whole player on a GL device, with a choice of texture that
// decides whether the upload is included. Packets leaves the player out: it unpacks the Ogg file
// into memory and feeds libtheora directly, so its loop contains no file reading or page parsing.
constexpr int Width = 640;
constexpr int Height = 360;
constexpr int NumFrames = 24;

/// a clip of moving ramps; its path
std::string
WriteClip()
{
    // The name is fixed, so each call writes to the same path in the temporary directory.
    const std::string path = (std::filesystem::temp_directory_path() / "videobench.ogg").string();
    Tools::TheoraClipWriter writer;
    Tools::TheoraClipWriter::Format format;
    format.width = Width;
    format.height = Height;
    writer.Open(path, format);
    // The chroma planes have their own size, which the writer supplies; u and v must be allocated
    // and indexed with cw and ch, not with the luma size.
    const int cw = Tools::TheoraClipWriter::ChromaSize(Width), ch = Tools::TheoraClipWriter::ChromaSize(Height);
    std::vector<uint8_t> y((size_t)Width * Height), u((size_t)cw * ch), v((size_t)cw * ch);
    for (int frame = 0; frame < NumFrames; frame++)
    {
        for (int i = 0; i < Height; i++)
        {
            for (int j = 0; j < Width; j++)
            {
                // Luma stays within 16 to 235, and the ramp shifts by 7 per frame so that
                // successive frames differ. Row 100, column 200 of frame 3 gives 321 % 220 = 101,
                // stored as 117.
                y[(size_t)i * Width + j] = (uint8_t)(16 + ((i + j + frame * 7) % 220));
            }
        }
        for (int i = 0; i < ch; i++)
        {
            for (int j = 0; j < cw; j++)
            {
                // Both chroma planes stay within 64 to 191. One ramps along the columns, the other
                // down the rows at twice the step: row 70 of frame 5 gives 145 % 128 = 17, stored
                // as 81.
                u[(size_t)i * cw + j] = (uint8_t)(64 + ((j + frame) % 128));
                v[(size_t)i * cw + j] = (uint8_t)(64 + ((i * 2 + frame) % 128));
            }
        }
        writer.AddFrame(y.data(), u.data(), v.data());
    }
    writer.Close();
    return path;
}

/// a video server on a headless GL device with one open player of the clip
struct Scene
{
    // Must stay declared ahead of gfx, which takes its address: members are constructed in
    // declaration order and destroyed in reverse, so the kernel outlives the device.
    nKernelServer kernel;
    GLGfx gfx{&this->kernel};
    nVideoServer* server = nullptr;
    nOggTheoraPlayer* player = nullptr;
    nTexture2* texture = nullptr;

    /// the player renders into a device texture, or into a texture that does not lock
    explicit Scene(bool deviceTexture)
    {
        if (!this->gfx.Open(64, 64))
        {
            // Leaves server, player and texture null; the destructor tests server to see whether
            // there is anything to tear down.
            std::fprintf(stderr, "videobench: no GL context: %s\n", this->gfx.LastError().c_str());
            return;
        }
        if (deviceTexture)
        {
            this->texture = this->gfx.Get()->NewTexture("video");
            this->texture->SetUsage(nTexture2::CreateEmpty);
            this->texture->SetType(nTexture2::TEXTURE_2D);
            this->texture->SetFormat(nTexture2::A8R8G8B8);
            // The texture has exactly the dimensions of the clip's frames.
            this->texture->SetWidth(Width);
            this->texture->SetHeight(Height);
            this->texture->Load();
        }
        else
        {
            // With a texture that does not lock, UpdateTexture can be timed for its conversion
            // without an upload to the device.
            this->texture = static_cast<nTexture2*>(this->kernel.New("ntexture2", "/bench/unlockable"));
        }
        this->server = static_cast<nVideoServer*>(this->kernel.New("nvideoserver", "/sys/servers/video"));
        this->server->Open();
        this->player = static_cast<nOggTheoraPlayer*>(this->server->NewVideoPlayer(""));
        // File name, texture and render mode are all set before Open. The Trigger that follows
        // runs the player once, ahead of any timed loop.
        this->player->SetFilename(WriteClip().c_str());
        this->player->SetTexture(this->texture);
        this->player->SetRenderToTexture(true);
        this->player->Open();
        this->player->Trigger(0.0);
    }

    ~Scene()
    {
        if (this->server)
        {
            // The player goes before the server that created it, and the texture is released last
            // because the player renders into it.
            this->player->Close();
            this->player->Release();
            this->server->Close();
            this->server->Release();
            this->texture->Release();
        }
    }
};

/// every video packet of the clip after the headers, and the decoder set up by the headers
struct Packets
{
    std::vector<std::vector<uint8_t>> data;
    theora_info ti;
    theora_comment tc;
    theora_state decoder;

    Packets()
    {
        theora_info_init(&this->ti);
        theora_comment_init(&this->tc);
        FILE* file = std::fopen(WriteClip().c_str(), "rb");
        ogg_sync_state sync;
        ogg_sync_init(&sync);
        size_t bytes;
        do
        {
            // The whole file is pushed into the sync layer before any page is taken out. The loop
            // ends after a read of 0 bytes, and reporting that 0 to libogg adds nothing.
            char* buffer = ogg_sync_buffer(&sync, 4096);
            bytes = std::fread(buffer, 1, 4096, file);
            ogg_sync_wrote(&sync, (long)bytes);
        } while (bytes > 0);
        std::fclose(file);
        ogg_page page;
        ogg_stream_state stream;
        ogg_packet packet;
        int headers = 0;
        bool started = false;
        while (ogg_sync_pageout(&sync, &page) > 0)
        {
            if (!started)
            {
                // A stream state is bound to one serial number, known only once the first page has
                // been read, so initialisation waits until then.
                ogg_stream_init(&stream, ogg_page_serialno(&page));
                started = true;
            }
            ogg_stream_pagein(&stream, &page);
            while (ogg_stream_packetout(&stream, &packet) > 0)
            {
                // A Theora stream begins with three header packets. They fill ti and tc, and
                // everything after them is frame data.
                if (headers < 3)
                {
                    theora_decode_header(&this->ti, &this->tc, &packet);
                    headers++;
                }
                else
                {
                    // Copies the bytes, because the packet points into memory owned by the stream
                    // state, which later pages reuse and ogg_stream_clear frees.
                    this->data.emplace_back(packet.packet, packet.packet + packet.bytes);
                }
            }
        }
        // Has to follow the header loop, as the decoder is configured from what the headers put
        // into ti.
        theora_decode_init(&this->decoder, &this->ti);
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    ~Packets()
    {
        theora_clear(&this->decoder);
        theora_comment_clear(&this->tc);
        theora_info_clear(&this->ti);
    }

    /// decode one packet, the first one again after the last
    void Decode(size_t index)
    {
        // With 24 packets, index 24 is packet 0 again. A Theora stream starts with a keyframe, so
        // the wrap resumes from a frame that needs no predecessor.
        std::vector<uint8_t>& bytes = this->data[index % this->data.size()];
        ogg_packet packet;
        std::memset(&packet, 0, sizeof(packet));
        packet.packet = bytes.data();
        packet.bytes = (long)bytes.size();
        // In Ogg, -1 marks a packet without a known granule position; the other fields stay zero
        // from the memset.
        packet.granulepos = -1;
        theora_decode_packetin(&this->decoder, &packet);
    }
};
} // namespace VideoBench

// Calls UpdateTexture repeatedly without triggering the player in between, so no new frame is
// decoded inside the loop.
static void
BM_ConvertFrameToBgra(benchmark::State& state)
{
    VideoBench::Scene scene(false);
    for (auto _ : state)
    {
        scene.player->UpdateTexture();
    }
    // One BGRA frame is 640 * 360 * 4 = 921,600 bytes, the same count the memcpy baseline reports,
    // which makes the two throughputs directly comparable.
    state.SetBytesProcessed(state.iterations() * VideoBench::Width * VideoBench::Height * 4);
}

static void
BM_MemcpyFrame(benchmark::State& state)
{
    std::vector<uint8_t> from((size_t)VideoBench::Width * VideoBench::Height * 4, 1), to(from.size());
    for (auto _ : state)
    {
        std::memcpy(to.data(), from.data(), from.size());
        // Exposing the pointer and then clobbering memory forces the copied bytes to count as
        // used; otherwise the compiler could drop the copy.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)from.size());
}

static void
BM_PlayerTriggerDecodeConvertUpload(benchmark::State& state)
{
    VideoBench::Scene scene(true);
    for (auto _ : state)
    {
        scene.player->Trigger(0.0);
    }
}

static void
BM_TheoraDecodeOnly(benchmark::State& state)
{
    VideoBench::Packets packets;
    size_t index = 0;
    for (auto _ : state)
    {
        // Only hands packets to the decoder and never fetches the decoded planes, so neither
        // colour conversion nor a texture is involved.
        packets.Decode(index++);
    }
}

BENCHMARK(BM_ConvertFrameToBgra);
BENCHMARK(BM_MemcpyFrame);
BENCHMARK(BM_PlayerTriggerDecodeConvertUpload);
BENCHMARK(BM_TheoraDecodeOnly);
BENCHMARK_MAIN();
