#!/usr/bin/env bash
# Creates the Wine prefix the tests share, once; a ready prefix is kept.
# A crash prints a backtrace and ends the process instead of waiting on a
# crash dialog, so a crashing test fails at once and says where.
set -eu
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i
fi
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
