/*
 * Serves a WAV file's samples to Qt's audio output as a sequential, read-only QIODevice.
 * openFile() checks the fixed header and counts the whole samples. readData() seeks the QFile to
 * the next sample on each call and advances by whole samples. seekSample() moves that position and
 * signals readyRead.
 */
#include "pcm_file_source.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tikora {
namespace {

constexpr qint64 kHeaderBytes = 44;
constexpr qint64 kBytesPerSample = 2;

quint32 le32(const unsigned char* p) {
  return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const unsigned char* p) { return quint16(p[0] | p[1] << 8); }

// The sample rate of a 16-bit mono PCM header, or 0 when it is not one.
int headerRate(const std::array<unsigned char, kHeaderBytes>& h) {
  const auto tag = [&h](int at, const char* text) { return std::memcmp(&h[at], text, 4) == 0; };
  if (!tag(0, "RIFF") || !tag(8, "WAVE") || !tag(12, "fmt ") || !tag(36, "data")) return 0;
  if (le32(&h[16]) != 16 || le16(&h[20]) != 1 || le16(&h[22]) != 1 || le16(&h[34]) != 16) return 0;
  const quint32 rate = le32(&h[24]);
  return rate >= 1000 && rate <= 384000 ? static_cast<int>(rate) : 0;
}

}  // namespace

PcmFileSource::PcmFileSource(const QString& path, QObject* parent)
    : QIODevice(parent), file_(path) {}

PcmFileSource::~PcmFileSource() { PcmFileSource::close(); }

bool PcmFileSource::openFile() {
  close();
  std::array<unsigned char, kHeaderBytes> header{};
  if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
  const bool whole =
      file_.read(reinterpret_cast<char*>(header.data()), kHeaderBytes) == kHeaderBytes;
  rate_ = whole ? headerRate(header) : 0;
  if (rate_ == 0) {
    file_.close();
    return false;
  }
  samples_ = (file_.size() - kHeaderBytes) / kBytesPerSample;
  next_ = 0;
  // The device itself is opened only after the file has passed the header check. Opening it
  // unbuffered keeps QIODevice from holding read-ahead bytes that a later seekSample() would make
  // stale.
  return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void PcmFileSource::close() {
  if (isOpen()) QIODevice::close();
  file_.close();
  rate_ = 0;
  samples_ = 0;
  next_ = 0;
}

void PcmFileSource::seekSample(qint64 sample) {
  next_ = std::clamp<qint64>(sample, 0, samples_);
  // readyRead prompts a reader waiting on the device to pull again, from the new position.
  emit readyRead();
}

qint64 PcmFileSource::bytesAvailable() const {
  return (samples_ - next_) * kBytesPerSample + QIODevice::bytesAvailable();
}

qint64 PcmFileSource::readData(char* data, qint64 maxSize) {
  const qint64 count = std::min(maxSize / kBytesPerSample, samples_ - next_);
  if (count <= 0) return 0;
  if (!file_.seek(kHeaderBytes + next_ * kBytesPerSample)) return -1;
  const qint64 got = file_.read(data, count * kBytesPerSample);
  if (got <= 0) return got;
  const qint64 whole = got / kBytesPerSample;
  next_ += whole;
  // An odd trailing byte is neither returned nor counted, so the position stays on a sample
  // boundary: reading 5 bytes gives 2 samples, or 4 bytes.
  return whole * kBytesPerSample;
}

qint64 PcmFileSource::writeData(const char*, qint64) { return -1; }

}  // namespace tikora
