/*
 * Ties each kind of Windows handle to the value that means empty and the call that closes it, as
 * Traits for UniqueHandle, and names an owner type for each. ComPtr does the same for COM
 * interface pointers by hand. It moves but never copies, and calls Release on reset, on
 * destruction and in receive before handing out its slot, so an out-parameter call never
 * overwrites a held pointer without releasing it.
 */
#pragma once
// Uncopyable owners for Windows handles.
#include <windows.h>
#include <objbase.h>

#include <utility>

#include "unique_handle.h"

struct FileHandleTraits {
  // CreateFile fails with INVALID_HANDLE_VALUE, so that is the empty value here, where the other
  // kernel handles use null.
  static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
  static void close(HANDLE h) { CloseHandle(h); }
};
struct KernelHandleTraits {
  static HANDLE invalid() { return nullptr; }
  static void close(HANDLE h) { CloseHandle(h); }
};
struct RegKeyTraits {
  static HKEY invalid() { return nullptr; }
  static void close(HKEY k) { RegCloseKey(k); }
};
struct IconTraits {
  static HICON invalid() { return nullptr; }
  static void close(HICON i) { DestroyIcon(i); }
};
// DeleteDC, not ReleaseDC: these are device contexts the program creates itself, while borrowed
// ones go through ScopedGetDC.
struct MemoryDcTraits {  // CreateCompatibleDC
  static HDC invalid() { return nullptr; }
  static void close(HDC dc) { DeleteDC(dc); }
};
struct ModuleTraits {
  static HMODULE invalid() { return nullptr; }
  static void close(HMODULE m) { FreeLibrary(m); }
};

// Memory the shell or COM hands over (P is the pointer type), freed with the task allocator.
template <typename P>
struct CoTaskMemTraits {
  static P invalid() { return nullptr; }
  static void close(P p) { CoTaskMemFree(p); }
};
// A GDI object of the caller's own (font, brush, bitmap), deleted once.
template <typename H>
struct GdiObjectTraits {
  static H invalid() { return nullptr; }
  static void close(H h) { DeleteObject(h); }
};

using FileHandle = UniqueHandle<HANDLE, FileHandleTraits>;      // CreateFile: INVALID_HANDLE_VALUE
using KernelHandle = UniqueHandle<HANDLE, KernelHandleTraits>;  // processes, threads, events
using RegKey = UniqueHandle<HKEY, RegKeyTraits>;
using Module = UniqueHandle<HMODULE, ModuleTraits>;
using Icon = UniqueHandle<HICON, IconTraits>;
template <typename P>
using CoTaskMem = UniqueHandle<P, CoTaskMemTraits<P>>;
using Font = UniqueHandle<HFONT, GdiObjectTraits<HFONT>>;
using Brush = UniqueHandle<HBRUSH, GdiObjectTraits<HBRUSH>>;
using Bitmap = UniqueHandle<HBITMAP, GdiObjectTraits<HBITMAP>>;
using MemoryDc = UniqueHandle<HDC, MemoryDcTraits>;

// A COM interface pointer, released once.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ComPtr& operator=(ComPtr&& o) noexcept {
    // The self-check keeps a self-move from releasing the pointer it is about to keep.
    if (this != &o) { reset(); p_ = std::exchange(o.p_, nullptr); }
    return *this;
  }
  ~ComPtr() { reset(); }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  T** receive() { reset(); return &p_; }
  // For calls such as QueryInterface that take void**; the slot is emptied first, as with receive.
  void** receive_void() { return reinterpret_cast<void**>(receive()); }
  void reset() { if (p_) { p_->Release(); p_ = nullptr; } }

 private:
  T* p_ = nullptr;
};
