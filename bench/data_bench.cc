// Writing and reading one data object through its record declaration, against hand-written
// libbson and nlohmann-json code for the same document. Target: the declaration costs at most
// 1.5 times the hand-written code.

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <bson/bson.h>
#include <nlohmann/json.hpp>

#include "bench/bench_rounds.h"
#include "bench/paired_comparison.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/json_codec.h"

namespace {

// SampleProfile fills this struct by brace lists in member order (id, amount, claimed), so
// reordering the members changes what those lists mean or stops them compiling.
struct Reward {
    std::string id;
    std::int32_t amount = 0;
    bool claimed = false;

    // Each entry pairs a document key with a member pointer. The hand-written readers and writers
    // spell the same keys as literals, so a key renamed here must be renamed there too, or the two
    // sides handle different documents.
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("id", &Reward::id), Field("amount", &Reward::amount),
                          Field("claimed", &Reward::claimed)};
    }
};

// Covers the three numeric kinds: a 32-bit integer, a 64-bit integer and a double. The
// hand-written BSON code uses the matching type for each, and its reader skips a value stored as
// any other type.
struct Stats {
    std::int32_t level = 0;
    std::int64_t xp = 0;
    double multiplier = 1;

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("level", &Stats::level), Field("xp", &Stats::xp),
                          Field("multiplier", &Stats::multiplier)};
    }
};

// The initial values double as the result for absent keys: the hand-written readers assign only
// what they find, so a document without DataVersion leaves dataVersion at 26.
struct Profile {
    std::string playerName;
    std::int32_t levelIndex = 0;
    std::int32_t noAdsOfferImpressions = 0;
    std::int32_t watchedRewardedVideoCount = 0;
    bool isRateAppShown = false;
    bool isCloudSaveActivated = false;
    bool isCloudSaveFirstSyncRequired = true;
    bool chatTutorialCompleted = false;
    std::string cloudSaveInstanceId;
    std::int64_t cloudSaveTime = 0;
    std::int32_t dataVersion = 26;
    std::int32_t originalDataVersion = 26;
    double playTime = 0;
    std::int32_t resourceMinesGradesLevel = -1;
    Stats stats;
    std::vector<Reward> rewards;
    std::map<std::string, std::int32_t> counters;

    // Keys are not derived from member names: levelIndex is stored as "_levelIndex" and rewards as
    // "_levelUprewards". The order matches the hand-written writers and the comparison chain in
    // HandReadBson.
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Profile;
        return std::tuple{
            Field("PlayerName", &T::playerName),
            Field("_levelIndex", &T::levelIndex),
            Field("NoAdsOfferImpressions", &T::noAdsOfferImpressions),
            Field("WatchedRewardedVideoCount", &T::watchedRewardedVideoCount),
            Field("IsRateAppShown", &T::isRateAppShown),
            Field("_isCloudSaveActivated", &T::isCloudSaveActivated),
            Field("IsCloudSaveFirstSyncRequired", &T::isCloudSaveFirstSyncRequired),
            Field("ChatTutorialCompleted", &T::chatTutorialCompleted),
            Field("_cloudSaveInstanceId", &T::cloudSaveInstanceId),
            Field("CloudSaveTime", &T::cloudSaveTime),
            Field("DataVersion", &T::dataVersion),
            Field("OriginalDataVersion", &T::originalDataVersion),
            Field("PlayTime", &T::playTime),
            Field("_resourceMinesGradesLevel", &T::resourceMinesGradesLevel),
            Field("Stats", &T::stats),
            Field("_levelUprewards", &T::rewards),
            Field("Counters", &T::counters),
        };
    }
};

