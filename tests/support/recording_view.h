#pragma once

#include <array>
#include <string>
#include <vector>

#include "generator.h"

namespace tikora::test {

// The main window as the generate command sees it, recording every call in
// `log` ("status ...", "load ...", "up 10", "label ...", "height ...").
class RecordingView : public WindowView {
 public:
  explicit RecordingView(std::vector<std::string>& log) : log_(log) {}

  std::string fieldText(Field which) const override {
    return fields[static_cast<std::size_t>(which)];
  }
  void setStatus(std::string_view text) override {
    status = text;
    log_.push_back("status " + status);
  }
  void setFieldText(Field which, const std::string& text) override {
    fields[static_cast<std::size_t>(which)] = text;
  }
  void carica(const std::string& name) override { log_.push_back("load " + name); }
  void postUpArrows(int count) override { log_.push_back("up " + std::to_string(count)); }
  void setGroupsLabel(const std::string& text) override {
    label = text;
    log_.push_back("label " + text);
  }
  void setGroupsHeight(float twips) override {
    height = twips;
    log_.push_back("height " + std::to_string(twips));
  }

  std::array<std::string, 4> fields{"35", "48", "750", "5"};  // cpm, grp, frqz, shp
  std::string status;
  std::string label;
  float height = 0;

 private:
  std::vector<std::string>& log_;
};

}  // namespace tikora::test
