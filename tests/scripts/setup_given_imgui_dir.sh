#!/usr/bin/env bash
# scripts/setup with IMGUI_DIR naming a folder of the caller's: a copy of the
# sources is used as it is, quietly with --quiet, and a folder that is not
# one is left alone; neither is deleted for a download.
set -u
setup=$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir "$work/copy"
echo "// the caller's copy" > "$work/copy/imgui.h"
said=$(IMGUI_DIR=$work/copy "$setup" --quiet 2>&1) || fail "setup failed on a copy of the sources: $said"
[ -z "$said" ] || fail "setup --quiet said \"$said\" on a ready machine"
[ "$(cat "$work/copy/imgui.h" 2>/dev/null)" = "// the caller's copy" ] || fail "setup replaced the caller's copy"

mkdir "$work/other"
echo "notes" > "$work/other/notes.txt"
said=$(IMGUI_DIR=$work/other "$setup" --quiet 2>&1) && fail "setup accepted a folder without imgui.h"
{ [ -f "$work/other/notes.txt" ] && [ ! -e "$work/other/imgui.h" ]; } || fail "setup changed a folder that is not Dear ImGui's: $said"

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
