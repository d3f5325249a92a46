#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "random_source.h"

namespace tikora {

// What tikora-gen keys besides random groups. Every draw returns written
// text (signs.h): items separated and followed by one space.
enum class MaterialKind { Groups, Words, Calls, QCodes, Qso };

// The kind named `name` (groups, words, calls, qcodes, qso); none for others.
std::optional<MaterialKind> materialKind(std::string_view name);

// The name of `kind`, as materialKind reads it.
std::string_view materialName(MaterialKind kind);

// A uniform index below `count` from one draw.
std::size_t drawIndex(RandomSource& rnd, std::size_t count);

// A callsign in a real ITU prefix format: prefix, call area digit, one to
// three letters, now and then /P, /M or /QRP.
std::string drawCallsign(RandomSource& rnd);

// The whole part of `g` items, each followed by one space: callsigns,
// Q-codes and CW abbreviations, or words from `words`.
std::string drawCalls(RandomSource& rnd, double g);
std::string drawQCodes(RandomSource& rnd, double g);
std::string drawWords(RandomSource& rnd, double g, const std::vector<std::string>& words);

// Whole short exchanges of a contact (call, RST, name, QTH, rig, weather,
// greetings) until the text holds at least the whole part of `g` words.
std::string drawQso(RandomSource& rnd, double g);

// The words of a word list (one a line) that tikora-gen can key as written
// text in capitals: two to ten letters or digits, drawn only from
// `alphabet` (keyed bytes) unless it is empty. Each word once, in the
// list's order. Lines may end in CRLF.
std::vector<std::string> keyableWords(std::string_view list, std::string_view alphabet);

}  // namespace tikora
