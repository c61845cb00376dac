/*
 * Checks the map through a record that contains it, so that the JSON reading and writing go
 * through its DataConverter. One test covers turning raw entries into records and the refusals,
 * the other the stored form.
 */
#include "host/framework/json_raw_dictionary.h"

#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork {
namespace {

struct Offer {
    std::string name;
    int price = 0;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("name", &Offer::name),
                          Runtime::Field("price", &Offer::price)};
    }
};
RUNTIME_TYPE_NAME(Offer, "Game.Offer")

struct Mail {
    int unread = 0;

    static constexpr auto Fields() { return std::tuple{Runtime::Field("unread", &Mail::unread)}; }
};
RUNTIME_TYPE_NAME(Mail, "Game.Mail")

struct Blocks {
    JsonRawDictionary providers;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("providers", &Blocks::providers)};
    }
};

Blocks Read(std::string_view text) {
    Blocks blocks;
    Runtime::PopulateFromJsonText(text, blocks);
    return blocks;
}

TEST(JsonRawDictionaryTest, ObjectsResolveOnceIntoTheirRecordType) {
    Blocks blocks =
        Read(R"({"providers": {"shop": {"name": "starter", "price": 3}, "list": [1]}})");
    std::shared_ptr<Offer> first;
    ASSERT_TRUE(blocks.providers.TryResolveValue("shop", first));
    EXPECT_EQ(first->name, "starter");
    // Equal pointers show that the second call returns the stored record and does not convert
    // again.
    EXPECT_EQ(blocks.providers.ResolveValue<Offer>("shop"), first);  // replaced by the record

    std::shared_ptr<Offer> missing;
    EXPECT_FALSE(blocks.providers.TryResolveValue("none", missing));
    EXPECT_EQ(missing, nullptr);
    EXPECT_THROW(blocks.providers.ResolveValue<Offer>("none"), Runtime::KeyNotFoundException);

    // The "shop" refusal relies on the calls above having turned that entry into an Offer; a raw
    // object would go to conversion instead. "list" is still raw, and an array is never converted.
    const struct {
        const char* id;
        const char* message;
        bool asMail;
    } refusals[] = {
        {"list", "Cannot cast object with id list from JSON array to Game.Offer", false},
        {"shop", "Cannot cast object with id shop from Game.Offer to Game.Mail", true},
    };

    for (const auto& refusal : refusals) {
        try {
            // The record type is a template argument, so a flag has to choose between two calls.
            if (refusal.asMail) {
                blocks.providers.ResolveValue<Mail>(refusal.id);
            } else {
                blocks.providers.ResolveValue<Offer>(refusal.id);
            }
            // Reached only when no exception was thrown, which is itself a failure.
            ADD_FAILURE() << refusal.id;
        } catch (const Runtime::InvalidCastException& error) {
            EXPECT_STREQ(error.what(), refusal.message);
        }
    }
}

TEST(JsonRawDictionaryTest, EntriesAreWrittenBackInOrderRawOrResolved) {
    // The second "a" replaces the first as a whole and is not merged with it: "name" is lost, so
    // the record later shows an empty name and price 2. The entry keeps its place before "b".
    Blocks blocks =
        Read(R"({"providers": {"a": {"name": "x"}, "b": [1, {"c": null}], "a": {"price": 2}}})");
    EXPECT_EQ(blocks.providers.Count(), 2u);  // the repeated key replaced its entry
    // Only "a" is resolved, so the text below shows both forms: "a" written with all its declared
    // fields, "b" as it came.
    blocks.providers.ResolveValue<Offer>("a");
    EXPECT_EQ(Runtime::ToJsonText(blocks),
              R"({"providers":{"a":{"name":"","price":2},"b":[1,{"c":null}]}})");

    EXPECT_EQ(Read(R"({"providers": {}})").providers.Count(), 0u);
    // Null is refused like an array; it does not count as an empty map.
    for (const char* wrong : {R"({"providers": [1]})", R"({"providers": null})"}) {
        EXPECT_THROW(Read(wrong), Runtime::InvalidDataException) << wrong;
    }
}

}  // namespace
}  // namespace Loomwork
