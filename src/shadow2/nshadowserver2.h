// Minimal: the singleton, the shadow switch, the shadow distance and the open state only; shadow rendering comes with the shadows.
#pragma once
//------------------------------------------------------------------------------
//  nShadowServer2
//
//  Renders the shadow volumes of the shadow casters.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nShadowServer2 : public nRoot
{
public:
    /// become the singleton
    nShadowServer2();
    /// give up the singleton
    virtual ~nShadowServer2();
    /// the singleton
    static nShadowServer2* Instance();

    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;

    /// open the server
    void Open();
    /// close the server
    void Close();
    /// true between Open and Close
    bool IsOpen() const;

    /// switch shadows on or off
    void SetEnableShadows(bool b);
    /// true when shadows may be drawn
    bool GetEnableShadows() const;
    /// set the distance beyond which shadow nodes draw no caster
    void SetMaxShadowDistance(float d);
    /// the distance beyond which shadow nodes draw no caster
    float GetMaxShadowDistance() const;

private:
    static nShadowServer2* Singleton;

    bool enableShadows;
    bool isOpen;
    float maxShadowDistance;
};

//------------------------------------------------------------------------------
inline nShadowServer2*
nShadowServer2::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

inline bool
nShadowServer2::IsOpen() const
{
    return this->isOpen;
}

inline void
nShadowServer2::SetEnableShadows(bool b)
{
    this->enableShadows = b;
}

inline bool
nShadowServer2::GetEnableShadows() const
{
    return this->enableShadows;
}

inline void
nShadowServer2::SetMaxShadowDistance(float d)
{
    this->maxShadowDistance = d;
}

inline float
nShadowServer2::GetMaxShadowDistance() const
{
    return this->maxShadowDistance;
}
