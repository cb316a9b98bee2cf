// The translator's benchmark: for synthetic models from 1,000 to 200,000 lines it reports the
// translation time, the model text translated per second and the peak memory, and beside them,
// measured in the same run on the same file, the copy floor: reading every line into an 81-byte
// buffer, keeping them all and writing them all out. Each measurement runs in a child process
// (best of five, as the machine may be shared), so its peak memory is its own.
//   talc_bench [MAX_LINES]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/process_heap.h"
#include "model_generator.h"

namespace {

namespace fs = std::filesystem;

// Shows reports and I/O failures on standard error, and nothing else.
class StderrPlatform final : public talc::Platform {
 public:
  void Notice(talc::NoticeKind, const talc::Report& r) override { std::fprintf(stderr, "%s\n", r.text.c_str()); }
  void Out(std::string_view) override {}
  void WaitForEnter() override {}
  void Failure(std::string_view line) override { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); }
};

// As the talc command translates: the heap readied for the model's size, then one translation,
// whose state is left to the end of the process (the child ends at once).
int TranslateOnce(const fs::path& folder) {
  talc::PrepareHeapForTranslation(fs::file_size(folder / "bench.tpn"));
  static StderrPlatform platform;
  auto* state = new talc::TranslatorState(platform);
  state->WorkDir = folder;
  state->ModelPath = "bench.tpn";
  return talc::Translate(*state);
}

// The copy floor: every line into an 81-byte buffer, all kept, all written out.
int CopyOnce(const fs::path& folder) {
  std::FILE* in = std::fopen((folder / "bench.tpn").c_str(), "rb");
  std::FILE* out = std::fopen((folder / "copy.out").c_str(), "wb");
  if (in == nullptr || out == nullptr) return 2;
  std::vector<std::array<char, 81>> lines;
  std::array<char, 81> buffer;
  char raw[4096];
  while (std::fgets(raw, sizeof raw, in) != nullptr) {
    std::size_t n = std::strcspn(raw, "\r\n");
    if (n > 80) n = 80;
    buffer.fill('&');
    std::memcpy(buffer.data(), raw, n);
    buffer[80] = static_cast<char>(n);
    lines.push_back(buffer);
  }
  for (const auto& line : lines) {
    std::fwrite(line.data(), 1, static_cast<unsigned char>(line[80]), out);
    std::fputc('\n', out);
  }
  std::fclose(in);
  return std::fclose(out) == 0 ? 0 : 2;
}

struct Measure {
  double seconds = 0;
  long peakKb = 0;
  int exitCode = 0;
};

// Best of five runs, each in a child process.
Measure Run(int (*job)(const fs::path&), const fs::path& folder) {
  Measure best;
  best.seconds = 1e30;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(job(folder));
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds < best.seconds) best.seconds = seconds;
    best.peakKb = usage.ru_maxrss;
    best.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const int maxLines = argc > 1 ? std::atoi(argv[1]) : 200000;
  std::string pattern = (fs::temp_directory_path() / "talc-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return 2;
  const fs::path folder(pattern);

  std::printf("%9s %9s %6s %10s %9s %9s %10s %9s %7s %5s\n", "lines", "bytes", "exit", "talc s", "talc MB/s",
              "talc MB", "copy s", "copy MB/s", "ratio", "x2");
  double previous = 0;
  int previousLines = 0;
  for (int lines = 1000; lines <= maxLines; lines *= 2) {
    const std::string model = talc::bench::GenerateModel(lines);
    std::ofstream(folder / "bench.tpn", std::ios::binary) << model;
    const Measure talc = Run(TranslateOnce, folder);
    const Measure copy = Run(CopyOnce, folder);
    const double mb = static_cast<double>(model.size()) / 1e6;
    char growth[16] = "    -";
    if (previousLines > 0 && lines == 2 * previousLines) std::snprintf(growth, sizeof growth, "%5.2f", talc.seconds / previous);
    std::printf("%9d %9zu %6d %10.4f %9.1f %9.1f %10.4f %9.1f %7.2f %s\n", lines, model.size(), talc.exitCode,
                talc.seconds, mb / talc.seconds, talc.peakKb / 1024.0, copy.seconds, mb / copy.seconds,
                (mb / talc.seconds) / (mb / copy.seconds), growth);
    previous = talc.seconds;
    previousLines = lines;
    if (lines < maxLines && lines * 2 > maxLines) lines = maxLines / 2;
  }
  std::printf("ratio: talc MB/s over copy-floor MB/s (aim: at least 0.33); x2: time over the previous row's "
              "time for twice the model (aim: at most 2.2)\n");
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return 0;
}
