/*
 * Checks Signal's connections: a slot runs only while its Connection object lives, a slot may
 * disconnect another slot during notify, and a Connection may still be disconnected after its
 * Signal is gone.
 */
#include <gtest/gtest.h>

#include "core/signal.h"

namespace tarvo {
namespace {

TEST(Signal, ConnectionEndsWithItsObject) {
    Signal<int> signal;
    int sum = 0;
    {
        auto c = signal.connect([&](int v) { sum += v; });
        signal.notify(2);
    }
    signal.notify(5);
    EXPECT_EQ(sum, 2);
}

TEST(Signal, ASlotMayDisconnectAnotherWhileEmitting) {
    Signal<> signal;
    int calls = 0;
    Signal<>::Connection second;
    auto first = signal.connect([&] {
        ++calls;
        // The second slot is disconnected before its turn in this same notify, so it is not
        // called.
        second.disconnect();
    });
    second = signal.connect([&] { ++calls; });
    signal.notify();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ConnectionMayOutliveTheSignal) {
    Signal<>::Connection c;
    {
        Signal<> signal;
        c = signal.connect([] {});
    }
    c.disconnect();
    SUCCEED();
}

}  // namespace
}  // namespace tarvo
