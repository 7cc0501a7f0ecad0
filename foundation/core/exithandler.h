#pragma once
//------------------------------------------------------------------------------
//  Core::ExitHandler
//
//  Hook called by Core::SysFunc::Exit. Constructing one links it at the head
//  of the process's exit handler list.
//------------------------------------------------------------------------------
namespace Core
{
class ExitHandler
{
public:
    /// construct and register with the system functions
    ExitHandler();
    /// destructor
    virtual ~ExitHandler();
    /// called on process exit
    virtual void OnExit() const;
    /// the handler registered before this one
    const ExitHandler* Next() const;

private:
    const ExitHandler* nextExitHandler;
};
} // namespace Core
