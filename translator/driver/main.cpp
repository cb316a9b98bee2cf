// talc: translates one TALPEN model into the Pascal sources of its simulation program.
//   talc MODEL [TRACE]   a second argument, whatever its value, switches trace mode on
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "driver/driver.h"
#include "driver/process_heap.h"

namespace {

constexpr const char* kVersion = "0.1.0";

void Usage(std::ostream& out) {
  out << "usage: talc MODEL [TRACE]\n"
         "  Translates the TALPEN model MODEL (a .tpn file) into PRU.PAS and the node units in\n"
         "  the current folder and MODEL's .DPR beside the model; writes Testigo.MRK when done.\n"
         "  A second argument, of any value, switches trace mode on.\n"
         "exit codes: 0 translated, 3 model error, 2 usage or I/O failure\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    Usage(std::cerr);
    return talc::kExitFailure;
  }
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    Usage(std::cout);
    return talc::kExitComplete;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "talc " << kVersion << '\n';
    return talc::kExitComplete;
  }
  talc::ConsolePlatform platform;
  platform.Out(std::string("talc ") + kVersion + " - TALPEN model translator");
  talc::TranslatorState state(platform);
  state.ModelPath = argv[1];
  state.TraceMode = argc == 3;
  std::error_code noSize;
  const std::uintmax_t modelBytes = std::filesystem::file_size(state.ModelPath, noSize);
  if (!noSize) talc::PrepareHeapForTranslation(modelBytes);
  // Translate leaves every file it writes closed. The state is not taken apart: its memory, a great many
  // small blocks, goes back to the system with the process at once, and giving it back block by
  // block first would only cost time.
  std::exit(talc::Translate(state));
}
