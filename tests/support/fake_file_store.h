/*
 * Stands in for FileStore with maps that tests fill and inspect: readLines serves lines from
 * files, and replace stores what it writes in saved. Each call logs its verb and the name first,
 * so tests can check the order of calls even when one fails.
 */
#pragma once

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "file_store.h"

namespace tikora::test {

// In-memory FileStore that records its calls in `log` and fails on demand.
class FakeFileStore : public FileStore {
 public:
  explicit FakeFileStore(std::vector<std::string>& log) : log_(log) {}

  std::optional<std::vector<std::string>> readLines(const std::string& name,
                                                    std::size_t maxLines) override {
    log_.push_back("read " + name);
    const auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    // Returns at most maxLines of the stored lines. A missing name gives nullopt, while a stored
    // empty file gives an empty vector.
    return std::vector<std::string>(
        it->second.begin(),
        it->second.begin() + static_cast<std::ptrdiff_t>(std::min(maxLines, it->second.size())));
  }
  FileOutcome replace(const std::string& name, const std::string& contents) override {
    log_.push_back("replace " + name);
    // A staged failure reports FileProblem::System with replaceError and leaves saved unchanged.
    if (failReplace) return {FileProblem::System, replaceError};
    saved[name] = contents;
    return {};
  }
  void removeLeftovers(const std::string& name) override { log_.push_back("clean " + name); }
  bool remove(const std::string& name) override {
    log_.push_back("remove " + name);
    // Touches neither files nor saved; only failRemove decides the result.
    return !failRemove;
  }

  std::map<std::string, std::vector<std::string>> files;  // lines to read
  std::map<std::string, std::string> saved;               // contents replaced
  bool failReplace = false;
  int replaceError = 0;  // errno of a failed replace
  bool failRemove = false;

 private:
  std::vector<std::string>& log_;
};

}  // namespace tikora::test
