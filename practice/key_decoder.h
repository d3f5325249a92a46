#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tikora {

// What a stretch of keying was read as: a tone (dot or dash) or a silence
// (between the elements of a character, between characters, between words).
// A silence more than three word spaces long is no word space but a new
// start: the sender stopped, and the keying after it begins anew.
enum class KeyedKind { Dot, Dash, ElementGap, CharacterGap, WordGap, NewStart };

struct KeyedElement {
  KeyedKind kind;
  double ms;  // how long it lasted
};

// Reads Morse code from the times a key goes down and up, as a hand sends
// it. The length of one unit is estimated from the keying itself, from the
// last few dozen tones and silences, and follows the sender as the speed
// changes: every new tone or silence fits the unit again, and the characters
// not yet settled are read again with it. A tone up to two units is a dot,
// longer a dash; a silence up to two units parts elements, up to five
// characters, up to 21 (three word spaces) words, longer it is a new start,
// written as a word space. Times are in milliseconds, never decreasing.
class KeyDecoder {
 public:
  // `firstUnitMs`: the guess before any keying (one unit, a dot).
  explicit KeyDecoder(double firstUnitMs = 80);

  void keyDown(double ms);
  void keyUp(double ms);
  // Ends the sending: the last character is read, everything settles.
  void finish();

  // The text read so far (capitals, digits, punctuation and prosigns written
  // as "<AR>", a space between words, '*' for a character of no known code). `nowMs` closes the
  // character being sent once the key has been up long enough to end it.
  std::string text(double nowMs) const;
  std::string text() const { return settled_ + readTail(false); }

  double unitMs() const { return unitMs_; }
  bool keyIsDown() const { return down_; }
  // The settled elements, in order (all of them after finish()).
  const std::vector<KeyedElement>& elements() const { return elements_; }

 private:
  struct Span {
    bool tone;
    double ms;
  };
  void add(Span span);
  void fitUnit();
  void settle(std::size_t keep);
  KeyedKind kindOf(const Span& span) const;
  std::string readTail(bool closeLast) const;

  double unitMs_;
  bool down_ = false;
  bool started_ = false;
  double lastEdge_ = 0;
  std::vector<Span> tail_;  // tones and silences not yet settled
  std::string settled_;
  std::vector<KeyedElement> elements_;
};

// How the character whose code is `elements` ('.' and '-') is written: a
// letter or digit, a punctuation mark, or a prosign as "<AR>" (a prosign
// is one character: its elements keyed without a character's space between
// them). Empty for a code of no character.
std::string_view writtenOfCode(std::string_view elements);

}  // namespace tikora
