#!/usr/bin/env bash
# Creates the Wine prefix the tests share, once; a ready prefix is kept.
set -eu
[ -f "$WINEPREFIX/system.reg" ] && exit 0
exec wineboot -i
