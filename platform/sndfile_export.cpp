#include "sndfile_export.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include "shared_library.h"

namespace tikora {
namespace {

// The encoders' library, opened on the first compressed export.
struct Sndfile {
  decltype(&sf_open_fd) open = nullptr;
  decltype(&sf_command) command = nullptr;
  decltype(&sf_set_string) setString = nullptr;
  decltype(&sf_write_short) writeShort = nullptr;
  decltype(&sf_error) error = nullptr;
  decltype(&sf_close) close = nullptr;
};

// The library's functions, or null when it is not installed.
const Sndfile* sndfile() {
  static const Sndfile* const api = []() -> const Sndfile* {
    static const SharedLibrary library("libsndfile.so.1");
    static Sndfile functions;
    const bool all = library.bind(functions.open, "sf_open_fd") &&
                     library.bind(functions.command, "sf_command") &&
                     library.bind(functions.setString, "sf_set_string") &&
                     library.bind(functions.writeShort, "sf_write_short") &&
                     library.bind(functions.error, "sf_error") &&
                     library.bind(functions.close, "sf_close");
    return all ? &functions : nullptr;
  }();
  return api;
}

constexpr std::size_t kWavHeaderBytes = 44;
constexpr std::size_t kRateOffset = 24;
constexpr double kOpusShare = 0.1;

int majorFormat(ExportFormat format) {
  switch (format) {
    case ExportFormat::Flac:
      return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case ExportFormat::Vorbis:
      return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case ExportFormat::Opus:
      return SF_FORMAT_OGG | SF_FORMAT_OPUS;
    case ExportFormat::Mp3:
      break;
  }
  return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
}

// The error code of a library failure: the system's, when it left one.
std::int32_t systemOr(std::int32_t fallback) { return errno != 0 ? errno : fallback; }

// An MP3's tags are ID3 frames that the encoder declares ISO 8859-1: the
// text is written so, each character beyond it (or byte that is not UTF-8)
// as '?'.
std::string latin1(std::string_view utf8) {
  std::string out;
  for (std::size_t k = 0; k < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[k]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    bool whole = (length == 1 || lead >= 0xC0) && k + length <= utf8.size();
    for (std::size_t i = 1; whole && i < length; ++i) {
      const auto next = static_cast<unsigned char>(utf8[k + i]);
      whole = (next & 0xC0) == 0x80;
      c = c << 6 | (next & 0x3F);
    }
    out += whole && c <= 0xFF ? static_cast<char>(c) : '?';
    k += whole ? length : 1;
  }
  return out;
}

}  // namespace

std::optional<ExportFormat> exportFormatFor(const std::string& fileName) {
  const auto dot = fileName.rfind('.');
  if (dot == std::string::npos || fileName.find('/', dot) != std::string::npos) return {};
  std::string ext = fileName.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == "flac") return ExportFormat::Flac;
  if (ext == "ogg") return ExportFormat::Vorbis;
  if (ext == "opus") return ExportFormat::Opus;
  if (ext == "mp3") return ExportFormat::Mp3;
  return {};
}

SndfileFileApi::SndfileFileApi(ExportSettings settings) : settings_(std::move(settings)) {}

SndfileFileApi::~SndfileFileApi() {
  if (encoder_) sndfile()->close(encoder_);
}

bool SndfileFileApi::fail(std::int32_t code) {
  lastError_ = code;
  return false;
}

FileHandle SndfileFileApi::create(const std::string& name) {
  const FileHandle handle = files_.create(name);
  if (handle == kInvalidHandle) lastError_ = files_.lastError();
  name_ = name;
  position_ = 0;
  header_.clear();
  carry_ = -1;
  return handle;
}

