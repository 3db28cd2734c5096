#pragma once
#include "NexaBase/Mutex.h"

namespace NexaBase {

// Holds a Mutex for the life of the locker.
class Locker
{
public:
    explicit Locker(Mutex& mutex) : mMutex(mutex) { mMutex.lock(); }
    ~Locker() { mMutex.unlock(); }
    Locker(const Locker&) = delete;
    Locker& operator=(const Locker&) = delete;

private:
    Mutex& mMutex;
};

} // namespace NexaBase
