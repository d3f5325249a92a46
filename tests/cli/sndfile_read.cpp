// The tests' reader of exported files, through libsndfile: prints the rate,
// the channels, the frames, the title and the comment, one to a line, and
// with a second argument writes the samples there as a 16-bit mono WAV file.
#include <sndfile.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: sndfile_read FILE [OUT.wav]\n");
    return 2;
  }
  SF_INFO info{};
  SNDFILE* in = sf_open(argv[1], SFM_READ, &info);
  if (!in) {
    std::fprintf(stderr, "sndfile_read: %s\n", sf_strerror(nullptr));
    return 1;
  }
  const char* title = sf_get_string(in, SF_STR_TITLE);
  const char* comment = sf_get_string(in, SF_STR_COMMENT);
  std::vector<short> samples;
  std::vector<short> block(4096 * static_cast<std::size_t>(info.channels));
  sf_count_t got = 0;
  sf_count_t frames = 0;
  while ((got = sf_readf_short(in, block.data(), 4096)) > 0) {
    frames += got;
    for (sf_count_t k = 0; k < got; ++k) samples.push_back(block[k * info.channels]);
  }
  std::printf("%d\n%d\n%lld\n%s\n%s\n", info.samplerate, info.channels,
              static_cast<long long>(frames), title ? title : "", comment ? comment : "");
  sf_close(in);
  if (argc == 3) {
    SF_INFO outInfo{};
    outInfo.samplerate = info.samplerate;
    outInfo.channels = 1;
    outInfo.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(argv[2], SFM_WRITE, &outInfo);
    if (!out) return 1;
    const auto count = static_cast<sf_count_t>(samples.size());
    const bool ok = sf_write_short(out, samples.data(), count) == count;
    if (sf_close(out) != 0 || !ok) return 1;
  }
  return 0;
}
