// Every allocation of the run time and of the handlers (texts, bytes values, containers) goes
// through these: a request that cannot be met ends the installer with the run time's error box
// "分配 N 字节内存失败!" and exit code -1, instead of an exception that nothing catches.
#include <cstdlib>
#include <new>

#include "fatal_error.h"

namespace {

#ifdef VANTIRO_TEST_ALLOCATION_CEILING
// Test programs of the 64-bit build refuse what the 32-bit product could never be given, so the
// failure that a 32-bit process meets can be shown under a 64-bit Wine too.
constexpr std::size_t kCeiling = VANTIRO_TEST_ALLOCATION_CEILING;
void* allocate_or_null(std::size_t bytes) { return bytes > kCeiling ? nullptr : std::malloc(bytes); }
#else
void* allocate_or_null(std::size_t bytes) { return std::malloc(bytes); }
#endif

void* allocate(std::size_t bytes) {
  // malloc(0) may give null; a C++ allocation of nothing must still succeed.
  if (bytes == 0) bytes = 1;
  void* p = allocate_or_null(bytes);
  if (!p) fatal_allocation_failure(static_cast<std::int64_t>(bytes));
  return p;
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
// The nothrow forms keep their promise: a caller that asked for null on failure gets null.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return allocate_or_null(bytes ? bytes : 1); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return allocate_or_null(bytes ? bytes : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
