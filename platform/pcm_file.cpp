/*
 * Reads the samples of a 16-bit mono PCM WAV file through one descriptor. open() checks the fixed
 * header and works out the sample count from the file size. read() streams raw bytes from a moving
 * position, and readAt() fetches samples from any position without moving it. Both reads use
 * pread(), so they share no file offset. close() resets every field, so a failed open leaves the
 * object empty.
 */
#include "pcm_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "posix_io.h"
#include "wav_format.h"

namespace tikora {
namespace {

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

std::uint32_t le16(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

// The sample rate of a 16-bit mono PCM header, or 0 when it is not one.
int headerRate(const std::array<unsigned char, kHeaderBytes>& h) {
  const auto tag = [&h](int at, const char* text) { return std::memcmp(&h[at], text, 4) == 0; };
  // The tags are checked at fixed offsets, so a file with any other chunk layout is refused.
  if (!tag(0, "RIFF") || !tag(8, "WAVE") || !tag(12, "fmt ") || !tag(36, "data")) return 0;
  if (le32(&h[16]) != 16 || le16(&h[20]) != 1 || le16(&h[22]) != 1 ||
      le16(&h[34]) != 8 * kBytesPerSample)
    return 0;
  const std::uint32_t rate = le32(&h[kRateOffset]);
  return rate >= 1000 && rate <= 384000 ? static_cast<int>(rate) : 0;
}

}  // namespace

PcmFile::~PcmFile() { close(); }

bool PcmFile::open(const std::string& path) {
  close();
  // The same open as the writers': a link, a FIFO or a device at the name is
  // refused, never followed or waited on.
  struct stat st {};
  fd_ = openRegularFile(path, O_RDONLY, st);
  if (fd_ < 0) return false;
  std::array<unsigned char, kHeaderBytes> header{};
  if (::pread(fd_, header.data(), header.size(), 0) == kHeaderBytes) rate_ = headerRate(header);
  if (rate_ == 0) {
    close();
    return false;
  }
  // The division drops a trailing odd byte. For example, a 1045-byte file with its 44-byte header
  // holds 500 samples.
  samples_ = (st.st_size - kHeaderBytes) / kBytesPerSample;
  return true;
}

void PcmFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  rate_ = 0;
  samples_ = 0;
  next_ = 0;
}

void PcmFile::seek(std::int64_t sample) { next_ = std::clamp<std::int64_t>(sample, 0, samples_); }

long PcmFile::readAt(std::int64_t sample, std::int16_t* data, std::int64_t count) const {
  // Shortening first means a request that runs past the end is cut to the end, and one that starts
  // at or beyond the end returns 0.
  count = std::min(count, samples_ - sample);
  if (sample < 0 || count <= 0) return 0;
  ssize_t got;
  do {
    got = ::pread(fd_, data, count * kBytesPerSample, kHeaderBytes + sample * kBytesPerSample);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return -1;
  const long read = static_cast<long>(got / kBytesPerSample);
  // pread() leaves the file's bytes in memory as they were stored, so each sample is rebuilt from
  // its low and high byte to give the right value on any host.
  for (long k = 0; k < read; ++k) {  // stored little-endian
    const auto* bytes = reinterpret_cast<const unsigned char*>(&data[k]);
    data[k] = static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
  }
  return read;
}

long PcmFile::read(void* data, std::size_t bytes) {
  const std::int64_t count =
      std::min(static_cast<std::int64_t>(bytes) / kBytesPerSample, samples_ - next_);
  if (count <= 0) return 0;
  ssize_t got;
  do {
    got = ::pread(fd_, data, count * kBytesPerSample, kHeaderBytes + next_ * kBytesPerSample);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) return got < 0 ? -1 : 0;
  next_ += got / kBytesPerSample;
  return static_cast<long>(got / kBytesPerSample * kBytesPerSample);
}

}  // namespace tikora
