#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "file_api.h"

namespace tikora {

// Which groups are spoken, and when.
struct SpeakPlan {
  int every = 1;      // after every `every` groups; 0: all of them at the end
  std::string voice;  // espeak-ng's voice: "it" or "en"
  std::int32_t rate = 11025;
  double peak = 20000;    // the tone's peak amplitude, matched by the voice
  std::int64_t unit = 1;  // samples of one dot
};

// Speech of a text through espeak-ng, at `rate` and with its peak at `peak`;
// empty when the voice or the library fails.
std::vector<std::int16_t> speak(const std::string& text, const SpeakPlan& plan);

// FileApi that passes the engine's 16-bit mono WAV stream on to another one
// and, in the silence after each group (after every N, or after the last),
// inserts that silence again with the spoken characters of the groups before
// it. The groups' text must be set before the first sample arrives. The
// header's final lengths are written for the longer stream.
class SpokenAnswers final : public FileApi {
 public:
  SpokenAnswers(FileApi& inner, SpeakPlan plan);
  void setText(const std::string& text) { text_ = text; }
  // Whether every speech could be made.
  bool spoke() const { return spoke_; }

  FileHandle create(const std::string& name) override;
  bool write(FileHandle handle, const void* data, std::size_t size) override;
  bool writePieces(FileHandle handle, std::span<const Piece> pieces) override;
  bool seekFromStart(FileHandle handle, std::int64_t offset) override;
  bool close(FileHandle handle) override { return inner_.close(handle); }
  bool remove(const std::string& name) override { return inner_.remove(name); }
  std::int32_t lastError() const override { return inner_.lastError(); }

 private:
  bool samples(FileHandle handle, const unsigned char* bytes, std::size_t size);
  bool endSilence(FileHandle handle, bool last);
  bool flush(FileHandle handle);
  bool zeros(FileHandle handle, std::int64_t count);
  bool put(FileHandle handle, const std::vector<std::int16_t>& block);

  FileApi& inner_;
  SpeakPlan plan_;
  std::string text_;
  std::int64_t position_ = 0;
  std::int64_t dataBytes_ = 0;
  bool finished_ = false;
  int carry_ = -1;
  std::vector<std::int16_t> out_;  // tone samples not passed on yet
  std::int64_t silence_ = 0;       // zero samples held back
  std::size_t nextChar_ = 0;       // the text's next character to hear
  std::size_t spokenUpTo_ = 0;     // the text is spoken up to here
  int groupsSinceSpeech_ = 0;
  bool spoke_ = true;
};

}  // namespace tikora
