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
  std::string fieldText(Field which) const override {
    return fields_[static_cast<std::size_t>(which)];
  }
  void setFieldText(Field which, const std::string& text) override {
    fields_[static_cast<std::size_t>(which)] = text;
  }
  void setStatus(std::string_view text) override { status = text; }

  std::string status;

 private:
  std::array<std::string, 4> fields_;  // in the order of Field
};

}  // namespace tikora
