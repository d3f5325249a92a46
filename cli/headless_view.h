#pragma once

#include <array>
#include <string>

#include "generator.h"
#include "options.h"

namespace tikora {

// The generate command's view of a main window that is not there: the fields
// come from the options and the status is kept.
class HeadlessView final : public CommandView {
 public:
  explicit HeadlessView(const GenOptions& o) : fields_{o.cpm, o.groups, o.freq, o.shp} {}
  std::string testo(Campo campo) const override { return fields_[static_cast<std::size_t>(campo)]; }
  void impostaTesto(Campo campo, const std::string& text) override {
    fields_[static_cast<std::size_t>(campo)] = text;
  }
  void setStatus(std::string_view text) override { status = text; }

  std::string status;

 private:
  std::array<std::string, 4> fields_;  // in the order of Campo
};

}  // namespace tikora
