#pragma once

#include <cstdint>
#include <string>

namespace tikora {

// The system registry: keys under predefined roots holding typed values.
// Every call returns 0 on success or an error code.
class Registry {
 public:
  using Key = std::uint32_t;
  static constexpr Key kLocalMachine = 0x80000002;
  static constexpr std::uint32_t kTypeString = 1;
  static constexpr std::uint32_t kTypeDword = 4;
  static constexpr long kNotFound = 2;

  virtual ~Registry() = default;
  virtual long openKey(Key root, const std::string& path, std::uint32_t options,
                       std::uint32_t access, Key* opened) = 0;
  // Reads a value's type and data; `size` holds the buffer's size on entry
  // and the data's size on return. Data larger than the buffer fails.
  virtual long queryValue(Key key, const std::string& name, std::uint32_t* type, std::uint8_t* data,
                          std::uint32_t* size) = 0;
  virtual long closeKey(Key key) = 0;
};

// The registry of a system that has none: no key can be opened.
class EmptyRegistry final : public Registry {
 public:
  long openKey(Key, const std::string&, std::uint32_t, std::uint32_t, Key*) override {
    return kNotFound;
  }
  long queryValue(Key, const std::string&, std::uint32_t*, std::uint8_t*, std::uint32_t*) override {
    return kNotFound;
  }
  long closeKey(Key) override { return kNotFound; }
};

// Reads value `subKeyRef` of key `keyName` below `keyRoot` into `keyVal`:
// a string as its text (without a stored terminator), a 32-bit number in
// decimal; a value of another type leaves `keyVal` as it was. Returns false,
// with `keyVal` empty, when the key or the value cannot be read. The key is
// closed on every path on which it was opened.
bool GetKeyValue(Registry& registry, Registry::Key keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal);

}  // namespace tikora
