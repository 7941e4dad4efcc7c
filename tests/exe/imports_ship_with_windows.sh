#!/usr/bin/env bash
# The program must start on a stock Windows 10 or 11: every DLL in its import
# table is one that ships with the system (D3DX, which does not, is loaded at
# run time). Prints the imported DLLs.
# usage: imports_ship_with_windows.sh <objdump> <corvane.exe>
set -u
objdump=$1 exe=$2

allowed=" advapi32.dll d3d9.dll dwmapi.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll shell32.dll
          ucrtbase.dll user32.dll "

listing=$("$objdump" -p "$exe") || { echo "FAIL: $objdump could not read $exe"; exit 1; }
mapfile -t dlls < <(printf '%s\n' "$listing" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)

failures=0
[ "${#dlls[@]}" -gt 0 ] || { echo "FAIL: no import table found in $exe"; exit 1; }
for dll in "${dlls[@]}"; do
  case "$dll" in
    api-ms-win-crt-*.dll) echo "imports $dll" ;;  # the Universal CRT, part of Windows 10 and 11
    *)
      if [[ "$allowed" == *" $dll "* ]]; then
        echo "imports $dll"
      else
        echo "FAIL: imports $dll, which a stock Windows does not ship"
        failures=$((failures + 1))
      fi
      ;;
  esac
done
[[ " ${dlls[*]} " == *" kernel32.dll "* ]] || { echo "FAIL: kernel32.dll missing from the list: the table was misread"; exit 1; }

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
