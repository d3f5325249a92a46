#pragma once

#include <memory>

#include "midi_source.h"

namespace tikora {

// The ALSA sequencer's MIDI inputs: a port of ours that every readable port
// of a client other than the system's is connected to, on a queue of our
// own that stamps each event with the time it arrived. Without a sequencer
// (/dev/snd/seq missing) or without any port to read, it is not available.
std::unique_ptr<MidiSource> openAlsaMidiSource(const char* clientName);

}  // namespace tikora
