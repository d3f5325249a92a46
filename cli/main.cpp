// tikora-gen: writes one exercise from the command line with the same engine
// as the main window.
#include <cstdint>
#include <iostream>
#include <limits>

#include "generator.h"
#include "headless_view.h"
#include "morse.h"
#include "number.h"
#include "options.h"
#include "posix_file_api.h"
#include "status.h"
#include "timing.h"

namespace {

using namespace tikora;

// A keyed text must fit the 32-bit sizes of a WAV header.
bool fitsOneFile(const GenOptions& o) {
  const double cpm = textToNumber(o.cpm);
  if (!(cpm >= 20 && cpm <= 550)) return true;  // refused later by the speed check
  const double unitBytes = 2.0 * calcolaTempi(cpm, 750, 0, o.rate).punto;
  return static_cast<double>(unitaTesto(*o.text)) * unitBytes <=
         std::numeric_limits<std::int32_t>::max() - 36.0;
}

int usage(const std::string& error) {
  std::cerr << "tikora-gen: " << error << "\n\n" << kGenUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const ParseResult parsed = parseGenOptions({argv + 1, argv + argc});
  if (!parsed.options) return usage(parsed.error);
  GenOptions o = *parsed.options;
  if (o.help) {
    std::cout << kGenUsage;
    return 0;
  }
  if (o.text) {
    if (!fitsOneFile(o)) return usage("--text is too long for one WAV file");
    o.groups = "48";  // not used: the text decides the groups
  }

  Modulo1 shared;
  shared.fcamp = o.rate;
  shared.ampiezza = o.amp;
  PosixFileApi files;
  Rnd rnd;
  if (o.seed) rnd.seed(*o.seed);
  Generator generator(shared, files, rnd, o.out);
  generator.intestazione().riempi();
  generator.setFixedText(o.text);

  HeadlessView view(o);
  generator.trx_Click(view);
  if (view.status != kStatoPronto) {
    std::cerr << view.status << '\n';
    return 1;
  }
  std::cout << shared.testogruppi << '\n';
  return 0;
}
