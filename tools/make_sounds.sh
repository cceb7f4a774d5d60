#!/usr/bin/env bash
# make_sounds.sh MANIFEST OUTDIR: makes every WAV file the manifest lists.
# Manifest lines (tab-separated, no empty fields; "-" stands for none):
#   FILE  announcer  TEXT  ESPEAK-OPTIONS  SOX-EFFECTS
#   FILE  cry        TEXT  ESPEAK-OPTIONS  SOX-EFFECTS
#   FILE  voice      TEXT  ESPEAK-OPTIONS  SOX-EFFECTS
#   FILE  sox        SOX-ARGUMENTS (with OUT where the output file goes)
# announcer: the ring announcer, a deep English voice with compression and a
#   short hall; cry: a fighter's shout in the Japanese voice; voice: as given.
# Every sox run is repeatable (-R), so the same manifest gives the same bytes.
set -euo pipefail
manifest=$1
out=$2
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Cuts the silence espeak-ng leaves before and after the words, so that
# blocking voices keep their sequences tight.
trim=(silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse)
announcer_voice=(-v en-us+m3 -p 22 -s 150)
announcer_chain=(pitch -250 compand 0.01,0.15 6:-40,-18,-6 -4 pad 0 0.18 reverb 30 50 45 norm -1)
cry_voice=(-v ja)
cry_chain=(norm -1)

words() {  # "-" means no words
  if [ "$1" = - ]; then return; fi
  printf '%s\n' "$1"
}

speak() {  # speak DEST TEXT "ESPEAK-OPTIONS" "SOX-EFFECTS" VOICE-VAR CHAIN-VAR
  local dest=$1 text=$2 opts effects
  local -n voice=$5 chain=$6
  read -r -a opts <<< "$(words "$3")"
  read -r -a effects <<< "$(words "$4")"
  espeak-ng "${voice[@]}" "${opts[@]}" -w "$tmp/voice.wav" -- "$text"
  # Headroom first, so pitch, compression and reverb never clip; each chain
  # ends by normalising.
  sox -R "$tmp/voice.wav" -r 22050 -c 1 -b 16 "$dest" "${trim[@]}" gain -6 "${effects[@]}" "${chain[@]}"
}

none=()
plain=(norm -1)
while IFS=$'\t' read -r file kind a b c || [ -n "${file:-}" ]; do
  [ -z "${file:-}" ] && continue
  case "$file" in \#*) continue ;; esac
  dest="$out/$file"
  mkdir -p "$(dirname "$dest")"
  case "$kind" in
    announcer) speak "$dest" "$a" "${b:--}" "${c:--}" announcer_voice announcer_chain ;;
    cry) speak "$dest" "$a" "${b:--}" "${c:--}" cry_voice cry_chain ;;
    voice) speak "$dest" "$a" "${b:--}" "${c:--}" none plain ;;
    sox)
      read -r -a args <<< "$a"
      for i in "${!args[@]}"; do [ "${args[$i]}" = OUT ] && args[$i]="$tmp/effect.wav"; done
      sox -R "${args[@]}"
      sox -R "$tmp/effect.wav" -r 22050 -c 1 -b 16 "$dest"
      ;;
    *) echo "make_sounds: $file: unknown kind '$kind'" >&2; exit 1 ;;
  esac
done < "$manifest"
