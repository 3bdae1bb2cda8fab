#pragma once

#include "common.h"

#include <d3d11.h>

namespace stillreel::wine {

/// The device of a DXGI device manager, taken the way the manager's documentation asks: through a handle of one's
/// own, locked while it is used, and through a new handle once the manager has been given another device.
/// For one thread at a time.
///
/// Whether the device was made with video support, as ResetDevice asks, cannot be told here: Wine's
/// ID3D11Device::GetCreationFlags answers 0 whatever the flags were, and no Wine device has ID3D11VideoDevice.
class ManagedDevice {
public:
    explicit ManagedDevice(ComPtr<IMFDXGIDeviceManager> manager) : manager_(std::move(manager)) {}
    ~ManagedDevice();
    ManagedDevice(const ManagedDevice&) = delete;
    ManagedDevice& operator=(const ManagedDevice&) = delete;

    /// Fails as OpenDeviceHandle does: MF_E_DXGI_DEVICE_NOT_INITIALIZED while the manager holds no device.
    HRESULT open() { return manager_->OpenDeviceHandle(&handle_); }

    /// Runs `work` on the device, which no other user of the manager has meanwhile.
    template <class Work>
    HRESULT use(Work work) {
        ComPtr<ID3D11Device> device;
        RETURN_IF_FAILED(lock(device));
        const HRESULT code = work(*device.Get());
        manager_->UnlockDevice(handle_, FALSE);
        return code;
    }

private:
    HRESULT lock(ComPtr<ID3D11Device>& device);

    ComPtr<IMFDXGIDeviceManager> manager_;
    HANDLE handle_ = nullptr;
};

} // namespace stillreel::wine
