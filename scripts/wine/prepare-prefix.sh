#!/usr/bin/env bash
# Creates the Wine prefix the tests share, once; a ready prefix is kept.
# A crash prints a backtrace and ends the process instead of waiting on a
# crash dialog, so a crashing test fails at once and says where.
# Wine's commands are judged by what they leave, not by their exit status:
# Wine kills a process that is slow to unload after it has ended (as on a
# loaded machine), which then ends with SIGKILL.
set -u
key='HKCU\Software\Wine\WineDbg'
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i
fi
wine reg add "$key" /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
if ! wine reg query "$key" /v ShowCrashDialog 2>/dev/null | grep -q 'ShowCrashDialog.*REG_DWORD.*0x0'; then
  echo "prepare-prefix: the Wine prefix $WINEPREFIX is not ready: no ShowCrashDialog 0 under $key" >&2
  exit 1
fi
