//------------------------------------------------------------------------------
//  vegetation/grassrenderer.cc
//------------------------------------------------------------------------------
#include "vegetation/grassrenderer.h"
#include "graphics/cameraentity.h"
#include "graphics/resource.h"
#include "graphics/server.h"
#include "kernel/nkernelserver.h"
#include "scene/nscenenode.h"

#include <cctype>

namespace Vegetation
{
FrameworkImplementClass(Vegetation::GrassRenderer, Foundation::RefCounted);
ImplementSingleton(Vegetation::GrassRenderer);

GrassRenderer::GrassRenderer() :
    isOpen(false),
    visible(true),
    patchArraySize(9),
    plantsPerPatchSide(6),
    plantPositionJitter(0.15f),
    multiLayeredNodeClass(0)
{
    ConstructSingleton;
    this->multiLayeredNodeClass = nKernelServer::Instance()->FindClass("nmultilayerednode");
    n_assert(0 != this->multiLayeredNodeClass);
    this->heightMap = GrassHeightMap::Create();
    this->heightMap->Setup();
    this->groundMap = GrassGroundMap::Create();
    this->groundMap->Setup();
}

GrassRenderer::~GrassRenderer()
{
    this->groundMap = nullptr;
    this->heightMap = nullptr;
    if (this->IsOpen())
    {
        this->Close();
    }
    DestructSingleton;
}

bool
GrassRenderer::Open()
{
    n_assert(!this->IsOpen());
    n_assert(!this->patchArray.isvalid());
    this->isOpen = true;
    this->patchArray = GrassPatchArray::Create();
    bool grassPatchArrayOpened = this->patchArray->Open();
    n_assert(grassPatchArrayOpened);
    return true;
}

void
GrassRenderer::Close()
{
    n_assert(this->IsOpen());
    // the placed patches leave the level before their libraries destroy them
    this->patchArray = nullptr;
    this->libraries.Clear();
    for (int i = 0; i < this->graphicsEntities.Size(); i++)
    {
        Graphics::Entity* entity = this->graphicsEntities.ValueAtIndex(i).GetRaw();
        if (entity->IsActive())
        {
            entity->OnDeactivate();
        }
    }
    this->graphicsEntities.Clear();
    this->layers.Clear();
    this->isOpen = false;
}

void
GrassRenderer::Update()
{
    n_assert(this->IsOpen());
    if (!this->visible || this->layers.IsEmpty())
    {
        return;
    }
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    if (!camera)
    {
        return;
    }
    this->cameraTransform = camera->GetTransform();
    this->patchArray->Update(this->cameraTransform);
}

void
GrassRenderer::SetVisible(bool b)
{
    this->visible = b;
    for (int i = 0; i < this->libraries.Size(); i++)
    {
        this->libraries.ValueAtIndex(i)->SetVisible(b);
    }
}

void
GrassRenderer::SetupLayers(Graphics::Entity* gfxEntity)
{
    static const char* const layerNames[4] = { "GrassLayer0", "GrassLayer1", "GrassLayer2", "GrassLayer3" };
    n_assert(0 != gfxEntity);
    gfxEntity->ValidateResource();
    nSceneNode* rootNode = gfxEntity->GetResource()->GetRootNode();
    n_assert(0 != rootNode);
    nRoot* modelNode = rootNode->Find("model");
    if (!modelNode)
    {
        return;
    }
    for (nRoot* child = modelNode->GetHead(); child; child = child->GetSucc())
    {
        if (child->GetClass() != this->multiLayeredNodeClass)
        {
            continue;
        }
        nSceneNode* mlNode = static_cast<nSceneNode*>(child);
        for (const char* layerName : layerNames)
        {
            if (mlNode->HasAttr(layerName))
            {
                this->SetupLayer(gfxEntity, mlNode, layerName);
            }
        }
    }
}

void
GrassRenderer::SetupLayer(Graphics::Entity* gfxEntity, nSceneNode* mlNode, const nString& layerName)
{
    n_assert(0 != gfxEntity);
    n_assert(0 != mlNode);
    const nString grassLayerAttrValue = mlNode->GetStringAttr(layerName);
    n_assert(grassLayerAttrValue.IsValid());
    Util::Dictionary<nString, nString> pairs = nString::ParseKeyValuePairs(grassLayerAttrValue);
    n_assert(pairs.Contains("chn"));
    n_assert(pairs.Contains("lib"));
    const nString& chn = pairs["chn"];
    const int channel = (chn.IsValid() && std::isdigit((unsigned char)chn[0])) ? chn.AsInt() : 0;
    const nString& libraryName = pairs["lib"];
    if (libraryName.IsEmpty())
    {
        n_error("GrassRenderer: no grass library set on grass layer in '%s'!", gfxEntity->GetResourceName().Get());
    }
    GrassLayerInfo info;
    info.SetChannel(channel);
    info.SetLayerName(layerName);
    info.SetLibraryName(libraryName);
    info.SetEntityResourceName(gfxEntity->GetResourceName());
    info.SetTransform(gfxEntity->GetTransform());
    this->AddLayer(info);
}

void
GrassRenderer::AddLayer(const GrassLayerInfo& info)
{
    if (!this->layers.Contains(info.GetLayerName()))
    {
        Ptr<GrassLayer> layer = GrassLayer::Create();
        layer->Setup(info);
        this->layers.Add(info.GetLayerName(), layer);
    }
    if (!this->graphicsEntities.Contains(info.GetEntityResourceName()))
    {
        Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
        entity->SetResourceName(info.GetEntityResourceName());
        entity->SetTransform(info.GetTransform());
        entity->OnActivate();
        this->graphicsEntities.Add(info.GetEntityResourceName(), entity);
    }
}
} // namespace Vegetation
