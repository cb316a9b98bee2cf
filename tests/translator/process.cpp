/*
 * Runs a program to its end in a given folder and returns its exit code with what it wrote on both
 * output streams. The input is stored in a new temporary directory before the fork, the child
 * attaches its streams there, and the parent reads the files only after waiting for it.
 */
#include "translator/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace talc::testing {

namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// The child's standard streams go through files, which keeps the parent free of pipe deadlocks.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                         const std::string& input) {
  char pattern[] = "/tmp/talc-proc-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::filesystem::path io(pattern);
  // The temporary stream closes at the end of this statement, so the input is on file before the
  // child opens it.
  std::ofstream(io / "in", std::ios::binary) << input;

  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in = ::open((io / "in").c_str(), O_RDONLY);
    const int out = ::open((io / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((io / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // 127 reports a failed start, here or after execv; _exit leaves the parent's copied buffers
    // unflushed.
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ProcessResult result;
  // A child ended by a signal has no exit code and gives -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = Slurp(io / "out");
  result.err = Slurp(io / "err");
  std::error_code ignored;
  std::filesystem::remove_all(io, ignored);
  return result;
}

}  // namespace talc::testing