// Builds the one input that all four comparisons share. Members not set here, such as
// chatTutorialCompleted and dataVersion, keep their defaults but are still written, so the
// hand-written documents always have all 17 top-level keys.
Profile SampleProfile() {
    Profile profile;
    profile.playerName = "Islander";
    profile.levelIndex = 12;
    profile.noAdsOfferImpressions = 3;
    profile.watchedRewardedVideoCount = 41;
    profile.isRateAppShown = true;
    profile.cloudSaveInstanceId = "00112233-4455-6677-8899-aabbccddeeff";
    // Too large for 32 bits, as is the xp value below, so both must travel as 64-bit integers
    // through every codec.
    profile.cloudSaveTime = 1700000000123;
    profile.playTime = 12345.5;
    profile.stats = {17, 123456789012, 1.25};
    // Ten rewards and ten counters: i = 3 gives the reward {"reward_3", 30, false} and the counter
    // "counter_3" = 3. The single-digit suffixes make the map's sorted order the same as the
    // numeric order.
    for (int i = 0; i < 10; ++i) {
        profile.rewards.push_back({"reward_" + std::to_string(i), i * 10, i % 2 == 0});
        profile.counters["counter_" + std::to_string(i)] = i;
    }
    return profile;
}

// Hand-written libbson code for the same document.

void AppendKey(std::uint32_t index, const char** key, char (&buffer)[16], int& length) {
    // For indexes below 1000 libbson points key at a constant string and leaves buffer untouched;
    // from 1000 on it formats the digits into buffer. The caller must therefore use key, not
    // buffer, and keep buffer alive as long as key. Sixteen bytes hold the ten digits of the
    // largest index and the terminator.
    length = static_cast<int>(bson_uint32_to_string(index, key, buffer, sizeof buffer));
}

// Appends the fields one after another in declaration order, since BSON keeps the order of
// appending, and returns the finished document as an independent byte vector.
std::vector<std::uint8_t> HandWriteBson(const Profile& p) {
    bson_t doc;
    bson_init(&doc);
    // The -1 tells libbson to measure the literal key itself. The value's length is passed
    // explicitly, so the string is not measured again.
    bson_append_utf8(&doc, "PlayerName", -1, p.playerName.data(),
                     static_cast<int>(p.playerName.size()));
    bson_append_int32(&doc, "_levelIndex", -1, p.levelIndex);
    bson_append_int32(&doc, "NoAdsOfferImpressions", -1, p.noAdsOfferImpressions);
    bson_append_int32(&doc, "WatchedRewardedVideoCount", -1, p.watchedRewardedVideoCount);
    bson_append_bool(&doc, "IsRateAppShown", -1, p.isRateAppShown);
    bson_append_bool(&doc, "_isCloudSaveActivated", -1, p.isCloudSaveActivated);
    bson_append_bool(&doc, "IsCloudSaveFirstSyncRequired", -1, p.isCloudSaveFirstSyncRequired);
    bson_append_bool(&doc, "ChatTutorialCompleted", -1, p.chatTutorialCompleted);
    bson_append_utf8(&doc, "_cloudSaveInstanceId", -1, p.cloudSaveInstanceId.data(),
                     static_cast<int>(p.cloudSaveInstanceId.size()));
    bson_append_int64(&doc, "CloudSaveTime", -1, p.cloudSaveTime);
    bson_append_int32(&doc, "DataVersion", -1, p.dataVersion);
    bson_append_int32(&doc, "OriginalDataVersion", -1, p.originalDataVersion);
    bson_append_double(&doc, "PlayTime", -1, p.playTime);
    bson_append_int32(&doc, "_resourceMinesGradesLevel", -1, p.resourceMinesGradesLevel);
    // One child serves the three nested containers in turn. Each begin call sets it up afresh, and
    // its matching end call must come before anything else is appended to doc, because the child
    // writes into the parent's storage while it is open.
    bson_t child;
    bson_append_document_begin(&doc, "Stats", -1, &child);
    bson_append_int32(&child, "level", -1, p.stats.level);
    bson_append_int64(&child, "xp", -1, p.stats.xp);
    bson_append_double(&child, "multiplier", -1, p.stats.multiplier);
    bson_append_document_end(&doc, &child);
    bson_append_array_begin(&doc, "_levelUprewards", -1, &child);
    // A BSON array is stored as a document whose keys are the decimal indexes "0", "1", "2" and so
    // on, so each element needs a key made from i.
    for (std::uint32_t i = 0; i < p.rewards.size(); ++i) {
        const char* key;
        char buffer[16];
        int length;
        AppendKey(i, &key, buffer, length);
        bson_t item;
        // The length from AppendKey is passed along, which saves libbson measuring the key. The
        // item is nested in child, so it has to be closed before the next element starts.
        bson_append_document_begin(&child, key, length, &item);
        const Reward& reward = p.rewards[i];
        bson_append_utf8(&item, "id", -1, reward.id.data(), static_cast<int>(reward.id.size()));
        bson_append_int32(&item, "amount", -1, reward.amount);
        bson_append_bool(&item, "claimed", -1, reward.claimed);
        bson_append_document_end(&child, &item);
    }
    bson_append_array_end(&doc, &child);
    bson_append_document_begin(&doc, "Counters", -1, &child);
    for (const auto& [key, value] : p.counters) {
        // Here the key is data rather than a literal, and its known size replaces the -1. An empty
        // map gives an empty "Counters" document, not a missing key.
        bson_append_int32(&child, key.data(), static_cast<int>(key.size()), value);
    }
    bson_append_document_end(&doc, &child);
    // The pointer refers to memory owned by doc, so the bytes are copied before bson_destroy;
    // afterwards it would dangle. doc.len counts the whole encoded document, including its length
    // header and closing zero byte.
    const std::uint8_t* data = bson_get_data(&doc);
    std::vector<std::uint8_t> bytes(data, data + doc.len);
    bson_destroy(&doc);
    return bytes;
}

