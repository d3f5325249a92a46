/*
 * Reads one registry value as text through the abstract Registry interface. It opens the key,
 * queries the value into a fixed buffer, converts a string or a 32-bit number, and closes the key
 * again.
 */
#include "registry.h"

#include <algorithm>
#include <array>

namespace tikora {
namespace {

constexpr std::uint32_t kKeyAllAccess = 0x2003F;
// Per queryValue's contract, data longer than this makes the query fail, and the function then
// returns false.
constexpr std::uint32_t kBufferSize = 1024;

}  // namespace

bool GetKeyValue(Registry& registry, Registry::Key keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal) {
  Registry::Key key = 0;
  if (registry.openKey(keyRoot, keyName, 0, kKeyAllAccess, &key) != 0) {
    keyVal.clear();
    return false;
  }
  std::array<std::uint8_t, kBufferSize> buffer{};
  std::uint32_t size = kBufferSize;
  std::uint32_t type = 0;
  if (registry.queryValue(key, subKeyRef, &type, buffer.data(), &size) != 0) {
    keyVal.clear();
    registry.closeKey(key);
    return false;
  }
  // The clamp keeps the conversions inside the buffer even if the reported size exceeds it.
  std::size_t n = std::min(size, kBufferSize);
  if (n > 0 && buffer[n - 1] == 0) --n;  // the stored terminator of a string
  if (type == Registry::kTypeString) {
    keyVal.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
  } else if (type == Registry::kTypeDword) {
    std::uint32_t number = 0;
    for (std::size_t k = std::min<std::size_t>(n, 4); k-- > 0;) number = number << 8 | buffer[k];
    keyVal = std::to_string(number);
  }
  registry.closeKey(key);
  return true;
}

}  // namespace tikora
