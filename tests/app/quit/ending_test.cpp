/*
 * Starts a child program that ends in a chosen way, then reads what it left in its log folder and
 * how a new `Journal` on that folder judges the last launch. The fixture points the child to a
 * temporary folder through an environment variable, and the child inherits it. The usual order is
 * to start the child, wait for its exit code, read the records and then ask for the verdict. An
 * exit code of 7 means that the child got as far as its orderly quit.
 */
#include "kit/base/text.h"
#include "kit/base/win32.h"
#include "kit/folders/folders.h"
#include "kit/journal/journal.h"
#include "support/eventually.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace stillreel {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// What real processes leave in the log folder, and what the next start makes of it.
class Ending : public testing::Test {
protected:
    ~Ending() override { end_child(); }

    void start(std::string_view ending) {
        end_child();
        // `CreateProcessW` may write to its command line, so it gets a buffer of its own. The
        // first word fills `arguments[0]`, which puts the ending into `arguments[1]`.
        std::wstring command = to_utf16(std::format("child {}", ending));
        STARTUPINFOW startup{.cb = sizeof startup};
        PROCESS_INFORMATION started;
        ASSERT_TRUE(CreateProcessW(to_utf16(CHILD_PROGRAM).c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &started));
        // Closes the thread's handle at the end of the scope. The process handle is kept for the
        // exit code and for ending the child.
        const UniqueHandle thread(started.hThread);
        child.reset(started.hProcess);
    }

    /// One that hangs would outlive the test.
    void end_child() {
        // There is no child before the first start. Terminating one that has already ended does
        // not change its exit code.
        if (child)
            TerminateProcess(child.get(), 1);
    }

    DWORD exit_code() {
        // A child that does not end in time fails here, and the code read below is then
        // STILL_ACTIVE.
        EXPECT_TRUE(eventually([&] { return WaitForSingleObject(child.get(), 0) == WAIT_OBJECT_0; }));
        DWORD code = 0;
        GetExitCodeProcess(child.get(), &code);
        return code;
    }

    /// The kind and the name of each record in the daily logs.
    std::vector<std::string> records() {
        // The fields are split by tabs, with the kind third and the text fourth. Lines with fewer
        // than four fields are skipped.
        std::vector<std::string> found;
        for (const auto& entry : list_folder(logs)) {
            const std::string text = entry.path().extension() == ".log" ? read_file(entry).value() : "";
            for (const std::string_view line : split(text, "\n"))
                if (const auto fields = split(line, "\t"); fields.size() >= 4)
                    found.push_back(std::format("{}: {}", fields[2], fields[3]));
        }
        return found;
    }

    // Plays the program's next launch inside the test, on the folder that the child wrote to.
    LastLaunch next_start() { return Journal(logs, {"Child", "CHILD"}, "1.0", {}).last_launch(); }

    const TempFolder folder;
    const std::filesystem::path logs = folder / "Logs";
    // Set for as long as the fixture lives, so a child started in a test finds it in its
    // environment.
    const ScopedEnvironment data_dir{"CHILD_DATA_DIR", path_text(folder.path())};
    UniqueHandle child;
};

TEST_F(Ending, QuittingIsCleanAndRunsNoStaticDestructor) {
    start("quit");
    EXPECT_EQ(exit_code(), 7u);
    // The child has a static object whose destructor logs a warning, and no such record may
    // appear. The lone start record also shows that the child's second `init_journal`, with 2.0,
    // had no effect.
    EXPECT_THAT(records(), ElementsAre("start: 1.0", "info: exit 7", "exit: "));
    EXPECT_EQ(next_start().status, LaunchStatus::CleanExit);
}

TEST_F(Ending, QuittingIsRecordedAtAnyLevel) {
    // Takes away the info record, but the start and exit records must stay, or the next start
    // would take an orderly quit for an unclean one.
    const ScopedEnvironment level("CHILD_LOG", "off");
    start("quit");
    EXPECT_EQ(exit_code(), 7u);
    EXPECT_THAT(records(), ElementsAre("start: 1.0", "exit: "));
}

TEST_F(Ending, TheOtherOrderlyExitsAreCleanToo) {
    start("return");
    EXPECT_EQ(exit_code(), 4u);
    start("exit-process");
    EXPECT_EQ(exit_code(), 5u);
    // Both children log to the same folder. The first returns from `main`, so its static
    // destructor runs, after the exit record. The second runs its TLS callbacks and ends without
    // static destructors.
    EXPECT_THAT(records(), ElementsAre("start: 1.0", "exit: ", "warn: static destructor", "start: 1.0", "exit: "));
    EXPECT_EQ(next_start().status, LaunchStatus::CleanExit);
}

