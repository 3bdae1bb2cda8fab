/*
 * Keeps one device handle current: when the manager has been given another device, lock closes the
 * stale handle, opens a new one and tries once more, so a second replacement meanwhile reaches the
 * caller.
 */
#include "managed_device.h"

namespace stillreel::wine {

ManagedDevice::~ManagedDevice() {
    if (handle_)
        manager_->CloseDeviceHandle(handle_);
}

HRESULT ManagedDevice::lock(ComPtr<ID3D11Device>& device) {
    const HRESULT code = manager_->LockDevice(handle_, IID_PPV_ARGS(&device), TRUE);
    if (code != MF_E_DXGI_NEW_VIDEO_DEVICE)
        return code;
    // ResetDevice has made every open handle invalid.
    manager_->CloseDeviceHandle(std::exchange(handle_, nullptr));
    RETURN_IF_FAILED(manager_->OpenDeviceHandle(&handle_));
    return manager_->LockDevice(handle_, IID_PPV_ARGS(&device), TRUE);
}

} // namespace stillreel::wine
