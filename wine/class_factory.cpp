// How COM gets from CLSID_MFMediaEngineClassFactory to an engine.
#include "media_engine.h"

#include "kit/base/com_object.h"

namespace stillreel::wine {
namespace {

class EngineFactory final : public ComObject<IMFMediaEngineClassFactory> {
public:
    STDMETHODIMP CreateInstance(DWORD flags, IMFAttributes* attributes, IMFMediaEngine** engine) override {
        return attributes && engine ? create_engine(flags, *attributes, engine) : E_POINTER;
    }
    STDMETHODIMP CreateTimeRange(IMFMediaTimeRange**) override { return E_NOTIMPL; }
    STDMETHODIMP CreateError(IMFMediaError**) override { return E_NOTIMPL; }
};

class ClassObject final : public ComObject<IClassFactory> {
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) override {
        return outer ? CLASS_E_NOAGGREGATION : make_com<EngineFactory>()->QueryInterface(id, object);
    }
    /// The library is never unloaded.
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

} // namespace
} // namespace stillreel::wine

STDAPI DllGetClassObject(REFCLSID class_id, REFIID id, void** object) {
    if (class_id != CLSID_MFMediaEngineClassFactory)
        return CLASS_E_CLASSNOTAVAILABLE;
    // COM unloads its libraries when the last apartment closes, and an engine's thread may be the one to close it.
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const wchar_t*>(&DllGetClassObject), &self);
    return stillreel::make_com<stillreel::wine::ClassObject>()->QueryInterface(id, object);
}
