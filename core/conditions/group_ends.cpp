#include "group_ends.h"

#include "keying_track.h"

namespace tikora {

std::vector<GroupMark> groupEnds(std::string_view text, std::int64_t unitSamples, Gaps gaps,
                                 HandTiming* hand) {
  KeyingTrack track(unitSamples, gaps, hand);
  std::vector<GroupMark> marks;
  // Group by group, each with the spaces after it: the track keys the text
  // so in the same stretches as all at once.
  for (std::size_t from = 0; from < text.size();) {
    std::size_t to = text.find_first_not_of(' ', from);
    to = to == std::string_view::npos ? text.size() : text.find(' ', to);
    to = to == std::string_view::npos ? text.size() : text.find_first_not_of(' ', to);
    if (to == std::string_view::npos) to = text.size();
    std::string group;
    for (const char c : text.substr(from, to - from))
      if (c != ' ') group += c;
    track.setText(std::string(text.substr(from, to - from)));
    for (Segment segment; track.next(segment);) {
    }
    if (!group.empty()) marks.push_back({track.position(), std::move(group)});
    from = to;
  }
  return marks;
}

}  // namespace tikora
