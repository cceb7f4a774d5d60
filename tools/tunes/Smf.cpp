/*
 * Encodes events as the bytes of a Standard MIDI File. Track's methods just collect events with
 * absolute ticks, so callers may add them in any time order. Sorting and the change to delta times
 * wait until bytes(), and SmfBytes joins the finished chunks behind the file header.
 */
#include "tools/tunes/Smf.h"

#include <algorithm>

namespace tunes {
namespace {

// Splits v into groups of 7 bits, lowest first, then writes them in reverse, with the high bit set
// on all but the last byte. 1920 becomes 8F 00. The buffer holds 35 bits, so v must fit in that.
void PutVarLen(std::vector<std::uint8_t>& out, unsigned long v) {
  std::uint8_t buf[5];
  int n = 0;
  buf[n++] = std::uint8_t(v & 0x7F);
  while (v >>= 7) buf[n++] = std::uint8_t(0x80 | (v & 0x7F));
  while (n > 0) out.push_back(buf[--n]);
}

void PutBig(std::vector<std::uint8_t>& out, unsigned long v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(std::uint8_t((v >> (8 * i)) & 0xFF));
}

std::uint8_t Clamp7(int v) { return std::uint8_t(std::clamp(v, 0, 127)); }

}  // namespace

void Track::note(long at, long length, int channel, int key, int velocity) {
  // Velocity is at least 1 because a note-on with velocity 0 means note-off.
  events_.push_back({at, 1, {std::uint8_t(0x90 | channel), Clamp7(key), Clamp7(std::max(1, velocity))}});
  events_.push_back({at + std::max(1L, length), 0, {std::uint8_t(0x80 | channel), Clamp7(key), 0}});
}

void Track::program(long at, int channel, int program) {
  events_.push_back({at, 1, {std::uint8_t(0xC0 | channel), Clamp7(program)}});
}

void Track::controller(long at, int channel, int number, int value) {
  events_.push_back({at, 1, {std::uint8_t(0xB0 | channel), Clamp7(number), Clamp7(value)}});
}

void Track::tempo(long at, int bpm) {
  // The format stores microseconds per quarter in three bytes: 120 bpm is 500000, or 07 A1 20. bpm
  // must be at least 4, or the value no longer fits.
  const unsigned long usPerQuarter = 60000000UL / unsigned(bpm);
  events_.push_back({at, 1, {0xFF, 0x51, 0x03, std::uint8_t(usPerQuarter >> 16), std::uint8_t(usPerQuarter >> 8),
                             std::uint8_t(usPerQuarter)}});
}

void Track::meter(long at, int beatsPerBar) {
  events_.push_back({at, 1, {0xFF, 0x58, 0x04, std::uint8_t(beatsPerBar), 2, 24, 8}});
}

std::vector<std::uint8_t> Track::bytes(long end) const {
  std::vector<Event> sorted = events_;
  // Ties keep the order they were added in, hence the stable sort.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Event& a, const Event& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  std::vector<std::uint8_t> body;
  PutVarLen(body, 0);
  body.insert(body.end(), {0xFF, 0x03});
  PutVarLen(body, name_.size());
  body.insert(body.end(), name_.begin(), name_.end());
  long now = 0;
  for (const Event& e : sorted) {
    const long at = std::min(e.at, end);  // a note held past the loop point ends on it
    PutVarLen(body, static_cast<unsigned long>(at - now));
    body.insert(body.end(), e.data.begin(), e.data.end());
    now = at;
  }
  PutVarLen(body, static_cast<unsigned long>(end - now));
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  std::vector<std::uint8_t> out{'M', 'T', 'r', 'k'};
  PutBig(out, body.size(), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<std::uint8_t> SmfBytes(const std::vector<Track>& tracks, long end) {
  std::vector<std::uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  PutBig(out, tracks.size(), 2);
  PutBig(out, TicksPerQuarter, 2);
  for (const Track& t : tracks) {
    const auto b = t.bytes(end);
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

}  // namespace tunes
