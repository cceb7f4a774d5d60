#!/usr/bin/env bash
# make_sounds.sh MANIFEST OUTDIR: makes every WAV file the manifest lists.
# Manifest lines (tab-separated):
#   FILE  voice  TEXT  ESPEAK-OPTIONS  SOX-EFFECTS
#   FILE  sox    SOX-ARGUMENTS (with OUT where the output file goes)
set -euo pipefail
manifest=$1
out=$2
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

while IFS=$'\t' read -r file kind a b c || [ -n "${file:-}" ]; do
  [ -z "${file:-}" ] && continue
  case "$file" in \#*) continue ;; esac
  dest="$out/$file"
  mkdir -p "$(dirname "$dest")"
  case "$kind" in
    voice)
      read -r -a espeak_opts <<< "${b:-}"
      read -r -a effects <<< "${c:-}"
      espeak-ng "${espeak_opts[@]}" -w "$tmp/voice.wav" -- "$a"
      sox "$tmp/voice.wav" -r 22050 -c 1 -b 16 "$dest" "${effects[@]}"
      ;;
    sox)
      read -r -a args <<< "$a"
      for i in "${!args[@]}"; do [ "${args[$i]}" = OUT ] && args[$i]="$tmp/effect.wav"; done
      sox "${args[@]}"
      sox "$tmp/effect.wav" -r 22050 -c 1 -b 16 "$dest"
      ;;
    *) echo "make_sounds: $file: unknown kind '$kind'" >&2; exit 1 ;;
  esac
done < "$manifest"
