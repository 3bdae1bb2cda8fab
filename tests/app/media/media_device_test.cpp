/*
 * Checks that one Direct3D device and its DXGI manager are made once and shared by later callers.
 */
#include "app/media/media_device.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(MediaDevice, IsSharedProtectedAndHeldByItsManager) {
    const Result<MediaDevice>& media = shared_device_manager();
    ASSERT_TRUE(media) << media.error();
    EXPECT_EQ(&media, &shared_device_manager());
    EXPECT_FALSE(media->adapter.empty());
    EXPECT_FALSE(media->adapter.contains('\0'));

    // Media Foundation uses the device from its own threads, and Direct3D 11 leaves this
    // protection off by default.
    ComPtr<ID3D10Multithread> multithread;
    ASSERT_EQ(media->device.As(&multithread), S_OK);
    EXPECT_TRUE(multithread->GetMultithreadProtected());

    // A device handle has to be closed again. The same pointer coming back shows that the manager
    // holds this very device.
    HANDLE handle = nullptr;
    ComPtr<ID3D11Device> managed;
    ASSERT_EQ(media->manager->OpenDeviceHandle(&handle), S_OK);
    EXPECT_EQ(media->manager->GetVideoService(handle, IID_PPV_ARGS(&managed)), S_OK);
    EXPECT_EQ(managed.Get(), media->device.Get());
    media->manager->CloseDeviceHandle(handle);
}

} // namespace
} // namespace stillreel
