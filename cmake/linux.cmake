# Builds the code without windows.h for this machine, only so that sanitizers and fuzzers can run on it.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STILLREEL_SANITIZERS)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++ -O1 -gline-tables-only -fno-omit-frame-pointer \
-fsanitize=${STILLREEL_SANITIZERS} -fno-sanitize-recover=all \
-D_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_EXTENSIVE")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld")
