/*
 * Tests GetKeyValue and StartSysInfo against an in-memory registry. The fake records each key path
 * it opens and demands open options 0 and access 0x2003F. It keeps the set of open handles, so
 * every case can check that nothing was left open. The GetKeyValue table covers text with and
 * without a terminator, the 1024-byte buffer limit, four-byte numbers turned into decimal text,
 * values of other types and missing values. The StartSysInfo tests go through the fake registry,
 * an exists callback, a recording launcher and a recording message box, checking which keys were
 * read, what was started and what was shown.
 */
#include "registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "sysinfo.h"

namespace tikora {
namespace {

// An in-memory registry under HKEY_LOCAL_MACHINE that checks that every key
// it opens is closed.
class FakeRegistry : public Registry {
 public:
  // One stored value: its registry type number and its raw bytes.
  struct Value {
    std::uint32_t type;
    std::vector<std::uint8_t> data;
  };
  // A key counts as existing only while at least one value is stored under its path.
  std::map<std::pair<std::string, std::string>, Value> values;  // (key, name)
  // The handles that are open now; closeKey removes them, so an empty set at the end means every
  // opened key was closed.
  std::set<Key> open;
  // Every path passed to openKey, in order, including paths that were not found.
  std::vector<std::string> opened;

  // Only paths under kLocalMachine that hold a value are found. Handles are numbered upward from
  // 100, and each handle's path is remembered so queryValue can look it up.
  long openKey(Key root, const std::string& path, std::uint32_t options, std::uint32_t access,
               Key* result) override {
    opened.push_back(path);
    EXPECT_EQ(options, 0u);
    EXPECT_EQ(access, 0x2003Fu);
    const bool exists = std::any_of(values.begin(), values.end(),
                                    [&](const auto& v) { return v.first.first == path; });
    if (root != kLocalMachine || !exists) return kNotFound;
    *result = next_++;
    open.insert(*result);
    paths_[*result] = path;
    return 0;
  }
  // The caller must offer exactly 1024 bytes. The type is written before the size check, so a
  // value that is too long still reports its type.
  long queryValue(Key key, const std::string& name, std::uint32_t* type, std::uint8_t* data,
                  std::uint32_t* size) override {
    EXPECT_EQ(*size, 1024u);
    const auto it = values.find({paths_.at(key), name});
    if (it == values.end()) return kNotFound;
    *type = it->second.type;
    // For example, a 1025-byte value against the 1024-byte buffer returns 234 and copies nothing.
    if (it->second.data.size() > *size) return 234;  // more data than the buffer holds
    *size = static_cast<std::uint32_t>(it->second.data.size());
    std::copy(it->second.data.begin(), it->second.data.end(), data);
    return 0;
  }
  // Closing a handle that is not open, or closing it twice, returns 6 instead of 0.
  long closeKey(Key key) override { return open.erase(key) == 1 ? 0 : 6; }

