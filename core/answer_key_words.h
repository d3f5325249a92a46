#pragma once

#include <string_view>

// The fixed words of an answer key's head, as it is written and read
// (answer_key.cpp, answer_key_reading.cpp): one Italian wording that every
// version reads, whatever the learner's language.
namespace tikora::answer_key_words {

inline constexpr std::string_view kDetailsStart = "velocità ";
inline constexpr std::string_view kDateStart = "data ";
inline constexpr std::string_view kSpeechStart = "risposte parlate ";
inline constexpr std::string_view kConditionsStart = ", condizioni di banda: ";
inline constexpr std::string_view kSetOpen = "«";
inline constexpr std::string_view kSetClose = "»";

}  // namespace tikora::answer_key_words
