//------------------------------------------------------------------------------
//  renderpath/nrpsection.cc
//------------------------------------------------------------------------------
#include "renderpath/nrpsection.h"

//------------------------------------------------------------------------------
nRpSection::nRpSection() :
    renderPath(nullptr),
    inBegin(false)
{
}

//------------------------------------------------------------------------------
int
nRpSection::FindPassIndex(const nString& n) const
{
    for (int i = 0; i < this->passes.Size(); i++)
    {
        if (this->passes[i].GetName() == n)
        {
            return i;
        }
    }
    return -1;
}

//------------------------------------------------------------------------------
void
nRpSection::Validate()
{
    // The render path must be set before the first Validate or Begin. Each pass is given it here
    // before its own Validate runs, so passes may be added before the path is known.
    n_assert(this->renderPath);
    for (int i = 0; i < this->passes.Size(); i++)
    {
        this->passes[i].SetRenderPath(this->renderPath);
        this->passes[i].Validate();
    }
}

//------------------------------------------------------------------------------
int
nRpSection::Begin()
{
    n_assert(!this->inBegin);
    this->Validate();
    // Runs after Validate, so the outputs compared are those of validated passes. The marks are
    // worked out again at every Begin, so enabling or disabling a pass counts from the next Begin
    // on.
    this->MarkUnreadOutputs();
    this->inBegin = true;
    return this->passes.Size();
}

//------------------------------------------------------------------------------
void
nRpSection::MarkUnreadOutputs()
{
    for (int i = 0; i < this->passes.Size(); i++)
    {
        nRpPass& pass = this->passes[i];
        const nTexture2* output = pass.GetQuadOutput();
        // a target that no other pass of the section binds is drawn for whoever reads it outside
        bool bound = false;
        // A pass without a quad output starts as read, which skips the search and leaves it
        // unmarked.
        bool read = (nullptr == output);
        // Passes before and after this one both count, and the first enabled reader ends the
        // search. If pass 0 draws into a target that only the disabled pass 1 binds, bound is true
        // and read false, so pass 0 is marked; with pass 1 enabled, read is true and it is not.
        for (int j = 0; !read && (j < this->passes.Size()); j++)
        {
            const bool binds = (j != i) && this->passes[j].Binds(output);
            bound = bound || binds;
            read = binds && this->passes[j].GetEnabled();
        }
        pass.SetOutputUnread(bound && !read);
    }
}

//------------------------------------------------------------------------------
void
nRpSection::End()
{
    n_assert(this->inBegin);
    this->inBegin = false;
}

//------------------------------------------------------------------------------
void
nRpSection::SetRenderTargetOverride(const nString& n, nTexture2* renderTarget)
{
    n_assert(0 != renderTarget);
    for (int i = 0; i < this->passes.Size(); i++)
    {
        // Several passes may share the target name and all get the texture; a name no pass uses
        // changes nothing. The override stays until ClearRenderTargetOverrides.
        if (this->passes[i].GetRenderTargetName() == n)
        {
            this->passes[i].SetRenderTarget(renderTarget);
        }
    }
}

//------------------------------------------------------------------------------
void
nRpSection::ClearRenderTargetOverrides()
{
    for (int i = 0; i < this->passes.Size(); i++)
    {
        this->passes[i].ClearRenderTarget();
    }
}
