/*
 * Opens a library by dlopen, binding all symbols now and locally; dlsym finds names.
 */
#include "shared_library.h"

#include <dlfcn.h>

namespace tikora {

SharedLibrary::SharedLibrary(const char* fileName)
    : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {}

void* SharedLibrary::address(const char* name) const {
  return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace tikora
