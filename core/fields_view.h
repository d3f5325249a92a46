#pragma once

#include <array>
#include <string>
#include <string_view>

#include "generator.h"

namespace tikora {

// The generate command's view of a window that is not there: the four
// fields are texts, the status is kept, the audio file goes to a player when
// there is one, and everything else is ignored.
class FieldsView : public CommandView {
 public:
  // The fields in the order of Campo.
  explicit FieldsView(std::array<std::string, 4> fields, Player* player = nullptr)
      : fields_(std::move(fields)), player_(player) {}
  std::string testo(Campo campo) const override { return fields_[static_cast<std::size_t>(campo)]; }
  void impostaTesto(Campo campo, const std::string& text) override {
    fields_[static_cast<std::size_t>(campo)] = text;
  }
  void setStatus(std::string_view text) override { status = text; }
  void carica(const std::string& name) override {
    if (player_ != nullptr) player_->carica(name);
  }
  void postUpArrows(int) override {}
  void setGroupsLabel(const std::string&) override {}
  void setGroupsHeight(float) override {}

  std::string status;

 private:
  std::array<std::string, 4> fields_;
  Player* player_;
};

}  // namespace tikora
