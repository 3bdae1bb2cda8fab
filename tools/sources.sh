# Fetches the sources of the toolchain's runtime and of the libraries, and the fonts, into the cache.
# Any change to this file starts a new cache folder.
# shellcheck shell=bash

SOURCES=$CACHE/sources-$(recipe_key "$ROOT/tools/sources.sh")

# folder, source package, suite
DEBIAN_SOURCES=(
    "mingw-w64 mingw-w64 trixie"
    "llvm llvm-toolchain-19 trixie"
    "zlib zlib trixie"
    "json nlohmann-json3 trixie"
    "googletest googletest trixie"
    "imgui imgui forky"
    "curl curl forky"
)

# folder, npm package, SHA-256 of its archive
FONT_PACKAGES=(
    "onest @expo-google-fonts/onest@0.4.2 0bc6d280cc5754ff8b81f226e1fdd3e3a21c43b67175f2abae3451f17bb230ee"
    "ibm-plex-mono @expo-google-fonts/ibm-plex-mono@0.4.1 6cfa21777fb37b07a2225fef573f92aefc9a3a8dcc784b5747bb1fef60cb13ee"
)

LLVM_FOLDERS=(compiler-rt libunwind libcxxabi libcxx runtimes cmake llvm/cmake llvm/utils/llvm-lit)

# apt with lists of its own, so that the system's configuration stays as it is.
private_apt() {
    local state=$SOURCES/apt
    apt-get -o Dir::Etc::sourcelist="$state/sources.list" -o Dir::Etc::sourceparts="$state/empty" \
        -o Dir::State::lists="$state/lists" -o Dir::Cache="$state/cache" \
        -o APT::Sandbox::User="$(id -un)" -o Acquire::Retries=3 "$@"
}

system_mirror() {
    apt-get indextargets --format '$(REPO_URI) $(CODENAME)' | awk '$2 == "bookworm" && !seen++ { print $1 }'
}

list_debian_sources() {
    local state=$SOURCES/apt mirror suite
    mirror=$(system_mirror)
    if [[ -z $mirror ]]; then
        as_root apt-get update
        mirror=$(system_mirror)
    fi
    [[ -n $mirror ]] || die "apt knows no mirror of Debian 12"
    mkdir -p "$state"/{empty,lists/partial,cache/archives/partial}
    for suite in trixie forky; do
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main"
    done >"$state/sources.list"
    private_apt update --error-on=any
}

fetch_debian_source() {
    local folder=$SOURCES/$1 package=$2 suite=$3 archive members=()
    mkdir -p "$folder" "$folder.download"
    cd "$folder.download"
    private_apt source --tar-only --download-only "$package/$suite"
    archive=$(compgen -G '*.orig.tar.*' | grep -v '\.asc$')
    [[ $1 == llvm ]] && members=(--wildcards --no-wildcards-match-slash "${LLVM_FOLDERS[@]/#/*/}")
    tar -xf "$archive" -C "$folder" --no-same-owner --strip-components=1 "${members[@]}"
    echo "${archive%.orig.tar.*}" >>"$SOURCES/versions"
    cd "$SOURCES"
    rm -r "$folder.download"
}

fetch_font() {
    local folder=$SOURCES/fonts/$1 package=$2 checksum=$3 archive
    mkdir -p "$folder"
    cd "$folder"
    archive=$(npm pack --silent --ignore-scripts "$package")
    echo "$checksum  $archive" | sha256sum --check
    tar -xf "$archive" --no-same-owner --strip-components=1
    rm "$archive"
}

fetch_sources() {
    local entry
    need_packages "fetching sources" ca-certificates debian-archive-keyring xz-utils bzip2
    command -v npm >/dev/null || need_packages "fetching fonts" npm
    step "listing Debian's sources" list_debian_sources
    # shellcheck disable=SC2086 # an entry is the list of arguments
    {
        for entry in "${DEBIAN_SOURCES[@]}"; do step "fetching ${entry%% *}" fetch_debian_source $entry; done
        for entry in "${FONT_PACKAGES[@]}"; do step "fetching ${entry%% *}" fetch_font $entry; done
    }
    rm -r "$SOURCES/apt"
    say "took $(paste -sd' ' "$SOURCES/versions")"
}

need_sources() { make_once "$SOURCES" fetch_sources; }
