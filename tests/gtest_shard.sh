#!/usr/bin/env bash
# Runs shard INDEX of COUNT of a GoogleTest binary as one CTest test: one process for many
# cases instead of one process per case. The shard is every COUNT-th case of the binary's
# list, starting at INDEX. When a case crashes the process (a sanitizer stops it), the
# cases after it run again in a new process, so every case still runs once. At the end it
# names the cases that failed, which `ctest --output-on-failure` shows.
#   tests/gtest_shard.sh BINARY COUNT INDEX
set -u
binary=$1 count=$2 index=$3

listing=$("$binary" --gtest_list_tests) || { echo "$listing"; echo "cannot list the tests of $binary"; exit 1; }
cases=()
n=0
while IFS= read -r line; do
  if [[ $line == "  "* ]]; then
    name=${line#  }
    name=${name%%  #*}
    [ $((n % count)) -eq "$index" ] && cases+=("$suite$name")
    n=$((n + 1))
  elif [[ -n $line ]]; then
    suite=${line%%  #*}
  fi
done <<<"$listing"
if [ ${#cases[@]} -eq 0 ]; then
  echo "no cases in shard $index of $count"
  exit 0
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=()
todo=("${cases[@]}")
while [ ${#todo[@]} -gt 0 ]; do
  filter=$(IFS=:; echo "${todo[*]}")
  "$binary" --gtest_filter="$filter" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  # Cases that finished, passed or failed, and the one that was running when it stopped.
  declare -A done_=()
  running=""
  while IFS= read -r line; do
    case $line in
      "[ RUN      ] "*) running=${line#"[ RUN      ] "} ;;
      "[       OK ] "*) name=${line#"[       OK ] "}; done_[${name%%[ ,]*}]=1; running="" ;;
      "[  SKIPPED ] "*) name=${line#"[  SKIPPED ] "}; done_[${name%%[ ,]*}]=1; running="" ;;
      "[  FAILED  ] "*)
        name=${line#"[  FAILED  ] "}; name=${name%%[ ,]*}
        if [[ -n $running && $name == "$running" ]]; then
          failed+=("$name"); done_[$name]=1; running=""
        fi ;;
    esac
  done <"$log"
  if [ "$status" -eq 0 ] || [ -z "$running" ]; then
    [ "$status" -ne 0 ] && [ ${#failed[@]} -eq 0 ] && failed+=("(exit status $status after the cases ran)")
    break
  fi
  # A crash: the running case failed; the cases that did not run yet go again.
  echo "*** $running stopped the process (exit status $status); the rest of the shard runs again"
  failed+=("$running (crashed)")
  done_[$running]=1
  rest=()
  for c in "${todo[@]}"; do [ -z "${done_[$c]:-}" ] && rest+=("$c"); done
  todo=("${rest[@]}")
  unset done_
done

if [ ${#failed[@]} -gt 0 ]; then
  echo
  echo "${#failed[@]} failed in $(basename "$binary") shard $index of $count:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "${#cases[@]} cases passed in $(basename "$binary") shard $index of $count"
