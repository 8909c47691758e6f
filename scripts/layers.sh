#!/usr/bin/env bash
# Checks that every include of our own code points down the layers of docs/architecture.md, and
# names each one that does not. The table below is the one that the document draws.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# The layers from the bottom up. A layer may include its own headers and those of the layers that
# it names, which must all lie below it, so that no two layers can include each other.
layers=(
  platform/base
  platform/ondemand
  platform/display
  platform/tween
  platform/audio
  platform/movie
  platform/ui
  platform/net
  platform/device
  platform/runtime
  facts
  server
  app
  main
  content/kit
  content
  tools
  tests
)
platform_below_runtime="platform/base platform/ondemand platform/display platform/tween
  platform/audio platform/movie platform/ui platform/net platform/device"
declare -A may=(
  [platform/base]=""
  [platform/ondemand]="platform/base"
  [platform/display]="platform/base"
  [platform/tween]="platform/base platform/display"
  [platform/audio]="platform/base platform/ondemand"
  [platform/movie]="platform/base platform/display platform/tween platform/audio"
  [platform/ui]="platform/base platform/display platform/tween platform/movie"
  [platform/net]="platform/base platform/display platform/audio platform/movie"
  [platform/device]="platform/base platform/ondemand platform/display"
  [platform/runtime]="$platform_below_runtime"
  [facts]="platform/base"
  [server]="platform/base"
  [app]="facts ${platform_below_runtime/platform\/ondemand/}"
  [main]="app server facts $platform_below_runtime platform/runtime"
  [content/kit]="facts $platform_below_runtime platform/runtime"
  [content]="content/kit facts $platform_below_runtime platform/runtime"
  [tools]="*"
  [tests]="*"
)

failures=0
fail() {
  printf '%s\n' "$*" >&2
  failures=$((failures + 1))
}

declare -A rank=()
for index in "${!layers[@]}"; do
  layer=${layers[$index]}
  rank[$layer]=$index
  [[ -v may[$layer] ]] || fail "scripts/layers.sh: the layer $layer has no line in the table"
  # One space between names, however the table is laid out.
  read -r -d '' -a names <<<"${may[$layer]}" || true
  may[$layer]=${names[*]}
  [[ ${may[$layer]} == "*" ]] && continue
  for lower in ${may[$layer]}; do
    if [[ ! -v rank[$lower] ]]; then
      fail "scripts/layers.sh: $layer may include $lower, which is not a layer below it"
    fi
  done
done

# Sets `layer` to the layer of a file of ours, by its path.
layer_of_file() {
  local rest
  case $1 in
    src/platform/*) rest=${1#src/platform/} && layer=platform/${rest%%/*} ;;
    src/facts/*) layer=facts ;;
    src/server/*) layer=server ;;
    src/app/*) layer=app ;;
    src/main.cpp) layer=main ;;
    content/kit/*) layer=content/kit ;;
    content/*) layer=content ;;
    tools/*) layer=tools ;;
    tests/*) layer=tests ;;
    *) layer="" ;;
  esac
}

# Sets `layer` to the layer of an included header as the including file names it, or to none for a
# header that is not ours.
layer_of_include() {
  local file=$1 header=$2 root rest
  case $header in
    platform/*) rest=${header#platform/} && layer=platform/${rest%%/*} ;;
    facts/* | server/* | app/*) layer=${header%%/*} ;;
    */*)
      # The other include roots are the folders of the content, the tools and the tests.
      layer=""
      for root in content tools tests; do
        if [[ -e $root/$header ]]; then
          layer_of_file "$root/$header"
          return
        fi
      done
      ;;
    *) layer_of_file "${file%/*}/$header" ;;
  esac
}

while IFS=: read -r file line text; do
  header=${text#*\"}
  header=${header%%\"*}
  layer_of_file "$file"
  from=$layer
  layer_of_include "$file" "$header"
  to=$layer
  [[ -n $from && -n $to && $from != "$to" && ${may[$from]} != "*" ]] || continue
  if [[ " ${may[$from]} " != *" $to "* ]]; then
    fail "$file:$line: includes \"$header\" of $to, which $from may not include"
  fi
done < <(grep -rnE --include='*.cpp' --include='*.h' --exclude-dir=node_modules \
  '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src content tools tests)

if ((failures > 0)); then
  echo "$failures includes go against the layers of docs/architecture.md" >&2
  exit 1
fi
