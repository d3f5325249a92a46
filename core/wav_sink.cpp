/*
 * Writes one exercise as a WAV file. begin() creates the file, writes the header with the rate and
 * hands the body to a FileBody, which samples() feeds. end() rewrites the two size fields and
 * closes the file. Write and close failures gather in errors_, while a failed creation is kept
 * apart in notCreated_.
 */
#include "wav_sink.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "wav_size.h"

namespace tikora {

WavSink::WavSink(FileApi& files, std::string name, Intestazione& header)
    : files_(files), name_(std::move(name)), header_(header) {}

WavSink::~WavSink() { close(); }

SinkStart WavSink::begin(std::int32_t rate, std::optional<std::int64_t>) {
  handle_ = files_.create(name_);
  if (handle_ == kInvalidHandle) {
    notCreated_ = files_.lastError();
    return SinkStart::NotCreated;
  }
  header_.setSampleRate(rate);
  const auto bytes = header_.bytes();
  // When the header write fails, the file is closed but not removed, and body_ stays empty, so
  // samples() must not follow a Failed start.
  if (!errors_.note(files_.write(handle_, bytes.data(), bytes.size()), files_)) {
    close();
    return SinkStart::Failed;
  }
  body_.emplace(files_, handle_, errors_);
  return SinkStart::Open;
}

void WavSink::end() {
  if (handle_ == kInvalidHandle) return;
  // A valid handle here means begin() reached the emplace, so body_ is engaged.
  const std::int64_t body = body_->bytes();
  // A body that no header can tell (spoken answers made it grow) fails.
  if (body > kMaxCorpoWav) errors_.failed(EFBIG);
  // The clamp keeps the cast from wrapping: a body one byte over kMaxCorpoWav is written as
  // kMaxCorpoWav, with EFBIG already noted.
  finalizza(files_, handle_, static_cast<std::uint32_t>(std::min(body, kMaxCorpoWav)), errors_);
  errors_.note(files_.close(std::exchange(handle_, kInvalidHandle)), files_);
}

void WavSink::close() {
  if (handle_ != kInvalidHandle)
    errors_.note(files_.close(std::exchange(handle_, kInvalidHandle)), files_);
}

void WavSink::discard() {
  close();
  files_.remove(name_);
}

std::optional<std::int32_t> WavSink::failure() const {
  // A failed creation is reported ahead of any error noted later.
  return notCreated_ ? notCreated_ : errors_.code();
}

}  // namespace tikora
