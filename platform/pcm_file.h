#pragma once

#include <cstdint>
#include <string>

namespace tikora {

// A 16-bit mono PCM WAV file with the program's 44-byte header, open for
// reading its samples from any position. Reads may come from the sound
// thread while the file is played; everything else happens while it is not.
class PcmFile {
 public:
  PcmFile() = default;
  PcmFile(const PcmFile&) = delete;
  PcmFile& operator=(const PcmFile&) = delete;
  ~PcmFile();

  // Opens the file. False when it cannot be read or is not a 16-bit mono
  // PCM WAV file; then nothing stays open.
  bool open(const std::string& path);
  void close();

  int sampleRate() const { return rate_; }
  std::int64_t samples() const { return samples_; }
  // The next read starts at this sample (kept within the file).
  void seek(std::int64_t sample);
  std::int64_t next() const { return next_; }
  // Up to `bytes` bytes of whole samples, as stored (little-endian); 0 at
  // the end, -1 on a read error.
  long read(void* data, std::size_t bytes);
  // Up to `count` samples from `sample` on into `data`, without moving the
  // next read; the number read, or -1 on a read error.
  long readAt(std::int64_t sample, std::int16_t* data, std::int64_t count) const;

 private:
  int fd_ = -1;
  int rate_ = 0;
  std::int64_t samples_ = 0;
  std::int64_t next_ = 0;
};

}  // namespace tikora
