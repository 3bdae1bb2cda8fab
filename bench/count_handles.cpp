// Prints the number of handles that the running stillreel.exe holds.
#include "kit/base/win32.h"

#include <cstdio>
#include <vector>

#include <winternl.h>

int main() {
    // Wine's GetProcessHandleCount always says 0.
    std::vector<char> list(1 << 22);
    if (!NT_SUCCESS(NtQuerySystemInformation(SystemProcessInformation, list.data(), list.size(), nullptr)))
        return 1;
    for (const char* entry = list.data();;) {
        const auto& process = *reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(entry);
        if (std::wstring_view(process.ImageName.Buffer, process.ImageName.Length / sizeof(wchar_t)) == L"stillreel.exe")
            return std::printf("%lu\n", process.HandleCount) < 0;
        if (process.NextEntryOffset == 0)
            return 1;
        entry += process.NextEntryOffset;
    }
}
