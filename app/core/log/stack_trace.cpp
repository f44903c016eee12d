/*
 * Captures the calling thread's return addresses, has them turned into symbol strings and joins
 * these into numbered lines, with describeFrame making the names readable. A failing step costs
 * detail, not the trace: a symbol that can't be parsed or demangled is shown as it came.
 */
#include "core/log/stack_trace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace nrv::core {
namespace {

constexpr int kMaxFrames = 64;

// backtrace_symbols gives "binary(mangled+0x12) [0xaddr]"; show the demangled name where
// there is one, which needs the program to export its symbols (it links with -rdynamic).
std::string describeFrame(std::string_view symbol) {
  const auto open = symbol.find('(');
  const auto plus = symbol.find('+', open == std::string_view::npos ? 0 : open);
  // For "app(_Z3foov+0x12) [0x1]" open is 3 and plus is 11, so the name is "_Z3foov" and the
  // result "app: foo()". "app(+0x12)" has no name and is returned whole.
  if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) {
    return std::string(symbol);
  }
  const std::string mangled(symbol.substr(open + 1, plus - open - 1));
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || !demangled) {
    return std::string(symbol);
  }
  return std::string(symbol.substr(0, open)) + ": " + demangled.get();
}

}  // namespace

std::string currentStackTrace(int skip_frames) {
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  // backtrace_symbols returns one malloc'ed block, so a single free releases the array and its
  // strings.
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                       &std::free);
  std::string text;
  // Frame 0 is this function. With skip_frames 2 the first frame shown is frame 3, printed as #0;
  // a negative value counts as 0.
  const int first = 1 + (skip_frames > 0 ? skip_frames : 0);
  for (int i = first; i < count; ++i) {
    text += "#" + std::to_string(i - first) + "  ";
    text += symbols ? describeFrame(symbols.get()[i]) : std::string("?");
    text += "\n";
  }
  return text;
}

}  // namespace nrv::core
