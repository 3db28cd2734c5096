#pragma once

namespace NexaBase {

// A mutex identified by a key address: every Mutex object made for the same
// key locks the same non-recursive mutex, so they exclude each other.
class Mutex
{
public:
    explicit Mutex(const void* key);
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    void unlock();
    bool tryLock();

    struct Impl;

private:
    Impl* mImpl; // shared per key, owned by the registry
};

} // namespace NexaBase
