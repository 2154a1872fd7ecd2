#pragma once
// The DLL command table: outside functions named by DLL file name and function name, bound at
// their first call and kept until the program ends. Each DLL is loaded from the system folder
// only, never from the program's own folder. A DLL that cannot be loaded, or that lacks the
// function, ends the program with a fatal run-time error (exit code -1).
//
// The commands take and give plain C types, so callers need no Windows header.
#include <cstddef>
#include <cstdint>

namespace dll_command {

std::uint32_t GetFileVersionInfoSizeA(const char* path, std::uint32_t* handle);
int GetFileVersionInfoA(const char* path, std::uint32_t handle, std::uint32_t size, void* block);
int VerQueryValueA(const void* block, const char* sub_block, void** value, std::uint32_t* length);
void RtlMoveMemory(void* destination, const void* source, std::size_t length);
char* lstrcpyA(char* destination, const char* source);

}  // namespace dll_command
