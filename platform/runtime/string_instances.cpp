// The program's own copies of std::string and std::wstring. The C++ library's prebuilt copies
// carry unwind tables that keep every member in the link; these, compiled like the rest of the
// program, let the link keep only the members it uses.
#include <string>

template class std::basic_string<char>;
template class std::basic_string<wchar_t>;
