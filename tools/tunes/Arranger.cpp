/*
 * Parses chord and melody text into bars of 16 steps, then writes those bars out as the tracks of
 * a MIDI file. Render parses each section once, lays the bars out in the order the form gives and
 * hands them one by one to an Arrangement, whose add methods append notes to its tracks. bar_ is
 * the shared clock: it sets a bar's start tick and picks drum variations, so bars must be added in
 * playing order, each after setNextBarRoot. tracks() comes last, as it copies what has been
 * gathered so far.
 */
#include "tools/tunes/Arranger.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tunes {
namespace {

constexpr int StepsPerBar = 16;
// A step is a sixteenth note: 480 / 4 = 120 ticks, so a bar of 16 steps is 1920 ticks.
constexpr long StepTicks = TicksPerQuarter / 4;
// A program change affects its whole channel, so parts with different instruments need channels of
// their own. Channel 9, counted from 0, is the General MIDI percussion channel.
constexpr int LeadCh = 0, DoubleCh = 1, CompCh = 2, BassCh = 3, ArpCh = 4, DrumCh = 9;

std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> out;
  std::string item;
  std::istringstream in(s);
  while (std::getline(in, item, by))
    if (!item.empty()) out.push_back(item);
  return out;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Reads a letter and its accidentals from s[i] and leaves i on the first character after them,
// where the callers carry on parsing. Adding 12 before the modulo keeps flats from going negative:
// Cb is 0 - 1 = -1, which becomes 11.
int PitchClass(const std::string& s, std::size_t& i) {
  static const std::map<char, int> base{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  const auto b = base.find(s.at(i));
  if (b == base.end()) throw std::runtime_error("not a note name: " + s);
  int pc = b->second;
  ++i;
  while (i < s.size() && (s[i] == '#' || s[i] == 'b')) pc += s[i++] == '#' ? 1 : -1;
  return (pc + 12) % 12;
}

struct Chord {
  int root;
  std::vector<int> tones;  // pitch classes, root first
  int steps;               // how long it lasts in the bar
};

Chord ParseChord(const std::string& sym, int steps) {
  static const std::map<std::string, std::vector<int>> kinds{
      {"", {0, 4, 7}},        {"m", {0, 3, 7}},       {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},    {"sus4", {0, 5, 7}}};
  std::size_t i = 0;
  const int root = PitchClass(sym, i);
  // What follows the root must match a kind exactly: "F#m7" leaves "m7" and gives tones 6, 9, 1,
  // 4. The order matters, since the walking bass takes tones[1] as its second note.
  const auto k = kinds.find(sym.substr(i));
  if (k == kinds.end()) throw std::runtime_error("unknown chord: " + sym);
  Chord c{root, {}, steps};
  for (int iv : k->second) c.tones.push_back((root + iv) % 12);
  return c;
}

struct Note {
  int step, steps, key;  // key -1 for a rest
};

std::vector<Note> ParseMelody(const std::string& text) {
  std::vector<Note> notes;
  // Runs over the whole section, not bar by bar, so steps count from the section's start and
  // ParseSection splits them up later.
  int at = 0;
  for (const std::string& w : Words(text)) {
    std::size_t i = 0;
    int key = -1;
    if (w[0] == 'r') {
      i = 1;
    } else {
      const int pc = PitchClass(w, i);
      int octave = 0;
      while (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) octave = octave * 10 + (w[i++] - '0');
      // MIDI puts C4 at 60, hence the extra octave: F#5 is (5 + 1) * 12 + 6 = 78.
      key = (octave + 1) * 12 + pc;
      // B#/Cb style spellings would cross the octave; none are used.
    }
    static const std::map<char, int> lengths{{'w', 16}, {'h', 8}, {'q', 4}, {'e', 2}, {'s', 1}};
    const auto l = lengths.find(i < w.size() ? w[i] : '?');
    if (l == lengths.end()) throw std::runtime_error("no length in: " + w);
    int steps = l->second;
    // A dotted quarter is 4 + 2 = 6 steps. A dotted sixteenth stays at 1, because 1 / 2 rounds
    // down to 0.
    if (i + 1 < w.size() && w[i + 1] == '.') steps += steps / 2;
    notes.push_back({at, steps, key});
    at += steps;
  }
  return notes;
}

// Chord tones between lo (inclusive) and lo + 12, lowest first.
std::vector<int> Voicing(const Chord& c, int lo) {
  std::vector<int> keys;
  // Lifts each pitch class to its first key at or above lo. For Am with lo 55, classes 9, 0, 4
  // become 57, 60, 64, an inversion that keeps chords in one register whatever their root.
  for (int pc : c.tones) keys.push_back(lo + (pc - lo % 12 + 12) % 12);
  std::sort(keys.begin(), keys.end());
  return keys;
}

int BassKey(int pc) { return 40 + (pc - 4 + 12) % 12; }  // E2 .. D#3

class Arrangement {
 public:
  explicit Arrangement(const Tune& t)
      : tune_(t), lead_("Lead"), dbl_("Doubling"), comp_("Chords"), bass_("Bass"), arp_("Arpeggio"), drums_("Drums") {}

  void addBar(const std::vector<Chord>& chords, const std::vector<Note>& melody, int barInSection, int sectionBars,
              bool sectionStart) {
    const long bar0 = bar_ * StepsPerBar * StepTicks;
    for (const Note& n : melody) {
      if (n.key < 0) continue;
      const int v = n.step % 16 == 0 ? 104 : n.step % 4 == 0 ? 96 : 88;
      // Sounding for 15/16 of the written length leaves a small gap, so repeated notes are heard
      // apart: a quarter lasts 450 of its 480 ticks.
      const long at = bar0 + n.step * StepTicks, len = n.steps * StepTicks * 15 / 16;
      lead_.note(at, len, LeadCh, n.key, v);
      if (tune_.leadDouble >= 0) dbl_.note(at, len, DoubleCh, n.key - 12, v * 3 / 4);
    }
    int step = 0;
    for (std::size_t ci = 0; ci < chords.size(); ++ci) {
      const Chord& c = chords[ci];
      // The last chord of a bar has to look past the bar, so it uses the root the caller set
      // beforehand.
      const int nextRoot = ci + 1 < chords.size() ? chords[ci + 1].root : nextBarRoot_;
      addComp(bar0, step, c);
      addBass(bar0, step, c, nextRoot);
      if (tune_.arp >= 0) addArp(bar0, step, c);
      step += c.steps;
    }
    addDrums(bar0, barInSection == sectionBars - 1 && sectionBars >= 4, sectionStart);
    // Must come after the parts are added, since addDrums reads bar_ for the bar being written.
    ++bar_;
  }

  void setNextBarRoot(int root) { nextBarRoot_ = root; }
  long bars() const { return bar_; }

  std::vector<Track> tracks() const {
    Track conductor(tune_.title);
    conductor.tempo(0, tune_.bpm);
    conductor.meter(0, 4);
    std::vector<Track> out{conductor};
    auto setUp = [](Track t, int ch, int program, int volume, int pan, int reverb) {
      if (ch != DrumCh) t.program(0, ch, program);
      t.controller(0, ch, 7, volume);
      t.controller(0, ch, 10, pan);
      t.controller(0, ch, 91, reverb);
      return t;
    };
    out.push_back(setUp(lead_, LeadCh, tune_.lead, 108, 64, 56));
    if (tune_.leadDouble >= 0) out.push_back(setUp(dbl_, DoubleCh, tune_.leadDouble, 76, 44, 56));
    out.push_back(setUp(comp_, CompCh, tune_.comp, 72, 84, 64));
    out.push_back(setUp(bass_, BassCh, tune_.bass, 100, 64, 24));
    if (tune_.arp >= 0) out.push_back(setUp(arp_, ArpCh, tune_.arp, 62, 36, 48));
    if (tune_.drums != DrumStyle::None) out.push_back(setUp(drums_, DrumCh, 0, 96, 64, 32));
    return out;
  }

 private:
  void addComp(long bar0, int step, const Chord& c) {
    const std::vector<int> keys = Voicing(c, 55);
    auto hit = [&](int at, int steps, int v) {
      for (int k : keys) comp_.note(bar0 + at * StepTicks, steps * StepTicks, CompCh, k, v);
    };
    switch (tune_.compStyle) {
      case CompStyle::Pad: hit(step, c.steps, 64); break;
      case CompStyle::Offbeat:
        // Starts two steps into the chord and moves by beats, landing on 2, 6, 10 and 14 in a bar
        // with one chord.
        for (int s = step + 2; s < step + c.steps; s += 4) hit(s, 1, 70);
        break;
      case CompStyle::Backbeat:
        // Tests the position in the bar, not in the chord, so a chord starting at step 8 is struck
        // at 12 and beats 2 and 4 keep their place.
        for (int s = step; s < step + c.steps; s += 4)
          if ((s / 4) % 2 == 1) hit(s, 2, 72);
        break;
      case CompStyle::Broken:
        for (int s = step, i = 0; s < step + c.steps; s += 2, ++i) {
          static constexpr int order[4] = {0, 2, 1, 2};
          // Plays low, high, middle, high for a triad. The modulo keeps the index inside keys; a
          // seventh chord's top key, index 3, is not reached.
          const int k = keys[std::size_t(order[i % 4]) % keys.size()];
          comp_.note(bar0 + s * StepTicks, 3 * StepTicks, CompCh, k + 12, i % 4 == 0 ? 70 : 60);
        }
        break;
    }
  }

  void addBass(long bar0, int step, const Chord& c, int nextRoot) {
    // Takes the fifth above unless that passes key 52, then the one below: A at 45 gives 52, but
    // Bb at 46 gives 41.
    const int r = BassKey(c.root), fifth = r + 7 > 52 ? r - 5 : r + 7;
    auto play = [&](int at, int steps, int key, int v) { bass_.note(bar0 + at * StepTicks, steps * StepTicks, BassCh, key, v); };
    switch (tune_.bassStyle) {
      case BassStyle::Drive:
        for (int s = step, i = 0; s < step + c.steps; s += 2, ++i) play(s, 2, i % 4 == 3 ? r + 12 : r, i % 2 ? 84 : 100);
        break;
      case BassStyle::RootFifth:
        for (int s = step, i = 0; s < step + c.steps; s += 4, ++i) play(s, 3, i % 2 ? fifth : (i % 4 == 2 ? r + 12 : r), 96);
        break;
      case BassStyle::Walk: {
        const int third = r + (c.tones[1] - c.root + 12) % 12;
        // A semitone under the next root, so the line steps up into it. Index 3 is reached when a
        // chord lasts four beats; a half-bar chord plays just root and third.
        const int lead = BassKey(nextRoot) - 1;
        const int line[4] = {r, third, fifth, lead};
        for (int s = step, i = 0; s < step + c.steps; s += 4, ++i) play(s, 4, line[std::min(i, 3)], 92);
        break;
      }
      case BassStyle::Slow:
        for (int s = step, i = 0; s < step + c.steps; s += 8, ++i) play(s, 8, i % 2 ? fifth : r, 84);
        break;
      case BassStyle::Funk: {
        static constexpr int at[] = {0, 3, 6, 8, 10, 11, 14};
        static constexpr int off[] = {0, 12, 0, 0, 7, 12, 0};
        for (std::size_t i = 0; i < std::size(at); ++i)
          if (at[i] >= (step % 16) && at[i] < (step % 16) + c.steps)
            play(at[i], 1, r + off[i], i % 3 == 0 ? 104 : 86);
        break;
      }
      case BassStyle::OomPah:
        for (int s = step, i = 0; s < step + c.steps; s += 8, ++i) play(s, 3, i % 2 ? fifth : r, 100);
        break;
    }
  }

  void addArp(long bar0, int step, const Chord& c) {
    std::vector<int> keys = Voicing(c, 67);
    const std::size_t n = keys.size();
    // n is taken before the loop because keys grows inside it; testing keys.size() here would
    // never end.
    for (std::size_t i = 0; i < n; ++i) keys.push_back(keys[i] + 12);
    for (int s = step, i = 0; s < step + c.steps; ++s, ++i) {
      // Up two octaves and back, so the figure turns rather than jumps.
      const int span = int(keys.size());
      // The cycle is 2 * span - 2 long, so neither the top nor the bottom key sounds twice in a
      // row. A triad has 6 keys and a cycle of 10: positions 0 to 5 climb, 6 to 9 give keys 4, 3,
      // 2, 1, and 10 is back at key 0.
      const int pos = i % (2 * span - 2);
      const int k = keys[std::size_t(pos < span ? pos : 2 * span - 2 - pos)];
      arp_.note(bar0 + s * StepTicks, StepTicks, ArpCh, k, i % 4 == 0 ? 72 : 56);
    }
  }

  void addDrums(long bar0, bool fill, bool crash) {
    enum : int { Kick = 36, Stick = 37, Snare = 38, Clap = 39, Closed = 42, Open = 46, Crash = 49, Tamb = 54,
                 LowTom = 45, MidTom = 47, HighTom = 50, Shaker = 70 };
    auto hit = [&](int step, int key, int v) { drums_.note(bar0 + step * StepTicks, StepTicks, DrumCh, key, v); };
    // In these two styles the fill replaces the last beat of the pattern, snare included. Light
    // and March add their fill snares on top of the pattern, and HalfTime has none.
    const bool hitsFill = fill && (tune_.drums == DrumStyle::Rock || tune_.drums == DrumStyle::Drive);
    for (int s = 0; s < StepsPerBar; ++s) {
      if (hitsFill && s >= 12) {
        static constexpr int toms[4] = {HighTom, HighTom, MidTom, LowTom};
        hit(s, toms[s - 12], 96 + 4 * (s - 12));
        continue;
      }
      switch (tune_.drums) {
        case DrumStyle::None: break;
        case DrumStyle::Rock:
          if (s == 0 || s == 7 || s == 8 || (s == 10 && bar_ % 2)) hit(s, Kick, s == 0 ? 110 : 96);
          if (s == 4 || s == 12) hit(s, Snare, 104);
          if (s % 2 == 0) hit(s, Closed, s % 4 == 0 ? 80 : 64);
          break;
        case DrumStyle::Drive:
          if (s % 4 == 0) hit(s, Kick, 108);
          if (s == 4 || s == 12) hit(s, Snare, 106);
          if (s % 4 == 2) hit(s, Open, 62); else hit(s, Closed, s % 2 ? 52 : 70);
          break;
        case DrumStyle::HalfTime:
          if (s == 0 || s == 10) hit(s, Kick, 100);
          if (s == 8) hit(s, Snare, 96);
          if (s % 4 == 0) hit(s, Closed, 60);
          if (s == 14 && bar_ % 2) hit(s, LowTom, 80);
          break;
        case DrumStyle::Light:
          if (s == 0 || s == 8) hit(s, Kick, 84);
          if (s == 4 || s == 12) hit(s, Stick, 80);
          if (s % 2 == 0) hit(s, Shaker, s % 4 == 0 ? 64 : 48);
          if (fill && (s == 13 || s == 14 || s == 15)) hit(s, Snare, 70 + 6 * (s - 13));
          break;
        case DrumStyle::March:
          if (s == 0 || s == 8) hit(s, Kick, 100);
          if (s == 4 || s == 12) hit(s, Snare, 84);
          if (s % 4 == 2) hit(s, Tamb, 70);
          if (fill && s >= 12) hit(s, Snare, 76 + 6 * (s - 12));
          if (s == 12 && bar_ % 4 == 3) hit(s, Clap, 70);
          break;
      }
    }
    if (crash && tune_.drums != DrumStyle::None) hit(0, Crash, 96);
  }

  // Held by reference, so the Tune must outlive the Arrangement.
  const Tune& tune_;
  Track lead_, dbl_, comp_, bass_, arp_, drums_;
  long bar_ = 0;
  int nextBarRoot_ = 0;
};

struct ParsedBar {
  std::vector<Chord> chords;
  std::vector<Note> melody;
};

std::vector<ParsedBar> ParseSection(const Section& s, char name) {
  std::vector<ParsedBar> bars;
  for (const std::string& b : Words(s.chords)) {
    ParsedBar bar;
    const auto parts = Split(b, ',');
    // Two chords get 16 / 2 = 8 steps each.
    for (const std::string& p : parts) bar.chords.push_back(ParseChord(p, StepsPerBar / int(parts.size())));
    bars.push_back(bar);
  }
  for (const Note& n : ParseMelody(s.melody)) {
    const std::size_t b = std::size_t(n.step / StepsPerBar);
    // A note must end within the bar it starts in. One of 4 steps at section step 30 sits at 14 in
    // bar 2, and 14 + 4 is over 16, so it is refused.
    if (b >= bars.size() || n.step % StepsPerBar + n.steps > StepsPerBar)
      throw std::runtime_error(std::string("section ") + name + ": a note crosses bar " + std::to_string(b + 1) +
                               " or runs past the chords");
    bars[b].melody.push_back({n.step % StepsPerBar, n.steps, n.key});
  }
  int total = 0;
  for (const auto& bar : bars)
    for (const Note& n : bar.melody) total += n.steps;
  // Rests are counted too, which is why they are kept as notes. This catches a melody that stops
  // early: 8 bars need 128 steps.
  if (total != int(bars.size()) * StepsPerBar)
    throw std::runtime_error(std::string("section ") + name + ": the melody fills " + std::to_string(total) +
                             " sixteenths of " + std::to_string(bars.size() * StepsPerBar));
  return bars;
}

}  // namespace

Rendered Render(const Tune& tune) {
  std::vector<std::vector<ParsedBar>> sections;
  for (std::size_t i = 0; i < tune.sections.size(); ++i) sections.push_back(ParseSection(tune.sections[i], char('A' + i)));
  // Points into sections, so a repeated section is parsed once. sections must not grow after this.
  std::vector<std::pair<const ParsedBar*, std::pair<int, int>>> order;  // bar, (index in section, section bars)
  for (char f : tune.form) {
    const std::size_t si = std::size_t(f - 'A');
    // A character below 'A' wraps to a huge index, so this one test refuses it too.
    if (si >= sections.size()) throw std::runtime_error(std::string("no section ") + f);
    for (std::size_t b = 0; b < sections[si].size(); ++b) order.push_back({&sections[si][b], {int(b), int(sections[si].size())}});
  }
  Arrangement a(tune);
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The last bar leads into the first: the tune loops.
    a.setNextBarRoot(order[(i + 1) % order.size()].first->chords.front().root);
    a.addBar(order[i].first->chords, order[i].first->melody, order[i].second.first, order[i].second.second,
             order[i].second.first == 0);
  }
  const long end = a.bars() * StepsPerBar * StepTicks;
  return {SmfBytes(a.tracks(), end), a.bars(), a.bars() * 4 * 60.0 / tune.bpm};
}

}  // namespace tunes
