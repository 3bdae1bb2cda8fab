/*
 * Runs the journal in a temporary folder with a clock under the test's control and reads back the
 * files it leaves: a daily log, a session file, the marker "running" and the crash record
 * panic.json. Opening prunes old files, judges the previous launch by the marker and then writes a
 * marker of its own; a clean exit removes it. Tests imitate earlier runs by placing files before
 * they call open().
 */
#include "kit/base/text.h"
#include "kit/folders/folders.h"
#include "kit/journal/journal.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

#include <regex>

#include <gmock/gmock.h>

namespace stillreel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const PanicRecord CRASH{1, "broken", "a.cpp:1:2", "worker", "frame"};

class JournalTest : public testing::Test {
protected:
    Journal open(JournalOptions options = {}) {
        // The journal asks for the time while it is writing a record, so the callback here lets a
        // test step into the middle of one.
        options.local_clock = [this] {
            while_writing();
            return now;
        };
        return Journal(folder.path(), {"My Player", "MINE"}, "1.0", std::move(options));
    }

    // Sets the file's time back by the given age; a negative age puts it in the future.
    void leave(const char* name, std::string_view text, std::chrono::hours age = 0h) {
        ASSERT_TRUE(write_file(folder / name, text));
        fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
    }

    std::string text_of(const fs::path& name) { return read_file(folder / name).value_or("(no file)"); }
    std::string daily_log() { return text_of("my player-2026-12-21.log"); }

    // Gives the first session file found, which is clear only while the test has opened one
    // journal. The pattern also checks the name: 13 digits, then 8 hexadecimal ones.
    std::string session_file() {
        for (const auto& entry : list_folder(folder.path()))
            if (std::regex_match(path_text(entry.path().filename()), std::regex(R"(session-\d{13}-[\da-f]{8}\.jsonl)")))
                return text_of(entry.path());
        return "(no file)";
    }

    const TempFolder folder;
    // One second before midnight, so adding a second moves the journal to the next day's log.
    std::chrono::local_seconds now = std::chrono::local_days(2026y / 12 / 21) + 23h + 59min + 59s;
    // Starts as an empty function because the clock calls it unconditionally, even while the
    // journal is being opened.
    std::function<void()> while_writing = [] {};
};

TEST_F(JournalTest, StartsWithTheVersionAndTheMachine) {
    const ScopedEnvironment processor("PROCESSOR_IDENTIFIER", "Chip 9");
    // The journal is a temporary and is gone after this statement, so the files are read once it
    // has finished.
    open({.tag = "second"});
    const std::regex start("23:59:59\t\\d+\\.\\d\tstart\t1\\.0\t"
                           "Windows \\d+\\.\\d+\\.\\d+ · x86_64 · Chip 9 · \\d+ GB · pid \\d+ · second\n");
    EXPECT_TRUE(std::regex_match(daily_log(), start)) << daily_log();
    // The empty last piece shows that the file ends with a line break after two complete lines.
    EXPECT_THAT(split(session_file(), "\n"),
                ElementsAre(HasSubstr(R"("version":"1.0")"), HasSubstr(R"("k":"start")"), ""));
    EXPECT_NEAR(parse_digits(text_of("running")).value(), unix_seconds(std::chrono::system_clock::now()), 600);
}

TEST_F(JournalTest, TheLevelComesFromTheOptionsThenTheEnvironment) {
    {
        const ScopedEnvironment level("MINE_LOG", " Debug ");
        EXPECT_EQ(open().level(), LogLevel::Debug);
        EXPECT_EQ(open({.level = LogLevel::Off}).level(), LogLevel::Off);
    }
    // An unknown level counts as none given, and the default keeps Info and drops Debug. The
    // option, tested above, beats the variable.
    const ScopedEnvironment level("MINE_LOG", "loud");
    Journal journal = open();
    journal.log(LogLevel::Info, "test", "kept");
    journal.log(LogLevel::Debug, "test", "dropped");
    EXPECT_THAT(daily_log(), testing::EndsWith("\tinfo\tkept\n"));
    EXPECT_THAT(session_file(), Not(HasSubstr("kept")));
}

// The marker is read as an unsigned 64-bit number with an optional plus and white space around it.
// The crash record is reported only after an unclean end but removed in either case, so it cannot
// be blamed on a later launch.
TEST_F(JournalTest, OnlyANumberInTheMarkerMeansAnUncleanEnd) {
    for (const auto& [marker, unclean] : {std::pair{" +17\n", true},
                                          {"18446744073709551615", true},
                                          {"-17", false},
                                          {"+", false},
                                          {"", false},
                                          {"\xFF", false}}) {
        // An earlier session file keeps the launch from counting as the first one.
        leave("earlier.jsonl", "");
        leave("running", marker);
        leave("panic.json", panic_record_json(CRASH));
        const LastLaunch last = open().last_launch();
        EXPECT_EQ(last.status, unclean ? LaunchStatus::Unclean : LaunchStatus::CleanExit) << marker;
        EXPECT_EQ(last.crash, unclean ? std::optional(CRASH) : std::nullopt) << marker;
        EXPECT_FALSE(fs::exists(folder / "panic.json"));
    }
}

