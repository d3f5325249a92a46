#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "file_api.h"
#include "posix_file_api.h"
#include "sample_sink.h"

struct sf_private_tag;

namespace tikora {

// The compressed formats an exercise can be exported to.
enum class ExportFormat { Flac, Vorbis, Opus, Mp3 };

// The format a file name asks for by its extension (.flac, .ogg, .opus,
// .mp3, in any letter case); none for anything else, such as .wav.
std::optional<ExportFormat> exportFormatFor(const std::string& fileName);

// Opus encodes only a few sample rates: the exercise is made at this one.
inline constexpr std::int32_t kOpusRate = 24000;
// MP3s are made at the rates of MPEG 1 and 2, that every player takes
// (16000 Hz and up): an exercise at a lower rate is made at twice its rate.
inline constexpr std::int32_t kLeastMp3Rate = 16000;

struct ExportSettings {
  ExportFormat format = ExportFormat::Flac;
  double quality = 0.3;  // 0 the smallest file to 1 the best sound (lossy formats)
  std::string title;
  std::string comment;
};

// The exercise written, block by block as it comes, in a compressed format
// through libsndfile. The file is created, locked and removed as
// PosixFileApi does (regular files only).
class SndfileSink final : public SampleSink {
 public:
  SndfileSink(ExportSettings settings, std::string name);
  ~SndfileSink() override;
  SndfileSink(const SndfileSink&) = delete;
  SndfileSink& operator=(const SndfileSink&) = delete;

  // An encoder that cannot start leaves nothing.
  SinkStart begin(std::int32_t rate, std::optional<std::int64_t> totalSamples) override;
  void samples(std::span<const Samples> pieces) override;
  using SampleSink::samples;
  void groupEnd(std::string_view) override {}
  bool wantsGroupEnds() const override { return false; }
  void end() override;
  void discard() override;
  std::optional<std::int32_t> failure() const override { return failure_; }

 private:
  bool openEncoder(std::int32_t rate);
  void fail(std::int32_t code);
  void close();

  ExportSettings settings_;
  std::string name_;
  PosixFileApi files_;
  FileHandle handle_ = kInvalidHandle;
  sf_private_tag* encoder_ = nullptr;
  std::optional<std::int32_t> failure_;
};

}  // namespace tikora
