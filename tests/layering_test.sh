#!/usr/bin/env bash
# The layers depend one way only: engine knows neither platform, game nor app; platform
# knows the engine only; game knows engine and platform, not app; game/shared knows no other
# game folder (the scene table that knows them all is in app/); each test folder sees its
# layer, the layers below it, and its own fixtures. Every include is resolved as the
# compiler resolves it: a quoted include next to the including file first (so "../" climbs
# count), then from the source root. The build enforces the same through its include
# roots (cmake/layer.cmake), except for "../", which only this test catches.
set -u
root=$(cd "$1" && pwd)
bad=0

# folder -> the folders its includes may land in
allowed() {
  case $1 in
    engine) echo "engine" ;;
    platform) echo "engine platform" ;;
    game) echo "engine platform game" ;;
    game/shared) echo "engine platform game/shared" ;;
    tests/engine) echo "engine tests/engine" ;;
    tests/platform) echo "engine platform tests/platform" ;;
    tests/game) echo "engine platform game app tests/game" ;;
  esac
}

# Sets `target` to `path` (relative to the root) with any "./" and "../" taken out.
resolve() {
  target=$1
  [[ $target == *./* ]] && target=$(realpath -m --relative-to="$root" "$root/$target")
}

check() {  # folder
  local dir=$1 file rest lineno text quote inc from target folder fine
  local -a ok
  read -ra ok <<<"$(allowed "$dir")"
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
    [[ $target == */* ]] || continue  # a file at the top of the tree
    fine=0
    for folder in "${ok[@]}"; do [[ $target == "$folder"/* ]] && fine=1; done
    if [ $fine -eq 0 ]; then
      echo "$file:$lineno: $dir may include only ${ok[*]/%//}: \"$inc\" is $target"; bad=1
    fi
  done < <(cd "$root" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$dir" --include=*.h --include=*.cpp)
}

for dir in engine platform game game/shared tests/engine tests/platform tests/game; do
  [ -d "$root/$dir" ] && check "$dir"
done
[ $bad -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $bad
