// The game's own soundtrack: one tune for each scene the music changer
// lists, written as chords and melody; the arranger adds the band.
#include "tools/tunes/Soundtrack.h"

namespace tunes {

namespace {

// General MIDI programs, counted from 0.
enum Program : int {
  // These numbers go into Tune's plain int fields, where -1 means no part. Piano is 0 and a real
  // instrument: "ending.mid" uses it for the arpeggio, so the arranger has to test for >= 0, and a
  // test for non-zero would drop that part.
  Piano = 0, EPiano1 = 4, EPiano2 = 5, Harpsichord = 6, Clav = 7, Glockenspiel = 9, MusicBox = 10, Vibraphone = 11,
  // The values are written out because they are sent as program numbers; renumbering one changes
  // the sound of the tunes that name it. Adding a name or moving one in the list does no harm as
  // long as its value stays.
  Marimba = 12, PercOrgan = 17, Accordion = 21, NylonGuitar = 24, MutedGuitar = 28, OverdriveGuitar = 29,
  // A name doesn't tie an instrument to a role. The field it fills in a Tune decides the register:
  // Cello is the bass of "gameover.mid" and so plays the arranger's bass keys, from 40 up.
  AcousticBass = 32, FingerBass = 33, PickBass = 34, SlapBass = 36, SynthBass1 = 38, SynthBass2 = 39, Cello = 42,
  // One program can serve two parts of a tune. "title.mid" uses Strings for both the doubling and
  // the chords; they keep separate volume and pan because each part has its own channel.
  Pizzicato = 45, Harp = 46, Strings = 48, SlowStrings = 49, SynthStrings = 50, Trumpet = 56, Tuba = 58,
  // A program must lie between 0 and 127. Track::program clamps it, so a larger number would
  // quietly become 127 and play another instrument with no error.
  Brass = 61, SynthBrass = 62, Clarinet = 71, Piccolo = 72, Flute = 73, SquareLead = 80, SawLead = 81,
  // How long a chord instrument sounds comes from the tune's CompStyle: WarmPad is paired with
  // Pad, which holds its keys for the chord's full length, where Offbeat would give it single
  // sixteenths.
  Calliope = 82, WarmPad = 89,
};

}  // namespace

// The entries are filled by position, in the order of Tune's fields. lead, leadDouble and comp are
// neighbouring ints, so swapping them compiles and merely sounds wrong. Melody strings on
// successive lines are joined by the compiler, so each but the last needs its closing space: "rq"
// and "A4e" would become "rqA4e", which reads as a rest and loses the note, and ParseSection then
// throws. The double spaces between bars are for the reader, as Words skips any run of them. The
// sections here have 8 bars each, so "AABA" plays 32, about 58 seconds at 132 bpm.
const std::vector<Tune>& Soundtrack() {
  static const std::vector<Tune> tunes{
      {"title.mid", "Ironvale Rising", "title", 132,
       {{"D G Bm A D G Em,A D",
         "A4e D5e F#5q. E5e D5q  B4q. D5e G5q F#5e E5e  F#5q. D5e B4q C#5e D5e  E5h. rq "
         "A4e D5e F#5q. A5e G5q  F#5e G5e B5q. A5e G5e F#5e  E5q B4q C#5q. E5e  D5h. re A4e"},
        {"G A F#m Bm G A Bm,G A",
         "B4q D5q G5q. F#5e  E5q C#5q A4h  C#5q F#5q A5q. F#5e  B5h F#5q D5q "
         "G5q. F#5e E5q D5q  C#5q. D5e E5q A5q  F#5q D5q G5q B5q  A5h. E5e C#5e"}},
       "AABA", Brass, Strings, Strings, CompStyle::Pad, PickBass, BassStyle::Drive, -1, DrumStyle::Rock},

      {"gameover.mid", "Lights Out", "game over", 60,
       {{"Am F Dm E Am F E7 Am",
         "E5q. D5e C5q B4q  A4h. C5q  D5q. C5e A4q F4q  E4h. G#4q "
         "A4q. B4e C5q E5q  F5h E5q D5q  B4q. C5e D5q G#4q  A4w"}},
       "A", Piano, -1, SlowStrings, CompStyle::Pad, Cello, BassStyle::Slow, -1, DrumStyle::None},

      {"sea.mid", "Morning Tide", "stage 1, the sea", 140,
       {{"F Dm Bb C F Dm Gm,C F",
         "C5e F5e A5q. G5e F5q  E5e F5e D5q. A4e D5q  D5q. C5e Bb4q D5q  C5h G4q C5q "
         "A5e G5e F5q. C5e F5q  F5e G5e A5q. F5e D5q  Bb5q A5q G5q. E5e  F5h. re C5e"},
        {"Bb C Am Dm Bb C Dm,Bb C",
         "D5q F5q Bb5q. A5e  G5q E5q C5h  E5q. F5e E5q C5q  D5h. F5q "
         "F5q. Bb5e A5q G5q  E5q. F5e G5q C6q  A5q F5q D5q F5q  G5h. re C5e"}},
       "AABA", SquareLead, Vibraphone, WarmPad, CompStyle::Pad, SynthBass1, BassStyle::Drive, Harp, DrumStyle::Drive},

      {"street.mid", "Neon Alley", "stage 2, the night street", 150,
       {{"Em Em C D Em Em C,D Em",
         "E5e E5e G5e E5e B5q A5q  G5e F#5e E5q. D5e E5q  E5e E5e G5e E5e C6q B5q  A5q. F#5e D5h "
         "E5e E5e G5e E5e B5q D6q  B5e A5e G5q. A5e B5q  C6q B5q A5q F#5q  E5h. rq"},
        {"Am Bm C D Am Bm C B7",
         "A4q C5q E5q. D5e  D5q F#5q B5q. A5e  G5q. E5e C5q G5q  F#5h. D5q "
         "E5q. D5e C5q A4q  B4q D5q F#5q B5q  C6q. B5e A5q G5q  F#5h D#5q B4q"}},
       "AABA", OverdriveGuitar, -1, EPiano2, CompStyle::Offbeat, SlapBass, BassStyle::Funk, -1, DrumStyle::Rock},

      {"site.mid", "Steel and Rivets", "stage 3, the building site", 144,
       {{"Dm Bb C Dm Dm Bb C A7",
         "D5q A4e D5e F5q E5e D5e  F5q. D5e Bb4q D5q  E5q C5e E5e G5q F5e E5e  D5h. A4q "
         "D5q A4e D5e A5q G5e F5e  G5q. F5e D5q Bb4q  C5q E5q G5q Bb5q  A5h C#5q E5q"},
        {"Gm Dm Bb A Gm Dm Bb,C A7",
         "G5q. Bb5e A5q G5q  F5h A5q F5q  D5q. F5e Bb5q A5q  C#5h. E5q "
         "D5q G5q Bb5q. A5e  A5q F5q D5h  Bb4q D5q C5q E5q  A4h. E5q"}},
       "AABA", SynthBrass, -1, Clav, CompStyle::Offbeat, SynthBass1, BassStyle::Drive, -1, DrumStyle::Rock},

      {"train.mid", "Last Express", "stage 4, the train", 160,
       {{"Bm G A F# Bm G Em,F# Bm",
         "F#5q. D5e B4q F#5q  G5e F#5e E5e D5e E5q B4q  A5q. E5e C#5q A5q  F#5h A#4q C#5q "
         "F#5q. D5e B5q A5e G5e  F#5e E5e D5e E5e G5q F#5q  E5q G5q F#5q A#5q  B5h. F#5q"},
        {"G A Bm Bm G A F# F#",
         "D5q G5q B5q. A5e  G5q E5q C#5h  D5q. E5e F#5q B5q  A5q F#5q D5h "
         "B5q. A5e G5q D5q  E5q. F#5e G5q A5q  A#5q. F#5e C#5q A#4q  C#5h. F#4q"}},
       "AABA", SawLead, -1, SynthStrings, CompStyle::Pad, SynthBass2, BassStyle::Drive, -1, DrumStyle::Drive},

      {"forest.mid", "Eyes in the Thicket", "stage 5, the monster forest", 128,
       {{"Cm Ab Fm G Cm Ab Fm,G Cm",
         "C5q Eb5q G5q. F5e  Eb5q. C5e Ab4h  F5q Ab5q C6q. B5e  B5h G5q D5q "
         "C5q G5q Eb5q. D5e  C5q Eb5q Ab5q G5q  F5q Ab5q G5q B4q  C5h. G4q"},
        {"Ab Bb Eb Cm Ab Fm G G",
         "Ab4q C5q Eb5q Ab5q  G5q. F5e D5q Bb4q  Eb5q. G5e Bb5q G5q  C6h. G5q "
         "Ab5q. G5e F5q Eb5q  F5q. Eb5e C5q Ab4q  B4q D5q F5q Ab5q  G5h. G4q"}},
       "AABA", Clarinet, -1, PercOrgan, CompStyle::Backbeat, AcousticBass, BassStyle::Walk, Harpsichord,
       DrumStyle::HalfTime},

      {"bridge.mid", "Lanterns on the Bridge", "stage 6, the bridge", 138,
       {{"Bb F7 F7 Bb Bb Eb Bb,F7 Bb",
         "D5e Eb5e F5q D5q Bb4q  A4e Bb4e C5q Eb5q C5q  A4e C5e F5q Eb5q C5q  D5h. F4q "
         "D5e Eb5e F5q Bb5q F5q  G5e F5e Eb5q G5q Bb5q  F5q D5q C5q A4q  Bb4h. F4q"},
        {"Eb Bb F7 Bb Eb Bb C7 F7",
         "G5q. Eb5e Bb4q G5q  F5q. D5e Bb4h  C5e D5e Eb5q F5q A5q  Bb5h. F5q "
         "Eb5e F5e G5q Bb5q G5q  F5e G5e F5q D5q Bb4q  E5q. G5e Bb5q E5q  F5h. C5q"}},
       "AABA", Calliope, -1, Accordion, CompStyle::Backbeat, Tuba, BassStyle::OomPah, Glockenspiel, DrumStyle::March},

      {"ending.mid", "Home Before Dawn", "ending", 96,
       {{"G D Em C G C Am,D G",
         "D5q. B4e G4q B4q  A4q. F#4e A4q D5q  E5q. D5e B4q G4q  E5h. D5q "
         "D5q. B4e D5q G5q  G5q. E5e C5q E5q  C5q E5q D5q F#4q  G4w"},
        {"C D Bm Em C D G G",
         "E5q. F#5e G5q E5q  F#5q. E5e D5h  D5q. E5e F#5q B4q  G5h. E5q "
         "E5q. D5e C5q G5q  F#5q. G5e A5q F#5q  G5h. D5q  B4h. D5q"},
        {"Em C G D Em C Am D",
         "B4q E5q G5q. F#5e  E5q. D5e C5h  B4q D5q G5q. A5e  F#5h. A4q "
         "G5q. F#5e E5q B4q  C5q. D5e E5q G5q  A5q. G5e E5q C5q  F#4h. A4q"}},
       "ABCA", Flute, Strings, Strings, CompStyle::Pad, AcousticBass, BassStyle::RootFifth, Piano, DrumStyle::Light},

      {"story.mid", "Tea Between Bouts", "story scenes", 112,
       {{"C Am F G C Am Dm,G C",
         "E5e G5e E5e C5e D5q G4q  A4e C5e E5e A5e G5q E5q  F5e E5e D5e C5e A4q C5q  D5h. rq "
         "E5e G5e C6e B5e A5q G5q  E5e F5e E5e D5e C5q A4q  D5q F5q B4q D5q  C5h. rq"},
        {"F G Em Am F G Dm G",
         "A5q. G5e F5q C5q  D5q. E5e G5h  G5q. F5e E5q B4q  C5h. E5q "
         "F5e G5e A5e F5e C6q A5q  G5e A5e B5e G5e D5q B4q  D5q. E5e F5q A5q  G5h. G4q"}},
       "AABA", Flute, -1, Pizzicato, CompStyle::Offbeat, AcousticBass, BassStyle::RootFifth, Marimba, DrumStyle::Light},

      {"select.mid", "Choose Your Road", "mode select", 120,
       {{"A E F#m D A E D,E A",
         "E5q A5q C#6q. B5e  G#5q. E5e B4h  C#5q F#5q A5q. G#5e  F#5h. D5q "
         "E5q A5q C#6q. E6e  D6e C#6e B5q G#5q E5q  F#5q A5q G#5q B5q  A5h. E5q"},
        {"D E C#m F#m D E Bm E",
         "F#5q. A5e D6q A5q  G#5q. B5e E6h  E5q. G#5e C#6q G#5q  A5h. F#5q "
         "D6q. C#6e B5q A5q  B5q. A5e G#5q E5q  D5q F#5q B5q D6q  B5h. E5q"}},
       "AABA", SquareLead, -1, WarmPad, CompStyle::Pad, SynthBass1, BassStyle::Drive, Glockenspiel, DrumStyle::Rock},

      {"panel.mid", "Ready Corner", "free-battle panel", 126,
       {{"Eb Cm Ab Bb Eb Cm Fm,Bb Eb",
         "G5e G5e Bb5q G5e Eb5e F5q  G5e G5e C6q Bb5e G5e Eb5q  Ab5e Ab5e C6q Ab5e F5e Eb5q  F5h. Bb4q "
         "G5e G5e Bb5q Eb6e D6e C6q  Bb5e G5e Eb5q G5e C6e Bb5q  Ab5q C6q Bb5q D5q  Eb5h. Bb4q"},
        {"Ab Bb Gm Cm Ab Bb Cm,Ab Bb",
         "C6q. Bb5e Ab5q Eb5q  D5q. Eb5e F5h  G5q. F5e D5q Bb4q  C5h. Eb5q "
         "Ab5q. G5e F5q C6q  Bb5q. Ab5e G5q F5q  G5q Eb5q C5q Ab5q  F5h. Bb4q"}},
       "AABA", SynthBrass, -1, EPiano1, CompStyle::Offbeat, SlapBass, BassStyle::Funk, -1, DrumStyle::Rock},
  };
  // The table is built on the first call and lives until the program ends, so callers may keep the
  // reference or point at a Tune in it. A tune's file name becomes its output path in main, so
  // each must be unique, or a later tune would overwrite an earlier one.
  return tunes;
}

}  // namespace tunes
