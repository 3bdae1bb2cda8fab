/*
 * Reference counting and interface lookup for COM objects. make_com creates an object with a count
 * of 0, and the ComPtr it returns takes the first reference; the Release that brings the count
 * back to 0 deletes the object.
 */
#pragma once

#include "kit/base/win32.h"

#include <atomic>
#include <utility>

#include <unknwn.h>

namespace stillreel {

/// IUnknown for a class that implements `Interface`. `Inherited` are the interfaces between the two.
template <class Interface, class... Inherited>
class ComObject : public Interface {
public:
    virtual ~ComObject() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // The fold is true for an empty Inherited, so then just Interface and IUnknown are
        // accepted.
        if (id != __uuidof(Interface) && id != __uuidof(IUnknown) && ((id != __uuidof(Inherited)) && ...))
            return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

    // The count is kept in a local, since the object's own is gone after the delete.
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::atomic<ULONG> references_ = 0;
};

template <class Object, class... Arguments>
ComPtr<Object> make_com(Arguments&&... arguments) {
    return ComPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

} // namespace stillreel
