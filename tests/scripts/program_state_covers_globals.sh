#!/usr/bin/env bash
# Every global the floors can write (an object in .bss or .data of their
# libraries) must be named in the tests' reset of the program state, so that
# a new one cannot be missed and leak from one test into the next. A name
# counts only as a whole word: gSearch is not named by gSearchState.
# usage: program_state_covers_globals.sh <objdump> <program_state.cpp> <library or object>...
set -euo pipefail
objdump=$1 reset=$2
shift 2
[ "$#" -gt 0 ] || { echo "no libraries given"; exit 1; }

# Demangled names of writable objects (in .bss, .data and their kin, not in
# the sections made read-only after relocation): guard variables and the
# unwinder's personality pointer aside. A local static is named by its
# function's name without the parameter list, however deeply its parentheses
# nest, and without a return type: "T& F<A>(G(int)) const::v" becomes "F<A>::v".
names=$("$objdump" -t -C "$@" |
  awk -F'\t' '
    function local_name(s,    out, i, j, c, depth, rest, last) {
      out = ""
      for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (c != "(") { out = out c; continue }
        depth = 0
        for (j = i; j <= length(s); j++) {
          c = substr(s, j, 1)
          if (c == "(") depth++
          else if (c == ")" && --depth == 0) break
        }
        rest = substr(s, j + 1)
        if (match(rest, /^( const| volatile| &&| &)*::/)) i = j + RLENGTH - 2   # resume at the "::"
        else { out = out substr(s, i, j - i + 1); i = j }
      }
      # A return type ends at the last space outside brackets.
      depth = 0; last = 0
      for (i = 1; i <= length(out); i++) {
        c = substr(out, i, 1)
        if (c ~ /[<({]/) depth++
        else if (c ~ /[>)}]/) depth--
        else if (c == " " && depth == 0) last = i
      }
      return substr(out, last + 1)
    }
    / O / {
      n = split($1, head, " "); section = head[n]
      if (section !~ /^\.(bss|tbss|data|tdata)/ || section ~ /^\.data\.rel\.ro/) next
      name = $2; sub(/^[0-9a-f]+ /, "", name)
      if (name ~ /^guard variable for / || name ~ /DW\.ref\./) next
      gsub(/\(anonymous namespace\)::/, "", name)
      print local_name(name)
    }' | LC_ALL=C sort -u)

[ -n "$names" ] || { echo "no globals found in $*: the listing failed"; exit 1; }
missing=0
while IFS= read -r name; do
  if ! grep -qwF -- "$name" "$reset"; then
    echo "not named in $(basename "$reset"): $name"
    missing=1
  fi
done <<<"$names"
[ "$missing" -eq 0 ] && echo "$(wc -l <<<"$names") globals in $# files, each named"
exit "$missing"
