/*
 * Parses tikora-gen's command line into GenOptions and holds its usage text. parseGenOptions reads
 * each argument as a name with its value after '=' or in the next argument, sends export and
 * material names to their own readers, and stores most other values as text to be read later as
 * the main window reads its fields; only --rate, --amp and --seed become numbers here. Rules
 * between options are checked after the whole line is read, so their order does not matter, and
 * any failure becomes a usage error with no options.
 */
#include "options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "bounds.h"
#include "material_options.h"
#include "number.h"
#include "signs.h"

namespace tikora {

// Printed by main after each usage error and for --help.
const char* const kGenUsage =
    "usage: tikora-gen [--cpm T] [--groups T] [--freq T] [--shp T]\n"
    "                  [--rate 11025|22050|44100] [--amp N] [--seed N]\n"
    "                  [--text T] [--out FILE]\n"
    "                  [--koch N | --chars SET] [--koch-order standard|extended]\n"
    "                  [--effective-cpm E] [--farnsworth average|standard]\n"
    "                  [--material groups|words|calls|qcodes|qso]\n"
    "                  [--word-list FILE] [--text-file FILE]\n"
    "                  [--quality Q] [--key FILE] [--speak N|fine] [--voice it|en]\n"
    "                  [--band buona|media|difficile] [--snr DB]\n"
    "                  [--qsb DEPTH[,PERIOD]] [--qrm OFFSET[,LEVEL[,CPM]]]\n"
    "                  [--hand PERCENT]\n"
    "\n"
    "Writes a Morse code exercise of random five-character groups into a\n"
    "16-bit mono WAV file (or FLAC, Ogg Vorbis, Ogg Opus, MP3: see --out),\n"
    "prints its groups on standard output and writes its answer key.\n"
    "Speeds are in characters per minute (cpm); words per minute (wpm) on\n"
    "the word PARIS are cpm / 4.375: 35 cpm = 8 wpm, 87.5 cpm = 20 wpm.\n"
    "\n"
    "  --cpm T     speed, 20 to 550 cpm = 4.6 to 125.7 wpm (35 = 8 wpm)\n"
    "  --groups T  number of groups, 1 to 100 (48)\n"
    "  --freq T    tone frequency in Hz, 50 to 2000 (750)\n"
    "  --shp T     rise and fall time of each element in ms (5)\n"
    "  --rate R    sample rate in Hz: 11025, 22050 or 44100 (11025)\n"
    "  --amp N     peak amplitude, kept within 1000 to 32767 (20000)\n"
    "  --seed N    seed of the random groups: same seed, same file\n"
    "  --text T    key this text instead: words separated by spaces, of\n"
    "              letters, digits, . , : ? ' - / ( ) \" = + @ × and the\n"
    "              prosigns <AR> <SK> <BT> <KN> <BK> <SN> <CT> (each keyed as\n"
    "              one character); --groups is then not used\n"
    "  --text-file FILE\n"
    "              key the text of FILE (UTF-8, at most 8 KiB), as --text\n"
    "  --out FILE  the file to write (drupo.wav): FLAC, Ogg Vorbis, Ogg Opus\n"
    "              or MP3 when it ends in .flac, .ogg, .opus or .mp3 (Opus is\n"
    "              made at 24000 Hz whatever --rate says, MP3 at 22050 Hz\n"
    "              for --rate 11025), else WAV\n"
    "\n"
    "Exports:\n"
    "  --quality Q quality of Ogg, Opus and MP3 files, 0 (smallest) to 10 (3)\n"
    "  --key FILE  the answer key, for tikora-verifica FILE COPY\n"
    "              (--out's name less its extension, then .chiave.txt)\n"
    "  --speak N   speak the groups' characters after every N groups (1: after\n"
    "              each), or \"fine\": all of them at the end\n"
    "  --voice V   the voice of --speak: it (Italian, the default) or en\n"
    "\n"
    "Material (--groups then counts its words):\n"
    "  --material groups   random five-character groups (the default)\n"
    "  --material words    words of a word list: /usr/share/dict/italian,\n"
    "                      else /usr/share/dict/american-english (Debian's\n"
    "                      witalian, wamerican), or --word-list FILE (a\n"
    "                      regular file of at most 64 MiB); with --koch or\n"
    "                      --chars only words of those characters\n"
    "  --material calls    callsigns in ITU prefix formats, some /P /M /QRP\n"
    "  --material qcodes   Q-codes and CW abbreviations\n"
    "  --material qso      short contacts: call, RST, name, QTH, rig, weather\n"
    "\n"
    "Lessons (all off by default):\n"
    "  --koch N    draw from the first N characters of the Koch order, 2 to 36:\n"
    "              K M U R E S N A P T L W I J Z F O Y V G 5 Q 9 2 H 3 8 B 4 7\n"
    "              C 1 D 6 0 X\n"
    "  --koch-order extended\n"
    "              the same 36, then . , ? / = <AR> <SK> <KN> <BK> (N up to 45)\n"
    "  --chars SET draw from the characters of SET (two or more; blanks\n"
    "              ignored; the signs and prosigns of --text too)\n"
    "  --effective-cpm E\n"
    "              Farnsworth spacing: characters keep the --cpm speed and the\n"
    "              silences after characters and groups grow (3 : 7) to an\n"
    "              effective speed of E cpm (E / 4.375 wpm), 5 to --cpm\n"
    "  --farnsworth average\n"
    "              (the default) the whole exercise averages exactly E\n"
    "              characters per minute\n"
    "  --farnsworth standard\n"
    "              the ARRL rule: every PARIS word lasts as at E / 4.375 wpm;\n"
    "              other texts come out slower for longer characters (digits)\n"
    "              and faster for shorter ones\n"
    "\n"
    "Band conditions (all off by default; the groups of a seed stay the same):\n"
    "  --band NAME presets: buona (20 dB, light fading, 5 % hand), media\n"
    "              (10 dB, fading, a weak second station, 10 %), difficile\n"
    "              (3 dB, deep fading, a strong station close by, 15 %);\n"
    "              the options below replace a preset's value\n"
    "  --snr DB    noise in a receiver's passband: keyed tone power against the\n"
    "              noise power in a 500 Hz band centred on the tone, -20 to 40\n"
    "  --qsb DEPTH[,PERIOD]\n"
    "              fading of DEPTH dB (0 to 40), one swing every PERIOD\n"
    "              seconds on average (1 to 120; 10)\n"
    "  --qrm OFFSET[,LEVEL[,CPM]]\n"
    "              a second station OFFSET Hz from the tone (-1000 to 1000),\n"
    "              LEVEL dB against it (-40 to 10; -6), at CPM (20 to 550;\n"
    "              --cpm), starting and stopping at random\n"
    "  --hand PERCENT\n"
    "              hand-sent timing: each element and space up to PERCENT\n"
    "              longer or shorter (0 to 25), the speed drifting slowly\n"
    "\n"
    "Values are read as numbers from the start of their text, as the program's\n"
    "main window reads its fields. Exit status: 0 done, 1 a value, a character\n"
    "or a file was refused or could not be written (the reason on standard\n"
    "error; the files there before are left as they were), 2 a malformed\n"
    "command line, 3 the exercise and its key were written but the groups\n"
    "could not be printed (they are in the key).\n";

namespace {

bool parseSeed(const std::string& text, std::uint64_t& seed) {
  const char* end = text.data() + text.size();
  // from_chars for an unsigned type accepts only digits: "-1", " 7" and "12x" fail, the last
  // because ptr stops short of end, and a number above 2^64 - 1 gives result_out_of_range.
  const auto [ptr, error] = std::from_chars(text.data(), end, seed);
  return !text.empty() && error == std::errc() && ptr == end;
}

// The error text goes with an empty options value, which main turns into exit status 2 followed by
// the usage.
ParseResult usageError(std::string what) { return {std::nullopt, std::move(what)}; }

}  // namespace

std::optional<std::string> normaliseText(const std::string& text, std::string& refused) {
  // Empty text and text with a character without a code both give no value; main tells the two
  // apart by whether refused names a character.
  std::optional<std::string> out = readSigns(text, true, refused);
  if (!out || out->empty()) return std::nullopt;
  // The text ends with one space so that each word, the last included, is followed by one, as
  // fixedTextDraw's keyed text is.
  if (out->back() != ' ') out->push_back(' ');
  return out;
}

// The return value says whether name was one of the four export options; parseGenOptions calls it
// only for those.
bool takeExportOption(const std::string& name, const std::string& value, GenOptions& o) {
  if (name == "--quality")
    o.quality = value;
  else if (name == "--key")
    o.key = value;
  else if (name == "--speak")
    o.speak = value;
  else if (name == "--voice")
    o.voice = value;
  else
    return false;
  return true;
}

ParseResult parseGenOptions(const std::vector<std::string>& args) {
  GenOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only an argument starting with -- is split, at its first '=': --cpm=35 gives name --cpm and
    // value 35, --text=a=b gives value a=b, and --cpm= gives an empty value instead of taking the
    // next argument.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.erase(eq);
    }
    // Help takes no value; it is noted and the rest of the line is still checked, so a bad option
    // after --help is still an error.
    if (name == "--help" || name == "-h") {
      o.help = true;
      continue;
    }
    // The options kept here as text or numbers; export and material options are recognised
    // separately below.
    static constexpr std::array<std::string_view, 17> kNames = {
        "--cpm",  "--groups", "--freq", "--shp",  "--rate",  "--amp",
        "--seed", "--text",   "--out",  "--koch", "--chars", "--effective-cpm",
        "--band", "--snr",    "--qsb",  "--qrm",  "--hand"};
    const bool exportOption =
        name == "--quality" || name == "--key" || name == "--speak" || name == "--voice";
    const bool material = isMaterialOption(name);
    if (!exportOption && !material && std::find(kNames.begin(), kNames.end(), name) == kNames.end())
      return usageError("unknown option " + name);
    if (!value) {
      if (i + 1 >= args.size()) return usageError(name + " needs a value");
      // The next argument is taken whatever it looks like: --text --cpm sets the text to --cpm.
      value = args[++i];
    }
    if (exportOption) {
      // The other three export values are kept as text and checked only later, by exportQuality
      // and speakChoice.
      if (name == "--key" && value->empty()) return usageError("--key needs a file name");
      takeExportOption(name, *value, o);
    } else if (material) {
      if (std::string error = readMaterialOption(name, *value, o); !error.empty())
        return usageError(error);
    } else if (name == "--cpm") {
      // Speed, groups, frequency and shape stay as text; main reads them through FieldsView as the
      // main window reads its fields.
      o.cpm = *value;
    } else if (name == "--groups") {
      o.groups = *value;
    } else if (name == "--freq") {
      o.freq = *value;
    } else if (name == "--shp") {
      o.shp = *value;
    } else if (name == "--rate") {
      const double rate = textToNumber(*value);
      // Unlike the fields, the rate is checked here, so a bad rate is a usage error with status 2
      // rather than a refused value.
      if (!frequenzaCampionamentoValida(rate))
        return usageError("--rate must be 11025, 22050 or 44100");
      o.rate = static_cast<std::int32_t>(rate);
    } else if (name == "--amp") {
      // The amplitude is not refused here: whatever number is read goes through limitaAmpiezza.
      o.amp = limitaAmpiezza(textToNumber(*value));
    } else if (name == "--seed") {
      std::uint64_t seed = 0;
      if (!parseSeed(*value, seed)) return usageError("--seed needs a whole number");
      // A repeated option overwrites its earlier value, here as in every other branch.
      o.seed = seed;
    } else if (name == "--text") {
      o.text = *value;
    } else if (name == "--koch") {
      o.koch = *value;
    } else if (name == "--chars") {
      o.chars = *value;
    } else if (name == "--effective-cpm") {
      o.effectiveCpm = *value;
    } else if (name == "--band") {
      o.band = *value;
    } else if (name == "--snr") {
      o.snr = *value;
    } else if (name == "--qsb") {
      o.qsb = *value;
    } else if (name == "--qrm") {
      o.qrm = *value;
    } else if (name == "--hand") {
      o.hand = *value;
    } else {  // --out
      if (value->empty()) return usageError("--out needs a file name");
      o.out = *value;
    }
  }
  // These exclusions are checked after the loop, so they hold whichever of the options comes
  // first.
  if (o.koch && o.chars) return usageError("--koch and --chars exclude each other");
  if (o.text && (o.koch || o.chars)) return usageError("--text is not drawn: no --koch or --chars");
  // The material rules come last, once --koch and --chars are known not to clash with each other
  // or with --text.
  if (std::string error = checkMaterialOptions(o); !error.empty()) return usageError(error);
  return {o, {}};
}

}  // namespace tikora
