#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tikora {

// The characters beyond letters and digits that tikora-gen keys: the
// punctuation of International Morse code and the common prosigns. Inside a
// keyed text each is one byte: punctuation stands for itself, the
// multiplication sign and the prosigns for a control byte of their own.
// The main window never draws any of them.
struct Sign {
  char code;                 // the byte in a keyed text
  std::string_view written;  // how a text writes it: "." or "×" or "<AR>"
  std::string_view elements;
  std::string_view spoken;  // how a screen reader is to say it, in Italian
};

// Every sign, punctuation first, then the prosigns.
std::string_view signElements(char code);
const Sign* signOf(char code);

// The letter or punctuation that is keyed exactly as sign `code` is: "+" for
// <AR>, "=" for <BT>, "(" for <KN>, "X" for "×"; 0 for any other.
char soundTwin(char code);

// The prosigns' written names, in the table's order: "AR", "SK", ...
inline constexpr std::string_view kProsignNames[] = {"AR", "SK", "BT", "KN", "BK", "SN", "CT"};

// The byte of prosign `name` (two capitals, as in kProsignNames); 0 for none.
char prosignCode(std::string_view name);

// The prosign written at `text[pos]` as <AR> (any case); 0 for none.
char prosignAt(std::string_view text, std::size_t pos);

// A user's text (UTF-8) as keyed bytes: letters in capitals, digits,
// punctuation, "×", and prosigns written <AR> (any case), each blank run as
// one space. With `spaces` false blanks are dropped instead. Empty, with
// `refused` set to the character as written, when a character has no code.
std::optional<std::string> readSigns(std::string_view text, bool spaces, std::string& refused);

// Every character of a written text that has a code, keyed as readSigns
// keys it; blanks and characters without a code are left out.
std::string keyedSigns(std::string_view text);

// A keyed text as it is written: prosigns as <AR>, the multiplication sign
// as "×", everything else as it is.
std::string writtenSigns(std::string_view keyed);

}  // namespace tikora
