#!/usr/bin/env bash
# Fails when a file of src/ or app/ includes a folder that stands on a higher floor than its own.
# The floors, from the ground up; folders on one floor may include each other. A folder that is
# on no floor fails too, so a new folder is placed here when it is made.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

floors=(
  "runtime"
  "runtime/sdl art display"
  "state"
  "core"
  "ui battle menu frontend prestige artifacts skills drone factory village trophies market"
  "game"
  "app"
)

declare -A floor_of
for i in "${!floors[@]}"; do
  for folder in ${floors[$i]}; do floor_of[$folder]=$((i + 1)); done
done

# The folder a path (under src/, or an include's text) belongs to.
folder_of() {
  case "$1" in
    runtime/sdl/*) echo runtime/sdl ;;
    */*) echo "${1%%/*}" ;;
  esac
}

status=0
while IFS= read -r file; do
  if [[ $file == app/* ]]; then own=app; else own=$(folder_of "${file#src/}"); fi
  own_floor=${floor_of[$own]:-}
  if [[ -z $own_floor ]]; then
    echo "$file: folder $own is on no floor" >&2
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    to=$(folder_of "$target")
    [[ -z $to || $to == "$own" ]] && continue
    to_floor=${floor_of[$to]:-}
    if [[ -z $to_floor ]]; then
      echo "$file:$line: includes $target, whose folder $to is on no floor" >&2
      status=1
    elif ((to_floor > own_floor)); then
      echo "$file:$line: $own (floor $own_floor) includes $target (floor $to_floor)" >&2
      status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
           sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/' || true)
done < <(find src app -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)
exit $status
