#pragma once

#include "file_store.h"
#include "generator.h"
#include "modulo1.h"
#include "random_source.h"
#include "registry.h"
#include "sysinfo.h"

namespace tikora {

// What the main window works with but does not own: the values shared by the
// windows, the exercise engine, the settings' file store, the random source,
// and the registry and program launcher of the About box. The program's main
// creates them; the tests hand in fakes.
struct Services {
  Modulo1& shared;
  Generator& generator;
  FileStore& store;
  RandomSource& rnd;
  Registry& registry;
  Launcher& launcher;
};

}  // namespace tikora
