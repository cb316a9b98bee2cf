// Buffered line output, quiet erasing and whole-file reading, all with the I/O failure rules of
// the translator: creating and writing generated text must succeed, the clean-up never fails.
#include "driver/output_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace talc {

namespace {

constexpr std::size_t kFlushThreshold = 1 << 16;  // bytes collected before a block is written

std::string Quoted(std::string_view verb, const std::filesystem::path& name, std::string_view reason) {
  return "talc: cannot " + std::string(verb) + " '" + name.string() + "': " + std::string(reason);
}

}  // namespace

IoError::IoError(std::string_view verb, const std::filesystem::path& name, std::string_view reason)
    : std::runtime_error(Quoted(verb, name, reason)) {}

OutputFile::~OutputFile() { CloseQuietly(); }

void OutputFile::Bind(std::filesystem::path path) {
  CloseQuietly();
  path_ = std::move(path);
}

void OutputFile::Create() {
  CloseQuietly();
  file_ = std::fopen(path_.c_str(), "wb");
  if (file_ == nullptr) throw IoError("open", path_, std::strerror(errno));
  buffer_.clear();
}

void OutputFile::WriteLine(std::string_view line) {
  if (file_ == nullptr) throw IoError("write", path_, "file is not open");
  buffer_.append(line);
  buffer_.push_back('\n');
  if (buffer_.size() >= kFlushThreshold) FlushBuffer();
}

void OutputFile::FlushBuffer() {
  if (buffer_.empty()) return;
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
    const int err = errno;
    buffer_.clear();
    throw IoError("write", path_, std::strerror(err));
  }
  buffer_.clear();
}

void OutputFile::Close() {
  if (file_ == nullptr) return;
  std::FILE* f = file_;
  try {
    FlushBuffer();
  } catch (...) {
    file_ = nullptr;
    std::fclose(f);
    throw;
  }
  file_ = nullptr;
  if (std::fclose(f) != 0) throw IoError("write", path_, std::strerror(errno));
}

void OutputFile::CloseQuietly() noexcept {
  try {
    Close();
  } catch (...) {
  }
}

void EraseQuietly(const std::filesystem::path& path) noexcept {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

void WriteFileQuietly(const std::filesystem::path& path, std::string_view line) noexcept {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return;
  std::fwrite(line.data(), 1, line.size(), f);
  std::fputc('\n', f);
  std::fclose(f);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) throw IoError("open", path, std::strerror(errno));
  return ReadAndClose(f, path);
}

std::string ReadAndClose(std::FILE* f, const std::filesystem::path& path) {
  std::string bytes;
  char block[1 << 16];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, f)) > 0) bytes.append(block, got);
  const bool failed = std::ferror(f) != 0;
  const int err = errno;
  std::fclose(f);
  if (failed) throw IoError("open", path, std::strerror(err));
  return bytes;
}

}  // namespace talc
