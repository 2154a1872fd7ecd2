#pragma once
// The DLL command table: outside functions named by DLL file name and function name, bound at
// their first call and kept until the program ends. Each DLL is loaded from the system folder
// only, never from the program's own folder. A DLL that cannot be loaded, or that lacks the
// function, ends the program with a fatal run-time error (exit code -1).
//
// The commands take and give plain C types, so callers need no Windows header. Each wrapper
// calls the command named in its comment with its arguments unchanged.
#include <cstddef>
#include <cstdint>

namespace dll_command {

// version.dll GetFileVersionInfoSizeA
std::uint32_t get_file_version_info_size(const char* path, std::uint32_t* handle);
// version.dll GetFileVersionInfoA
int get_file_version_info(const char* path, std::uint32_t handle, std::uint32_t size, void* block);
// version.dll VerQueryValueA
int ver_query_value(const void* block, const char* sub_block, void** value, std::uint32_t* length);
// Kernel32 RtlMoveMemory
void move_memory(void* destination, const void* source, std::size_t length);
// Kernel32 lstrcpyA
char* copy_string(char* destination, const char* source);

}  // namespace dll_command
