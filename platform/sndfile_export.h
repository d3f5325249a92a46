#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "file_api.h"
#include "posix_file_api.h"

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

// FileApi that receives the engine's 16-bit mono WAV stream and writes it,
// block by block as it comes, in a compressed format through libsndfile. The
// 44-byte header at the start gives the sample rate; writes into the header
// afterwards (its final lengths) are not needed and are dropped. Files are
// created, locked and removed as PosixFileApi does (regular files only).
class SndfileFileApi final : public FileApi {
 public:
  explicit SndfileFileApi(ExportSettings settings);
  ~SndfileFileApi() override;
  SndfileFileApi(const SndfileFileApi&) = delete;
  SndfileFileApi& operator=(const SndfileFileApi&) = delete;

  FileHandle create(const std::string& name) override;
  bool write(FileHandle handle, const void* data, std::size_t size) override;
  bool writePieces(FileHandle handle, std::span<const Piece> pieces) override;
  bool seekFromStart(FileHandle handle, std::int64_t offset) override;
  bool close(FileHandle handle) override;
  bool remove(const std::string& name) override;
  std::int32_t lastError() const override { return lastError_; }

 private:
  bool openEncoder(FileHandle handle);
  bool writeSamples(const unsigned char* bytes, std::size_t size);
  bool fail(std::int32_t code);

  ExportSettings settings_;
  PosixFileApi files_;
  std::string name_;
  sf_private_tag* encoder_ = nullptr;
  std::int64_t position_ = 0;
  std::vector<unsigned char> header_;
  std::vector<std::int16_t> block_;
  int carry_ = -1;  // a low byte waiting for its high byte
  std::int32_t lastError_ = 0;
};

}  // namespace tikora
