#pragma once
// A Standard MIDI File writer, just enough for the soundtrack: format 1,
// one tempo, tracks of note, program and controller events.
#include <cstdint>
#include <string>
#include <vector>

namespace tunes {

inline constexpr int TicksPerQuarter = 480;

class Track {
 public:
  explicit Track(std::string name) : name_(std::move(name)) {}
  void note(long at, long length, int channel, int key, int velocity);
  void program(long at, int channel, int program);
  void controller(long at, int channel, int number, int value);
  void tempo(long at, int bpm);
  void meter(long at, int beatsPerBar);
  // The track's bytes, its end-of-track event at `end`.
  std::vector<std::uint8_t> bytes(long end) const;

 private:
  struct Event {
    long at;
    int order;  // note-offs before anything else at the same tick
    std::vector<std::uint8_t> data;
  };
  std::string name_;
  std::vector<Event> events_;
};

// The whole file; every track ends at `end`, so the loop point is exact.
std::vector<std::uint8_t> SmfBytes(const std::vector<Track>& tracks, long end);

}  // namespace tunes
