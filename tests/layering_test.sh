#!/usr/bin/env bash
# The layers depend one way only: engine knows neither platform, game nor app; platform
# knows the engine only; game knows engine and platform, not app; each test folder sees its
# layer, the layers below it, and its own fixtures. Every include is resolved as the
# compiler resolves it: a quoted include next to the including file first (so "../" climbs
# count), then from the source root. The build enforces the same through its include
# roots (cmake/layer.cmake), except for "../", which only this test catches.
set -u
root=$(cd "$1" && pwd)
bad=0

# folder -> the top folders (or test folders) its includes may land in
allowed() {
  case $1 in
    engine) echo "engine" ;;
    platform) echo "engine platform" ;;
    game) echo "engine platform game" ;;
    tests/engine) echo "engine tests/engine" ;;
    tests/platform) echo "engine platform tests/platform" ;;
    tests/game) echo "engine platform game app tests/game" ;;
  esac
}

# Sets `target` to `path` (relative to the root) with any "./" and "../" taken out, and
# `to` to the folder it belongs to: tests/<layer> for tests, else its top folder.
resolve() {
  target=$1
  [[ $target == *./* ]] && target=$(realpath -m --relative-to="$root" "$root/$target")
  case $target in
    tests/*/*) to=${target#tests/}; to=tests/${to%%/*} ;;
    */*) to=${target%%/*} ;;
    *) to="" ;;
  esac
}

check() {  # folder
  local dir=$1 ok file rest lineno text quote inc from target to
  ok=" $(allowed "$dir") "
  while IFS= read -r file; do
    rest=${file#*:}; file=${file%%:*}
    lineno=${rest%%:*}; text=${rest#*:}
    [[ $text =~ include[[:space:]]*([\<\"])([^\">]+) ]] || continue
    quote=${BASH_REMATCH[1]}; inc=${BASH_REMATCH[2]}
    from=${file%/*}
    if [[ $quote == '"' && -e "$root/$from/$inc" ]]; then
      [[ $inc == */* ]] || continue  # next to the including file: its own folder
      resolve "$from/$inc"
    elif [[ -e "$root/$inc" ]]; then
      resolve "$inc"
    else
      continue  # a system or library header
    fi
    if [[ $target == ../* || $target == .. ]]; then
      echo "$file:$lineno: \"$inc\" leaves the source tree"; bad=1; continue
    fi
    if [[ -n $to && $ok != *" $to "* ]]; then
      echo "$file:$lineno: $dir must not include $to/ (\"$inc\" is $target)"; bad=1
    fi
  done < <(cd "$root" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$dir" --include=*.h --include=*.cpp)
}

for dir in engine platform game tests/engine tests/platform tests/game; do
  [ -d "$root/$dir" ] && check "$dir"
done
[ $bad -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $bad
