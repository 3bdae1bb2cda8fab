# What each command needs of the machine, and the builds.
# shellcheck shell=bash

# link_dependency NAME FOLDER BUILD...: points build/deps/NAME at FOLDER. Builds made with another one start anew.
link_dependency() {
    local link=$BUILD/deps/$1 folder=$2
    shift 2
    [[ $(readlink "$link") == "$folder" ]] && return
    mkdir -p "$BUILD/deps"
    (cd "$BUILD" && rm -rf "$@")
    ln -sfn "$folder" "$link"
}

need_compiler() {
    require_supported_system
    need_packages "building" clang-19 lld-19 llvm-19 cmake ninja-build make ffmpeg
    need_sources
    link_dependency sources "$SOURCES" x86_64 arm64 asan tsan
}

# need_preset PRESET: everything that the preset builds with, and its configured build folder.
need_preset() {
    need_compiler
    case $1 in
    x86_64 | arm64)
        need_sysroot "$1"
        link_dependency "sysroot-$1" "$(sysroot_folder "$1")" "$1"
        ;;
    asan | tsan) need_packages "the sanitizers" libc++-19-dev libc++abi-19-dev libclang-rt-19-dev ;;
    *) die "no such build: $1" ;;
    esac
    [[ -e $BUILD/$1/build.ninja ]] || step "configuring $1" cmake -S "$ROOT" --preset "$1"
}

# build_preset PRESET TARGET...
build_preset() {
    local preset=$1
    shift
    need_preset "$preset"
    cmake --build "$BUILD/$preset" --target "$@" >&2
}
