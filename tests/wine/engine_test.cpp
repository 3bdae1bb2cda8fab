// What the engine of wine/ owes beyond what the deck's tests show.
#include "decks.h"

#include "app/media/media_device.h"
#include "app/media/media_url.h"
#include "app/media/mf.h"
#include "app/media/mf_preview.h"
#include "kit/base/com_object.h"
#include "kit/base/file.h"
#include "kit/base/text.h"
#include "kit/base/win32.h"
#include "support/eventually.h"
#include "support/temp_folder.h"

#include <format>

#include <gtest/gtest.h>
#include <mfapi.h>
#include <mferror.h>
#include <tlhelp32.h>

namespace stillreel {
namespace {

// Serves as the callback that every mode requires, and in create_engine also as an object to pass
// for a visual.
class IgnoredEvents final : public ComObject<IMFMediaEngineNotify> {
public:
    STDMETHODIMP EventNotify(DWORD, DWORD_PTR, DWORD) override { return S_OK; }
};

/// The attributes that CreateInstance is given.
struct Given {
    // On by default because both modes need it, so a test names only what it adds or takes away.
    bool callback = true;
    bool format = false;
    IMFDXGIDeviceManager* manager = nullptr;
    bool window = false;
    bool visual = false;
};

/// Shuts its engine down at the end of the scope.
struct OwnedEngine {
    ComPtr<IMFMediaEngine> engine;

