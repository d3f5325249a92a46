#pragma once

#include <string>

namespace tikora {

// The main window's four exercise fields.
enum class Field { cpm, grp, frqz, shp };
inline constexpr Field kFields[] = {Field::cpm, Field::grp, Field::frqz, Field::shp};

// Reading and setting the texts of the four fields.
class Fields {
 public:
  virtual ~Fields() = default;
  virtual std::string fieldText(Field which) const = 0;
  virtual void setFieldText(Field which, const std::string& text) = 0;
};

}  // namespace tikora
