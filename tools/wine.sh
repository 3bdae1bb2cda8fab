# Wine, in a prefix of the project's own.
# shellcheck shell=bash

export WINEPREFIX=$BUILD/wine-prefix
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Wine reads file names in the locale's encoding, and the plain C locale has no Cyrillic.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8

create_prefix() {
    DISPLAY= wine wineboot --init
    # A crash ends the process instead of waiting in the debugger's dialog.
    DISPLAY= wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    wineserver --wait
}

need_wine() {
    need_packages "running under Wine" wine wine64 libgl1 libglx-mesa0 libgl1-mesa-dri \
        gstreamer1.0-plugins-{base,good,bad} gstreamer1.0-libav
    make_once "$WINEPREFIX" step "making the Wine prefix" create_prefix
}

# windows_path PATH: drive Z is the root folder.
windows_path() {
    local path
    path=$(realpath --canonicalize-missing --no-symlinks -- "$1")
    echo "Z:${path//\//\\}"
}
