#pragma once

#include <QString>
#include <string_view>

namespace tikora {

// The status line's text, made by the engine in Italian (core/status.h), in
// the learner's language: "Stato: pronto" is "Status: ready" in English and
// stays "Stato: pronto" in Italian, as does any text the translation lacks.
QString statusText(std::string_view italian);

}  // namespace tikora
