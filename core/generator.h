#pragma once

#include <functional>
#include <optional>
#include <string>

#include "audio_file.h"
#include "campi.h"
#include "file_api.h"
#include "first_error.h"
#include "keyer.h"
#include "modulo1.h"
#include "player.h"
#include "random_source.h"
#include "wav_header.h"
#include "waveforms.h"

namespace tikora {

// What the generate command reads and changes outside the exercise engine:
// the main window's fields, status line and player, the keyboard queue and
// the groups window.
class CommandView : public Campi, public Player {
 public:
  virtual void setStatus(std::string_view text) = 0;
  // Queues presses of the Up arrow to the focused widget, not awaited.
  virtual void postUpArrows(int count) = 0;
  virtual void setGroupsLabel(const std::string& text) = 0;
  virtual void setGroupsHeight(float twips) = 0;
};

// The exercise engine of the main window: it owns the element buffers and
// the header template for the whole run and runs the generate command.
class Generator {
 public:
  Generator(Modulo1& shared, FileApi& files, RandomSource& rnd, std::string fileName = kAudioFile);

  Intestazione& intestazione() { return intestazione_; }
  const ElementBuffers& buffers() const { return buffers_; }

  // Keys `text` (words of A to Z and 0 to 9, each followed by one space)
  // instead of drawing random groups; std::nullopt returns to random groups.
  void setFixedText(std::optional<std::string> text) { fixedText_ = std::move(text); }

  // Draws the random groups from the value of the groups field instead of
  // estraiGruppi; an empty function returns to estraiGruppi.
  using GroupDraw = std::function<std::string(RandomSource& rnd, double groups)>;
  void setGroupDraw(GroupDraw draw) { groupDraw_ = std::move(draw); }

  // Chooses the silences after characters and groups for the text about to
  // be keyed, from that text and the unit in samples; an empty function, or
  // no gaps from it, keeps three and seven units.
  using GapRule =
      std::function<std::optional<Gaps>(std::string_view text, std::int32_t unitSamples)>;
  void setGapRule(GapRule rule) { gapRule_ = std::move(rule); }

  // Checks the fields, builds the elements, writes the exercise into the
  // audio file and hands it to the player; every outcome ends up as the
  // status text.
  void trx_Click(CommandView& view);

 private:
  // Keys the groups into the open file, finalises its header and passes the
  // groups text on. Returns the first failed file operation, if any.
  FirstError genera(FileHandle& hFile, CommandView& view);

  Modulo1& m_;
  FileApi& files_;
  RandomSource& rnd_;
  std::string fileName_;
  std::optional<std::string> fixedText_;
  GroupDraw groupDraw_;
  GapRule gapRule_;
  ElementBuffers buffers_;
  Intestazione intestazione_;
};

}  // namespace tikora
