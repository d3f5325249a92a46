/*
 * Builds the history's record of a checked exercise, plus helpers for answer keys. keyedOfSentText
 * drops note lines and byte order marks and keeps the keyed signs. answerKeyDigest hashes that
 * keyed text with a date into a fixed-width fingerprint. practiceRecord copies the comparison's
 * counts and tallies per keyed character, mapping each sent copy symbol back to its keyed
 * character through keyedCharacters.
 */
#include "copy_record.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "copy_text.h"
#include "signs.h"

namespace tikora {
namespace {

// Each copy character of the keyed text with the keyed character it came
// from; of two that a copy reads alike ("+" and <AR>), the first keyed.
std::map<char32_t, char> keyedCharacters(std::string_view keyed) {
  std::map<char32_t, char> characters;
  for (char c : keyed) {
    // The search is by keyed character, so a repeated one is mapped once; emplace keeps the first
    // entry when two keyed characters share a copy symbol.
    const bool seen = std::any_of(characters.begin(), characters.end(),
                                  [c](const auto& entry) { return entry.second == c; });
    if (!seen) characters.emplace(copySymbolOf(c), c);
  }
  return characters;
}

}  // namespace

std::string keyedOfSentText(std::string_view written) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string keyed;
  while (!written.empty()) {
    std::string_view line = nextLine(written);
    while (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    if (!line.starts_with('#')) keyed += keyedSigns(line);
  }
  return keyed;
}

std::string answerKeyDigest(std::string_view keyed, std::string_view dateTimeUtc) {
  // FNV-1a of 64 bits: the same on every machine and in every version.
  std::uint64_t hash = 0xcbf29ce484222325u;
  const auto add = [&hash](std::string_view bytes) {
    for (char c : bytes) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 0x100000001b3u;
    }
  };
  add(keyed);
  // A zero byte between the parts keeps keyed "AB" with date "C" apart from keyed "A" with date
  // "BC".
  add(std::string_view("\0", 1));
  add(dateTimeUtc);
  constexpr char kHex[] = "0123456789abcdef";
  std::string digest;
  for (int shift = 60; shift >= 0; shift -= 4) digest += kHex[(hash >> shift) & 0xf];
  return digest;
}

PracticeRecord practiceRecord(const CopyComparison& cmp, std::string_view keyed,
                              const PracticeSettings& settings, std::string dateTimeUtc) {
  PracticeRecord record;
  record.dateTimeUtc = std::move(dateTimeUtc);
  record.settings = settings;
  const CopyScore& s = cmp.score;
  record.counts = {s.sent, s.correct, s.substituted, s.dropped, s.extra, s.groups, s.perfectGroups};
  record.errorRate = s.sent > 0 ? s.cer : 0;
  const std::map<char32_t, char> characters = keyedCharacters(keyed);
  for (const Step& step : cmp.steps) {
    // A step without a sent character has a negative index and is not tallied.
    if (step.sent < 0) continue;
    const char32_t sent = cmp.sent.symbols[static_cast<std::size_t>(step.sent)];
    const auto found = characters.find(sent);
    if (found == characters.end()) continue;  // not keyed: nothing to tally
    const char c = found->second;
    auto tally = std::find_if(record.characters.begin(), record.characters.end(),
                              [c](const CharacterTally& t) { return t.character == c; });
    if (tally == record.characters.end())
      tally = record.characters.insert(record.characters.end(), CharacterTally{c, 0, 0});
    ++tally->sent;
    // Any step kind other than match counts as an error for that character.
    tally->errors += step.kind != StepKind::match;
  }
  return record;
}

}  // namespace tikora
