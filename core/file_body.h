#pragma once

#include <cstdint>
#include <vector>

#include "file_api.h"
#include "first_error.h"
#include "sample_sink.h"

namespace tikora {

// Samples written as they come into a file already open, at its position:
// one write for a run, one gathered write for several pieces. Failures are
// noted in `errors` and do not stop the writing; the file is neither begun
// nor ended here.
class FileBody final : public SampleSink {
 public:
  FileBody(FileApi& files, FileHandle handle, FirstError& errors)
      : files_(files), handle_(handle), errors_(errors) {}

  SinkStart begin(std::int32_t, std::optional<std::int64_t>) override { return SinkStart::Open; }
  void samples(std::span<const Samples> pieces) override;
  using SampleSink::samples;
  void groupEnd(std::string_view) override {}
  bool wantsGroupEnds() const override { return false; }
  void end() override {}
  void discard() override {}
  std::optional<std::int32_t> failure() const override { return errors_.code(); }

  // The bytes handed to the file so far.
  std::int64_t bytes() const { return bytes_; }

 private:
  FileApi& files_;
  FileHandle handle_;
  FirstError& errors_;
  std::int64_t bytes_ = 0;
  std::vector<Piece> pieces_;
};

}  // namespace tikora
