#include "Layout/CoordGenHeap.h"

#include <coordgen/sketcherMinimizer.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#if defined(__linux__) && defined(__GLIBC__) && defined(__x86_64__)
#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#define TALVO_COORDGEN_HEAP 1
#endif

namespace Talvo {

namespace {

#ifdef TALVO_COORDGEN_HEAP

// The heap: blocks mapped as needed and never given back (a layout of 150
// atoms takes a few megabytes), filled from the start at every Scope. Their
// ranges are read by every free of the process, from any thread: a fixed
// table of atomics that only grows.
const std::size_t BlockSize = std::size_t(16) << 20;
const unsigned MaxBlocks = 64;
std::atomic<char*> blockBase[MaxBlocks];
std::atomic<std::size_t> blockSize[MaxBlocks];
std::atomic<unsigned> blockCount{0};

// Where the next allocation goes (only the thread in the Scope moves it).
unsigned currentBlock = 0;
std::size_t currentUsed = 0;
// Where every Scope starts: past the ring templates.
unsigned keptBlock = 0;
std::size_t keptUsed = 0;
thread_local bool inScope = false;

using NewFunction = void* (*)(std::size_t);
using NothrowNewFunction = void* (*)(std::size_t, const std::nothrow_t&);
using FreeFunction = void (*)(void*);
NewFunction realNew = nullptr;
NothrowNewFunction realNothrowNew = nullptr;
FreeFunction realDelete = nullptr;
FreeFunction realFree = nullptr;
bool hooked = false;

bool inHeap(const void* p)
{
    const char* at = static_cast<const char*>(p);
    const unsigned n = blockCount.load(std::memory_order_acquire);
    for (unsigned k = 0; k < n; ++k) {
        const char* base = blockBase[k].load(std::memory_order_relaxed);
        if (at >= base && at < base + blockSize[k].load(std::memory_order_relaxed))
            return true;
    }
    return false;
}

// Null when the heap cannot grow: the caller then takes the process heap.
void* bump(std::size_t size)
{
    size = (size + 15) & ~std::size_t(15);
    for (;;) {
        const unsigned n = blockCount.load(std::memory_order_relaxed);
        if (currentBlock < n) {
            if (currentUsed + size <= blockSize[currentBlock].load(std::memory_order_relaxed)) {
                void* p = blockBase[currentBlock].load(std::memory_order_relaxed) + currentUsed;
                currentUsed += size;
                return p;
            }
            if (currentBlock + 1 < n) {
                ++currentBlock;
                currentUsed = 0;
                continue;
            }
        }
        if (n == MaxBlocks)
            return nullptr;
        const std::size_t mapped = size > BlockSize ? size : BlockSize;
        void* m = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED)
            return nullptr;
        blockBase[n].store(static_cast<char*>(m), std::memory_order_relaxed);
        blockSize[n].store(mapped, std::memory_order_relaxed);
        blockCount.store(n + 1, std::memory_order_release);
        currentBlock = n;
        currentUsed = 0;
    }
}

void* heapNew(std::size_t size)
{
    if (inScope)
        if (void* p = bump(size))
            return p;
    return realNew(size);
}

void* heapNothrowNew(std::size_t size, const std::nothrow_t& tag)
{
    if (inScope)
        if (void* p = bump(size))
            return p;
    return realNothrowNew(size, tag);
}

void heapDelete(void* p)
{
    if (p && !inHeap(p))
        realDelete(p);
}

void heapFree(void* p)
{
    if (p && !inHeap(p))
        realFree(p);
}

// The loaded object whose file name holds `part`, and its dynamic section.
struct Loaded
{
    const char* part;
    ElfW(Addr) base = 0;
    const ElfW(Dyn) * dynamic = nullptr;
    // The part made read-only once relocated; the rest of its table of
    // imports stays writable (resolved on first call).
    ElfW(Addr) relroStart = 0, relroEnd = 0;
};

int findLoaded(dl_phdr_info* info, std::size_t, void* data)
{
    Loaded& wanted = *static_cast<Loaded*>(data);
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, wanted.part))
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type == PT_DYNAMIC) {
            wanted.base = info->dlpi_addr;
            wanted.dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + segment.p_vaddr);
        } else if (segment.p_type == PT_GNU_RELRO) {
            wanted.relroStart = info->dlpi_addr + segment.p_vaddr;
            wanted.relroEnd = wanted.relroStart + segment.p_memsz;
        }
    }
    return wanted.dynamic ? 1 : 0;
}