    OwnedEngine() = default;
    OwnedEngine(const OwnedEngine&) = delete;
    OwnedEngine& operator=(const OwnedEngine&) = delete;
    // The engine is null when its creation was refused, as in many rows of the attribute test.
    ~OwnedEngine() {
        if (engine)
            engine->Shutdown();
    }
};

// Gives the HRESULT of CreateInstance itself. A failure before that gives E_FAIL, which no test
// expects, so a broken set-up cannot pass for a refusal by the engine.
HRESULT create_engine(DWORD flags, Given given, OwnedEngine& owned) {
    join_com_apartment();
    const Result<MediaDevice>& media = shared_device_manager();
    ComPtr<IMFMediaEngineClassFactory> factory;
    ComPtr<IMFAttributes> attributes;
    if (!media ||
        FAILED(
            CoCreateInstance(CLSID_MFMediaEngineClassFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) ||
        FAILED(MFCreateAttributes(&attributes, 5)))
        return E_FAIL;
    // The local reference ends with this function. The attribute store takes its own, and
    // read_engine_setup fetches another for the engine.
    const auto events = make_com<IgnoredEvents>();
    if (given.callback)
        attributes->SetUnknown(MF_MEDIA_ENGINE_CALLBACK, events.Get());
    if (given.format)
        attributes->SetUINT32(MF_MEDIA_ENGINE_VIDEO_OUTPUT_FORMAT, DXGI_FORMAT_B8G8R8A8_UNORM);
    if (given.manager)
        attributes->SetUnknown(MF_MEDIA_ENGINE_DXGI_MANAGER, given.manager);
    // The desktop window gives a valid handle without a window having to be made.
    if (given.window)
        attributes->SetUINT64(MF_MEDIA_ENGINE_PLAYBACK_HWND, reinterpret_cast<UINT64>(GetDesktopWindow()));
    // The object is no visual, which does not matter here: the cases that set this expect to be
    // refused for its presence.
    if (given.visual)
        attributes->SetUnknown(MF_MEDIA_ENGINE_PLAYBACK_VISUAL, events.Get());
    return factory->CreateInstance(flags, attributes.Get(), &owned.engine);
}

// SetSource takes a BSTR, which must come from SysAllocString and go back through SysFreeString.
// The pointer frees it once the call has returned.
HRESULT set_source(IMFMediaEngine& engine, std::string_view name) {
    const std::unique_ptr<OLECHAR, decltype(&SysFreeString)> url(
        SysAllocString(to_utf16(media_url_from_path(clip(name))).c_str()), SysFreeString);
    return engine.SetSource(url.get());
}

/// Made with the attributes of frame-server mode, and showing the first frame of blue.mp4.
void open_blue(IMFDXGIDeviceManager* manager, OwnedEngine& owned) {
    // Returns nothing, as the ASSERT macros require of the function they stand in, so the engine
    // goes out through `owned`.
    ASSERT_EQ(create_engine(0, {.format = true, .manager = manager}, owned), S_OK);
    ASSERT_EQ(set_source(*owned.engine.Get(), "blue.mp4"), S_OK);
    LONGLONG stamp = 0;
    // Loading runs on after SetSource has returned. A tick gives S_OK once there is a new frame to
    // copy, so ticking until then also waits for the load.
    ASSERT_TRUE(eventually([&] { return owned.engine->OnVideoStreamTick(&stamp) == S_OK; }));
}

// The pointer carries no reference of its own, so callers must not release it.
IMFDXGIDeviceManager* shared_manager() {
    return shared_device_manager().value().manager.Get();
}

// A second device beside the shared one, to tell whether a copy depends on the device of its
// target. The HRESULT is dropped: a failure shows as a null pointer.
ComPtr<ID3D11Device> another_device() {
    ComPtr<ID3D11Device> device;
    D3D11CreateDevice(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr,
                      D3D11_CREATE_DEVICE_BGRA_SUPPORT | D3D11_CREATE_DEVICE_VIDEO_SUPPORT, nullptr, 0,
                      D3D11_SDK_VERSION, &device, nullptr, nullptr);
    return device;
}

TEST(WineEngine, TakesTheAttributesThatItsModeAllowsAndNoOthers) {
    IMFDXGIDeviceManager* const shared = shared_manager();
    constexpr DWORD FRAME_SERVER = 0;
    constexpr DWORD AUDIO = MF_MEDIA_ENGINE_AUDIOONLY;
    struct Case {
        DWORD flags;
        Given given;
        HRESULT outcome;
    };
    for (const auto& [flags, given, outcome] : {
             // Each row names only what differs from the defaults of Given, so the callback is
             // there unless a row turns it off. The first row, without a manager, is the engine
             // that decodes in software.
             Case{FRAME_SERVER, {.format = true}, S_OK},
             {FRAME_SERVER, {.format = true, .manager = shared}, S_OK},
             {FRAME_SERVER, {.manager = shared}, MF_E_ATTRIBUTENOTFOUND},
             {FRAME_SERVER, {.callback = false, .format = true}, MF_E_ATTRIBUTENOTFOUND},
             {FRAME_SERVER, {.format = true, .window = true, .visual = true}, MF_E_ATTRIBUTENOTFOUND},
             // Rendering mode, which the player does without.
             {FRAME_SERVER, {.format = true, .window = true}, E_NOTIMPL},
             {AUDIO, {}, S_OK},
             {AUDIO, {.callback = false}, MF_E_ATTRIBUTENOTFOUND},
             {AUDIO, {.format = true}, MF_E_ATTRIBUTENOTFOUND},
             {AUDIO, {.manager = shared}, MF_E_ATTRIBUTENOTFOUND},
             {AUDIO, {.window = true}, MF_E_ATTRIBUTENOTFOUND},
             {AUDIO, {.visual = true}, MF_E_ATTRIBUTENOTFOUND},
         }) {
        // Made anew for each row, so that the engine of one row is shut down before the next is
        // created.
        OwnedEngine owned;
        const HRESULT code = create_engine(flags, given, owned);
        EXPECT_EQ(code, outcome) << std::format(
            "0x{:08X} with flags {}, callback {}, format {}, manager {}, window {}, visual {}", unsigned(code), flags,
            given.callback, given.format, given.manager != nullptr, given.window, given.visual);
        // A refusal must leave the out pointer null, and success must fill it.
        EXPECT_EQ(owned.engine.Get() != nullptr, outcome == S_OK);
    }
}

TEST(WineEngine, NeitherTicksNorCopiesInAudioMode) {
    OwnedEngine owned;
    ASSERT_EQ(create_engine(MF_MEDIA_ENGINE_AUDIOONLY, {}, owned), S_OK);
    IMFMediaEngine& engine = *owned.engine.Get();
    ASSERT_EQ(set_source(engine, "blue.mp4"), S_OK);
    ASSERT_TRUE(eventually([&] { return engine.GetReadyState() == MF_MEDIA_ENGINE_READY_HAVE_ENOUGH_DATA; }));
    // Playback has to be under way before the checks. Otherwise the refusals could come from
    // missing data rather than from the mode.
    engine.Play();
    ASSERT_TRUE(eventually([&] { return engine.GetCurrentTime() > 0.2; }));
    LONGLONG stamp = 0;
    EXPECT_EQ(engine.OnVideoStreamTick(&stamp), MF_E_INVALIDREQUEST);
    // An empty image is what these tests take for a refused copy.
    EXPECT_TRUE(transferred(engine, {640, 360}, {0, 0, 640, 360}).pixels.empty());
}

TEST(WineEngine, CopiesOnlyIntoTheManagersDeviceAndWithoutAManagerIntoAny) {
    const ComPtr<ID3D11Device> other = another_device();
    ASSERT_TRUE(other);
    for (const bool with_manager : {true, false}) {
        // Names the round in the message of a failed check, since both rounds run the same lines.
        SCOPED_TRACE(with_manager);
        OwnedEngine owned;
        open_blue(with_manager ? shared_manager() : nullptr, owned);
        const RECT whole{0, 0, 640, 360};
        EXPECT_TRUE(has_colour(transferred(*owned.engine.Get(), {640, 360}, whole), 0.5, 0.35, BLUE));
        const RgbaImage elsewhere = transferred(*owned.engine.Get(), {640, 360}, whole, nullptr, other.Get());
        // With a manager the copy to the other device must fail, so blue is expected to be absent.
        // Without one the same copy must succeed.
        EXPECT_EQ(has_colour(elsewhere, 0.5, 0.35, BLUE), !with_manager);
    }
}

TEST(WineEngine, FollowsItsManagerToANewDevice) {
    // The test has a manager of its own because ResetDevice would change the device under every
    // other user of the shared one. ResetDevice accepts only the token that came with the manager.
    UINT token = 0;
    ComPtr<IMFDXGIDeviceManager> manager;
    ASSERT_EQ(MFCreateDXGIDeviceManager(&token, &manager), S_OK);
    ASSERT_EQ(manager->ResetDevice(shared_device_manager().value().device.Get(), token), S_OK);
    OwnedEngine owned;
    open_blue(manager.Get(), owned);
    IMFMediaEngine& engine = *owned.engine.Get();
    const RECT whole{0, 0, 640, 360};
    EXPECT_TRUE(has_colour(transferred(engine, {640, 360}, whole), 0.5, 0.35, BLUE));

    const ComPtr<ID3D11Device> other = another_device();
    ASSERT_EQ(manager->ResetDevice(other.Get(), token), S_OK);
    // The engine was made before the reset and is not told of it, so it has to ask its manager for
    // the device again. The copy to the former device must then be refused.
    EXPECT_TRUE(has_colour(transferred(engine, {640, 360}, whole, nullptr, other.Get()), 0.5, 0.35, BLUE));
    EXPECT_TRUE(transferred(engine, {640, 360}, whole).pixels.empty());
}

TEST(WineEngine, TakesUpTheDefaultRateAtTheNextPlay) {
    OwnedEngine owned;
    open_blue(nullptr, owned);
    IMFMediaEngine& engine = *owned.engine.Get();
    // Setting the default must not touch the current rate, which stays 1 until Play takes up the
    // 0.5. Both numbers are exact in binary, so they can be compared for equality.
    EXPECT_EQ(engine.SetDefaultPlaybackRate(0.5), S_OK);
    EXPECT_EQ(engine.GetPlaybackRate(), 1);
    EXPECT_EQ(engine.Play(), S_OK);
    EXPECT_EQ(engine.GetPlaybackRate(), 0.5);
}

TEST(WineEngine, FitsTheWantedPartOfTheFrameIntoTheTargetAndTouchesNothingElse) {
    const auto deck = open_playable(clip("blue.mp4"));
    deck->seek(5);
    // The wait stops a little short of 5 because the frame shown may begin shortly before the time
    // sought.
    ASSERT_TRUE(eventually([&] { return shown_time(*deck) > 4.9; }));
    IMFMediaEngine& engine = *first_frame(*deck).engine;

    // The picture comes to lie in the rows 55 to 145 of the right half.
    const RgbaImage boxed = transferred(engine, {320, 200}, {160, 20, 320, 180});
    // Green is what the texture holds before the copy. Column 0.49 × 320 = 156 lies left of the
    // target rectangle and row 0.05 × 200 = 10 above it, so both must still be green.
    EXPECT_TRUE(has_colour(boxed, 0.49, 0.5, GREEN));
    EXPECT_TRUE(has_colour(boxed, 0.75, 0.05, GREEN));
    // Row 0.26 × 200 = 52 is inside the target but above the picture, so it shows the border. Row
    // 0.29 × 200 = 58 is just inside the picture.
    EXPECT_TRUE(has_colour(boxed, 0.75, 0.26, BLACK));
    EXPECT_TRUE(has_colour(boxed, 0.75, 0.29, BLUE));
    // Columns 230 and 249 lie about 44% and 56% across the picture, which begins at column 160 and
    // is 160 wide. The white bar has to end between them.
    EXPECT_TRUE(has_colour(boxed, 0.72, 0.43, WHITE));
    EXPECT_TRUE(has_colour(boxed, 0.78, 0.43, BLUE));
    // Row 148 is below the picture, which ends at 145, and still above the target's end at 180.
    EXPECT_TRUE(has_colour(boxed, 0.75, 0.74, BLACK));

    // A tenth of each side keeps the proportions of the frame, so this part fills the 160 by 90
    // target without a border. Even the corner at 0.9 must then be white.
    const MFVideoNormalizedRect inside_the_bar{0.1f, 0.3f, 0.2f, 0.4f};
    EXPECT_TRUE(has_colour(transferred(engine, {160, 90}, {0, 0, 160, 90}, &inside_the_bar), 0.9, 0.9, WHITE));
    // The target is one pixel wider than the texture, and must be refused rather than clipped.
    EXPECT_TRUE(transferred(engine, {160, 90}, {0, 0, 161, 90}).pixels.empty());
}

TEST(WineEngine, HasNoNewFrameWhilePausedAndRefusesCallsAfterShutdown) {
    auto deck = open_playable(clip("blue.mp4"));
    // This share keeps the object alive after the deck has gone, so the calls below reach an
    // engine that is shut down, not freed.
    const std::shared_ptr<IMFMediaEngine> engine = first_frame(*deck).engine;
    // A seek still under way could bring a new frame between the two ticks.
    ASSERT_TRUE(eventually([&] { return !engine->IsSeeking(); }));
    LONGLONG stamp = 0;
    // Takes up a frame that may still be waiting. Its result can be either, so only the second
    // tick is checked.
    engine->OnVideoStreamTick(&stamp);
    EXPECT_EQ(engine->OnVideoStreamTick(&stamp), S_FALSE);

    deck.reset();
    // A second Shutdown is refused like the other calls.
    for (const HRESULT code : {engine->Play(), engine->Pause(), engine->SetVolume(1), engine->SetCurrentTime(1),
                               engine->SetPlaybackRate(1), engine->OnVideoStreamTick(&stamp), engine->Shutdown()})
        EXPECT_EQ(code, MF_E_SHUTDOWN);
    EXPECT_TRUE(transferred(*engine, {640, 360}, {0, 0, 640, 360}).pixels.empty());
}

TEST(WineEngine, StopsWhereAFileWasCutWhileItPlayedAndOutlivesItsDeletion) {
    const TempFolder folder;
    // The test cuts and deletes its clip, so it works on a copy.
    std::filesystem::copy_file(clip("blue.mp4"), folder / "clip.mp4");
    const auto deck = open_playable(folder / "clip.mp4");
    deck->play();
    // Works while the engine has the file open because FileStream shares it for writing and
    // deletion.
    std::filesystem::resize_file(folder / "clip.mp4", std::filesystem::file_size(folder / "clip.mp4") / 8);
    ASSERT_TRUE(remove_file(folder / "clip.mp4"));
    deck->seek(0.5);
    // An end and an error are both fine. What must not happen is that the deck waits for ever for
    // data that is gone.
    EXPECT_TRUE(eventually([&] { return deck->is_ended() || deck->take_error(); }));
    EXPECT_LT(deck->position(), 5);
}

int thread_count() {
    // A thread snapshot covers the whole system whatever process it is asked for, so the loop
    // picks out this process by its owner.
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    // Thread32First fails unless the size is filled in beforehand.
    THREADENTRY32 entry{.dwSize = sizeof(entry)};
    int count = 0;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

/// Wine's GetProcessHandleCount always says 0.
int handle_count() {
    constexpr std::uintptr_t HANDLE_STEP = 4;
    int count = 0;
    // Tries the values 4, 8 and so on up to 3996, and counts those that GetHandleInformation
    // knows. Handles above that are not seen.
    for (std::uintptr_t index = 1; index < 1000; ++index) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(index * HANDLE_STEP), &flags);
    }
    return count;
}

TEST(WineEngine, LeavesNoThreadOrHandleBehindWheneverItIsClosed) {
    // One thread or handle lost in each round adds up to 15, which is above the slack of 12. A few
    // that stay for good remain below it.
    constexpr int ROUNDS = 15;
    // Wine's thread pools keep a few.
    constexpr int SLACK = ROUNDS - 3;
    const int threads = thread_count();
    const int handles = handle_count();
    for (int round = 0; round < ROUNDS; ++round) {
        // The decks close at the end of the round in different states: this one while it loads or
        // soon after, the next while it plays and seeks, and the last soon after it was opened.
        const auto loading = open_mf_deck(clip("blue.mp4"));
        const auto playing = open_playable(clip("blue.mp4"));
        playing->play();
        playing->seek(round % 10);
        // Waits from 0 to 42 ms, so that each round closes its decks at another point of their
        // work.
        precise_sleep(Seconds(0.003 * round));
        const auto just_opened = open_mf_deck(clip("blue.mp4"));
        EXPECT_TRUE(read_thumbnail(clip("blue.mp4")));
    }
    // Threads may still be ending after their decks have gone, so the counts get time to fall.
    EXPECT_TRUE(eventually([&] { return thread_count() <= threads + SLACK && handle_count() <= handles + SLACK; }))
        << thread_count() - threads << " more threads, " << handle_count() - handles << " more handles";
}

} // namespace
} // namespace stillreel
