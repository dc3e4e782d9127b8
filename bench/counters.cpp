// Replaces the global allocation functions and interposes the runtime's throw entry point, so
// that the benchmarks can report allocations and exceptions per pass rather than guess them.
#include "bench/counters.h"

#include <dlfcn.h>
#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

uint64_t g_allocations = 0;
uint64_t g_exceptions = 0;

void* Allocate(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace morvane::bench {
uint64_t Allocations() {
  return g_allocations;
}
uint64_t Exceptions() {
  return g_exceptions;
}
int64_t LiveHeapBytes() {
  // The allocator's own count: the chunks in use, their headers included, and the blocks that it
  // maps from the system for large requests (a big table).
  const struct mallinfo2 m = mallinfo2();
  return static_cast<int64_t>(m.uordblks + m.hblkhd);
}
}  // namespace morvane::bench

void* operator new(std::size_t n) {
  return Allocate(n);
}
void* operator new[](std::size_t n) {
  return Allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(n == 0 ? 1 : n);
}
void operator delete(void* p) noexcept {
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

extern "C" {
// The type is the runtime's std::type_info; the compiler itself declares the entry point with a
// plain pointer, so this definition does too.
using ThrowFn = void (*)(void*, void*, void (*)(void*));

// Every `throw` goes through here; count it and hand over to the runtime's own.
[[noreturn]] void __cxa_throw(void* obj, void* type, void (*dest)(void*)) {
  static ThrowFn real = reinterpret_cast<ThrowFn>(dlsym(RTLD_NEXT, "__cxa_throw"));
  ++g_exceptions;
  real(obj, type, dest);
  std::abort();  // the real one never returns
}
}
