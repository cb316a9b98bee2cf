// A text file that the translator writes line by line (a channel's file or the marker), and the
// naming of files against the working folder. Lines are collected in memory and written in large
// blocks; any failure to create or write is an I/O failure, which stops the run.
#pragma once

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "driver/piece_text.h"

namespace talc {

// An I/O failure: a file that cannot be opened, created or written. It ends the run with exit
// code 2, no marker and nothing erased.
class IoError : public std::runtime_error {
 public:
  IoError(std::string_view verb, const std::filesystem::path& name, std::string_view reason);
};

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Binds the file to a name without touching the disk.
  void Bind(std::filesystem::path path);
  // Creates the bound file, or opens the existing one to be written over (Close cuts it to the
  // length written); throws IoError when it cannot.
  void Create();
  // Appends one line and its LF; throws IoError when the file is not open or cannot be written.
  void WriteLine(std::string_view line) {
    if (used_ + line.size() < room_) {
      std::memcpy(block_.get() + used_, line.data(), line.size());
      used_ += line.size();
      block_[used_++] = '\n';
      return;
    }
    WriteLineSlowly(line);
  }
  // WriteLine of a piece (a channel's pending line): its whole buffer is copied, a copy of a fixed
  // size made without a call, and the LF then stands on the byte after its text.
  void WriteLine(const PieceText& line) {
    if (used_ + PieceText::kCapacity < room_) {
      std::memcpy(block_.get() + used_, line.data(), PieceText::kCapacity);
      used_ += line.size();
      block_[used_++] = '\n';
      return;
    }
    WriteLineSlowly(line.view());
  }
  // Appends the lines of the file `source` as they stand, copied by the system from file to file
  // or else read block by block (an unterminated last line gets its LF); throws IoError when
  // `source` cannot be opened or read, or when there is something to append and this file is not
  // open or cannot be written.
  void AppendLinesOf(const std::filesystem::path& source);
  // Writes what is buffered and closes the file; throws IoError when the data cannot be written.
  // Closing a file that is not open does nothing.
  void Close();
  // Closes and ignores any failure (the clean-up's form).
  void CloseQuietly() noexcept;

  bool IsOpen() const { return fd_ >= 0; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  static constexpr std::size_t kBlockSize = 1 << 16;  // bytes collected before a block is written

  void WriteLineSlowly(std::string_view line);
  void Write(const char* bytes, std::size_t count);
  void FlushBuffer();

  std::filesystem::path path_;          // the bound name, resolved against the working folder
  int fd_ = -1;                         // open while the file is being written
  std::size_t written_ = 0;             // bytes handed to the file since it was created
  std::unique_ptr<char[]> block_;       // lines not yet handed to the file, kBlockSize bytes
  std::size_t used_ = 0;                // bytes of block_ in use
  std::size_t room_ = 0;                // kBlockSize while the file is open, else 0, so that one
                                        // comparison tells that a line can be buffered
};

// Removes a file; a file that does not exist, or any other failure, is ignored.
void EraseQuietly(const std::filesystem::path& path) noexcept;

// Writes a small file of whole lines at once; failures are ignored (the marker's form).
void WriteFileQuietly(const std::filesystem::path& path, std::string_view line) noexcept;

// Reads a whole file as bytes; throws IoError when it cannot be opened or read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Reads the rest of an open file `f` (named `path` in the report of a failure) and closes it.
std::string ReadAndClose(std::FILE* f, const std::filesystem::path& path);

}  // namespace talc
