/*
 * Writes mono 16-bit samples as FLAC, Ogg Vorbis, Ogg Opus or MP3 through libsndfile, which is
 * loaded on first use by sndfile(). begin creates the file through PosixFileApi, and openEncoder
 * hands its descriptor to sf_open_fd with the format, compression level and tags. samples encodes
 * each piece; end and discard close the encoder, then the descriptor, and discard also removes the
 * file. The first error code is kept in failure_, and writing stops once one is set.
 */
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
  // The lambda runs once, on the first call; a missing library or symbol makes this and every
  // later call return null, with no retry.
  static const Sndfile* const api = []() -> const Sndfile* {
    static const SharedLibrary library("libsndfile.so.1");
    static Sndfile functions;
    // The chain short-circuits, so the first missing name stops the binding.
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

// Opus's quality is scaled by this share: quality 0.3 becomes 0.03, so the compression level is
// 0.97.
constexpr double kOpusShare = 0.1;

// Mp3 breaks out of the switch to the final return, which gives MPEG layer III.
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
    // The lead byte gives the length: below 0x80 one byte, from 0xF0 four, from 0xE0 three,
    // otherwise two.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    // A stray continuation byte (0x80 to 0xBF) as lead, or a sequence cut off by the end of the
    // text, is not whole.
    bool whole = (length == 1 || lead >= 0xC0) && k + length <= utf8.size();
    for (std::size_t i = 1; whole && i < length; ++i) {
      const auto next = static_cast<unsigned char>(utf8[k + i]);
      whole = (next & 0xC0) == 0x80;
      // For example, C3 A9 gives 0x03 << 6 | 0x29 = 0xE9, kept as one byte, while E2 82 AC gives
      // 0x20AC, above 0xFF, so it becomes '?'.
      c = c << 6 | (next & 0x3F);
    }
    out += whole && c <= 0xFF ? static_cast<char>(c) : '?';
    // A broken sequence consumes only its lead byte, so the following byte is examined again as a
    // possible lead.
    k += whole ? length : 1;
  }
  return out;
}

}  // namespace

std::optional<ExportFormat> exportFormatFor(const std::string& fileName) {
  const auto dot = fileName.rfind('.');
  // A slash after the last dot means the dot belongs to a folder, as in "a.b/file", which asks for
  // no format.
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

SndfileSink::SndfileSink(ExportSettings settings, std::string name)
    : settings_(std::move(settings)), name_(std::move(name)) {}

SndfileSink::~SndfileSink() { close(); }

void SndfileSink::fail(std::int32_t code) {
  // Only the first code is kept, so errors from the cleanup that follows a failure do not hide its
  // cause.
  if (!failure_) failure_ = code;
}

SinkStart SndfileSink::begin(std::int32_t rate, std::optional<std::int64_t>) {
  // Cleared so that a sink begun again reports only this run's failure.
  failure_.reset();
  handle_ = files_.create(name_);
  if (handle_ == kInvalidHandle) {
    fail(files_.lastError());
    return SinkStart::NotCreated;
  }
  if (openEncoder(rate)) return SinkStart::Open;
  // Closes the descriptor and removes the half-made file.
  discard();
  return SinkStart::Failed;
}

bool SndfileSink::openEncoder(std::int32_t rate) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = majorFormat(settings_.format);
  const Sndfile* sf = sndfile();
  if (!sf) {
    // ELIBACC is reported when the library or one of its functions is missing.
    fail(ELIBACC);
    return false;
  }
  // Cleared so that systemOr reports errno only if this call set it, and EINVAL otherwise.
  errno = 0;
  // SF_FALSE leaves the descriptor open at sf_close; close() closes it through files_.
  encoder_ = sf->open(handle_, SFM_WRITE, &info, SF_FALSE);
  if (!encoder_) {
    fail(systemOr(EINVAL));
    return false;
  }
  if (settings_.format == ExportFormat::Mp3) {
    int mode = SF_BITRATE_MODE_VARIABLE;
    sf->command(encoder_, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
  }
  // Lossless FLAC takes its middle compression; the others trade size for
  // sound. Opus spans 6 to some 200 kbit/s: a tone needs the lowest tenth.
  const double quality =
      settings_.quality * (settings_.format == ExportFormat::Opus ? kOpusShare : 1.0);
  // FLAC always takes 0.5; the lossy formats take 1 − quality, so a quality of 0.3 for Vorbis
  // gives 0.7.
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

void SndfileSink::samples(std::span<const Samples> pieces) {
  // Without an encoder (begin failed) or after a recorded failure, pieces are dropped.
  if (!encoder_ || failure_) return;
  for (const Samples& piece : pieces) {
    if (piece.empty()) continue;
    errno = 0;
    const auto frames = static_cast<sf_count_t>(piece.size());
    // A short write and an error state both fail, with errno's code or EIO.
    if (sndfile()->writeShort(encoder_, piece.data(), frames) != frames ||
        sndfile()->error(encoder_) != 0) {
      fail(systemOr(EIO));
      return;
    }
  }
}

void SndfileSink::close() {
  if (encoder_) {
    errno = 0;
    // The error state is read before sf_close releases the encoder.
    const int error = sndfile()->error(encoder_);
    const int closing = sndfile()->close(encoder_);
    // Nulled so that the destructor's close after end() does not close the encoder twice.
    encoder_ = nullptr;
    if (error != 0 || closing != 0) fail(systemOr(EIO));
  }
  // exchange marks the handle invalid before closing, so even a failed close is not retried by a
  // later call.
  if (handle_ != kInvalidHandle && !files_.close(std::exchange(handle_, kInvalidHandle)))
    fail(files_.lastError());
}

void SndfileSink::end() { close(); }

void SndfileSink::discard() {
  close();
  // A failed removal is recorded only if nothing failed earlier.
  if (!files_.remove(name_)) fail(files_.lastError());
}

}  // namespace tikora
