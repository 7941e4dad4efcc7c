#!/usr/bin/env bash
# Every global the floors can write (an object in .bss or .data of their
# libraries) must be named in the tests' reset of the program state, so that
# a new one cannot be missed and leak from one test into the next.
# usage: program_state_covers_globals.sh <objdump> <program_state.cpp> <library.a>...
set -euo pipefail
objdump=$1 reset=$2
shift 2

# Demangled names of writable objects (in .bss, .data and their kin, not in
# the sections made read-only after relocation): guard variables and the
# unwinder's personality pointer aside; "F(args)::v" becomes "F::v".
names=$("$objdump" -t -C "$@" |
  awk -F'\t' '/ O / {
    n = split($1, head, " "); section = head[n]
    if (section ~ /^\.(bss|tbss|data|tdata)/ && section !~ /^\.data\.rel\.ro/) { sub(/^[0-9a-f]+ /, "", $2); print $2 }
  }' |
  grep -v -e '^guard variable for ' -e 'DW\.ref\.' |
  sed -e 's/(anonymous namespace):://g' -e 's/([^()]*)::/::/g' | sort -u)

[ -n "$names" ] || { echo "no globals found in $*: the listing failed"; exit 1; }
missing=0
while IFS= read -r name; do
  if ! grep -qF -- "$name" "$reset"; then
    echo "not named in $(basename "$reset"): $name"
    missing=1
  fi
done <<<"$names"
[ "$missing" -eq 0 ] && echo "$(wc -l <<<"$names") globals, each named"
exit "$missing"
