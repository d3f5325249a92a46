#pragma once

#include <array>
#include <string>
#include <string_view>

#include "command_view.h"

namespace tikora {

// The generate command's view of a window that is not there: the four
// fields are texts and the status is kept.
class FieldsView : public CommandView {
 public:
  // The fields in the order of Field.
  explicit FieldsView(std::array<std::string, 4> fields) : fields_(std::move(fields)) {}
  std::string fieldText(Field which) const override {
    return fields_[static_cast<std::size_t>(which)];
  }
  void setFieldText(Field which, const std::string& text) override {
    fields_[static_cast<std::size_t>(which)] = text;
  }
  void setStatus(std::string_view text) override { status = text; }

  std::string status;

 private:
  std::array<std::string, 4> fields_;
};

}  // namespace tikora
