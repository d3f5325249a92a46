#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "generator.h"
#include "material.h"

namespace tikora {

// The word lists looked for, in this order, when none is named (Debian's
// witalian and wamerican).
inline constexpr const char* kWordLists[] = {"/usr/share/dict/italian",
                                             "/usr/share/dict/american-english"};

// The largest word list read: 64 MiB, some six million words.
inline constexpr std::uintmax_t kMaxWordListBytes = 64u << 20;

// The group draw of material `kind` for the generator; none for groups.
// Words come from `wordList` (or the first of kWordLists installed), kept to
// the characters of `alphabet` unless it is empty. `error` says why there is
// none when the word list cannot be had: not a regular file, larger than
// kMaxWordListBytes, empty, not text, or without a word to key (within the
// lesson's characters when `alphabet` is set).
std::optional<Generator::GroupDraw> materialDraw(MaterialKind kind,
                                                 const std::optional<std::string>& wordList,
                                                 std::string_view alphabet, std::string& error);

}  // namespace tikora