// The limit is seven days, tested an hour to either side. Names must end in lower-case .log or
// .jsonl with something before the dot.
TEST_F(JournalTest, PrunesOnlyItsOwnOldFilesAndDoesSoFirst) {
    for (const char* name : {"a.log", "a.jsonl", "b.LOG", "a.log.txt", ".log"})
        leave(name, "", 7 * 24h + 1h);
    // This status proves that a.log and a.jsonl were removed, and before the launch was judged:
    // had they still been there, it would not count as the first.
    EXPECT_EQ(open().last_launch().status, LaunchStatus::FirstLaunch);
    leave("recent.log", "", 7 * 24h - 1h);
    leave("future.log", "", -30 * 24h);
    open();
    for (const char* name : {"b.LOG", "a.log.txt", ".log", "recent.log", "future.log"})
        EXPECT_TRUE(fs::exists(folder / name)) << name;
}

TEST_F(JournalTest, ANewDayGetsItsOwnLogEvenAfterOneThatCouldNotBeOpened) {
    // A folder under the log's name makes opening it fail, while the session file is still
    // written. The next day's name is free, so logging resumes there.
    fs::create_directory(folder / "my player-2026-12-21.log");
    Journal journal = open();
    EXPECT_THAT(session_file(), HasSubstr(R"("k":"start")"));
    now += 1s;
    journal.log(LogLevel::Error, "test", "Tuesday");
    now += 24h;
    journal.log(LogLevel::Error, "test", "Wednesday");
    EXPECT_THAT(text_of("my player-2026-12-22.log"), testing::EndsWith("Tuesday\n"));
    EXPECT_THAT(text_of("my player-2026-12-23.log"), testing::EndsWith("Wednesday\n"));
}

// The start and the first crash use up the two events, so "again" is missing from the session
// file. The limit does not touch the daily log or panic.json, and the latter holds the latest
// crash.
TEST_F(JournalTest, TheSessionFileIsBounded) {
    Journal journal = open({.tag = "second", .max_session_events = 2});
    journal.write_panic_record(CRASH);
    journal.write_panic_record({.message = "again"});
    EXPECT_THAT(session_file(),
                testing::EndsWith(R"("[second] panicked at a.cpp:1:2: broken","v":"thread 'worker'\nframe"})"
                                  "\n"));
    EXPECT_THAT(daily_log(), HasSubstr("again"));
    EXPECT_THAT(text_of("panic.json"), HasSubstr("again"));
}

TEST_F(JournalTest, APanicInTheMiddleOfARecordStillLeavesItsCrashRecord) {
    Journal journal = open();
    // Set only after opening, so that the crash strikes inside log() below. The crash record must
    // be written in full even then, while its line in the daily log is given up.
    while_writing = [&] { journal.write_panic_record(CRASH); };
    journal.log(LogLevel::Error, "test", "interrupted");
    EXPECT_EQ(parse_panic_record(text_of("panic.json")), CRASH);
    EXPECT_THAT(daily_log(), Not(HasSubstr("panicked")));
}

TEST_F(JournalTest, TheCleanExitLeavesTheMarkerOfTheNextRunAlone) {
    Journal journal = open();
    journal.record_clean_exit();
    // Opens a second run, which sets a marker of its own. The first journal has already recorded
    // its exit, so its repeated call must not remove that marker.
    open();
    journal.record_clean_exit();
    EXPECT_TRUE(fs::exists(folder / "running"));
}

// The old marker is neither read nor changed, and a crash goes to the daily log alone. The two
// files at the end are that log and the marker placed here, with no session file or panic.json.
TEST_F(JournalTest, WithoutTheMarkerItKeepsOnlyTheDailyLog) {
    leave("running", "17");
    Journal journal = open({.running_marker = false});
    EXPECT_EQ(journal.last_launch().status, LaunchStatus::NotTracked);
    journal.record_clean_exit();
    journal.write_panic_record(CRASH);
    EXPECT_THAT(daily_log(), HasSubstr("panicked"));
    EXPECT_EQ(text_of("running"), "17");
    EXPECT_EQ(list_folder(folder.path()).size(), 2u);
}

TEST_F(JournalTest, AFolderThatCannotBeMadeStopsNothing) {
    // A plain file stands where a parent folder is needed, so the log folder cannot be created.
    // The calls below have to return without throwing, though nothing is written.
    leave("file", "");
    Journal journal(folder / "file" / "Logs", {"App", "APP"}, "1.0", {});
    journal.log(LogLevel::Error, "test", "lost");
    journal.record_clean_exit();
    journal.write_panic_record(CRASH);
    EXPECT_EQ(journal.last_launch().status, LaunchStatus::FirstLaunch);
}

} // namespace
} // namespace stillreel