// Copies the text out of the document's buffer, so the result outlives the bytes being read.
// Callers check BSON_ITER_HOLDS_UTF8 first, because for other types libbson returns a null
// pointer.
std::string IterString(const bson_iter_t& iter) {
    std::uint32_t length = 0;
    const char* text = bson_iter_utf8(&iter, &length);
    return std::string(text, length);
}

// Reads one array element, with parent standing on that element. A key that is unknown or holds
// another type is passed over, leaving that member of reward as the caller supplied it.
void HandReadReward(const bson_iter_t& parent, Reward& reward) {
    bson_iter_t iter;
    bson_iter_recurse(&parent, &iter);
    while (bson_iter_next(&iter)) {
        const char* key = bson_iter_key(&iter);
        if (std::strcmp(key, "id") == 0 && BSON_ITER_HOLDS_UTF8(&iter)) {
            reward.id = IterString(iter);
        } else if (std::strcmp(key, "amount") == 0 && BSON_ITER_HOLDS_INT32(&iter)) {
            reward.amount = bson_iter_int32(&iter);
        } else if (std::strcmp(key, "claimed") == 0 && BSON_ITER_HOLDS_BOOL(&iter)) {
            reward.claimed = bson_iter_bool(&iter);
        }
    }
}

// Walks the document once and dispatches on each key through a chain of string comparisons.
// Scalars are overwritten, but rewards are appended and counters merged, so p must be newly made
// for the result to equal the document.
void HandReadBson(const std::vector<std::uint8_t>& bytes, Profile& p) {
    bson_t doc;
    // Wraps the bytes without copying them, so they must outlive the iteration, and there is
    // nothing for bson_destroy to free.
    bson_init_static(&doc, bytes.data(), bytes.size());
    bson_iter_t iter;
    bson_iter_init(&iter, &doc);
    while (bson_iter_next(&iter)) {
        const char* key = bson_iter_key(&iter);
        // Key and type are tested together: a known key with an unexpected type matches no branch
        // and is ignored. Branch order affects cost. With keys arriving in chain order, the first
        // needs one comparison and the seventeenth needs 17, making 153 for the top level.
        if (std::strcmp(key, "PlayerName") == 0 && BSON_ITER_HOLDS_UTF8(&iter)) {
            p.playerName = IterString(iter);
        } else if (std::strcmp(key, "_levelIndex") == 0 && BSON_ITER_HOLDS_INT32(&iter)) {
            p.levelIndex = bson_iter_int32(&iter);
        } else if (std::strcmp(key, "NoAdsOfferImpressions") == 0 && BSON_ITER_HOLDS_INT32(&iter)) {
            p.noAdsOfferImpressions = bson_iter_int32(&iter);
        } else if (std::strcmp(key, "WatchedRewardedVideoCount") == 0
                   && BSON_ITER_HOLDS_INT32(&iter)) {
            p.watchedRewardedVideoCount = bson_iter_int32(&iter);
        } else if (std::strcmp(key, "IsRateAppShown") == 0 && BSON_ITER_HOLDS_BOOL(&iter)) {
            p.isRateAppShown = bson_iter_bool(&iter);
        } else if (std::strcmp(key, "_isCloudSaveActivated") == 0 && BSON_ITER_HOLDS_BOOL(&iter)) {
            p.isCloudSaveActivated = bson_iter_bool(&iter);
        } else if (std::strcmp(key, "IsCloudSaveFirstSyncRequired") == 0
                   && BSON_ITER_HOLDS_BOOL(&iter)) {
            p.isCloudSaveFirstSyncRequired = bson_iter_bool(&iter);
        } else if (std::strcmp(key, "ChatTutorialCompleted") == 0 && BSON_ITER_HOLDS_BOOL(&iter)) {
            p.chatTutorialCompleted = bson_iter_bool(&iter);
        } else if (std::strcmp(key, "_cloudSaveInstanceId") == 0 && BSON_ITER_HOLDS_UTF8(&iter)) {
            p.cloudSaveInstanceId = IterString(iter);
        } else if (std::strcmp(key, "CloudSaveTime") == 0 && BSON_ITER_HOLDS_INT64(&iter)) {
            p.cloudSaveTime = bson_iter_int64(&iter);
        } else if (std::strcmp(key, "DataVersion") == 0 && BSON_ITER_HOLDS_INT32(&iter)) {
            p.dataVersion = bson_iter_int32(&iter);
        } else if (std::strcmp(key, "OriginalDataVersion") == 0 && BSON_ITER_HOLDS_INT32(&iter)) {
            p.originalDataVersion = bson_iter_int32(&iter);
        } else if (std::strcmp(key, "PlayTime") == 0 && BSON_ITER_HOLDS_DOUBLE(&iter)) {
            p.playTime = bson_iter_double(&iter);
        } else if (std::strcmp(key, "_resourceMinesGradesLevel") == 0
                   && BSON_ITER_HOLDS_INT32(&iter)) {
            p.resourceMinesGradesLevel = bson_iter_int32(&iter);
        } else if (std::strcmp(key, "Stats") == 0 && BSON_ITER_HOLDS_DOCUMENT(&iter)) {
            bson_iter_t child;
            // The child iterator starts before the first element, so bson_iter_next must be called
            // before any key or value is read. The outer iterator stays on "Stats" and moves on
            // afterwards.
            bson_iter_recurse(&iter, &child);
            while (bson_iter_next(&child)) {
                const char* name = bson_iter_key(&child);
                if (std::strcmp(name, "level") == 0 && BSON_ITER_HOLDS_INT32(&child)) {
                    p.stats.level = bson_iter_int32(&child);
                } else if (std::strcmp(name, "xp") == 0 && BSON_ITER_HOLDS_INT64(&child)) {
                    p.stats.xp = bson_iter_int64(&child);
                } else if (std::strcmp(name, "multiplier") == 0 && BSON_ITER_HOLDS_DOUBLE(&child)) {
                    p.stats.multiplier = bson_iter_double(&child);
                }
            }
        } else if (std::strcmp(key, "_levelUprewards") == 0 && BSON_ITER_HOLDS_ARRAY(&iter)) {
            bson_iter_t child;
            bson_iter_recurse(&iter, &child);
            while (bson_iter_next(&child)) {
                // A new Reward for each element, so fields absent from one element fall back to
                // defaults instead of keeping the previous element's values. The array's index
                // keys are not looked at; document order decides the position.
                Reward reward;
                HandReadReward(child, reward);
                p.rewards.push_back(std::move(reward));
            }
        } else if (std::strcmp(key, "Counters") == 0 && BSON_ITER_HOLDS_DOCUMENT(&iter)) {
            bson_iter_t child;
            bson_iter_recurse(&iter, &child);
            while (bson_iter_next(&child)) {
                // Counter names are free-form, so only the type is checked. Entries of another
                // type are skipped, and a repeated name keeps its last value.
                if (BSON_ITER_HOLDS_INT32(&child)) {
                    p.counters[bson_iter_key(&child)] = bson_iter_int32(&child);
                }
            }
        }
    }
}

