#pragma once

#include <memory>

#include "midi_source.h"

namespace tikora {

// The ALSA sequencer's MIDI inputs: a port of ours that every readable port
// of a client other than the system's is connected to, on a queue of our
// own that stamps each event with the time it arrived. It listens to the
// sequencer's announcements, so that a port that appears later is connected
// and one that goes away dropped. Without a sequencer (/dev/snd/seq
// missing) it gives nothing; without any port to read, it waits for one.
std::unique_ptr<MidiSource> openAlsaMidiSource(const char* clientName);

}  // namespace tikora
