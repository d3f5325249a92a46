#include "number.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

namespace tikora {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string withoutBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!isBlank(c)) out.push_back(c);
  return out;
}

// "&H1F" or "&O17" after the prefix has been recognised; digits of `base`.
double readRadix(std::string_view digits, int base) {
  double value = 0;
  for (char c : digits) {
    const int lower = std::tolower(static_cast<unsigned char>(c));
    int digit;
    if (isDigit(c))
      digit = c - '0';
    else if (lower >= 'a' && lower <= 'f')
      digit = lower - 'a' + 10;
    else
      break;
    if (digit >= base) break;
    value = value * base + digit;
  }
  return value;
}

// Copies the longest prefix of `s` that forms a decimal number (without sign)
// into `out`, in a form std::from_chars reads. Returns false when there is
// no digit before the exponent.
bool decimalPrefix(std::string_view s, std::string& out) {
  std::size_t i = 0;
  bool digits = false;
  while (i < s.size() && isDigit(s[i])) out.push_back(s[i++]), digits = true;
  if (i < s.size() && s[i] == '.') {
    out.push_back(s[i++]);
    while (i < s.size() && isDigit(s[i])) out.push_back(s[i++]), digits = true;
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
    const std::size_t first = j;
    while (j < s.size() && isDigit(s[j])) exponent.push_back(s[j++]);
    if (j > first) out += exponent;
  }
  return true;
}

// Magnitude of an out-of-range decimal text: true when it is too large.
bool overflows(std::string_view number) {
  const auto e = number.find('e');
  const std::string_view mantissa = number.substr(0, e);
  long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
      digits.remove_prefix(1);
    for (char c : digits) exponent = exponent < 100000 ? exponent * 10 + (c - '0') : exponent;
    if (negative) exponent = -exponent;
  }
  // Decimal order of the first significant digit; only its sign matters for
  // numbers this far out of range.
  const auto point = mantissa.find('.');
  const auto first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return false;
  const long intDigits =
      static_cast<long>(point == std::string_view::npos ? mantissa.size() : point);
  return intDigits - static_cast<long>(first) + exponent > 0;
}

}  // namespace

double leadingNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  std::string number;
  if (!decimalPrefix(text, number)) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range)
    value = overflows(number) ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -value : value;
}

double textToNumber(std::string_view text) {
  const std::string s = withoutBlanks(text);
  if (s.size() >= 2 && s[0] == '&') {
    const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(s[1])));
    if (kind == 'h') return readRadix(std::string_view(s).substr(2), 16);
    if (kind == 'o') return readRadix(std::string_view(s).substr(2), 8);
    return 0;
  }
  return leadingNumber(s);
}

}  // namespace tikora
