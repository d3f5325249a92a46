#pragma once

#include <optional>
#include <string>

#include "file_api.h"
#include "file_body.h"
#include "first_error.h"
#include "sample_sink.h"
#include "wav_header.h"

namespace tikora {

// The exercise as a WAV file through a file API: created with the header
// (its sizes those of an empty body), the samples after it as they come,
// and at the end the header's sizes rewritten for the body written.
class WavSink final : public SampleSink {
 public:
  // `header` gets the rate at begin(); it must outlive the sink.
  WavSink(FileApi& files, std::string name, Intestazione& header);
  ~WavSink() override;
  WavSink(const WavSink&) = delete;
  WavSink& operator=(const WavSink&) = delete;

  // A header that cannot be written leaves the file, closed.
  SinkStart begin(std::int32_t rate, std::optional<std::int64_t> totalSamples) override;
  void samples(std::span<const Samples> pieces) override { body_->samples(pieces); }
  using SampleSink::samples;
  void groupEnd(std::string_view) override {}
  bool wantsGroupEnds() const override { return false; }
  void end() override;
  void discard() override;
  std::optional<std::int32_t> failure() const override;

 private:
  void close();

  FileApi& files_;
  std::string name_;
  Intestazione& header_;
  FileHandle handle_ = kInvalidHandle;
  FirstError errors_;
  std::optional<std::int32_t> notCreated_;
  std::optional<FileBody> body_;
};

}  // namespace tikora
