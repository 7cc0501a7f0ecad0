#pragma once
//------------------------------------------------------------------------------
//  NetThread
//
//  A thread of the match network layer. It is created suspended: Resume
//  starts Run on a new thread. A subclass makes Run end and waits for it
//  before it goes away.
//------------------------------------------------------------------------------
#include <thread>

class NetThread
{
public:
    /// a thread that has not started
    NetThread();
    /// the thread must have ended or never started
    virtual ~NetThread();

    /// start Run on a new thread
    void Resume();
    /// wait until Run has returned; nothing when the thread never started
    void Wait();

protected:
    /// the thread's work
    virtual void Run() = 0;

private:
    std::thread thread;
};
