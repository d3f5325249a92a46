#pragma once

#include <string>

namespace tikora {

// The main window's four exercise fields.
enum class Campo { cpm, grp, frqz, shp };
inline constexpr Campo kCampi[] = {Campo::cpm, Campo::grp, Campo::frqz, Campo::shp};

// Reading and setting the texts of the four fields.
class Campi {
 public:
  virtual ~Campi() = default;
  virtual std::string testo(Campo campo) const = 0;
  virtual void impostaTesto(Campo campo, const std::string& text) = 0;
};

}  // namespace tikora
