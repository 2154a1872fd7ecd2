// Every allocation of the run time and of the handlers (texts, bytes values, containers) goes
// through these: a request that cannot be met ends the installer with the run time's error box
// "分配 N 字节内存失败!" and exit code -1, instead of an exception that nothing catches. The
// aligned forms (over-aligned types) take the same way, through _aligned_malloc.
#include <malloc.h>

#include <cstdlib>
#include <limits>
#include <new>

#include "fatal_error.h"

namespace {

// Test programs of the 64-bit build refuse what the 32-bit product could never be given, so the
// failure that a 32-bit process meets can be shown under a 64-bit Wine too.
#ifdef VANTIRO_TEST_ALLOCATION_CEILING
constexpr std::size_t kCeiling = VANTIRO_TEST_ALLOCATION_CEILING;
#else
constexpr std::size_t kCeiling = std::numeric_limits<std::size_t>::max();
#endif

// Test programs that stand for memory really gone: once a request has been refused, every later
// one is refused too, the smallest included.
#ifdef VANTIRO_TEST_NOTHING_AFTER_REFUSAL
constexpr bool kNothingAfterRefusal = true;
#else
constexpr bool kNothingAfterRefusal = false;
#endif

bool a_request_refused = false;

struct FromMalloc {
  void* operator()(std::size_t bytes) const { return std::malloc(bytes); }
};

struct FromAlignedMalloc {
  std::align_val_t alignment;
  void* operator()(std::size_t bytes) const { return _aligned_malloc(bytes, static_cast<std::size_t>(alignment)); }
};

template <typename FromSystem>
void* allocate_or_null(std::size_t bytes, FromSystem from_system) {
  if (kNothingAfterRefusal && a_request_refused) return nullptr;
  void* p = bytes > kCeiling ? nullptr : from_system(bytes);
  if (!p) a_request_refused = true;
  return p;
}

// malloc(0) may give null; a C++ allocation of nothing must still succeed, so it asks for a byte.
std::size_t at_least_a_byte(std::size_t bytes) { return bytes ? bytes : 1; }

template <typename FromSystem>
void* allocate_or_end(std::size_t bytes, FromSystem from_system) {
  bytes = at_least_a_byte(bytes);
  void* p = allocate_or_null(bytes, from_system);
  if (!p) fatal_allocation_failure(static_cast<std::int64_t>(bytes));
  return p;
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate_or_end(bytes, FromMalloc{}); }
void* operator new[](std::size_t bytes) { return allocate_or_end(bytes, FromMalloc{}); }
void* operator new(std::size_t bytes, std::align_val_t alignment) {
  return allocate_or_end(bytes, FromAlignedMalloc{alignment});
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) {
  return allocate_or_end(bytes, FromAlignedMalloc{alignment});
}

// The nothrow forms keep their promise: a caller that asked for null on failure gets null.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return allocate_or_null(at_least_a_byte(bytes), FromMalloc{});
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return allocate_or_null(at_least_a_byte(bytes), FromMalloc{});
}
void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate_or_null(at_least_a_byte(bytes), FromAlignedMalloc{alignment});
}
void* operator new[](std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate_or_null(at_least_a_byte(bytes), FromAlignedMalloc{alignment});
}

// What malloc gave goes back through free, what _aligned_malloc gave through _aligned_free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { _aligned_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { _aligned_free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { _aligned_free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { _aligned_free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { _aligned_free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { _aligned_free(p); }
