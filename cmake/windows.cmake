# Cross-compiles with clang against the sysroot that ./dev links into build/deps.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STILLREEL_ARCHITECTURE)
set(CMAKE_SYSTEM_NAME Windows)
string(REPLACE arm64 aarch64 CMAKE_SYSTEM_PROCESSOR "${STILLREEL_ARCHITECTURE}")
file(REAL_PATH "${CMAKE_CURRENT_LIST_DIR}/../build/deps/sysroot-${STILLREEL_ARCHITECTURE}" CMAKE_SYSROOT)

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
set(CMAKE_CXX_FLAGS_INIT "-resource-dir=${CMAKE_SYSROOT}/clang -stdlib=libc++ -ffunction-sections -fdata-sections")
set(CMAKE_RC_COMPILER llvm-windres-19)
set(CMAKE_RC_FLAGS_INIT "--target=${CMAKE_CXX_COMPILER_TARGET} -I${CMAKE_SYSROOT}/include")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -rtlib=compiler-rt -unwindlib=libunwind -static -Wl,--gc-sections")
endforeach()

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
