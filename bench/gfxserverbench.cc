//------------------------------------------------------------------------------
//  bench/gfxserverbench.cc
//
//  Setting the Model transform once per shape: the server recomputes only
//  the groups that depend on Model, with affine inverses, against
//  recomputing all 13 matrices with full inverses.
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "kernel/nkernelserver.h"

#include <benchmark/benchmark.h>

namespace
{
const int NumShapes = 256;

/// the model matrices of the shapes
matrix44*
ShapeMatrices()
{
    // One static array shared by all callers, who must not free it; each call refills it with the
    // same values.
    static matrix44 models[NumShapes];
    for (int i = 0; i < NumShapes; i++)
    {
        // Needed on repeated calls, since the rotation and translation build on what the matrix
        // already holds. Shape 10 is turned by 0.1 and moved by (10, 5, -20).
        models[i].SetIdentity();
        models[i].RotateY(0.01f * i);
        models[i].Translate(vector3((float)i, 0.5f * i, -2.0f * i));
    }
    return models;
}

/// every transform recomputed from the writable ones with full inverses
struct FullRecompute
{
    // Indexed by the server's own transform enum. View, Projection and Light are inputs that
    // SetModel only reads, so they must hold their values before the first call.
    matrix44 m[nGfxServer2::NumTransformTypes];

    void SetModel(const matrix44& model)
    {
        using G = nGfxServer2;
        this->m[G::Model] = model;
        this->m[G::InvModel] = model;
        this->m[G::InvModel].Invert();
        // Does not depend on Model, yet is inverted again on every call; this is part of the cost
        // being compared.
        this->m[G::InvView] = this->m[G::View];
        this->m[G::InvView].Invert();
        this->m[G::ModelView] = this->m[G::Model] * this->m[G::View];
        // The inverse of a product is the product of the inverses in reverse order, so both
        // inverses must be ready by now.
        this->m[G::InvModelView] = this->m[G::InvView] * this->m[G::InvModel];
        this->m[G::ViewProjection] = this->m[G::View] * this->m[G::Projection];
        this->m[G::ModelViewProjection] = this->m[G::ModelView] * this->m[G::Projection];
        this->m[G::ModelLight] = this->m[G::Model] * this->m[G::Light];
        this->m[G::InvModelLight] = this->m[G::Light] * this->m[G::InvModel];
    }
};
} // namespace

static void
BM_ServerSetModel(benchmark::State& state)
{
    nKernelServer kernel;
    nGfxServer2* gfx = static_cast<nGfxServer2*>(kernel.New("ngfxserver2", "/sys/servers/gfx"));
    nCamera2 camera;
    gfx->SetCamera(camera);
    matrix44 view;
    view.SetPosition(vector3(0, -2, -10));
    gfx->SetTransform(nGfxServer2::View, view);
    const matrix44* models = ShapeMatrices();
    for (auto _ : state)
    {
        for (int i = 0; i < NumShapes; i++)
        {
            // One iteration sets all 256 models, so divide the reported time by 256 for the cost
            // per shape.
            gfx->SetTransform(nGfxServer2::Model, models[i]);
        }
        // Using the result keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(gfx->GetTransform(nGfxServer2::ModelViewProjection));
    }
    // Released while the kernel, a local of this function, still exists.
    gfx->Release();
}

static void
BM_FullRecomputeSetModel(benchmark::State& state)
{
    FullRecompute all;
    nCamera2 camera;
    // The same default camera and view position as in BM_ServerSetModel, so both sides work from
    // equal inputs.
    all.m[nGfxServer2::Projection] = camera.GetProjection();
    all.m[nGfxServer2::View].SetPosition(vector3(0, -2, -10));
    const matrix44* models = ShapeMatrices();
    for (auto _ : state)
    {
        for (int i = 0; i < NumShapes; i++)
        {
            all.SetModel(models[i]);
        }
        benchmark::DoNotOptimize(all.m[nGfxServer2::ModelViewProjection]);
    }
}

BENCHMARK(BM_ServerSetModel);
BENCHMARK(BM_FullRecomputeSetModel);
BENCHMARK_MAIN();
