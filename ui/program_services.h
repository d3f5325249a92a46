#pragma once

#include "generator.h"
#include "modulo1.h"
#include "posix_file_api.h"
#include "posix_file_store.h"
#include "qt_services.h"
#include "random_source.h"
#include "registry.h"
#include "services.h"

namespace tikora {

// The program's own services: files of the working folder, the process's
// random numbers, no registry, and the system's program launcher.
class ProgramServices {
 public:
  ProgramServices() : generator_(shared_, files_, rnd_) {}
  ProgramServices(const ProgramServices&) = delete;
  ProgramServices& operator=(const ProgramServices&) = delete;

  Services services() { return {shared_, generator_, store_, rnd_, registry_, launcher_}; }

 private:
  Modulo1 shared_;
  PosixFileApi files_;
  PosixFileStore store_;
  Rnd rnd_;
  Generator generator_;
  EmptyRegistry registry_;
  ProcessLauncher launcher_;
};

}  // namespace tikora
