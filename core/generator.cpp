/*
 * Runs the generate command. It checks the request, builds the tones and draws the text. It then
 * sizes the body before anything is written, keys it into a sink (the WAV file unless another is
 * set) and hands the result to the windows. planOf, bodyOf and genera all follow the same choice
 * between the body keyer and the prebuilt element buffers, so the counted size and the keyed bytes
 * come from one path.
 */
#include "generator.h"

#include <cerrno>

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

std::string statusLine(const GenerateOutcome& outcome) {
  switch (outcome.problem) {
    case GenerateProblem::None:
      break;
    case GenerateProblem::Speed:
      return std::string(kStatoVelocita);
    case GenerateProblem::Frequency:
      return std::string(kStatoFrequenza);
    case GenerateProblem::Groups:
      return std::string(kStatoGruppi);
    case GenerateProblem::RiseFall:
      return std::string(kStatoFattoreForma);
    case GenerateProblem::FileCreation:
      return std::string(kErroreCreazione);
    case GenerateProblem::FileWrite:
      return statoErrore(outcome.code);
    case GenerateProblem::TooLong:
      return std::string(kStatoTroppoLungo);
  }
  return std::string(kStatoPronto);
}

ExerciseRequest requestFrom(const Fields& fields) {
  return {textToNumber(fields.fieldText(Field::cpm)), textToNumber(fields.fieldText(Field::grp)),
          textToNumber(fields.fieldText(Field::frqz)), textToNumber(fields.fieldText(Field::shp))};
}

Generator::Generator(Modulo1& shared, FileApi& files, RandomSource& rnd, std::string fileName)
    : m_(shared), files_(files), rnd_(rnd), fileName_(std::move(fileName)) {}

void Generator::run(CommandView& view, ExerciseWindows* windows) {
  view.setStatus(kStatoGenerazione);
  // The first status is shown while generate works; the second replaces it with the outcome's
  // line.
  view.setStatus(statusLine(generate(requestFrom(view), windows)));
}

GenerateOutcome Generator::generate(const ExerciseRequest& request, ExerciseWindows* windows) {
  if (outside(request.cpm, 20, 550)) return {GenerateProblem::Speed};
  if (outside(request.frequencyHz, 50, 2000)) return {GenerateProblem::Frequency};
  const bool fromField = groupCount_ == GroupCount::FromField;
  if (fromField && outside(request.groups, 1, 100)) return {GenerateProblem::Groups};

  const Tempi tempi = calcolaTempi(request.cpm, request.frequencyHz, request.riseFallMs, m_.fcamp);
  m_.punto = tempi.punto;
  m_.rampa = tempi.rampa;
  omega_ = tempi.omega;
  // The shared dot and ramp are stored before this check, so the shared module holds the new
  // values even when RiseFall is returned.
  if (!tempi.rampaValida) return {GenerateProblem::RiseFall};
  // Under band conditions the body keyer makes its own tones.
  if (bodyKeyer_)
    elementBytes(m_);
  else
    sintetizza(tempi.omega, m_, buffers_ ? *buffers_ : buffers_.emplace());
  intestazione_.setSampleRate(m_.fcamp);

  // Loading an empty name releases the player's hold on the previous exercise before its file is
  // written over.
  if (windows) windows->carica("");
  if (bodyKeyer_)
    bodyKeyer_->begin(
        {{}, omega_, m_.fcamp, m_.unitSamples(), m_.rampa, m_.ampiezza, std::nullopt});
  // An own-text draw is passed 0 groups, which it ignores.
  const double groups = fromField ? request.groups : 0;
  const std::string text = groupDraw_ ? groupDraw_(rnd_, groups) : estraiGruppi(rnd_, groups);
  const KeyingPlan plan = planOf(text, m_.unitSamples());
  // The body is sized from the plan before the sink opens, so the header can carry the length; no
  // size means the text does not fit one WAV file.
  const std::optional<std::uint32_t> body = bodyOf(plan);
  WavSink wav(files_, fileName_, intestazione_);
  SampleSink& sink = sink_ ? *sink_ : wav;
  // The sink is given the sample count (body bytes over kBytesPerSample), or nullopt when the body
  // has no size.
  switch (sink.begin(m_.fcamp,
                     body ? std::optional<std::int64_t>(*body / kBytesPerSample) : std::nullopt)) {
    case SinkStart::Open:
      break;
    case SinkStart::NotCreated:
      return {GenerateProblem::FileCreation};
    case SinkStart::Failed:
      // EIO is reported when the sink gives no code of its own.
      return {GenerateProblem::FileWrite, sink.failure().value_or(EIO)};
  }
  // Nothing of a body that its header could not describe is written. A
  // keyer whose count before keying was short of what it keyed, past what a
  // header can tell, is refused like a body known too long beforehand.
  const std::int64_t keyed = body ? genera(sink, plan) : 0;
  // With no size nothing is keyed and fits is false, giving TooLong. keyed can also exceed
  // kMaxCorpoWav when a body keyer keys more than it counted.
  const bool fits = body && keyed <= kMaxCorpoWav;
  if (fits) {
    if (windows) windows->setGroupsLabel(text);
    m_.testogruppi = text;
    sink.end();
  }
  // A body that did not reach the disk is reported, not played, and the
  // broken file, whose header claims the whole length, is not kept.
  const std::optional<std::int32_t> failure = sink.failure();
  if (!fits || failure) {
    sink.discard();
    if (!fits) return {GenerateProblem::TooLong};
    return {GenerateProblem::FileWrite, *failure};
  }

  if (windows) {
    windows->carica(fileName_);
    windows->postUpArrows(kUpArrowPresses);
    windows->setGroupsLabel(m_.testogruppi);
    windows->setGroupsHeight(altezzaGruppi(m_.testogruppi.size()));
  }
  GenerateOutcome made;
  made.text = text;
  // The narrowing cast is reached only after keyed was checked against kMaxCorpoWav.
  made.bodyBytes = static_cast<std::uint32_t>(keyed);
  return made;
}

KeyingPlan Generator::planOf(std::string_view text, std::int32_t unitSamples) const {
  // No gap rule, or a rule returning nullopt, leaves the plan's gaps empty, so keying uses its own
  // default gaps.
  const std::optional<Gaps> gaps = gapRule_ ? gapRule_(text, unitSamples) : std::optional<Gaps>();
  return {text, omega_, m_.fcamp, unitSamples, m_.rampa, m_.ampiezza, gaps};
}

std::optional<std::uint32_t> Generator::bodyOf(const KeyingPlan& plan) const {
  if (bodyKeyer_) return bodyKeyer_->size(plan);
  // Without a body keyer the size comes from corpoWav, with the unit given in bytes.
  return corpoWav(plan.text, kBytesPerSample * plan.unitSamples, plan.gaps);
}

std::int64_t Generator::genera(SampleSink& sink, const KeyingPlan& plan) {
  if (bodyKeyer_) return bodyKeyer_->key(sink, plan);
  // buffers_ is dereferenced here; generate fills it before this call whenever there is no body
  // keyer.
  Keyer keyer(sink, *buffers_, m_, plan.gaps);
  keyer.keyText(plan.text);
  return keyer.totale();
}

}  // namespace tikora
