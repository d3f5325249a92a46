/*
 * Turns a material kind into the generator's group draw. The fixed kinds wrap the drawing
 * functions of material.h and convert their written text into keyed text. Words first load a whole
 * word list, filter it with keyableWords and, when nothing is usable, put the reason into the
 * caller's error string. A list is read only after it is found to be a regular file within the
 * size cap.
 */
#include "material_source.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "signs.h"
#include "translation.h"

namespace tikora {
namespace {

// Written text as keyed text, every item followed by one space.
std::string keyed(const std::string& written) {
  std::string refused;
  // Text that readSigns refuses becomes empty rather than failing the draw, and the refusal
  // message is dropped.
  return readSigns(written, true, refused).value_or("");
}

// The whole word list at `path`, which must be a regular file (a FIFO
// would be waited on for ever, a device read without end) of at most
// kMaxWordListBytes; else empty, and `error` says why.
std::optional<std::string> wholeList(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code code;
  // fs::status follows symbolic links, so a link to a regular file passes the check below.
  const fs::file_status status = fs::status(path, code);
  if (code) {
    error =
        withArgs(translated("MaterialSource", "impossibile leggere l'elenco di parole «%1»: %2"),
                 {path, code.message()});
    return std::nullopt;
  }
  if (!fs::is_regular_file(status)) {
    error = withArgs(translated("MaterialSource",
                                "l'elenco di parole «%1» non è un file normale (è una cartella, "
                                "una FIFO o un dispositivo)"),
                     {path});
    return std::nullopt;
  }
  const std::uintmax_t size = fs::file_size(path, code);
  // If the size query fails, code stays set: the cap is skipped, the buffer below is empty, and
  // the failure is reported from code's value.
  if (!code && size > kMaxWordListBytes) {
    error = withArgs(translated("MaterialSource", "l'elenco di parole «%1» supera i %2 MiB"),
                     {path, std::to_string(kMaxWordListBytes >> 20)});
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text(code ? 0 : static_cast<std::size_t>(size), '\0');
  // errno is cleared so that a failed read reports its own cause, or EIO when the stream failed
  // without setting errno. A file that shrank since its size was taken also leaves the stream
  // failed.
  errno = 0;
  if (in) in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!in || code) {
    const int reason = code ? code.value() : (errno != 0 ? errno : EIO);
    error =
        withArgs(translated("MaterialSource", "impossibile leggere l'elenco di parole «%1»: %2"),
                 {path, std::strerror(reason)});
    return std::nullopt;
  }
  return text;
}

// Why `list`, read from `path`, gives no word to key.
std::string noWords(const std::string& list, const std::string& path, std::string_view alphabet) {
  // The checks run in order, and the first that matches gives the reason: blank only, then NUL
  // bytes, then the lesson filter, then the word rule.
  if (list.find_first_not_of(" \t\r\n") == std::string::npos)
    return withArgs(translated("MaterialSource", "l'elenco di parole «%1» è vuoto"), {path});
  if (list.find('\0') != std::string::npos)
    return withArgs(
        translated("MaterialSource", "l'elenco di parole «%1» non è testo (contiene byte nulli)"),
        {path});
  if (!alphabet.empty())
    return withArgs(
        translated("MaterialSource", "nessuna parola di «%1» usa solo i caratteri della lezione"),
        {path});
  return withArgs(translated("MaterialSource",
                             "nessuna riga di «%1» è una parola da 2 a 10 lettere (senza accenti) "
                             "o cifre"),
                  {path});
}

}  // namespace

std::optional<Generator::GroupDraw> materialDraw(MaterialKind kind,
                                                 const std::optional<std::string>& wordList,
                                                 std::string_view alphabet, std::string& error) {
  switch (kind) {
    case MaterialKind::Groups:
      // Groups have no draw here, and error is left as it was.
      return std::nullopt;
    case MaterialKind::Calls:
      // The non-word draws capture nothing; g is passed straight to the drawing function.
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
    list = wholeList(path, error);
  } else {
    std::string skipped;
    // Candidates are tried in order. Once one loads, the short-circuit stops further reads, and
    // errors from candidates that fail go to a scratch string, so only the final message reaches
    // error.
    for (const char* candidate : kWordLists)
      if (!list && (list = wholeList(candidate, skipped))) path = candidate;
    if (!list)
      error = translated("MaterialSource",
                         "nessun elenco di parole installato: installare witalian o wamerican "
                         "(apt install witalian wamerican), oppure indicarne uno con --word-list");
  }
  if (!list) return std::nullopt;
  // Words are filtered only after the list is read whole; an empty result is then explained by
  // noWords.
  std::vector<std::string> words = keyableWords(*list, alphabet);
  if (words.empty()) {
    error = noWords(*list, path, alphabet);
    return std::nullopt;
  }
  // Shared, not copied, by every copy of the draw: a list may hold millions.
  return [words = std::make_shared<const std::vector<std::string>>(std::move(words))](
             RandomSource& r, double g) { return drawWords(r, g, *words); };
}

}  // namespace tikora
