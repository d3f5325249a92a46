#pragma once

#include <QString>

#include "copy_score.h"

namespace tikora {

// The result in one sentence, as a screen reader says it: how many of the
// sent characters were copied right and the most frequent mistake, e.g.
// "92 su 100 caratteri giusti; H copiata come S 3 volte", or
// "90 su 100 caratteri giusti; 2 gruppi mancanti".
QString summarySentence(const CopyScore& score);

// The sent and copied groups aligned, as rich text in a fixed-width font:
// every error has its sign under it and is coloured, with a legend.
QString alignmentHtml(const CopyComparison& comparison);

}  // namespace tikora
