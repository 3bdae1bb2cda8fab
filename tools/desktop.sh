# A desktop without a monitor: virtual screen, window manager, sound server and Wine server.
# All of it is stopped when the calling script ends.
# shellcheck shell=bash

DESKTOP_PIDS=()
DESKTOP_DIR=

# wait_until WHAT COMMAND...
wait_until() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || die "$what did not start: $(tail -n 20 "$DESKTOP_DIR/log")"
        sleep 0.05
    done
}

start_service() {
    "$@" >>"$DESKTOP_DIR/log" 2>&1 </dev/null &
    DESKTOP_PIDS+=($!)
}

stop_desktop() {
    wineserver --kill 2>/dev/null || true
    kill "${DESKTOP_PIDS[@]}" 2>/dev/null || true
    wait "${DESKTOP_PIDS[@]}" 2>/dev/null || true
    rm -rf "$DESKTOP_DIR"
}

start_screen() {
    need_packages "a virtual screen" xvfb openbox
    DESKTOP_DIR=$(mktemp -d)
    trap stop_desktop EXIT
    start_service Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$DESKTOP_DIR/display"
    wait_until "the virtual screen" test -s "$DESKTOP_DIR/display"
    DISPLAY=:$(<"$DESKTOP_DIR/display")
    export DISPLAY
    # A restored window would slide into place, and a click aimed at it meanwhile would miss.
    sed 's/<animateIconify>yes/<animateIconify>no/' /etc/xdg/openbox/rc.xml >"$DESKTOP_DIR/openbox.xml"
    start_service openbox --config-file "$DESKTOP_DIR/openbox.xml" --sm-disable --startup "touch $DESKTOP_DIR/managed"
    wait_until "the window manager" test -e "$DESKTOP_DIR/managed"
}

# One silent output, "room"; `parec --device=room.monitor` hears what it is sent.
start_sound() {
    need_packages "a sound server" pulseaudio pulseaudio-utils
    export PULSE_SERVER=unix:$DESKTOP_DIR/sound
    start_service env HOME="$DESKTOP_DIR" XDG_RUNTIME_DIR="$DESKTOP_DIR" XDG_CONFIG_HOME="$DESKTOP_DIR" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$DESKTOP_DIR/sound" \
        --load="module-null-sink sink_name=room rate=48000 norewinds=1"
    wait_until "the sound server" pactl info
}

# Kept up, because every process would otherwise pay for starting it.
start_wine_server() {
    wineserver --kill 2>/dev/null || true
    wineserver --wait
    wineserver --persistent >>"$DESKTOP_DIR/log" 2>&1
    wine wineboot >>"$DESKTOP_DIR/log" 2>&1
}

# What tests/e2e/player.py uses.
need_screen_tools() { need_packages "driving the player" xdotool xclip x11-utils python3 python3-pil; }

start_test_desktop() {
    need_screen_tools
    need_packages "the tests" python3-pytest python3-cryptography tinyproxy-bin microsocks
    need_wine
    start_screen
    start_sound
    start_wine_server
}
