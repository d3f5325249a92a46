#pragma once

namespace tikora {

// A system library opened only when a program first needs it, rather than
// at start-up: a program that writes plain WAV never pays for loading the
// encoders or the speech synthesiser. Once opened it stays for the life of
// the program.
class SharedLibrary {
 public:
  // `fileName` is the library's versioned name, such as "libsndfile.so.1".
  explicit SharedLibrary(const char* fileName);

  bool loaded() const { return handle_ != nullptr; }

  // Points `function` at the library's function `name`; false when the
  // library or the name is missing.
  template <class Function>
  bool bind(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(address(name));
    return function != nullptr;
  }

 private:
  void* address(const char* name) const;
  void* handle_;
};

}  // namespace tikora
