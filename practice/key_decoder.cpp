#include "key_decoder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "morse.h"
#include "signs.h"

namespace tikora {
namespace {

// The unit is fitted on this many of the last tones and silences; twice as
// many are kept unsettled, so that a character is read again once the unit
// has moved.
constexpr std::size_t kFitSpans = 24;
// How strongly the fit keeps to the unit it had, against what the keying
// says (on a log scale, where a tone off by a factor of three costs 1.2).
constexpr double kPriorWeight = 0.3;
// A tone or silence this far off every length it may have (squared, log
// scale) counts no more: a slip of the hand does not drag the unit along.
constexpr double kOutlierCost = 0.5;
// Borders between the lengths, in units.
constexpr double kDotDash = 2.0;
constexpr double kElementCharacter = 2.0;
constexpr double kCharacterWord = 5.0;
// A pause between two tries is no word space: past three word spaces the
// sender has stopped. The margin is wide, as a learner's word spaces run
// long, and measured in units, so that it follows the sender's speed.
constexpr double kWordNewStart = 3 * 7.0;

const double kLn3 = std::log(3.0);
const double kLn7 = std::log(7.0);

bool partsWords(KeyedKind kind) {
  return kind == KeyedKind::WordGap || kind == KeyedKind::NewStart;
}

double logOf(double ms) { return std::log(std::max(ms, 0.01)); }

// The nearest ideal length (log of units) of a tone or silence `x` units long
// (log), and the cost of the difference. A silence of seven units or more is
// a word space whatever its length.
struct Fit {
  double ideal;
  double cost;
};

Fit fitSpan(bool tone, double x) {
  if (!tone && x >= kLn7) return {kLn7, 0};
  const std::array<double, 3> ideals = {0, kLn3, kLn7};
  const std::size_t count = tone ? 2 : 3;
  Fit best{0, 1e300};
  for (std::size_t i = 0; i < count; ++i) {
    const double d = x - ideals[i];
    if (d * d < best.cost) best = {ideals[i], d * d};
  }
  best.cost = std::min(best.cost, kOutlierCost);
  return best;
}

struct Reader {
  std::string& out;
  std::string code;

  void closeCharacter() {
    if (code.empty()) return;
    const std::string_view written = writtenOfCode(code);
    out += written.empty() ? std::string_view("*") : written;
    code.clear();
  }
  void read(KeyedKind kind) {
    switch (kind) {
      case KeyedKind::Dot:
        code.push_back('.');
        break;
      case KeyedKind::Dash:
        code.push_back('-');
        break;
      case KeyedKind::ElementGap:
        break;
      case KeyedKind::CharacterGap:
        closeCharacter();
        break;
      case KeyedKind::WordGap:
      case KeyedKind::NewStart:
        closeCharacter();
        if (!out.empty() && out.back() != ' ') out.push_back(' ');
        break;
    }
  }
};

}  // namespace

std::string_view writtenOfCode(std::string_view elements) {
  static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    if (morse(kCharacters[i]) == elements) return kCharacters.substr(i, 1);
  }
  // The prosigns' bytes come before the punctuation's: a code that is both
  // reads as the prosign (the copy check takes them as one character).
  for (int byte = 1; byte < 0x80; ++byte) {
    const Sign* sign = signOf(static_cast<char>(byte));
    if (sign != nullptr && sign->elements == elements) return sign->written;
  }
  return {};
}

KeyDecoder::KeyDecoder(double firstUnitMs) : unitMs_(firstUnitMs) {}

void KeyDecoder::keyDown(double ms) {
  if (down_) return;
  if (started_) add({false, ms - lastEdge_});
  down_ = true;
  started_ = true;
  lastEdge_ = ms;
}

void KeyDecoder::keyUp(double ms) {
  if (!down_) return;
  add({true, ms - lastEdge_});
  down_ = false;
  lastEdge_ = ms;
}

void KeyDecoder::finish() {
  down_ = false;
  started_ = false;
  std::string tail = readTail(true);
  for (const Span& span : tail_) elements_.push_back({kindOf(span), span.ms});
  tail_.clear();
  settled_ += tail;
}