// Hand-written nlohmann-json code for the same document.

std::string HandWriteJson(const Profile& p) {
    // The ordered variant keeps keys in insertion order; plain nlohmann::json would sort them and
    // give a different text from the declared order.
    nlohmann::ordered_json json;
    json["PlayerName"] = p.playerName;
    json["_levelIndex"] = p.levelIndex;
    json["NoAdsOfferImpressions"] = p.noAdsOfferImpressions;
    json["WatchedRewardedVideoCount"] = p.watchedRewardedVideoCount;
    json["IsRateAppShown"] = p.isRateAppShown;
    json["_isCloudSaveActivated"] = p.isCloudSaveActivated;
    json["IsCloudSaveFirstSyncRequired"] = p.isCloudSaveFirstSyncRequired;
    json["ChatTutorialCompleted"] = p.chatTutorialCompleted;
    json["_cloudSaveInstanceId"] = p.cloudSaveInstanceId;
    json["CloudSaveTime"] = p.cloudSaveTime;
    json["DataVersion"] = p.dataVersion;
    json["OriginalDataVersion"] = p.originalDataVersion;
    json["PlayTime"] = p.playTime;
    json["_resourceMinesGradesLevel"] = p.resourceMinesGradesLevel;
    // A brace list made up entirely of pairs that start with a string becomes a JSON object, not
    // an array of arrays.
    json["Stats"] = {
        {"level", p.stats.level}, {"xp", p.stats.xp}, {"multiplier", p.stats.multiplier}};
    // Created explicitly as an array so that an empty list is written as [] and not as null, the
    // value of a default-constructed json.
    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
    for (const Reward& reward : p.rewards) {
        rewards.push_back(
            {{"id", reward.id}, {"amount", reward.amount}, {"claimed", reward.claimed}});
    }
    // Moving hands the built tree over instead of deep-copying ten objects, which would add to the
    // hand-written side's time.
    json["_levelUprewards"] = std::move(rewards);
    // As with the array above, the explicit kind makes an empty map come out as {} and not null.
    nlohmann::ordered_json counters = nlohmann::ordered_json::object();
    for (const auto& [key, value] : p.counters) {
        counters[key] = value;
    }
    json["Counters"] = std::move(counters);
    // Without an indent argument, dump writes compact text with no line breaks or padding.
    return json.dump();
}

