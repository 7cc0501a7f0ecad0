//------------------------------------------------------------------------------
//  renderpath/nrenderpath2.cc
//------------------------------------------------------------------------------
#include "renderpath/nrenderpath2.h"
#include "variable/nvariableserver.h"

namespace
{
/// the index of the first element of an exact name, -1 when none
template<class TYPE> int
FindByName(const Util::Array<TYPE>& elements, const nString& n)
{
    // Linear search from the front, so with duplicate names the one added first wins. An empty
    // array gives -1.
    for (int i = 0; i < elements.Size(); i++)
    {
        if (elements[i].GetName() == n)
        {
            return i;
        }
    }
    return -1;
}
} // namespace

//------------------------------------------------------------------------------
nRenderPath2::nRenderPath2() :
    isOpen(false)
{
}

//------------------------------------------------------------------------------
bool
nRenderPath2::OpenXml()
{
    // The parser needs its target before it opens the document, as it fills in the name and shader
    // path asserted below.
    this->xmlParser.SetRenderPath(this);
    if (!this->xmlParser.OpenXml())
    {
        return false;
    }
    n_assert(!this->name.IsEmpty());
    n_assert(!this->shaderPath.IsEmpty());
    return true;
}

//------------------------------------------------------------------------------
bool
nRenderPath2::Open()
{
    n_assert(!this->isOpen);
    this->xmlParser.ParseXml();
    // Runs after the whole file is parsed, because nRpPass::Validate looks up shader aliases in
    // the shader list, which has to be complete by then.
    this->Validate();
    this->isOpen = true;
    return true;
}

//------------------------------------------------------------------------------
void
nRenderPath2::CloseXml()
{
    this->xmlParser.CloseXml();
}

//------------------------------------------------------------------------------
void
nRenderPath2::Close()
{
    n_assert(this->isOpen);
    // The shaders array is not cleared here, so its entries and their bucket indices outlive the
    // close.
    this->name.Clear();
    this->sections.Clear();
    this->renderTargets.Clear();
    this->isOpen = false;
}

//------------------------------------------------------------------------------
void
nRenderPath2::Validate()
{
    for (int i = 0; i < this->sections.Size(); i++)
    {
        // Set on the stored sections, not on the ones passed to AddSection, and before Validate,
        // since a pass asserts its render path there.
        this->sections[i].SetRenderPath(this);
        this->sections[i].Validate();
    }
}

//------------------------------------------------------------------------------
int
nRenderPath2::FindSectionIndex(const nString& n) const
{
    return FindByName(this->sections, n);
}

//------------------------------------------------------------------------------
int
nRenderPath2::FindShaderIndex(const nString& n) const
{
    return FindByName(this->shaders, n);
}

//------------------------------------------------------------------------------
int
nRenderPath2::FindRenderTargetIndex(const nString& n) const
{
    return FindByName(this->renderTargets, n);
}

//------------------------------------------------------------------------------
void
nRenderPath2::AddShader(nRpShader& s)
{
    // Validated before the copy, so that the appended element takes over the prepared state.
    s.Validate();
    this->shaders.Append(s);
    // The bucket index is set on the stored copy and not on the caller's object. The third shader
    // added gets bucket 2, the same number FindShaderIndex returns for it.
    this->shaders.Back().SetBucketIndex(this->shaders.Size() - 1);
}

//------------------------------------------------------------------------------
void
nRenderPath2::AddRenderTarget(nRpRenderTarget& rt)
{
    // As with shaders, the target is made ready first and the copy is appended afterwards.
    rt.Validate();
    this->renderTargets.Append(rt);
}

//------------------------------------------------------------------------------
void
nRenderPath2::AddVariable(const nVariable& var)
{
    // Variables don't stay in the render path: they go to the global context, where passes read
    // them by handle on each Begin.
    nVariableServer::Instance()->GetGlobalVariableContext().SetVariable(var);
}

//------------------------------------------------------------------------------
void
nRenderPath2::AddSection(const nRpSection& s)
{
    this->sections.Append(s);
}
