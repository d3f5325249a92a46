#include "material_source.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "signs.h"
#include "translation.h"

namespace tikora {
namespace {

// Written text as keyed text, every item followed by one space.
std::string keyed(const std::string& written) {
  std::string refused;
  return readSigns(written, true, refused).value_or("");
}

std::optional<std::string> wholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<Generator::GroupDraw> materialDraw(MaterialKind kind,
                                                 const std::optional<std::string>& wordList,
                                                 std::string_view alphabet, std::string& error) {
  switch (kind) {
    case MaterialKind::Groups:
      return std::nullopt;
    case MaterialKind::Calls:
      return [](RandomSource& r, double g) { return keyed(drawCalls(r, g)); };
    case MaterialKind::QCodes:
      return [](RandomSource& r, double g) { return keyed(drawQCodes(r, g)); };
    case MaterialKind::Qso:
      return [](RandomSource& r, double g) { return keyed(drawQso(r, g)); };
    case MaterialKind::Words:
      break;
  }
  std::optional<std::string> list;
  std::string path;
  if (wordList) {
    path = *wordList;
    list = wholeFile(path);
    if (!list)
      error = withArgs(translated("MaterialSource", "impossibile leggere l'elenco di parole «%1»"),
                       {path});
  } else {
    for (const char* candidate : kWordLists)
      if (!list && (list = wholeFile(candidate))) path = candidate;
    if (!list)
      error = translated("MaterialSource",
                         "nessun elenco di parole installato: installare witalian o wamerican "
                         "(apt install witalian wamerican), oppure indicarne uno con --word-list");
  }
  if (!list) return std::nullopt;
  std::vector<std::string> words = keyableWords(*list, alphabet);
  if (words.empty()) {
    error = withArgs(
        translated("MaterialSource", "nessuna parola di «%1» usa solo i caratteri della lezione"),
        {path});
    return std::nullopt;
  }
  return [words = std::move(words)](RandomSource& r, double g) { return drawWords(r, g, words); };
}

}  // namespace tikora