// Leaves value untouched when the key is absent, so defaults survive. Unlike the BSON reader,
// which skips a value of the wrong type, get_to throws when the value cannot be converted.
template <class T>
void Take(const nlohmann::ordered_json& json, const char* key, T& value) {
    if (auto found = json.find(key); found != json.end()) {
        found->get_to(value);
    }
}

// Parses the whole text into a tree first, then looks up each member by key, so key order does not
// affect the result. Malformed text throws from parse. Rewards are appended here too, so p should
// be new.
void HandReadJson(const std::string& text, Profile& p) {
    auto json = nlohmann::ordered_json::parse(text);
    Take(json, "PlayerName", p.playerName);
    Take(json, "_levelIndex", p.levelIndex);
    Take(json, "NoAdsOfferImpressions", p.noAdsOfferImpressions);
    Take(json, "WatchedRewardedVideoCount", p.watchedRewardedVideoCount);
    Take(json, "IsRateAppShown", p.isRateAppShown);
    Take(json, "_isCloudSaveActivated", p.isCloudSaveActivated);
    Take(json, "IsCloudSaveFirstSyncRequired", p.isCloudSaveFirstSyncRequired);
    Take(json, "ChatTutorialCompleted", p.chatTutorialCompleted);
    Take(json, "_cloudSaveInstanceId", p.cloudSaveInstanceId);
    Take(json, "CloudSaveTime", p.cloudSaveTime);
    Take(json, "DataVersion", p.dataVersion);
    Take(json, "OriginalDataVersion", p.originalDataVersion);
    Take(json, "PlayTime", p.playTime);
    Take(json, "_resourceMinesGradesLevel", p.resourceMinesGradesLevel);
    if (auto stats = json.find("Stats"); stats != json.end()) {
        Take(*stats, "level", p.stats.level);
        Take(*stats, "xp", p.stats.xp);
        Take(*stats, "multiplier", p.stats.multiplier);
    }
    if (auto rewards = json.find("_levelUprewards"); rewards != json.end()) {
        for (const auto& item : *rewards) {
            Reward reward;
            Take(item, "id", reward.id);
            Take(item, "amount", reward.amount);
            Take(item, "claimed", reward.claimed);
            p.rewards.push_back(std::move(reward));
        }
    }
    if (auto counters = json.find("Counters"); counters != json.end()) {
        // items() supplies the key along with each value, which a plain range-for over the object
        // would not.
        for (const auto& [key, value] : counters->items()) {
            p.counters[key] = value.get<std::int32_t>();
        }
    }
}

