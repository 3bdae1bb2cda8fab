#pragma once

#include "kit/base/win32.h"

#include <atomic>
#include <memory>
#include <vector>

#include <mfmediaengine.h>

namespace stillreel {

/// Stands in for the engines' class while it lives. The engines are real, and the test can speak for them.
class EngineSpy {
public:
    struct Made {
        DWORD flags;
        ComPtr<IMFMediaEngineNotify> notify;
        /// The attributes held a DXGI device manager.
        bool manager = false;
        /// The calls of OnVideoStreamTick and TransferVideoFrame.
        std::shared_ptr<std::atomic<int>> frame_calls = std::make_shared<std::atomic<int>>(0);
    };
    std::vector<Made> made;
    HRESULT outcome = S_OK;

    EngineSpy();
    ~EngineSpy();
    EngineSpy(const EngineSpy&) = delete;
    EngineSpy& operator=(const EngineSpy&) = delete;

    void report_error();

private:
    class Factory;
    class ClassObject;

    ComPtr<IMFMediaEngineClassFactory> real_;
    DWORD cookie_ = 0;
};

} // namespace stillreel