// The slot through which the object calls the named function (its entry in
// the object's table of imported functions), null when it has none.
void** importSlot(const Loaded& object, const char* name)
{
    const ElfW(Sym)* symbols = nullptr;
    const char* names = nullptr;
    const ElfW(Rela) * tables[2] = {nullptr, nullptr};
    std::size_t sizes[2] = {0, 0};
    for (const ElfW(Dyn)* d = object.dynamic; d->d_tag != DT_NULL; ++d) {
        switch (d->d_tag) {
        case DT_SYMTAB:
            symbols = reinterpret_cast<const ElfW(Sym)*>(d->d_un.d_ptr);
            break;
        case DT_STRTAB:
            names = reinterpret_cast<const char*>(d->d_un.d_ptr);
            break;
        case DT_JMPREL:
            tables[0] = reinterpret_cast<const ElfW(Rela)*>(d->d_un.d_ptr);
            break;
        case DT_PLTRELSZ:
            sizes[0] = d->d_un.d_val;
            break;
        case DT_RELA:
            tables[1] = reinterpret_cast<const ElfW(Rela)*>(d->d_un.d_ptr);
            break;
        case DT_RELASZ:
            sizes[1] = d->d_un.d_val;
            break;
        default:
            break;
        }
    }
    if (!symbols || !names)
        return nullptr;
    for (int t = 0; t < 2; ++t)
        for (std::size_t k = 0; tables[t] && k < sizes[t] / sizeof(ElfW(Rela)); ++k) {
            const ElfW(Rela)& r = tables[t][k];
            const unsigned long type = ELF64_R_TYPE(r.r_info);
            if (type != R_X86_64_JUMP_SLOT && type != R_X86_64_GLOB_DAT)
                continue;
            if (!std::strcmp(names + symbols[ELF64_R_SYM(r.r_info)].st_name, name))
                return reinterpret_cast<void**>(object.base + r.r_offset);
        }
    return nullptr;
}

// Whether the function a slot calls lies in the object whose file name
// holds `part` (the C library's free, the C++ runtime's delete).
bool callsInto(void** slot, const char* part)
{
    Dl_info info;
    return slot && *slot && dladdr(*slot, &info) && info.dli_fname &&
        std::strstr(info.dli_fname, part);
}

// Points the slot at `to`, leaving its page as writable as it was.
bool point(const Loaded& object, void** slot, void* to)
{
    const long page = sysconf(_SC_PAGESIZE);
    const ElfW(Addr) at = reinterpret_cast<ElfW(Addr)>(slot);
    const bool readOnly = at >= object.relroStart && at < object.relroEnd;
    void* start = reinterpret_cast<void*>(at & ~static_cast<ElfW(Addr)>(page - 1));
    if (readOnly && mprotect(start, std::size_t(page), PROT_READ | PROT_WRITE) != 0)
        return false;
    // An aligned word: threads calling through the slot meanwhile see the
    // old function or the new one.
    __atomic_store_n(slot, to, __ATOMIC_RELEASE);
    if (readOnly)
        mprotect(start, std::size_t(page), PROT_READ);
    return true;
}

void hook()
{
    Loaded runtime{"libstdc++.so"}, coordGen{"libcoordgen.so"};
    dl_iterate_phdr(findLoaded, &runtime);
    dl_iterate_phdr(findLoaded, &coordGen);
    if (!runtime.dynamic || !coordGen.dynamic)
        return;
    void** const freeSlot = importSlot(runtime, "free");
    void** newSlot = importSlot(coordGen, "_Znwm");
    void** nothrowSlot = importSlot(coordGen, "_ZnwmRKSt9nothrow_t");
    void** deleteSlot = importSlot(coordGen, "_ZdlPv");
    // The runtime binds its imports on first call: its slot of free holds
    // the C library's free or still the runtime's own resolver stub.
    Dl_info freeInfo;
    void* cFree = reinterpret_cast<void*>(&::free);
    if (!dladdr(cFree, &freeInfo) || !freeInfo.dli_fname ||
        !std::strstr(freeInfo.dli_fname, "libc.so") ||
        !(callsInto(freeSlot, "libc.so") || callsInto(freeSlot, "libstdc++.so")) ||
        !callsInto(newSlot, "libstdc++.so") || !callsInto(deleteSlot, "libstdc++.so") ||
        (nothrowSlot && !callsInto(nothrowSlot, "libstdc++.so")))
        return;
    realFree = &::free;
    realDelete = reinterpret_cast<FreeFunction>(*deleteSlot);
    realNew = reinterpret_cast<NewFunction>(*newSlot);
    if (nothrowSlot)
        realNothrowNew = reinterpret_cast<NothrowNewFunction>(*nothrowSlot);
    // The frees first: no memory of the heap is handed out before every
    // way it can come back is recognised.
    if (!point(runtime, freeSlot, reinterpret_cast<void*>(&heapFree)) ||
        !point(coordGen, deleteSlot, reinterpret_cast<void*>(&heapDelete)))
        return;
    if (nothrowSlot && !point(coordGen, nothrowSlot, reinterpret_cast<void*>(&heapNothrowNew)))
        return;
    hooked = point(coordGen, newSlot, reinterpret_cast<void*>(&heapNew));
}

std::once_flag hookOnce;
std::once_flag templatesOnce;

#endif

} // namespace

bool CoordGenHeap::available()
{
#ifdef TALVO_COORDGEN_HEAP
    std::call_once(hookOnce, hook);
    return hooked;
#else
    return false;
#endif
}

CoordGenHeap::Scope::Scope()
{
#ifdef TALVO_COORDGEN_HEAP
    if (!available())
        return;
    std::call_once(templatesOnce, [] {
        inScope = true;
        sketcherMinimizer::loadTemplates();
        inScope = false;
        keptBlock = currentBlock;
        keptUsed = currentUsed;
    });
    currentBlock = keptBlock;
    currentUsed = keptUsed;
    inScope = true;
#endif
}

CoordGenHeap::Scope::~Scope()
{
#ifdef TALVO_COORDGEN_HEAP
    inScope = false;
#endif
}

void* CoordGenHeap::allocate(std::size_t size)
{
#ifdef TALVO_COORDGEN_HEAP
    return inScope ? bump(size) : nullptr;
#else
    (void)size;
    return nullptr;
#endif
}

} // namespace Talvo
