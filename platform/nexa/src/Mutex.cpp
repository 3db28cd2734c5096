#include "NexaBase/Mutex.h"
#include <map>
#include <mutex>

namespace NexaBase {

struct Mutex::Impl
{
    std::mutex mutex;
};

namespace {
// Keyed registry; entries live until the process ends, so a key's mutex
// stays the same however many Mutex objects come and go.
std::mutex& registryMutex()
{
    static std::mutex* m = new std::mutex;
    return *m;
}
std::map<const void*, Mutex::Impl*>& registry()
{
    static auto* r = new std::map<const void*, Mutex::Impl*>;
    return *r;
}
} // namespace

Mutex::Mutex(const void* key)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    Impl*& slot = registry()[key];
    if (!slot)
        slot = new Impl;
    mImpl = slot;
}

void Mutex::lock()
{
    mImpl->mutex.lock();
}
void Mutex::unlock()
{
    mImpl->mutex.unlock();
}
bool Mutex::tryLock()
{
    return mImpl->mutex.try_lock();
}

} // namespace NexaBase
