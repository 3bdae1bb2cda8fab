# Wine, in a prefix of the project's own.
# shellcheck shell=bash

export WINEPREFIX=$BUILD/wine-prefix
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;mfmediaengine,mfreadwrite=n,b${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Wine reads file names in the locale's encoding, and the plain C locale has no Cyrillic.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8

create_prefix() {
    DISPLAY= wine wineboot --init
    DISPLAY= wine winecfg -v win10
    # A crash ends the process instead of waiting in the debugger's dialog.
    DISPLAY= wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    wineserver --wait
}

# Puts the libraries of wine/ in place of Wine's own, for every program in the prefix.
# With WINEDLLOVERRIDES=mfmediaengine,mfreadwrite=b a program gets Wine's own again.
install_media_libraries() {
    local system=$WINEPREFIX/drive_c/windows/system32 library
    # Our Source Reader is a layer over Wine's, which it loads by this name.
    ln -sf /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/mfreadwrite.dll "$system/wine_mfreadwrite.dll"
    for library in mfmediaengine.dll mfreadwrite.dll; do
        # A running program keeps the file that it has mapped.
        cmp -s {"$BUILD/x86_64/wine","$system"}/$library ||
            cp --remove-destination {"$BUILD/x86_64/wine","$system"}/$library
    done
}

# need_wine [TARGET...]: also builds the targets, in the one run of the build that wine/ needs anyway.
need_wine() {
    build_preset x86_64 wine_media "$@"
    need_packages "running under Wine" wine wine64 libgl1 libglx-mesa0 libgl1-mesa-dri \
        gstreamer1.0-plugins-{base,good,bad,ugly} gstreamer1.0-libav
    make_once "$WINEPREFIX" step "making the Wine prefix" create_prefix
    install_media_libraries
    # Every video starts threads, and the C library would keep their freed frames in a separate pool for each.
    export MALLOC_ARENA_MAX=1
}

# windows_path PATH: drive Z is the root folder.
windows_path() {
    local path
    path=$(realpath --canonicalize-missing --no-symlinks -- "$1")
    echo "Z:${path//\//\\}"
}
