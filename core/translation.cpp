/*
 * Keeps the installed text lookup in an atomic pointer, so any thread may install or read it.
 * withArgs fills the placeholders %1 to %9.
 */
#include "translation.h"

#include <atomic>

namespace tikora {
namespace {

std::atomic<TextLookup> lookup{nullptr};

}  // namespace

void setTextLookup(TextLookup next) { lookup.store(next); }

std::string translated(const char* context, const char* source) {
  const TextLookup current = lookup.load();
  return current ? current(context, source) : std::string(source);
}

std::string withArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
    const auto index = static_cast<std::size_t>(next - '1');
    // Only one digit is read, so "%10" is argument 1 followed by "0". A % with no matching
    // argument stays as written.
    if (pattern[k] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      out += *(args.begin() + index);
      ++k;
    } else {
      out += pattern[k];
    }
  }
  return out;
}

}  // namespace tikora
