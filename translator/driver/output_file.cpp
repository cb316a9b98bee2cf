// Buffered line output, quiet erasing and whole-file reading, all with the I/O failure rules of
// the translator: creating and writing generated text must succeed, the clean-up never fails.
#include "driver/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace talc {

namespace {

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
  // An existing file is written over in place and cut to its new length when it is closed:
  // emptying it first would make the system free all its pages only to allocate them again.
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) throw IoError("open", path_, std::strerror(errno));
  written_ = 0;
  used_ = 0;
  if (block_ == nullptr) block_.reset(new char[kBlockSize]);
  room_ = kBlockSize;
}

// A line that does not fit behind the lines buffered: they are written first, and a line longer
// than a block goes to the file at once.
void OutputFile::WriteLineSlowly(std::string_view line) {
  if (fd_ < 0) throw IoError("write", path_, "file is not open");
  FlushBuffer();
  if (line.size() < kBlockSize) {
    WriteLine(line);
    return;
  }
  Write(line.data(), line.size());
  Write("\n", 1);
}

void OutputFile::AppendLinesOf(const std::filesystem::path& source) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) throw IoError("open", source, std::strerror(errno));
  char last = '\n';  // the last byte appended
  try {
    if (block_ == nullptr) block_.reset(new char[kBlockSize]);
    // Between two files the system copies the bytes itself, without taking them through this
    // process; where it cannot, or for what it leaves, they are read block by block.
    if (fd_ >= 0) {
      FlushBuffer();
      std::size_t copied = 0;
      ssize_t n;
      while ((n = ::copy_file_range(in, nullptr, fd_, nullptr, std::size_t{1} << 30, 0)) > 0)
        copied += static_cast<std::size_t>(n);
      written_ += copied;
      if (copied > 0 && ::pread(in, &last, 1, static_cast<off_t>(copied - 1)) != 1)
        throw IoError("open", source, std::strerror(errno));
    }
    for (;;) {
      // Each block is read straight behind the lines already buffered.
      if (fd_ >= 0 && used_ == kBlockSize) FlushBuffer();
      const ssize_t got = ::read(in, block_.get() + used_, kBlockSize - used_);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw IoError("open", source, std::strerror(errno));
      if (got == 0) break;
      if (fd_ < 0) throw IoError("write", path_, "file is not open");
      used_ += static_cast<std::size_t>(got);
      last = block_[used_ - 1];
    }
  } catch (...) {
    ::close(in);
    throw;
  }
  ::close(in);
  if (last != '\n') WriteLine("");
}

void OutputFile::Write(const char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd_, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw IoError("write", path_, std::strerror(n < 0 ? errno : EIO));
    done += static_cast<std::size_t>(n);
  }
  written_ += count;
}

void OutputFile::FlushBuffer() {
  const std::size_t count = used_;
  used_ = 0;
  if (count > 0) Write(block_.get(), count);
}

void OutputFile::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  room_ = 0;
  try {
    FlushBuffer();
  } catch (...) {
    fd_ = -1;
    ::close(fd);
    throw;
  }
  fd_ = -1;
  // The old text of a file written over may reach past the new one: it is cut off.
  struct stat info {};
  int cutError = 0;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size != static_cast<off_t>(written_) &&
      ::ftruncate(fd, static_cast<off_t>(written_)) != 0)
    cutError = errno;
  if (::close(fd) != 0) throw IoError("write", path_, std::strerror(errno));
  if (cutError != 0) throw IoError("write", path_, std::strerror(cutError));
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
  // Written as every output file is, over in place and cut to its length at the close: file systems
  // such as ext4 write a file that was emptied and written again out to the disk when it is closed,
  // a wait that the marker, written by every run, need not make.
  try {
    OutputFile file;
    file.Bind(path);
    file.Create();
    file.WriteLine(line);
    file.Close();
  } catch (...) {
  }
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) throw IoError("open", path, std::strerror(errno));
  return ReadAndClose(f, path);
}

std::string ReadAndClose(std::FILE* f, const std::filesystem::path& path) {
  std::string bytes;
  // The whole rest of a regular file is read into one buffer of its size; what a file that grows
  // meanwhile, or one whose size is not known, has beyond it is read in blocks.
  struct stat info {};
  const long at = std::ftell(f);
  if (::fstat(::fileno(f), &info) == 0 && S_ISREG(info.st_mode) && at >= 0 && info.st_size > at) {
    bytes.resize(static_cast<std::size_t>(info.st_size - at));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  }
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
