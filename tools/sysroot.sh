# Builds the Windows sysroot of one architecture in the cache: mingw-w64, the LLVM runtimes, zlib and curl.
# Any change to this file starts a new cache folder.
# shellcheck shell=bash

SYSROOT_KEY=$(recipe_key "$ROOT/tools/sources.sh" "$ROOT/tools/sysroot.sh")

sysroot_folder() { echo "$CACHE/sysroot-$1-$SYSROOT_KEY"; }

# The steps below share `triple`, `sysroot`, `scratch` and `flags` with build_sysroot.

build_mingw_headers() {
    mkdir -p "$scratch/headers"
    cd "$scratch/headers"
    "$SOURCES/mingw-w64/mingw-w64-headers/configure" --host="$triple" --prefix="$sysroot" \
        --with-default-msvcrt=ucrt --with-default-win32-winnt=0x0A00
    make install
}

build_mingw_crt() {
    local libraries=(--enable-lib64)
    [[ $triple == aarch64-* ]] && libraries=(--disable-lib64 --enable-libarm64)
    mkdir -p "$scratch/crt"
    cd "$scratch/crt"
    "$SOURCES/mingw-w64/mingw-w64-crt/configure" --host="$triple" --prefix="$sysroot" \
        --with-default-msvcrt=ucrt --disable-lib32 "${libraries[@]}" --disable-dependency-tracking \
        CC="clang-19 --target=$triple --sysroot=$sysroot" CFLAGS="-O2 -ffile-prefix-map=$SOURCES/=" \
        AR=llvm-ar-19 RANLIB=llvm-ranlib-19 DLLTOOL=llvm-dlltool-19 NM=llvm-nm-19
    make -j"$(nproc)"
    make install
}

# cross_cmake NAME SOURCE OPTION...: configures, builds and installs one CMake project for the target.
cross_cmake() {
    local build=$scratch/$1 source=$2 language settings=()
    shift 2
    for language in C CXX ASM; do
        settings+=("-DCMAKE_${language}_COMPILER_TARGET=$triple" "-DCMAKE_${language}_FLAGS=$flags")
    done
    cmake -G Ninja -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sysroot" \
        -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR="${triple%%-*}" -DCMAKE_SYSROOT="$sysroot" \
        -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_ASM_COMPILER=clang-19 \
        -DCMAKE_RC_COMPILER=llvm-windres-19 -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld -rtlib=compiler-rt -unwindlib=none" \
        -DCMAKE_AR="$(command -v llvm-ar-19)" -DCMAKE_RANLIB="$(command -v llvm-ranlib-19)" \
        -DCMAKE_FIND_ROOT_PATH="$sysroot" -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER \
        -DCMAKE_FIND_ROOT_PATH_MODE_{PACKAGE,LIBRARY,INCLUDE}=ONLY "${settings[@]}" "$@"
    cmake --build "$build" --target install
}

build_builtins() {
    mkdir -p "$sysroot/clang"
    ln -s "$(clang-19 -print-resource-dir)/include" "$sysroot/clang/include"
    cross_cmake builtins "$SOURCES/llvm/compiler-rt/lib/builtins" -DCMAKE_INSTALL_PREFIX="$sysroot/clang" \
        -DCMAKE_{C,CXX}_COMPILER_WORKS=1 -DCOMPILER_RT_DEFAULT_TARGET_ONLY=ON
}

build_cxx_runtimes() {
    cross_cmake runtimes "$SOURCES/llvm/runtimes" -DCMAKE_{C,CXX}_COMPILER_WORKS=1 \
        -DLLVM_ENABLE_RUNTIMES="libunwind;libcxxabi;libcxx" \
        -D{LIBUNWIND,LIBCXXABI,LIBCXX}_{ENABLE_SHARED=OFF,ENABLE_STATIC=ON,USE_COMPILER_RT=ON} \
        -D{LLVM,LIBUNWIND,LIBCXXABI,LIBCXX}_INCLUDE_TESTS=OFF -D{LLVM,LIBUNWIND,LIBCXX}_INCLUDE_DOCS=OFF \
        -DLIBCXX_INCLUDE_BENCHMARKS=OFF -DLIBCXX_INSTALL_MODULES=OFF \
        -DLIBCXX_ENABLE_STATIC_ABI_LIBRARY=ON -DLIBCXXABI_USE_LLVM_UNWINDER=ON
}

# Only the half that unpacks: curl decodes gzip and never encodes it.
build_zlib() {
    local file
    mkdir -p "$scratch/zlib"
    cd "$scratch/zlib"
    for file in adler32 crc32 inffast inflate inftrees zutil; do
        # shellcheck disable=SC2086
        clang-19 --target="$triple" --sysroot="$sysroot" $flags -O2 -c "$SOURCES/zlib/$file.c"
    done
    llvm-ar-19 rcs "$sysroot/lib/libz.a" ./*.o
    cp "$SOURCES"/zlib/{zlib.h,zconf.h} "$sysroot/include"
}

build_curl() {
    cross_cmake curl "$SOURCES/curl" -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DBUILD_{SHARED_LIBS,CURL_EXE,TESTING,EXAMPLES,LIBCURL_DOCS,MISC_DOCS}=OFF -DENABLE_CURL_MANUAL=OFF \
        -DHTTP_ONLY=ON -DCURL_USE_SCHANNEL=ON -DCURL_ZLIB=ON -DCURL_USE_PKGCONFIG=OFF \
        -DCURL_{USE_LIBPSL,USE_LIBSSH2,BROTLI,ZSTD}=OFF -DUSE_{NGHTTP2,LIBIDN2}=OFF
}

build_sysroot() {
    local architecture=$1 triple=${1/arm64/aarch64}-w64-mingw32 sysroot scratch flags
    sysroot=$(sysroot_folder "$architecture")
    scratch=$sysroot/scratch
    flags="-resource-dir=$sysroot/clang -ffunction-sections -fdata-sections -ffile-prefix-map=$SOURCES/="
    step "$architecture: Windows headers" build_mingw_headers
    step "$architecture: C runtime and import libraries" build_mingw_crt
    step "$architecture: compiler builtins" build_builtins
    step "$architecture: C++ runtime" build_cxx_runtimes
    step "$architecture: zlib" build_zlib
    step "$architecture: curl" build_curl
    rm -r "$scratch"
}

# need_sysroot x86_64|arm64
need_sysroot() { make_once "$(sysroot_folder "$1")" build_sysroot "$1"; }
