// The console form of the platform: what talc shows in a terminal, a build tool or the editor.
#include <cstdio>
#include <iostream>
#include <string>

#include "driver/platform.h"

namespace talc {

void ConsolePlatform::Notice(NoticeKind kind, const Report& report) {
  const char* kindWord = kind == NoticeKind::Error ? "error" : "warning";
  std::cout.flush();
  std::cerr << report.path << ':' << report.line << ':' << report.col << ": " << kindWord << ": "
            << report.message << '\n'
            << report.text << std::endl;
}

void ConsolePlatform::Out(std::string_view line) {
  std::cout << line << '\n';
}

void ConsolePlatform::WaitForEnter() {
  std::cout.flush();
  std::string ignored;
  std::getline(std::cin, ignored);
}

void ConsolePlatform::Failure(std::string_view line) {
  std::cout.flush();
  std::cerr << line << std::endl;
}

}  // namespace talc
