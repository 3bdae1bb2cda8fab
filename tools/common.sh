# Shared by ./dev and the scripts beside this file: folders, progress lines and Debian packages.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/stillreel
SETUP_LOG=$BUILD/setup.log

say() { printf 'dev: %s\n' "$*" >&2; }

die() {
    say "$*"
    exit 1
}

# step TITLE COMMAND...: runs COMMAND with its output in the log, and shows the log's end when it fails.
# Never call it as a condition: the shell would then ignore failures inside COMMAND.
step() {
    local title=$1 started=$SECONDS status
    shift
    mkdir -p "$BUILD"
    printf 'dev: %s ... ' "$title" >&2
    printf '\n== %s\n' "$title" >>"$SETUP_LOG"
    set +e
    (
        set -e
        "$@"
    ) >>"$SETUP_LOG" 2>&1 </dev/null
    status=$?
    set -e
    if ((status != 0)); then
        echo failed >&2
        tail -n 40 "$SETUP_LOG" >&2
        die "the whole log is $SETUP_LOG"
    fi
    echo "$((SECONDS - started)) s" >&2
}

# recipe_key FILE...: a short name for the contents of the files that describe how something is made.
recipe_key() { cat "$@" | sha256sum | cut -c1-12; }

# make_once FOLDER COMMAND...: fills FOLDER through COMMAND unless an earlier run finished doing so.
# An unfinished folder is thrown away, and two clones take turns.
make_once() {
    local folder=$1 lock
    shift
    [[ -e $folder/.complete ]] && return
    mkdir -p "$(dirname "$folder")"
    exec {lock}>"$folder.lock"
    flock "$lock"
    if [[ ! -e $folder/.complete ]]; then
        rm -rf "$folder"
        mkdir "$folder"
        "$@"
        touch "$folder/.complete"
    fi
    exec {lock}>&-
}

require_supported_system() {
    local system
    system=$( (. /etc/os-release && echo "${ID:-} ${VERSION_ID:-}") 2>/dev/null || true)
    [[ $system == "debian 12" && $(uname -m) == x86_64 ]] && return
    die "this is ${system:-an unknown system} on $(uname -m); the set-up needs Debian 12 on x86-64" \
        "(a container or WSL will do), with apt and either root or sudo"
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_with_apt() {
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "$@"
}

# need_packages PURPOSE PACKAGE...: installs those that are missing.
need_packages() {
    local purpose=$1 installed package missing=()
    shift
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $installed$'\n' =~ (^|$'\n')"installed $package"$'\n' ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "install these as root, then try again: ${missing[*]}"
        sudo -v
    fi
    step "installing packages for $purpose" install_with_apt "${missing[@]}"
}
