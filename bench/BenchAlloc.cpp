/*
 * Replaces the program's global operator new and delete with forms that count allocations on top
 * of the C heap. The new forms end in countedAlloc, which adds one to a shared counter and chooses
 * the C call by alignment. The counter is never reset, so a caller reads allocationCount before
 * and after its work and takes the difference. The delete forms leave the counter alone.
 */
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "BenchMain.h"

// A counting allocator: every operator new of the program goes through here, so a benchmark can
// report how many heap allocations a step makes. Benchmarks run on one thread; relaxed counting is
// enough for the library's own threads too.
namespace {
std::atomic<uint64_t> gAllocations{0};

// Reports failure as null: the throwing forms turn that into bad_alloc, the nothrow forms pass it
// on. A failed request is counted too.
void* countedAlloc(std::size_t size, std::size_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the throwing forms would take for a failure.
    if (size == 0) size = 1;
    void* p = nullptr;
    // The forms without an alignment pass 0 and so take malloc, which suits every type up to
    // max_align_t. A 64-byte alignment goes to posix_memalign instead.
    if (align <= alignof(std::max_align_t))
        p = std::malloc(size);
    else if (posix_memalign(&p, align, size) != 0)
        p = nullptr;
    return p;
}
}  // namespace

uint64_t ch::bench::allocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    if (void* p = countedAlloc(size, 0)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = countedAlloc(size, static_cast<std::size_t>(align))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return countedAlloc(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return countedAlloc(size, 0);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return countedAlloc(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return countedAlloc(size, static_cast<std::size_t>(align));
}
void operator delete(void* p) noexcept {
    // free takes memory from malloc and from posix_memalign alike, so no delete form needs the
    // size or the alignment.
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