bool SndfileFileApi::openEncoder(FileHandle handle) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint32_t>(header_[k]); };
  SF_INFO info{};
  info.samplerate = static_cast<int>(byte(kRateOffset) | byte(kRateOffset + 1) << 8 |
                                     byte(kRateOffset + 2) << 16 | byte(kRateOffset + 3) << 24);
  info.channels = 1;
  info.format = majorFormat(settings_.format);
  const Sndfile* sf = sndfile();
  if (!sf) {
    files_.remove(name_);
    return fail(ELIBACC);
  }
  errno = 0;
  encoder_ = sf->open(handle, SFM_WRITE, &info, SF_FALSE);
  if (!encoder_) {
    const std::int32_t code = systemOr(EINVAL);
    files_.remove(name_);  // the engine keeps a file whose header failed
    return fail(code);
  }
  if (settings_.format == ExportFormat::Mp3) {
    int mode = SF_BITRATE_MODE_VARIABLE;
    sf->command(encoder_, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
  }
  // Lossless FLAC takes its middle compression; the others trade size for
  // sound. Opus spans 6 to some 200 kbit/s: a tone needs the lowest tenth.
  const double quality =
      settings_.quality * (settings_.format == ExportFormat::Opus ? kOpusShare : 1.0);
  double level = settings_.format == ExportFormat::Flac ? 0.5 : 1.0 - quality;
  sf->command(encoder_, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
  // Vorbis comments and FLAC's are UTF-8; ID3's, as the encoder writes them, not.
  const bool id3 = settings_.format == ExportFormat::Mp3;
  sf->setString(encoder_, SF_STR_TITLE, (id3 ? latin1(settings_.title) : settings_.title).c_str());
  sf->setString(encoder_, SF_STR_COMMENT,
                (id3 ? latin1(settings_.comment) : settings_.comment).c_str());
  sf->setString(encoder_, SF_STR_SOFTWARE, "tikora-gen");
  return true;
}

bool SndfileFileApi::writeSamples(const unsigned char* bytes, std::size_t size) {
  block_.clear();
  for (std::size_t k = 0; k < size; ++k) {
    if (carry_ < 0) {
      carry_ = bytes[k];
      continue;
    }
    block_.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(carry_ | bytes[k] << 8)));
    carry_ = -1;
  }
  if (block_.empty()) return true;
  errno = 0;
  const auto frames = static_cast<sf_count_t>(block_.size());
  if (sndfile()->writeShort(encoder_, block_.data(), frames) != frames ||
      sndfile()->error(encoder_) != 0)
    return fail(systemOr(EIO));
  return true;
}

bool SndfileFileApi::write(FileHandle handle, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  const std::int64_t start = position_;
  position_ += static_cast<std::int64_t>(size);
  if (start >= static_cast<std::int64_t>(kWavHeaderBytes)) {
    if (!encoder_) return fail(EINVAL);
    return writeSamples(bytes, size);
  }
  if (encoder_) return true;  // the header's final lengths: the encoder keeps its own
  header_.insert(header_.end(), bytes, bytes + size);
  if (header_.size() < kWavHeaderBytes) return true;
  if (!openEncoder(handle)) return false;
  return writeSamples(header_.data() + kWavHeaderBytes, header_.size() - kWavHeaderBytes);
}

bool SndfileFileApi::writePieces(FileHandle handle, std::span<const Piece> pieces) {
  for (const Piece& piece : pieces)
    if (!write(handle, piece.data, piece.size)) return false;
  return true;
}

bool SndfileFileApi::seekFromStart(FileHandle, std::int64_t offset) {
  position_ = offset;
  return true;
}

bool SndfileFileApi::close(FileHandle handle) {
  bool ok = true;
  if (encoder_) {
    errno = 0;
    const int error = sndfile()->error(encoder_);
    const int closing = sndfile()->close(encoder_);
    encoder_ = nullptr;
    if (error != 0 || closing != 0) ok = fail(systemOr(EIO));
  }
  if (!files_.close(handle)) ok = fail(files_.lastError());
  return ok;
}

bool SndfileFileApi::remove(const std::string& name) {
  return files_.remove(name) || fail(files_.lastError());
}

}  // namespace tikora
