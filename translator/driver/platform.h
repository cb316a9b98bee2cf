// What the translator needs from the world outside the model: the blocking notice of a report,
// standard output for the banner and the trace, the wait for Enter, and the one-line report of an
// I/O failure. The program installs the console form; tests install one that records.
#pragma once

#include <string>
#include <string_view>

namespace talc {

// A model diagnostic as shown to the modeller.
struct Report {
  std::string path;     // the model path as given on the command line
  int line = 0;         // LineNo where the check stood
  int col = 0;          // Col where the check stood
  std::string message;  // the message, already cut to its capacity
  std::string text;     // the report text: source line, ": ", message, " Lin: ", line, " Col: ", col
};

enum class NoticeKind { Error, Warning };

class Platform {
 public:
  virtual ~Platform() = default;
  // The message box of a report: returns when the modeller has seen it.
  virtual void Notice(NoticeKind kind, const Report& report) = 0;
  // One line on standard output (the banner, trace lines, progress lines such as "Ver nodo").
  virtual void Out(std::string_view line) = 0;
  // Trace mode's wait for Enter.
  virtual void WaitForEnter() = 0;
  // The one-line report of an I/O failure, such as "talc: cannot open 'm.tpn': No such file or directory".
  virtual void Failure(std::string_view line) = 0;
};

// The console: reports as two lines on standard error (PATH:LIN:COL: error: MESSAGE, then the
// report text), output on standard output, the wait reads one line of standard input.
class ConsolePlatform final : public Platform {
 public:
  void Notice(NoticeKind kind, const Report& report) override;
  void Out(std::string_view line) override;
  void WaitForEnter() override;
  void Failure(std::string_view line) override;
};

// Shows nothing and waits for nothing: for translations whose outcome is all that is wanted (the
// fuzzer, the profile training).
class SilentPlatform final : public Platform {
 public:
  void Notice(NoticeKind, const Report&) override {}
  void Out(std::string_view) override {}
  void WaitForEnter() override {}
  void Failure(std::string_view) override {}
};

}  // namespace talc