// Each pair runs interleaved in one process (paired_comparison.h): "ratio" is the median of
// declared / hand-written over the rounds.
constexpr int kRounds = 201;
constexpr int kBatch = 200;

// The sample is built once, outside the compared lambdas. The declared version comes first and the
// hand-written one second, the order the ratio depends on. DoNotOptimize keeps each otherwise
// unused result from being optimised away.
void BM_BsonWrite_DeclaredVsHand(benchmark::State& state) {
    const Profile profile = SampleProfile();
    Bench::ComparePaired(
        state, [&] { benchmark::DoNotOptimize(Runtime::ToBson(profile)); },
        [&] { benchmark::DoNotOptimize(HandWriteBson(profile)); }, kBatch);
}

// Iterations fixes the number of rounds, where the library would otherwise choose it from the
// measured time. Rounds cuts it to 1 in a smoke run.
BENCHMARK(BM_BsonWrite_DeclaredVsHand)
    ->Iterations(Bench::Rounds(kRounds))
    ->Unit(benchmark::kMillisecond);

// Reading a new Profile from `input` through the declaration and by hand.
template <class Input, class Declared, class Hand>
void CompareReads(benchmark::State& state, const Input& input, Declared declared, Hand hand) {
    Bench::ComparePaired(
        state,
        [&] {
            // A new Profile for each call, because the hand-written readers append to rewards: a
            // reused one would grow by ten elements each time. Both sides bear the same
            // construction cost.
            Profile profile;
            declared(input, profile);
            benchmark::DoNotOptimize(profile);
        },
        [&] {
            Profile profile;
            hand(input, profile);
            benchmark::DoNotOptimize(profile);
        },
        kBatch);
}

// Both readers get the bytes of the declared writer, so HandReadBson must recognise its keys and
// value types; anything it skipped would make the hand-written side look cheaper. The temporary
// input lives until CompareReads returns, so holding it by reference is enough.
void BM_BsonRead_DeclaredVsHand(benchmark::State& state) {
    CompareReads(
        state, Runtime::ToBson(SampleProfile()),
        [](const std::vector<std::uint8_t>& bytes, Profile& profile) {
            Runtime::PopulateFromBson(bytes, profile);
        },
        HandReadBson);
}

BENCHMARK(BM_BsonRead_DeclaredVsHand)
    ->Iterations(Bench::Rounds(kRounds))
    ->Unit(benchmark::kMillisecond);

void BM_JsonWrite_DeclaredVsHand(benchmark::State& state) {
    const Profile profile = SampleProfile();
    Bench::ComparePaired(
        state, [&] { benchmark::DoNotOptimize(Runtime::ToJsonText(profile)); },
        [&] { benchmark::DoNotOptimize(HandWriteJson(profile)); }, kBatch);
}

BENCHMARK(BM_JsonWrite_DeclaredVsHand)
    ->Iterations(Bench::Rounds(kRounds))
    ->Unit(benchmark::kMillisecond);

// As with BSON, the declared writer produces the text once and both readers parse that same text.
void BM_JsonRead_DeclaredVsHand(benchmark::State& state) {
    CompareReads(
        state, Runtime::ToJsonText(SampleProfile()),
        [](const std::string& text, Profile& profile) {
            Runtime::PopulateFromJsonText(text, profile);
        },
        HandReadJson);
}

BENCHMARK(BM_JsonRead_DeclaredVsHand)
    ->Iterations(Bench::Rounds(kRounds))
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Expands to main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
