// An exception that nothing catches ends the program as abort() does. The C++ run time's own
// handler would first write the exception's type, demangled, to standard error, which this
// windowed program does not have; replacing it also keeps the demangler out of the program.
#include <cstdlib>

namespace __gnu_cxx {
[[noreturn]] void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
