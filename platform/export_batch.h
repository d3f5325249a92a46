#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tikora {

// The files of one export of several exercises into a folder. Each
// exercise's sound and answer key are written under temporary names in the
// folder and get their own names only when both are complete; when the
// export fails or is cancelled, every file of it goes, so that nothing
// half-written or half a set is left behind. Files already in the folder
// are never replaced.
class ExportBatch {
 public:
  // Exercises named STEM-01.EXTENSION, STEM-02.EXTENSION, ..., with their
  // keys STEM-01.chiave.txt, ...
  ExportBatch(std::string folder, std::string stem, std::string extension);

  struct Files {
    std::string audio;  // the names the exercise gets
    std::string key;
    std::string audioTemporary;  // the names it is written under
    std::string keyTemporary;
    int number = 0;  // the number in the names
  };
  // The next exercise's files: the next number whose names are both free.
  Files next();
  // The files of the last next() are complete: they get their names. 0
  // when done, else the system's error number (and both are removed).
  std::int32_t keep();
  // Removes every file of this export: those kept and those of the last
  // next() that are still being written.
  void abandon();

  const std::vector<std::string>& kept() const { return kept_; }

 private:
  std::string folder_;
  std::string stem_;
  std::string extension_;
  int number_ = 0;
  std::optional<Files> pending_;
  std::vector<std::string> kept_;
};

}  // namespace tikora
