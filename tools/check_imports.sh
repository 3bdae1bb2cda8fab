#!/usr/bin/env bash
# check_imports.sh PROGRAM: fails when the program needs a DLL that is not part of every Windows 10.
set -euo pipefail

system_dlls=(
    'api-ms-win-(core|crt|shcore)-.*' advapi32 bcrypt comctl32 crypt32 d3d11 d3dcompiler_47 dwmapi dxgi gdi32 imm32
    iphlpapi kernel32 mfplat mfreadwrite ntdll ole32 oleaut32 propsys secur32 shcore shell32 shlwapi user32 uxtheme
    windowscodecs winhttp ws2_32
)

imports=$(llvm-readobj-19 --coff-imports "$1" | sed -n 's/^ *Name: //p')
if foreign=$(IFS='|' && grep -Eivx "(${system_dlls[*]})\.dll" <<<"$imports"); then
    echo "$1 imports what $0 does not list as part of Windows: ${foreign//$'\n'/ }" >&2
    exit 1
fi
