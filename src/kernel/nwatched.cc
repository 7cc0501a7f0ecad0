//------------------------------------------------------------------------------
//  nwatched.cc
//------------------------------------------------------------------------------
#include "kernel/nwatched.h"
#include "kernel/nkernelserver.h"

// Binds a watched value to its nEnv object under /sys/var: an existing object is taken over with
// its current value, otherwise one is created. Watchers of the same name therefore share one
// value.
nWatched::nWatched(const nString& name, nArg::Type type)
{
    n_assert(name.IsValid());
    nString path;
    path.Format("/sys/var/%s", name.Get());
    nKernelServer* kernelServer = nKernelServer::Instance();
    nEnv* obj = static_cast<nEnv*>(kernelServer->Lookup(path.Get()));
    if (!obj)
    {
        obj = static_cast<nEnv*>(kernelServer->New("nenv", path.Get()));
        // Only a new object gets a starting value; types not listed here leave it as created.
        switch (type)
        {
            case nArg::Int: obj->SetI(0); break;
            case nArg::Float: obj->SetF(0.0f); break;
            case nArg::String: obj->SetS("empty"); break;
            case nArg::Bool: obj->SetB(false); break;
            case nArg::Object: obj->SetO(nullptr); break;
            case nArg::Float4: obj->SetF4(vector4(0.0f, 0.0f, 0.0f, 0.0f)); break;
            default: break;
        }
    }
    this->env = obj;
}
