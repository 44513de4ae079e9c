#include "bench/AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>

// The benchmark binary's own malloc family, which counts and hands over to glibc's. Every heap
// allocation goes through here: operator new (aligned or not), Bullet's btAlignedAlloc, the C
// libraries'.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<std::uint64_t> allocations{0};

void Counted() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

std::uint64_t AllocationCounter::Count() {
    return allocations.load(std::memory_order_relaxed);
}

extern "C" {
void* malloc(std::size_t size) {
    Counted();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Counted();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    Counted();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Counted();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Counted();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    Counted();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) {
        return 12;  // ENOMEM
    }
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}
}
