/*
 * Feeds a MIDI source's events to the mapper from the event loop: a notifier on the source's
 * descriptor calls read, which drains the source and emits each action the mapper returns.
 */
#include "midi_key_input.h"

#include <QSocketNotifier>

namespace tikora {

MidiKeyInput::MidiKeyInput(std::unique_ptr<MidiSource> source, QObject* parent)
    : QObject(parent), source_(std::move(source)) {
  const int fd = source_->descriptor();
  // With a negative descriptor no notifier is made, so read never runs.
  if (fd < 0) return;
  notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &MidiKeyInput::read);
}

MidiKeyInput::~MidiKeyInput() = default;

void MidiKeyInput::read() {
  for (const MidiEvent& event : source_->take()) {
    if (const auto* n = std::get_if<MidiNote>(&event)) {
      for (const MidiKeyAction& a : mapper_.note(n->note, n->on, n->ms)) emit action(a);
    } else {
      for (const MidiKeyAction& a : mapper_.release(std::get<MidiInputsChanged>(event).ms))
        emit action(a);
      emit inputsChanged();
    }
  }
}

}  // namespace tikora