TEST_F(Ending, BeingKilledIsUncleanWithoutACrashRecord) {
    start("hang");
    // Wait for both records first. A child killed earlier might not have started its journal yet.
    EXPECT_TRUE(eventually([&] { return records().size() == 2; }));
    TerminateProcess(child.get(), 9);
    EXPECT_EQ(exit_code(), 9u);
    EXPECT_THAT(records(), ElementsAre("start: 1.0", "warn: hanging"));
    const LastLaunch last = next_start();
    EXPECT_EQ(last.status, LaunchStatus::Unclean);
    EXPECT_EQ(last.crash, std::nullopt);
}

TEST_F(Ending, APanicOnAWorkerOutlastsAnOrderlyQuit) {
    start("panic");
    EXPECT_EQ(exit_code(), 7u);
    // The panic ends the worker, and the main thread then quits in order with 7. The closing exit
    // record is missing, and the next start still finds the crash.
    EXPECT_THAT(records(), ElementsAre("start: 1.0", StartsWith("panic: panicked at "), "info: exit 7"));
    const PanicRecord crash = next_start().crash.value();
    EXPECT_EQ(crash.message, "it broke");
    EXPECT_EQ(crash.thread, "worker");
    EXPECT_THAT(crash.location, HasSubstr("ending_child.cpp:"));
    EXPECT_THAT(crash.backtrace, StartsWith("ending_child.exe+0x"));
}

TEST_F(Ending, AFaultThatNothingHandlesLeavesACrashRecordOnAnyThread) {
    // The child raises the stack overflow itself, in a function of the system's.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"access-violation", "main", "EXCEPTION_ACCESS_VIOLATION (0xC0000005)", "ending_child.exe+0x"},
        {"illegal-instruction", "worker", "EXCEPTION_ILLEGAL_INSTRUCTION (0xC000001D)", "ending_child.exe+0x"},
        {"stack-overflow", "main", "EXCEPTION_STACK_OVERFLOW (0xC00000FD)", ""},
        {"stack-overflow", "worker", "EXCEPTION_STACK_OVERFLOW (0xC00000FD)", ""},
    };
    for (const auto& [kind, thread, message, place] : cases) {
        SCOPED_TRACE(std::format("{} on {}", kind, thread));
        start(std::format("fault {} {}", kind, thread));
        // A 7 would mean that the child lived through the fault and went on to quit.
        EXPECT_NE(exit_code(), 7u);
        // The folder keeps the records of the earlier cases, so the last one belongs to this
        // child.
        EXPECT_THAT(records().back(), AllOf(StartsWith("panic: panicked at "), EndsWith(message)));
        const LastLaunch last = next_start();
        EXPECT_EQ(last.status, LaunchStatus::Unclean);
        // An empty record lets the checks below fail one by one, where `value()` would throw and
        // skip the remaining cases.
        const PanicRecord crash = last.crash.value_or(PanicRecord{});
        EXPECT_EQ(crash.message, message);
        EXPECT_EQ(crash.thread, thread);
        EXPECT_THAT(crash.location, AllOf(StartsWith(place), AnyOf(HasSubstr(".exe+0x"), HasSubstr(".dll+0x"))));
        // An empty `place` stands for a fault inside a system DLL, whose name is not fixed.
        // `StartsWith("")` accepts whatever is there, and the backtrace is not compared.
        if (*place)
            EXPECT_THAT(crash.backtrace, StartsWith(crash.location + '\n'));
    }
}

TEST_F(Ending, AFaultThatALibraryHandlesIsNoCrash) {
    // `IsBadReadPtr` touches the page and handles the access violation itself. Recording
    // exceptions as they are raised, not when they stay unhandled, would report a crash here.
    start("handled-fault");
    EXPECT_EQ(exit_code(), 7u);
    EXPECT_THAT(records(), ElementsAre("start: 1.0", "warn: readable: false", "info: exit 7", "exit: "));
    EXPECT_EQ(next_start().status, LaunchStatus::CleanExit);
}

TEST_F(Ending, AnExceptionThatEscapesAForeignThreadIsAPanic) {
    start("throw");
    EXPECT_NE(exit_code(), 7u);
    const PanicRecord crash = next_start().crash.value();
    EXPECT_EQ(crash.message, "it escaped");
    // The child starts this thread with `std::thread` and gives it no name, unlike the workers of
    // the other tests.
    EXPECT_EQ(crash.thread, "unnamed");
}

} // namespace
} // namespace stillreel
