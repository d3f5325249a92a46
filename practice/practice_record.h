#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "material.h"
#include "practice_conditions.h"

namespace tikora {

// Which characters an exercise drew its groups from.
enum class CharacterSetKind { All, Koch, Custom };

struct CharacterSetChoice {
  CharacterSetKind kind = CharacterSetKind::All;
  int kochLesson = 0;  // the first N characters of the Koch order (2 to 36), for Koch
  std::string custom;  // the chosen characters as written (signs.h: <AR>), for Custom
  bool operator==(const CharacterSetChoice&) const = default;
};

// How the learner sees the choice: "tutti", "Koch 12", or the chosen characters.
std::string characterSetLabel(const CharacterSetChoice& choice);

// How the history and the pending file name a kind: tutti, koch, scelti.
std::string_view characterSetKindName(CharacterSetKind kind);
std::optional<CharacterSetKind> characterSetKindFromName(std::string_view name);

// The exercise as it was set up.
struct PracticeSettings {
  CharacterSetChoice characters;
  double characterCpm = 0;  // speed of each character
  double effectiveCpm = 0;  // average speed with the stretched silences
  int groups = 0;
  double frequencyHz = 0;
  double riseFallMs = 0;
  MaterialKind material = MaterialKind::Groups;  // what the exercise keys
  PracticeConditions conditions{};               // the band conditions it was keyed under
  bool operator==(const PracticeSettings&) const = default;
};

// How the copy compared with the sent groups.
struct PracticeCounts {
  std::int64_t sent = 0;
  std::int64_t correct = 0;
  std::int64_t substituted = 0;
  std::int64_t dropped = 0;
  std::int64_t extra = 0;
  std::int64_t groups = 0;
  std::int64_t perfectGroups = 0;
  std::int64_t errors() const { return substituted + dropped + extra; }
  bool operator==(const PracticeCounts&) const = default;
};

// How often one character was sent in an exercise, and how often of those it
// was copied wrong or not at all.
struct CharacterTally {
  char character = 0;
  std::int64_t sent = 0;
  std::int64_t errors = 0;
  bool operator==(const CharacterTally&) const = default;
};

// One checked exercise, as the history keeps it.
struct PracticeRecord {
  std::string dateTimeUtc;  // ISO 8601, e.g. "2026-12-17T02:30:00Z"
  PracticeSettings settings;
  PracticeCounts counts;
  double errorRate = 0;  // (substituted + dropped + extra) / sent
  std::vector<CharacterTally> characters;
  // For a copy checked against an answer key: the key's fingerprint
  // (answerKeyDigest), by which a second check of the same key is known;
  // empty for an exercise of the window.
  std::string keyDigest;
  bool operator==(const PracticeRecord&) const = default;
};

}  // namespace tikora
