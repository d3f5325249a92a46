#pragma once

#include "fields_view.h"
#include "options.h"

namespace tikora {

// The generate command's view of a main window that is not there: the fields
// come from the options and the status is kept.
class HeadlessView final : public FieldsView {
 public:
  explicit HeadlessView(const GenOptions& o) : FieldsView({o.cpm, o.groups, o.freq, o.shp}) {}
};

}  // namespace tikora
