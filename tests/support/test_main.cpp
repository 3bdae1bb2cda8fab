// The entry of every test program.
#include <cstdio>

#include <gmock/gmock.h>

#ifdef _WIN32
#include <windows.h>
#endif

int main(int count, char** arguments) {
    testing::InitGoogleMock(&count, arguments);
    const int failed = RUN_ALL_TESTS();
#ifdef _WIN32
    // Ends as the player does. ExitProcess would have the sound and decoding libraries clean up after it had killed
    // their threads, with whatever locks those held, and a test program would now and then hang there.
    std::fflush(stdout);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(failed));
#endif
    return failed;
}
