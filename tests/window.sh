#!/usr/bin/env bash
# Starts the real program in a window with each renderer, on the X server that DISPLAY names, and
# checks that it paints its first screen and ends cleanly. Run from the repository's root.
set -euo pipefail
work=$(mktemp -d)
trap 'kill "${program:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work

# A picture has many colours; the empty stage has one, and the message of a failed start a few.
has_painted() {
  local window
  window=$(xdotool search --onlyvisible --pid "$program" | tail -n 1) && [[ -n $window ]] &&
    (($(xwd -silent -id "$window" | convert xwd:- -format %k info:) >= 1000))
}

for renderer in cpu gl; do
  build/release/mathladder --windowed --renderer "$renderer" --data "$work/$renderer" &
  program=$!
  for ((attempt = 0; attempt < 100; ++attempt)); do
    has_painted && break
    sleep 0.2
  done
  has_painted || { echo "nothing was painted with --renderer $renderer" >&2; exit 1; }
  # Once the start screen stands still, nothing runs until something happens; a stop is one.
  [[ $renderer == cpu ]] && sleep 6
  kill -TERM "$program"
  for ((attempt = 0; attempt < 50; ++attempt)); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program" 2>/dev/null; then
    echo "a stop signal did not end the program with --renderer $renderer" >&2
    exit 1
  fi
  wait "$program"
  echo "the window works with --renderer $renderer"
done

# A settings file that cannot be used is explained in a window, and the application does not start.
printf '{"apiServer": "https://api.example",}' > "$work/settings.json"
build/release/mathladder --windowed --data "$work/broken" --settings "$work/settings.json" \
  2> "$work/said.txt" &
program=$!
for ((attempt = 0; attempt < 100; ++attempt)); do
  xdotool search --onlyvisible --pid "$program" > /dev/null && break
  sleep 0.2
done
xdotool search --onlyvisible --pid "$program" > /dev/null ||
  { echo "no window explained the broken settings file; it said:" >&2; cat "$work/said.txt" >&2; exit 1; }
grep -q "settings.json: this is not JSON" "$work/said.txt" ||
  { echo "the terminal was not told what is wrong with the settings file" >&2; exit 1; }
xdotool key Return
if wait "$program"; then
  echo "the application started with a broken settings file" >&2
  exit 1
fi
program=
echo "a broken settings file is explained"
