#pragma once

#include <QObject>
#include <memory>

#include "midi_key_mapper.h"
#include "midi_source.h"

class QSocketNotifier;

namespace tikora {

// A MIDI key adapter on the sending page: reads the source's notes as soon
// as its descriptor says they are there and passes on what they do. When
// an adapter is plugged in or out, what was held goes up, the next notes
// are read afresh and it says that the inputs changed.
class MidiKeyInput final : public QObject {
  Q_OBJECT

 public:
  MidiKeyInput(std::unique_ptr<MidiSource> source, QObject* parent = nullptr);
  ~MidiKeyInput() override;

  bool available() const { return source_->available(); }
  QString description() const { return QString::fromStdString(source_->description()); }

 signals:
  void action(const tikora::MidiKeyAction& action);
  void inputsChanged();

 private:
  void read();

  std::unique_ptr<MidiSource> source_;
  MidiKeyMapper mapper_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tikora
