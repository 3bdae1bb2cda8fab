/*
 * Checks that an exception or panic leaving a thread's body becomes one report to the panic hook,
 * and that a channel keeps its order and refuses values once its receiver is gone. The first test
 * uses such a channel to carry the reports from the dying threads back to itself.
 */
#include "kit/base/channel.h"
#include "kit/base/panic.h"
#include "kit/base/thread.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(Thread, WhateverEscapesAThreadReachesTheHookOnceAndEndsOnlyThatThread) {
    // Static storage lets the hook's lambda use the receiver without a capture.
    static Receiver<std::string> reports;
    const PanicHook previous = set_panic_hook(
        [](const PanicInfo& info) { reports.sender().send(current_thread_name() + ": " + std::string(info.message)); });
    const std::tuple<const char*, void (*)(), const char*> cases[] = {
        {"worker", [] { panic("broken"); }, "worker: broken"},
        {"", [] { throw std::runtime_error("thrown"); }, "unnamed: thrown"},
        {"odd", [] { throw 7; }, "odd: (not a text)"},
    };
    for (const auto& [name, body, expected] : cases) {
        ASSERT_TRUE(spawn_thread(name, body));
        std::optional<std::string> report;
        ASSERT_TRUE(eventually([&] { return (report = reports.try_receive()).has_value(); }));
        EXPECT_EQ(report, expected);
    }
    // The hook is shared by the whole process, so the earlier one is put back for the tests that
    // follow.
    set_panic_hook(previous);
    EXPECT_EQ(current_thread_name(), "main");
}

TEST(Channel, KeepsOrderAndRefusesOnceTheReceiverIsGone) {
    Receiver<int> receiver;
    const Sender<int> sender = receiver.sender();
    sender.send(1);
    sender.send(2);
    EXPECT_EQ(receiver.try_receive(), 1);
    // Assigning a new receiver ends the old channel, with the 2 still waiting in it. The sender
    // stays tied to the old one, so its 3 is refused and the new receiver stays empty.
    receiver = {};
    EXPECT_FALSE(sender.send(3));
    EXPECT_EQ(receiver.try_receive(), std::nullopt);
}

} // namespace
} // namespace stillreel