std::string KeyDecoder::text(double nowMs) const {
  const bool closed = started_ && !down_ && nowMs - lastEdge_ > kElementCharacter * unitMs_;
  return settled_ + readTail(closed);
}

void KeyDecoder::add(Span span) {
  tail_.push_back(span);
  fitUnit();
  // A word once the unit rests on enough keying, or the oldest characters
  // when a word runs long, are read for good.
  const KeyedKind kind = kindOf(span);
  if (tail_.size() >= kFitSpans && partsWords(kind)) {
    settle(0);
  } else if (tail_.size() > 2 * kFitSpans) {
    settle(kFitSpans);
  }
}

void KeyDecoder::fitUnit() {
  const std::size_t first = tail_.size() > kFitSpans ? tail_.size() - kFitSpans : 0;
  std::vector<double> logs;
  for (std::size_t i = first; i < tail_.size(); ++i) logs.push_back(logOf(tail_[i].ms));
  const double prior = std::log(unitMs_);
  const auto cost = [&](double unit) {
    double sum = kPriorWeight * (unit - prior) * (unit - prior);
    for (std::size_t i = 0; i < logs.size(); ++i) {
      sum += fitSpan(tail_[first + i].tone, logs[i] - unit).cost;
    }
    return sum;
  };
  // Every span could be any of its ideal lengths: try the unit each one gives.
  double best = prior;
  double bestCost = cost(prior);
  for (std::size_t i = 0; i < logs.size(); ++i) {
    for (const double ideal : {0.0, kLn3, kLn7}) {
      if (ideal == kLn7 && tail_[first + i].tone) continue;
      const double unit = logs[i] - ideal;
      const double c = cost(unit);
      if (c < bestCost) {
        best = unit;
        bestCost = c;
      }
    }
  }
  // Then the mean of what the spans say, each read at its ideal length.
  for (int round = 0; round < 2; ++round) {
    double sum = kPriorWeight * prior;
    double weight = kPriorWeight;
    for (std::size_t i = 0; i < logs.size(); ++i) {
      const Fit fit = fitSpan(tail_[first + i].tone, logs[i] - best);
      if (fit.ideal == kLn7 || fit.cost >= kOutlierCost) continue;
      sum += logs[i] - fit.ideal;
      weight += 1;
    }
    best = sum / weight;
  }
  unitMs_ = std::exp(best);
}

KeyedKind KeyDecoder::kindOf(const Span& span) const {
  const double units = span.ms / unitMs_;
  if (span.tone) return units <= kDotDash ? KeyedKind::Dot : KeyedKind::Dash;
  if (units <= kElementCharacter) return KeyedKind::ElementGap;
  if (units <= kCharacterWord) return KeyedKind::CharacterGap;
  return units <= kWordNewStart ? KeyedKind::WordGap : KeyedKind::NewStart;
}

void KeyDecoder::settle(std::size_t keep) {
  // Settle up to the last character border before the spans that stay.
  std::size_t end = 0;
  for (std::size_t i = 0; i + keep < tail_.size(); ++i) {
    const KeyedKind kind = kindOf(tail_[i]);
    if (kind == KeyedKind::CharacterGap || partsWords(kind)) end = i + 1;
  }
  if (end == 0) return;
  Reader reader{settled_, {}};
  for (std::size_t i = 0; i < end; ++i) {
    const KeyedKind kind = kindOf(tail_[i]);
    elements_.push_back({kind, tail_[i].ms});
    reader.read(kind);
  }
  tail_.erase(tail_.begin(), tail_.begin() + static_cast<std::ptrdiff_t>(end));
}

std::string KeyDecoder::readTail(bool closeLast) const {
  std::string out = settled_;
  Reader reader{out, {}};
  for (const Span& span : tail_) reader.read(kindOf(span));
  if (closeLast) reader.closeCharacter();
  return out.substr(settled_.size());
}

}  // namespace tikora
