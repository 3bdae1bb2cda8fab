/*
 * Lets a window accept files dragged onto it. DragEnter decides whether the data offers a file
 * list, the later calls answer from that decision, and Drop reads the paths, hands them on and
 * ends the hover.
 */
#include "app/win_shell/drop_target.h"

#include "kit/base/com_object.h"

#include <ole2.h>
#include <shellapi.h>

namespace stillreel {
namespace {

FORMATETC file_list_format() {
    return {.cfFormat = CF_HDROP, .dwAspect = DVASPECT_CONTENT, .lindex = -1, .tymed = TYMED_HGLOBAL};
}

// Empty when the source fails to deliver the list, and Drop passes that on as well.
std::vector<std::filesystem::path> read_files(IDataObject& data) {
    std::vector<std::filesystem::path> files;
    FORMATETC format = file_list_format();
    STGMEDIUM medium{};
    if (FAILED(data.GetData(&format, &medium)))
        return files;
    // Only the contents are released; the struct itself lives on the stack.
    const std::unique_ptr<STGMEDIUM, decltype(&ReleaseStgMedium)> owned_medium(&medium, ReleaseStgMedium);

    constexpr UINT FILE_COUNT = 0xFFFFFFFF;
    const auto list = static_cast<HDROP>(medium.hGlobal);
    for (UINT i = 0, count = DragQueryFileW(list, FILE_COUNT, nullptr, 0); i < count; ++i) {
        // The returned length leaves out the terminating zero, which the second call writes over
        // the string's own: for `a.txt` the length is 5 and the room passed is 6.
        std::wstring name(DragQueryFileW(list, i, nullptr, 0), L'\0');
        DragQueryFileW(list, i, name.data(), static_cast<UINT>(name.size() + 1));
        files.emplace_back(std::move(name));
    }
    return files;
}

class DropTarget final : public ComObject<IDropTarget> {
public:
    explicit DropTarget(DropHandlers handlers) : handlers_(std::move(handlers)) {}

    STDMETHODIMP DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
        FORMATETC format = file_list_format();
        set_hovering(data->QueryGetData(&format) == S_OK);
        return answer(effect);
    }

    // While files hover, the effects that the source permits are cut down to a copy: copy and move
    // (3) become copy (1), move alone (2) becomes none (0).
    STDMETHODIMP DragOver(DWORD, POINTL, DWORD* effect) override { return answer(effect); }

    STDMETHODIMP DragLeave() override {
        set_hovering(false);
        return S_OK;
    }

    STDMETHODIMP Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
        // Must come before DragLeave, which clears the flag that the answer depends on.
        answer(effect);
        handlers_.drop(read_files(*data));
        return DragLeave();
    }

private:
    void set_hovering(bool hovering) {
        hovering_ = hovering;
        handlers_.hover(hovering);
    }

    /// Never a move, after which the source would delete the file.
    HRESULT answer(DWORD* effect) const {
        *effect &= hovering_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        return S_OK;
    }

    DropHandlers handlers_;
    bool hovering_ = false;
};

} // namespace

ComPtr<IDropTarget> make_drop_target(DropHandlers handlers) {
    return make_com<DropTarget>(std::move(handlers));
}

} // namespace stillreel
