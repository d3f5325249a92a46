#pragma once

#include <string_view>
#include <vector>

namespace tikora {

// One step of the history database's layout: the statements that bring a
// database of the version before it to `version`. A database records its
// version in PRAGMA user_version; a new file is version 0.
struct SchemaStep {
  int version = 0;
  std::vector<std::string_view> statements;
};

// Every step, in order: step i brings version i to version i + 1. A new
// layout is one more step at the end.
const std::vector<SchemaStep>& schemaSteps();

// The version that the last step reaches.
int latestSchemaVersion();

}  // namespace tikora
