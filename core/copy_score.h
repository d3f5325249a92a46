#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "alignment.h"
#include "copy_text.h"

namespace tikora {

// The side of a confusion that has no character (beyond Unicode, so that
// every character, NUL too, stands for itself).
inline constexpr char32_t kNoCharacter = 0x110000;

// A sent character copied as another, or dropped (copied kNoCharacter), or a
// character copied where none was sent (sent kNoCharacter), and how often.
struct Confusion {
  char32_t sent;
  char32_t copied;
  std::int64_t count;
};

// How well a copy matches the sent groups. By position and by third count
// the errors of sent characters (substituted or dropped): by their place in
// their group (1 to 5; later places of longer groups are not counted) and by
// the third of the exercise they fall in.
//
// A sent group none of whose characters was copied is a dropped group, a
// copied group none of whose characters was sent an extra group. Their
// characters count as dropped or extra characters, but not as confusions:
// missing a whole group says nothing about any of its characters.
struct CopyScore {
  std::int64_t sent = 0;
  std::int64_t correct = 0;
  std::int64_t substituted = 0;
  std::int64_t dropped = 0;
  std::int64_t extra = 0;
  // (substituted + dropped + extra) / sent; over one character when nothing
  // was sent.
  double cer = 0;
  std::int64_t groups = 0;
  // Sent groups copied as exactly their characters. A sent group is perfect
  // when each of its characters was copied right, no character was added
  // between two of them, and no added character was written onto it: next
  // to one of its copied characters with no blank between. How the copy
  // splits or joins groups does not matter otherwise. Sent "AB CD":
  //   "AB CD", "A B CD", "ABCD"   both perfect;
  //   "AB X CD"                   both perfect (X is a group of its own);
  //   "ABX CD", "XAB CD"          CD alone perfect;
  //   "ABXCD"                     neither (X touches B and C);
  //   "ABCDX", "AB CDX"           AB alone perfect;
  //   "AXB CD", "A X B CD"        CD alone perfect (X inside AB).
  std::int64_t perfectGroups = 0;
  std::int64_t droppedGroups = 0;
  std::int64_t extraGroups = 0;
  std::vector<Confusion> confusions;  // most frequent first; not those of whole groups
  std::array<std::int64_t, 5> byPosition{};
  std::array<std::int64_t, 3> byThird{};
};

// A comparison of a copy with the sent text: both texts, their alignment and
// its score.
struct CopyComparison {
  CopyText sent;
  CopyText copy;
  std::vector<Step> steps;
  CopyScore score;
};

CopyScore scoreCopy(const CopyText& sent, const CopyText& copy, const std::vector<Step>& steps);

// Reads both texts (the sent one less its '#' lines, see readSentText),
// aligns them and scores the copy. Alignments of the least cost may leave
// different groups perfect, and the aligner takes one by the direction it
// walks: when the one taken leaves fewer groups perfect than the copy could,
// the texts are aligned from their end too and the alignment with more
// perfect groups is kept, so that both texts read from the end score alike.
CopyComparison compareCopy(std::string_view sent, std::string_view copy);

}  // namespace tikora
