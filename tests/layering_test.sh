#!/usr/bin/env bash
# The layers depend one way only: engine knows neither platform nor game, platform not game.
set -u
root=$1
bad=0
check() {  # folder, forbidden include prefixes...
  local dir=$1; shift
  for prefix in "$@"; do
    hits=$(grep -rnE "#include [<\"]${prefix}/" "$root/$dir" --include=*.h --include=*.cpp)
    if [ -n "$hits" ]; then
      echo "$dir must not include $prefix/:"; echo "$hits"; bad=1
    fi
  done
}
check engine platform game app
check platform game app
check game app
[ $bad -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $bad