 private:
  Key next_ = 100;
  std::map<Key, std::string> paths_;
};

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(GetKeyValue, Table) {
  const std::string key = "SOFTWARE\\Tool";
  struct Case {
    const char* what;
    // A test of found == false with keyVal == "" shows that GetKeyValue clears its output when it
    // fails. "Other type" keeps "as passed" and still reports found.
    std::optional<FakeRegistry::Value> value;  // none: the value is missing
    bool found;
    std::string keyVal;
  };
  const std::vector<Case> cases = {
      {"string with terminator", FakeRegistry::Value{1, bytes(std::string("C:\\a b\0", 7))}, true,
       "C:\\a b"},
      {"string without terminator", FakeRegistry::Value{1, bytes("C:\\x")}, true, "C:\\x"},
      {"empty value", FakeRegistry::Value{1, {}}, true, ""},
      {"only a terminator", FakeRegistry::Value{1, {0}}, true, ""},
      {"1024 bytes", FakeRegistry::Value{1, std::vector<std::uint8_t>(1024, 'a')}, true,
       std::string(1024, 'a')},
      {"1025 bytes", FakeRegistry::Value{1, std::vector<std::uint8_t>(1025, 'a')}, false, ""},
      {"number 261", FakeRegistry::Value{4, {5, 1, 0, 0}}, true, "261"},
      {"number above 2^31", FakeRegistry::Value{4, {0, 0, 0, 0x80}}, true, "2147483648"},
      {"other type", FakeRegistry::Value{3, {1, 2, 3}}, true, "as passed"},
      {"missing value", std::nullopt, false, ""},
  };
  for (const Case& c : cases) {
    FakeRegistry registry;
    // A neighbour value keeps the key present even when PATH is missing, so each case reaches
    // queryValue.
    registry.values[{key, "other"}] = {1, bytes("x")};
    if (c.value) registry.values[{key, "PATH"}] = *c.value;
    std::string keyVal = "as passed";
    EXPECT_EQ(GetKeyValue(registry, Registry::kLocalMachine, key, "PATH", keyVal), c.found)
        << c.what;
    EXPECT_EQ(keyVal, c.keyVal) << c.what;
    EXPECT_TRUE(registry.open.empty()) << c.what << ": the key was left open";
  }
}

const std::string kToolKeyForEmpty = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

TEST(GetKeyValue, MissingKey) {
  FakeRegistry registry;
  std::string keyVal = "as passed";
  EXPECT_FALSE(GetKeyValue(registry, Registry::kLocalMachine, "SOFTWARE\\None", "PATH", keyVal));
  EXPECT_EQ(keyVal, "");
  EmptyRegistry none;
  // kToolKeyForEmpty holds the same path as kToolKey.
  EXPECT_FALSE(GetKeyValue(none, Registry::kLocalMachine, kToolKeyForEmpty, "PATH", keyVal));
}

class RecordingLauncher : public Launcher {
 public:
  // Records each program it is asked to start and returns whatever succeeds is set to.
  bool start(const std::string& program) override {
    started.push_back(program);
    return succeeds;
  }
  std::vector<std::string> started;
  bool succeeds = true;
};

class RecordingMessages : public MessageBox {
 public:
  void show(const std::string& title, const std::string& text) override {
    shown.push_back(title + ": " + text);
  }
  std::vector<std::string> shown;
};

const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kMessage =
    "Tikora: Le informazioni sul sistema non sono disponibili in questa fase";

// Wires one StartSysInfo call to the fakes. The exists callback logs every path it is asked about
// in asked, and answers true only for paths in existing.
struct SysInfoRun {
  FakeRegistry registry;
  RecordingLauncher launcher;
  RecordingMessages messages;
  std::vector<std::string> existing;
  std::vector<std::string> asked;
  void run() {
    StartSysInfo(
        registry,
        [this](const std::string& path) {
          asked.push_back(path);
          return std::find(existing.begin(), existing.end(), path) != existing.end();
        },
        launcher, messages);
  }
};

// existing is empty here, yet the first value is started. Only the tool key is opened, so the
// location key is never read once the first value is found.
TEST(StartSysInfo, FirstValueIsStarted) {
  SysInfoRun r;
  r.registry.values[{kToolKey, "PATH"}] = {1, bytes(std::string("C:\\Tools\\msinfo32.exe\0", 22))};
  r.registry.values[{kLocationKey, "MSINFO"}] = {1, bytes("C:\\Other")};
  r.run();
  EXPECT_EQ(r.launcher.started, std::vector<std::string>{"C:\\Tools\\msinfo32.exe"});
  EXPECT_TRUE(r.messages.shown.empty());
  EXPECT_EQ(r.registry.opened, std::vector<std::string>{kToolKey});
}

// The folder from the second key does hold the tool, but a failed launch of the first value ends
// the search: one message, and no second key opened.
TEST(StartSysInfo, AFailedLaunchShowsTheMessageAndTriesNothingElse) {
  SysInfoRun r;
  r.registry.values[{kToolKey, "PATH"}] = {1, bytes("C:\\missing.exe")};
  r.registry.values[{kLocationKey, "MSINFO"}] = {1, bytes("C:\\Other")};
  r.existing = {"C:\\Other\\MSINFO32.EXE"};
  r.launcher.succeeds = false;
  r.run();
  EXPECT_EQ(r.launcher.started, std::vector<std::string>{"C:\\missing.exe"});
  EXPECT_EQ(r.messages.shown, std::vector<std::string>{kMessage});
  EXPECT_EQ(r.registry.opened, std::vector<std::string>{kToolKey});
}

// The second value is a folder: "\MSINFO32.EXE" is appended to it, and that path is asked about
// exactly once. The tool is started only if the path exists; otherwise the message is shown.
TEST(StartSysInfo, SecondValueNeedsTheToolInItsFolder) {
  for (bool present : {true, false}) {
    SysInfoRun r;
    r.registry.values[{kLocationKey, "MSINFO"}] = {1, bytes("C:\\Shared")};
    if (present) r.existing = {"C:\\Shared\\MSINFO32.EXE"};
    r.run();
    EXPECT_EQ(r.asked, std::vector<std::string>{"C:\\Shared\\MSINFO32.EXE"});
    if (present) {
      EXPECT_EQ(r.launcher.started, std::vector<std::string>{"C:\\Shared\\MSINFO32.EXE"});
      EXPECT_TRUE(r.messages.shown.empty());
    } else {
      EXPECT_TRUE(r.launcher.started.empty());
      EXPECT_EQ(r.messages.shown, std::vector<std::string>{kMessage});
    }
  }
}

// An exception from the launcher does not escape StartSysInfo. It ends as the same single message.
TEST(StartSysInfo, AnyFailureOnTheWayShowsTheMessage) {
  class ThrowingLauncher : public Launcher {
   public:
    bool start(const std::string&) override { throw std::runtime_error("no such program"); }
  } launcher;
  FakeRegistry registry;
  registry.values[{kToolKey, "PATH"}] = {1, bytes("C:\\x.exe")};
  RecordingMessages messages;
  StartSysInfo(
      registry, [](const std::string&) { return false; }, launcher, messages);
  EXPECT_EQ(messages.shown, std::vector<std::string>{kMessage});
}

TEST(StartSysInfo, NoValuesShowTheMessage) {
  SysInfoRun r;
  r.run();
  // With neither value present, both keys are opened, the tool key first.
  EXPECT_EQ(r.registry.opened, (std::vector<std::string>{kToolKey, kLocationKey}));
  EXPECT_TRUE(r.launcher.started.empty());
  EXPECT_EQ(r.messages.shown, std::vector<std::string>{kMessage});
}

}  // namespace
}  // namespace tikora
