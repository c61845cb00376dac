/*
 * Checks the factory queue: taking units from the front, summing the orders, and a trip through
 * the save's JSON. Queues are written as plain type and count pairs; Sets turns them into orders
 * for the container, and Pairs turns results back for comparison.
 */
#include "save/world_object_containers.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"

namespace Game {
namespace {

using Queue = std::vector<std::pair<ResourceType, int>>;

std::pair<ResourceType, int> Set(ResourceType type, int count) {
    return {type, count};
}

// Keeps the queue order, so the comparisons below check sequence as well as counts.
Queue Pairs(const std::vector<ResourceSet>& sets) {
    Queue pairs;
    for (const ResourceSet& set : sets) {
        pairs.emplace_back(set.Type(), set.Count());
    }
    return pairs;
}

std::vector<ResourceSet> Sets(const Queue& pairs) {
    std::vector<ResourceSet> sets;
    for (const auto& [type, count] : pairs) {
        sets.push_back(ResourceSet::Create(type, count));
    }
    return sets;
}

// GoogleTest builds a new fixture for each test, so the reset held as a base class applies to each
// one separately.
class ConvertingQueueTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

TEST_F(ConvertingQueueTest, DropNextTakesUnitsFromTheFrontInOrder) {
    constexpr ResourceType A = ResourceType::Wood;
    constexpr ResourceType B = ResourceType::Stone;

    // `taken` followed by `left` accounts for all the units of `queue`: in the first case 8 units
    // are queued, 4 are taken and 4 are left.
    struct Case {
        const char* name;
        Queue queue;
        int count;
        Queue taken;
        Queue left;
    };

    const Case cases[] = {
        {"splits the order that holds more",
         {Set(A, 3), Set(B, 5)},
         4,
         {Set(A, 3), Set(B, 1)},
         {Set(B, 4)}},
        {"equal counts leave whole", {Set(A, 3)}, 3, {Set(A, 3)}, {}},
        {"more than queued takes all", {Set(A, 1), Set(B, 2)}, 9, {Set(A, 1), Set(B, 2)}, {}},
        {"nothing asked", {Set(A, 3)}, 0, {}, {Set(A, 3)}},
        {"negative asked", {Set(A, 3)}, -2, {}, {Set(A, 3)}},
        {"empty queue", {}, 4, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceConvertingFactoryContainer container;
        container.SetQueue(Sets(c.queue));
        int changes = 0;
        // Added after SetQueue, which raises the event itself and would make the count start at 1.
        container.QueueChanged.Add([&] { ++changes; });

        EXPECT_EQ(Pairs(container.DropNext(c.count)), c.taken);

        EXPECT_EQ(Pairs(container.Queue()), c.left);
        // One raise is expected even when two orders leave in the same call.
        EXPECT_EQ(changes, c.taken.empty() ? 0 : 1);
    }
}

TEST_F(ConvertingQueueTest, OrdersStaySeparateAndSumByType) {
    ResourceConvertingFactoryContainer container;
    EXPECT_EQ(container.PeekNextResource(), ResourceType::Money);
    container.AddResources(ResourceType::WoodenPlank, 2);
    container.AddResources(ResourceType::Stone, 1);
    container.AddResources(ResourceType::WoodenPlank, 3);

    // Three orders hold 2 + 1 + 3 = 6 units, of which 2 + 3 = 5 are planks.
    EXPECT_EQ(container.Queue().size(), 3u);
    EXPECT_EQ(container.GetIterations(), 6);
    EXPECT_EQ(container.GetResources().at(ResourceType::WoodenPlank), 5);
    EXPECT_EQ(container.PeekNextResource(), ResourceType::WoodenPlank);

    // Added to the 6 units already queued, this would overflow an int; the total has to stop at
    // the largest value.
    container.AddResources(ResourceType::Stone, 2147483647);
    EXPECT_EQ(container.GetIterations(), 2147483647);
}

TEST_F(ConvertingQueueTest, TheQueueSurvivesASaveRoundTrip) {
    GameSaveData save;
    save.GetResourceConvertingFactoryContainer("MillOut").AddResources(ResourceType::Wood, 4);
    // The same id must reach the same container, or the order added above would be missing.
    save.GetResourceConvertingFactoryContainer("MillOut").AddResources(ResourceType::Stone, 2);

    // Starts without the orders, so what is found in it later came through the JSON.
    GameSaveData copy;
    ASSERT_TRUE(
        Runtime::PopulateFromJsonText(Runtime::ToJsonText(save.AsRecord()), copy.AsRecord()));

    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(Pairs(copy.GetResourceConvertingFactoryContainer("MillOut").Queue()),
              (Queue{Set(ResourceType::Wood, 4), Set(ResourceType::Stone, 2)}));
}

}  // namespace
}  // namespace Game
