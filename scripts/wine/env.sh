# shellcheck shell=bash
# The Wine settings every run of the program shares, sourced with $prefix
# set: a 64-bit prefix of our own (made absolute, as Wine wants), no debug
# output, and no offer to install Mono or Gecko.
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree=;mshtml="
