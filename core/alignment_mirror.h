#pragma once

#include <cstdint>
#include <vector>

#include "alignment.h"
#include "copy_text.h"

// A text read from its end, for aligning two texts in the other direction.
namespace tikora::alignment {

// `text` read from its end: its groups in the other order, each backwards.
CopyText mirrored(const CopyText& text);

// The alignment of the mirrored texts (`sentSize` and `copySize`
// characters) turned back into one of the texts themselves.
std::vector<Step> mirrored(const std::vector<Step>& steps, std::int32_t sentSize,
                           std::int32_t copySize);

// How many sent groups any alignment could leave perfect at most: those
// whose characters follow one another somewhere in the copy (its blanks
// aside). Time grows linearly with the copy for each length of the short
// groups and for each long group.
std::int64_t mostPerfectGroups(const CopyText& sent, const CopyText& copy);

}  // namespace tikora::alignment
