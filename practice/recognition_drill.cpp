/*
 * Runs a recognition drill: the constructor draws the first character, each answer records it and
 * draws the next until the length is reached, and key gathers the keys of a typed prosign before
 * answering. The free functions read a list of answers to find the wrong, slow and trouble
 * characters, all judged against one slow limit taken from the right answers.
 */
#include "recognition_drill.h"

#include <algorithm>
#include <utility>

#include "copy_text.h"
#include "material.h"
#include "signs.h"

namespace tikora {

// Lengths below 1 become 1; with no characters to draw from, current stays 0.
RecognitionDrill::RecognitionDrill(std::string characters, int length, RandomSource& rnd)
    : characters_(std::move(characters)),
      length_(static_cast<std::size_t>(std::max(length, 1))),
      rnd_(rnd) {
  draw();
}

void RecognitionDrill::draw() {
  current_ = characters_.empty() ? 0 : characters_[drawIndex(rnd_, characters_.size())];
}

void RecognitionDrill::answer(char typed, double ms) {
  if (finished()) return;
  typing_.clear();
  answers_.push_back({current_, typed, std::max(ms, 0.0)});
  if (!finished()) draw();
}

bool RecognitionAnswer::right() const {
  return typed != 0 && copySymbolOf(sent) == copySymbolOf(typed);
}

bool RecognitionDrill::key(char typed, double ms) {
  if (finished()) return false;
  // Lower-case letters are raised, so <ar> reads as <AR>.
  if (typed >= 'a' && typed <= 'z') typed = static_cast<char>(typed - 'a' + 'A');
  if (typing_.empty() && typed != '<') {
    answer(typed, ms);
    return true;
  }
  if (typing_.empty()) typingMs_ = ms;
  typing_ += typed;
  // A prosign is read only once four keys are gathered, as in <AR>; its answer carries the time of
  // the first key, the '<'.
  if (typing_.size() < 4) return false;
  const char prosign = prosignAt(typing_, 0);
  typing_.clear();
  answer(prosign != 0 ? prosign : '<', typingMs_);
  return true;
}

namespace {

// Slower than this is slow: kSlowFactor times the median of the right
// answers, and at most kSlowMs.
double slowLimit(const std::vector<RecognitionAnswer>& answers) {
  std::vector<double> times;
  for (const RecognitionAnswer& a : answers)
    if (a.right()) times.push_back(a.ms);
  // With no right answers the median falls back to kSlowMs, so the limit is kSlowMs; a median of
  // 400 ms gives a limit of 600 ms.
  double median = kSlowMs;
  if (!times.empty()) {
    // For an even count this takes the upper of the two middle times.
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    median = times[times.size() / 2];
  }
  return std::min(kSlowMs, kSlowFactor * median);
}

bool slow(const RecognitionAnswer& a, double limit) { return a.right() && a.ms > limit; }

}  // namespace

std::vector<RecognitionMistake> recognitionMistakes(const std::vector<RecognitionAnswer>& answers) {
  std::vector<RecognitionMistake> mistakes;
  for (const RecognitionAnswer& a : answers) {
    if (a.right()) continue;
    auto it = std::find_if(mistakes.begin(), mistakes.end(),
                           [&a](const RecognitionMistake& m) { return m.sent == a.sent; });
    if (it == mistakes.end()) it = mistakes.insert(mistakes.end(), {a.sent, {}});
    if (it->typed.find(a.typed) == std::string::npos) it->typed += a.typed;
  }
  return mistakes;
}

std::string slowCharacters(const std::vector<RecognitionAnswer>& answers) {
  const double limit = slowLimit(answers);
  std::string out;
  for (const RecognitionAnswer& a : answers)
    if (slow(a, limit) && out.find(a.sent) == std::string::npos) out += a.sent;
  return out;
}

std::string troubleCharacters(const std::vector<RecognitionAnswer>& answers) {
  const double limit = slowLimit(answers);
  std::string trouble;
  for (const RecognitionAnswer& a : answers) {
    if ((a.right() && !slow(a, limit)) || trouble.find(a.sent) != std::string::npos) continue;
    trouble += a.sent;
  }
  return trouble;
}

}  // namespace tikora
