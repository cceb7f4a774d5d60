#pragma once
// Turns a tune written as chords and a melody into a full arrangement: lead,
// an optional doubling, chords, bass, an optional arpeggio and drums.
#include <string>
#include <vector>

#include "tools/tunes/Smf.h"

namespace tunes {

enum class BassStyle { Drive, RootFifth, Walk, Slow, Funk, OomPah };
enum class CompStyle { Pad, Offbeat, Backbeat, Broken };
enum class DrumStyle { None, Rock, Drive, HalfTime, Light, March };

// One section of a tune. Chords: one symbol a bar, or two split by a comma
// ("Em,A"); symbols are a root (C, F#, Bb) and "", "m", "7", "m7", "maj7",
// "dim" or "sus4". Melody: notes like "F#5q." (pitch, octave, w h q e s for
// whole to sixteenth, "." dotted) and rests like "rq", a bar's worth each bar.
struct Section {
  std::string chords;
  std::string melody;
};

struct Tune {
  std::string file;   // in the music folder
  std::string title;
  std::string scene;  // the changer's scene it is for
  int bpm;
  std::vector<Section> sections;  // A, B, C ...
  std::string form;               // "AABA": the order they play in
  int lead, leadDouble;           // General MIDI programs; -1 for no doubling
  int comp;
  CompStyle compStyle;
  int bass;
  BassStyle bassStyle;
  int arp;  // -1 for none
  DrumStyle drums;
};

struct Rendered {
  std::vector<std::uint8_t> bytes;
  long bars;
  double seconds;
};

// Throws std::runtime_error naming the section and bar of a fault in the
// note data (a bar of the wrong length, an unknown chord).
Rendered Render(const Tune& tune);

}  // namespace tunes
