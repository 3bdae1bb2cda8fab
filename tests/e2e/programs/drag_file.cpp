// Drags a file as Explorer does: holds it over whatever is under the pointer, and drops it when standard input ends.
#include "kit/base/com_object.h"
#include "kit/base/thread.h"

#include <cstdio>

#include <shlobj.h>

namespace {

using namespace stillreel;

std::atomic<bool> let_go = false;

class DropSource final : public ComObject<IDropSource> {
    STDMETHODIMP QueryContinueDrag(BOOL, DWORD) override { return let_go ? DRAGDROP_S_DROP : S_OK; }
    STDMETHODIMP GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

} // namespace

int wmain(int, wchar_t** arguments) {
    ComPtr<IShellItem> item;
    ComPtr<IDataObject> data;
    if (FAILED(OleInitialize(nullptr)) ||
        FAILED(SHCreateItemFromParsingName(arguments[1], nullptr, IID_PPV_ARGS(&item))) ||
        FAILED(item->BindToHandler(nullptr, BHID_DataObject, IID_PPV_ARGS(&data))) ||
        !spawn_thread("", [] { let_go = std::getchar() == EOF; }))
        return 2;
    DWORD effect = DROPEFFECT_NONE;
    DoDragDrop(data.Get(), make_com<DropSource>().Get(), DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    return effect == DROPEFFECT_COPY ? 0 : 1;
}
