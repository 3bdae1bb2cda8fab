/*
 * Pins the exact text of daily log lines, session lines and the panic record, so any change of
 * layout shows up here. The log lines are only written, while a panic record is also parsed back
 * and must equal what was written, with garbled input giving nullopt.
 */
#include "kit/journal/panic_record.h"
#include "kit/journal/record.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

using namespace std::chrono_literals;

TEST(JournalRecord, DailyLines) {
    const auto time = std::chrono::local_days(2026y / 12 / 21) + 9h + 5min + 7s;
    // Tabs separate the fields, so one inside a message becomes a space. A single further line
    // joins the first after a tab, while two or more go on lines of their own, indented by four
    // spaces.
    const std::pair<const char*, const char*> cases[] = {
        {"loaded", "loaded\n"},
        {"a\tb\r\xFF", "a b\r\uFFFD\n"},
        {"opened\n", "opened\t\n"},
        {"opened\nframe 1 ", "opened\tframe 1 \n"},
        {"opened\nframe 1\nframe 2  \n", "opened\n    frame 1\n    frame 2\n"},
    };
    for (const auto& [message, line] : cases)
        EXPECT_EQ(daily_line(log_record(LogLevel::Warn, message), time, 12.34s),
                  std::string("09:05:07\t12.3\twarn\t") + line);
}

TEST(JournalRecord, SessionLines) {
    // The time is cut, not rounded: 4.999 s prints as 04.
    EXPECT_EQ(session_first_line(std::chrono::sys_days(2026y / 1 / 2) + 3h + 4999ms, "1.0"),
              R"({"start":"2026-01-02T03:00:04Z","version":"1.0"})"
              "\n");
    EXPECT_EQ(session_event_line({.kind = "exit"}, 0s), R"({"t":0.0,"k":"exit","n":""})"
                                                        "\n");
    // The limit counts characters: 1999 plus one two-byte letter makes 2000, and the second is
    // cut.
    const std::string value = std::string(1999, 'a') + "її";
    EXPECT_EQ(session_event_line({.kind = "panic", .name = "\"\t\x1B\xFF", .value = value}, 12.25s),
              R"({"t":12.3,"k":"panic","n":"\"\t\u001b�","v":")" + std::string(1999, 'a') + "ї\"}\n");
}

TEST(PanicRecord, IsReadBackAsWritten) {
    const PanicRecord record{7, "збій", "a.cpp:1:2", "main", "x\ny"};
    const std::string json = panic_record_json(record);
    EXPECT_EQ(json, R"({"when":7,"message":"збій","location":"a.cpp:1:2","thread":"main","backtrace":"x\ny"})");
    // The nested "when" of an unknown member must not be taken for the record's own.
    EXPECT_EQ(parse_panic_record(R"({"later":{"when":[1]},)" + json.substr(1) + "\n"), record);
}

TEST(PanicRecord, AGarbledOneIsNone) {
    const std::string texts = R"("message":"","location":"","thread":"")";
    // The long run of brackets must fail without exhausting the stack.
    for (const std::string& json : {
             std::string(),
             std::string(200'000, '['),
             "{" + texts + R"(,"when":1})",
             "{" + texts + R"(,"when":-1,"backtrace":""})",
             "{" + texts + R"(,"when":1,"backtrace":null})",
             "{" + texts + R"(,"when":1,"backtrace":"","thread":""})",
             "{" + texts + R"(,"when":1,"backtrace":""} x)",
         })
        EXPECT_EQ(parse_panic_record(json), std::nullopt) << json.substr(0, 100);
}

} // namespace
} // namespace stillreel
