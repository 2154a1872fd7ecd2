// Asks for an over-aligned block through one aligned form of operator new: "object N" or
// "array N" on the command line, N bytes. The nothrow form of that shape must give null; the
// throwing form must then end this program through the run time's error box with exit code -1.
// Any other end says which step went otherwise.
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr std::align_val_t kAlignment{64};
constexpr int kExpectedArguments = 3;
constexpr int kDecimal = 10;

constexpr int kUsage = 2;
constexpr int kNothrowFormGaveMemory = 3;
constexpr int kThrowingFormReturned = 4;

}  // namespace

int main(int argc, char** argv) {
  if (argc != kExpectedArguments) return kUsage;
  const bool array = std::strcmp(argv[1], "array") == 0;
  if (!array && std::strcmp(argv[1], "object") != 0) return kUsage;
  const std::size_t bytes = std::strtoull(argv[2], nullptr, kDecimal);

  // Volatile, so that the compiler makes each request although nothing uses the memory.
  void* volatile given = array ? ::operator new[](bytes, kAlignment, std::nothrow)
                               : ::operator new(bytes, kAlignment, std::nothrow);
  if (given) return kNothrowFormGaveMemory;
  given = array ? ::operator new[](bytes, kAlignment) : ::operator new(bytes, kAlignment);
  return given ? kThrowingFormReturned : kUsage;
}
