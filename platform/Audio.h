#pragma once
// The two sound devices the game drives: one wave sound at a time, and a MIDI
// sequencer addressed by the path of the file it has open.
#include <cstddef>
#include <string>

namespace iv {

// What the sequencer hands to the audio library: a regular file of at most
// MidiMaxBytes that begins as a Standard MIDI File ("MThd"). Anything else
// (a huge file named ".mid", a FIFO, a device) is refused before it is read.
inline constexpr std::size_t MidiMaxBytes = 8 * 1024 * 1024;
// Looks at the file's kind, size and first bytes only.
bool MidiFileAcceptable(const std::string& path);
// The whole file, if it is acceptable; false otherwise.
bool ReadMidiFile(const std::string& path, std::string& bytes);

class WaveOut {
 public:
  virtual ~WaveOut() = default;
  virtual bool hasDevice() const = 0;
  // Plays the file at path (empty: the system's default sound). A new sound
  // cuts the one playing. With wait, returns only when the sound has ended,
  // and the whole program waits with it.
  virtual void play(const std::string& path, bool wait) = 0;
};

// Sequencer modes the game looks at.
inline constexpr int SeqModeNotReady = 524;  // nothing open under that name
inline constexpr int SeqModeStopped = 525;   // played to its end
inline constexpr int SeqModePlaying = 526;
inline constexpr int SeqErrPortInUse = 337;

class Sequencer {
 public:
  virtual ~Sequencer() = default;
  // Each returns 0 or an error code; the file's path is the device's name.
  virtual int open(const std::string& path) = 0;
  virtual int play(const std::string& path) = 0;
  virtual int playFromStart(const std::string& path) = 0;
  virtual int close(const std::string& path) = 0;
  virtual bool isOpen(const std::string& path) const = 0;
  // SeqModeNotReady when nothing is open under path.
  virtual int mode(const std::string& path) const = 0;
};

}  // namespace iv
