/*
 * Checks how the event bus builds keys, orders listeners and copes with subscriptions that change
 * while an event is being sent. Listeners append to one shared vector, so each test reads from it
 * who was called, in which order and mostly with which key. The bus is a single shared instance,
 * so the fixture empties it around every test.
 */
#include "core/EventBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gg {
namespace {

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override { bus().CleanUpAll(); }
    // Listeners capture the fixture or a test's locals, so they must be gone before a later Send
    // could reach them.
    void TearDown() override { bus().CleanUpAll(); }
    static EventBus& bus() { return EventBus::Instance(); }
    /// Subscribes a listener that appends `name` and the key it received.
    EventToken Listen(EventId key, EventLayer layer, std::string name) {
        const EventToken token = EventBus::NewToken();
        EXPECT_TRUE(bus().Subscribe(
            key, token, [this, name](int k, const EventParams&) { calls.push_back(name + ":" + std::to_string(k)); },
            layer));
        return token;
    }
    std::vector<std::string> calls;
};

TEST_F(EventBusTest, KeysAndLayersAreSeparateEventsAndTheCompositeKeyIsDelivered) {
    Listen(EventId::APP_ISFOCUS, EventLayer::KERNEL_EVT, "A");
    Listen(EventId::APP_ISBACKGROUND, EventLayer::KERNEL_EVT, "B");
    Listen(EventId::PAUSE_GAME, EventLayer::AUDIO_EVT, "P");
    EXPECT_TRUE(bus().Send(EventId::APP_ISFOCUS, EventLayer::KERNEL_EVT));
    EXPECT_FALSE(bus().Send(EventId::PAUSE_GAME, EventLayer::UI_EVT)) << "no list on that layer";
    EXPECT_TRUE(bus().Send(EventId::PAUSE_GAME, EventLayer::AUDIO_EVT));
    // The delivered key is the layer times 65536 plus the event id. AUDIO_EVT is 2, so id 1000
    // arrives as 132072, while KERNEL_EVT adds nothing and 1003 stays 1003.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1003", "P:" + std::to_string(2 * 65536 + 1000)}));
}

TEST_F(EventBusTest, ListenersRunInSubscriptionOrderAndATokenSubscribesOnce) {
    const EventToken first = Listen(EventId::LIVE_GAME, EventLayer::AUDIO_EVT, "1");
    Listen(EventId::LIVE_GAME, EventLayer::AUDIO_EVT, "2");
    // A token already on this key and layer is refused even with another callback, and the first
    // callback stays in place.
    EXPECT_FALSE(bus().Subscribe(
        EventId::LIVE_GAME, first, [](int, const EventParams&) {}, EventLayer::AUDIO_EVT));
    bus().Send(EventId::LIVE_GAME, EventLayer::AUDIO_EVT);
    EXPECT_EQ(calls, (std::vector<std::string>{"1:132073", "2:132073"}));
    bus().Unsubscribe(EventId::LIVE_GAME, first, EventLayer::AUDIO_EVT);
    calls.clear();
    bus().Send(EventId::LIVE_GAME, EventLayer::AUDIO_EVT);
    EXPECT_EQ(calls, (std::vector<std::string>{"2:132073"}));
}

TEST_F(EventBusTest, RemovalAndAdditionDuringADispatch) {
    // The tokens are made up front because the first listener has to name all three from inside
    // its callback.
    const EventToken self = EventBus::NewToken();
    const EventToken later = EventBus::NewToken();
    const EventToken added = EventBus::NewToken();
    bus().Subscribe(
        EventId::PAUSE_GAME, self,
        [&](int, const EventParams&) {
            calls.push_back("self");
            bus().Unsubscribe(EventId::PAUSE_GAME, self, EventLayer::AUDIO_EVT);
            bus().Unsubscribe(EventId::PAUSE_GAME, later, EventLayer::AUDIO_EVT);
            bus().Subscribe(
                EventId::PAUSE_GAME, added, [&](int, const EventParams&) { calls.push_back("added"); },
                EventLayer::AUDIO_EVT);
        },
        EventLayer::AUDIO_EVT);
    bus().Subscribe(
        EventId::PAUSE_GAME, later, [&](int, const EventParams&) { calls.push_back("later"); }, EventLayer::AUDIO_EVT);
    Listen(EventId::PAUSE_GAME, EventLayer::AUDIO_EVT, "last");
    bus().Send(EventId::PAUSE_GAME, EventLayer::AUDIO_EVT);
    // The list at the start is self, later, last. The first call removes itself and "later", which
    // is then skipped although its turn had not come, and "added" is first called by the next
    // Send, behind "last".
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "last:132072"})) << "removed not called, added waits";
    calls.clear();
    bus().Send(EventId::PAUSE_GAME, EventLayer::AUDIO_EVT);
    EXPECT_EQ(calls, (std::vector<std::string>{"last:132072", "added"}));
}

TEST_F(EventBusTest, ACleanUpDuringADispatchStopsIt) {
    bus().Subscribe(
        EventId::PAUSE_GAME, EventBus::NewToken(),
        [&](int, const EventParams&) {
            calls.push_back("cleaner");
            // Emptying the bus from inside a callback ends the running dispatch, so the listener
            // subscribed behind this one is not reached.
            bus().CleanUpAll();
        },
        EventLayer::AUDIO_EVT);
    Listen(EventId::PAUSE_GAME, EventLayer::AUDIO_EVT, "after");
    bus().Send(EventId::PAUSE_GAME, EventLayer::AUDIO_EVT);
    EXPECT_EQ(calls, (std::vector<std::string>{"cleaner"}));
}

TEST_F(EventBusTest, CleanUpOfOneLayerKeepsTheOthers) {
    Listen(EventId::PAUSE_GAME, EventLayer::AUDIO_EVT, "P");
    Listen(EventId::APP_ISFOCUS, EventLayer::KERNEL_EVT, "F");
    bus().CleanUp(EventLayer::AUDIO_EVT);
    EXPECT_FALSE(bus().Send(EventId::PAUSE_GAME, EventLayer::AUDIO_EVT));
    EXPECT_TRUE(bus().Send(EventId::APP_ISFOCUS, EventLayer::KERNEL_EVT));
    EXPECT_EQ(calls, (std::vector<std::string>{"F:1003"}));
}

TEST_F(EventBusTest, KeyRange) {
    // The upper bound is inclusive: 65536 passes and 65537 gives -1. An id out of range makes
    // Subscribe and Send return false.
    EXPECT_EQ(EventBus::CompositeKey(static_cast<EventId>(65536), EventLayer::KERNEL_EVT), 65536) << "accepted";
    EXPECT_EQ(EventBus::CompositeKey(static_cast<EventId>(65537), EventLayer::KERNEL_EVT), -1);
    EXPECT_FALSE(bus().Subscribe(
        static_cast<EventId>(65537), EventBus::NewToken(), [](int, const EventParams&) {}, EventLayer::KERNEL_EVT));
    EXPECT_FALSE(bus().Send(static_cast<EventId>(-1), EventLayer::UI_EVT));
}

}  // namespace
}  // namespace gg
