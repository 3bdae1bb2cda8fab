// Tells every window that the choice between light and dark has changed, as the system's Settings do.
#include <windows.h>

int main() {
    constexpr UINT PATIENCE_MS = 60'000;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"ImmersiveColorSet"),
                        SMTO_NORMAL, PATIENCE_MS, nullptr);
}
