#include "generator.h"

#include "groups.h"
#include "number.h"
#include "status.h"
#include "timing.h"
#include "wav_size.h"

namespace tikora {
namespace {

constexpr int kUpArrowPresses = 10;

bool outside(double value, double low, double high) { return value < low || value > high; }

}  // namespace

Generator::Generator(Modulo1& shared, FileApi& files, RandomSource& rnd, std::string fileName)
    : m_(shared), files_(files), rnd_(rnd), fileName_(std::move(fileName)) {}

void Generator::run(CommandView& view, ExerciseWindows* windows) {
  view.setStatus(kStatoGenerazione);
  const double cpm = textToNumber(view.fieldText(Field::cpm));
  if (outside(cpm, 20, 550)) return view.setStatus(kStatoVelocita);
  const double frequenza = textToNumber(view.fieldText(Field::frqz));
  if (outside(frequenza, 50, 2000)) return view.setStatus(kStatoFrequenza);
  if (groupCount_ == GroupCount::FromField &&
      outside(textToNumber(view.fieldText(Field::grp)), 1, 100))
    return view.setStatus(kStatoGruppi);

  const Tempi tempi =
      calcolaTempi(cpm, frequenza, textToNumber(view.fieldText(Field::shp)), m_.fcamp);
  m_.punto = tempi.punto;
  m_.rampa = tempi.rampa;
  if (!tempi.rampaValida) return view.setStatus(kStatoFattoreForma);
  sintetizza(tempi.omega, m_, buffers_);
  intestazione_.setSampleRate(m_.fcamp);

  if (windows) windows->carica("");
  FileHandle hFile = files_.create(fileName_);
  if (hFile == kInvalidHandle) return view.setStatus(kErroreCreazione);
  const auto header = intestazione_.bytes();
  if (!files_.write(hFile, header.data(), header.size())) {
    const std::int32_t code = files_.lastError();
    files_.close(hFile);
    return view.setStatus(statoErrore(code));
  }
  bool fits = true;
  FirstError errors = genera(hFile, view, windows, fits);
  errors.note(files_.close(hFile), files_);
  // A body that did not reach the disk is reported, not played, and the
  // broken file, whose header claims the whole length, is not kept.
  if (!fits || errors.code()) {
    files_.remove(fileName_);
    return view.setStatus(fits ? statoErrore(*errors.code()) : std::string(kStatoTroppoLungo));
  }

  if (windows) {
    windows->carica(fileName_);
    windows->postUpArrows(kUpArrowPresses);
    windows->setGroupsLabel(m_.testogruppi);
    windows->setGroupsHeight(altezzaGruppi(m_.testogruppi.size()));
  }
  view.setStatus(kStatoPronto);
}

FirstError Generator::genera(FileHandle& hFile, CommandView& view, ExerciseWindows* windows,
                             bool& fits) {
  const double groups =
      groupCount_ == GroupCount::FromField ? textToNumber(view.fieldText(Field::grp)) : 0;
  const std::string text = groupDraw_ ? groupDraw_(rnd_, groups) : estraiGruppi(rnd_, groups);
  const std::optional<Gaps> gaps = gapRule_ ? gapRule_(text, m_.punto / 2) : std::nullopt;
  // Nothing of a body that its header could not describe is written.
  const std::optional<std::uint32_t> body = corpoWav(text, m_.punto, gaps);
  if (!body) {
    fits = false;
    return {};
  }
  Keyer keyer(files_, hFile, buffers_, m_, gaps);
  keyer.keyText(text);
  FirstError errors = keyer.errors();
  finalizza(files_, hFile, *body, errors);
  if (windows) windows->setGroupsLabel(text);
  m_.testogruppi = text;
  return errors;
}

}  // namespace tikora
