// Runs a program as a child process with an argument list, a working folder and some standard
// input, and collects its exit code and output.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace talc::testing {

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                         const std::string& input = "");

}  // namespace talc::testing
