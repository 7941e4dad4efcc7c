#!/usr/bin/env bash
# scripts/setup with IMGUI_DIR naming a folder of the caller's: a copy of the
# pinned version's sources is used as it is, quietly with --quiet; a copy of
# another version is refused, and a folder that is not one is left alone;
# none is deleted for a download.
set -u
setup=$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir "$work/copy"
printf '// the caller%ss copy\n#define IMGUI_VERSION       "1.90.1"\n' "'" > "$work/copy/imgui.h"
cp "$work/copy/imgui.h" "$work/copy.h"
said=$(IMGUI_DIR=$work/copy "$setup" --quiet 2>&1) || fail "setup failed on a copy of the sources: $said"
[ -z "$said" ] || fail "setup --quiet said \"$said\" on a ready machine"
cmp -s "$work/copy/imgui.h" "$work/copy.h" || fail "setup replaced the caller's copy"

mkdir "$work/newer"
printf '#define IMGUI_VERSION       "1.91.3"\n' > "$work/newer/imgui.h"
said=$(IMGUI_DIR=$work/newer "$setup" --quiet 2>&1) && fail "setup accepted Dear ImGui 1.91.3"
case "$said" in
  *"1.91.3"*"1.90.1"*) ;;
  *) fail "setup did not say which version it found and which it needs: $said" ;;
esac
[ -f "$work/newer/imgui.h" ] || fail "setup deleted the copy of another version"

mkdir "$work/other"
echo "notes" > "$work/other/notes.txt"
said=$(IMGUI_DIR=$work/other "$setup" --quiet 2>&1) && fail "setup accepted a folder without imgui.h"
{ [ -f "$work/other/notes.txt" ] && [ ! -e "$work/other/imgui.h" ]; } || fail "setup changed a folder that is not Dear ImGui's: $said"

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
