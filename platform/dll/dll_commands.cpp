/*
 * Gives each outside command a typed wrapper that casts its table slot's address to the command's
 * Windows signature and calls it. The Command enum value is the slot index, so kTable's order must
 * match the enum. The first call of any wrapper creates the shared table, and each slot binds on
 * its own command's first call.
 */
#include "dll_commands.h"

#include <windows.h>

#include "dll_binding.h"

namespace {

// The table, in its order; each slot is filled at the command's first call.
enum Command { kGetFileVersionInfoSize, kGetFileVersionInfo, kVerQueryValue, kRtlMoveMemory, kLstrcpy, kCount };
// One entry per enumerator, in the same order; kCount sizes both this array and the table's slots.
constexpr DllCommand kTable[kCount] = {
    {"version.dll", "GetFileVersionInfoSizeA"},
    {"version.dll", "GetFileVersionInfoA"},
    {"version.dll", "VerQueryValueA"},
    {"Kernel32", "RtlMoveMemory"},
    {"Kernel32", "lstrcpyA"},
};

// The run time's binding slots: they live, and keep their DLLs loaded, until the program ends.
DllCommandTable& table() {
  // A function-local static is built at the first wrapper call, so nothing is bound before a
  // command is used.
  static DllCommandTable commands(kTable, kCount);
  return commands;
}

template <typename F>
F bound(Command c) {
  // F must be the exact signature of the function at c in kTable; the cast cannot check it.
  return reinterpret_cast<F>(table().address(c));
}

}  // namespace

namespace dll_command {

std::uint32_t get_file_version_info_size(const char* path, std::uint32_t* handle) {
  using Fn = DWORD(WINAPI*)(LPCSTR, LPDWORD);
  // The uint32_t pointer is passed on as LPDWORD, which holds only while both types have the same
  // size.
  static_assert(sizeof(DWORD) == sizeof(std::uint32_t));
  return bound<Fn>(kGetFileVersionInfoSize)(path, reinterpret_cast<LPDWORD>(handle));
}

int get_file_version_info(const char* path, std::uint32_t handle, std::uint32_t size, void* block) {
  using Fn = BOOL(WINAPI*)(LPCSTR, DWORD, DWORD, LPVOID);
  return bound<Fn>(kGetFileVersionInfo)(path, handle, size, block);
}

int ver_query_value(const void* block, const char* sub_block, void** value, std::uint32_t* length) {
  using Fn = BOOL(WINAPI*)(LPCVOID, LPCSTR, LPVOID*, PUINT);
  static_assert(sizeof(UINT) == sizeof(std::uint32_t));
  return bound<Fn>(kVerQueryValue)(block, sub_block, value, reinterpret_cast<PUINT>(length));
}

void move_memory(void* destination, const void* source, std::size_t length) {
  using Fn = VOID(WINAPI*)(PVOID, const VOID*, SIZE_T);
  // size_t passes to SIZE_T unchanged, both being pointer-wide on Windows.
  bound<Fn>(kRtlMoveMemory)(destination, source, length);
}

char* copy_string(char* destination, const char* source) {
  using Fn = LPSTR(WINAPI*)(LPSTR, LPCSTR);
  // lstrcpyA copies up to the source's zero, so the destination must have room for all of it.
  return bound<Fn>(kLstrcpy)(destination, source);
}

}  // namespace dll_command
