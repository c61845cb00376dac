/*
 * Tests the clan cache against a real file in its own data folder, with a clock that tests set by
 * hand. The fixture initializes the cache before a test body runs; the tests then store entries,
 * move the clock or save, and check the answers, the events and the JSON text. The storage service
 * is one shared instance, so a cache must unregister its provider before the next one registers
 * under the same key.
 */
#include "clans/clan_data_cache.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/publisher/group_models.h"
#include "clans/clan.h"
#include "clans/clan_cache_data.h"
#include "clans/clan_user.h"
#include "host/storage/storage_service.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "settings/clans_settings.h"

namespace Game::Clans {
namespace {

std::shared_ptr<ClanUser> Mate(std::string id, std::string username, std::string displayName) {
    auto data = std::make_shared<ClanUserData>();
    data->Id = std::move(id);
    data->Username = std::move(username);
    data->DisplayName = std::move(displayName);
    return std::make_shared<ClanUser>(GroupUserState::Member, data, 0);
}

// Two calls with one id give separate objects, which lets tests show that clans are compared by id
// and not by address.
Clan MakeClan(std::string id) {
    Nakama::GroupModel group;
    group.Id = std::move(id);
    group.Name = "Pirates";
    group.EdgeCount = 3;
    group.MaxCount = 30;
    return Clan(group);
}

// A cache on its own data folder and a hand-set clock.
class ClanDataCacheTest : public ::testing::Test {
protected:
    ClanDataCacheTest() { cache->Initialize(); }

    std::filesystem::path FilePath() const {
        return std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
               / ClanDataCache::kFileName;
    }

    std::string FileText() const {
        std::ifstream file(FilePath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::unique_ptr<ClanDataCache> MakeCache() {
        // Reads the fixture's `now` at every call, so assigning to it moves the cache's time; the
        // cache must not outlive the fixture.
        return std::make_unique<ClanDataCache>(settings, [this] { return now; });
    }

    // Declared before the cache and so destroyed after it, like the settings and the clock value:
    // the cache refers to those two until its destructor has run, and its file lies in these
    // folders.
    Engine::ScopedTestFolders folders;
    ClansSettings settings;
    Runtime::DateTime now = Runtime::DateTime(2026, 3, 1, 12, 0, 0);
    std::unique_ptr<ClanDataCache> cache = MakeCache();
};

TEST_F(ClanDataCacheTest, AFirstStartHoldsNothingValid) {
    EXPECT_EQ(cache->StoredClan(), nullptr);
    EXPECT_FALSE(cache->UserRole());
    EXPECT_TRUE(cache->Clanmates().empty());
    EXPECT_TRUE(cache->UserJoinRequests().empty());
    EXPECT_FALSE(cache->ClanScreenWasShown());
    EXPECT_FALSE(cache->LastSeenMessageId());
    EXPECT_FALSE(cache->IsValidFor(CacheType::Clanmates));
    EXPECT_FALSE(cache->IsValidFor(CacheType::ClanData));
    try {
        // 2 lies outside the two members, 0 and 1. The cast to void is for the [[nodiscard]]
        // result.
        static_cast<void>(cache->IsValidFor(static_cast<CacheType>(2)));
        ADD_FAILURE() << "no failure";
    } catch (const Runtime::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "cacheType");
    }
    // Without a record, readers answer empty and writers do nothing.
    cache->Dispose();
    cache->SaveClan(nullptr);
    // With a record this call would write the file at once, so the missing file below shows that
    // it returned early.
    cache->SetClanScreenWasShown(true);
    EXPECT_FALSE(cache->ClanScreenWasShown());
    EXPECT_TRUE(cache->Clanmates().empty());
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

TEST_F(ClanDataCacheTest, TheFileIsPlainJsonWithEveryKeyAndAutosaves) {
    const Clan clan = MakeClan("g1");
    cache->SaveClan(&clan);
    cache->SaveUserRole(GroupUserState::Admin);
    // Stored after the clan, because a change of clan would empty the clanmates and names again.
    cache->SaveClanmates({Mate("u1", "bee", "Bea")});
    cache->HelpedRequests()->insert("r1");
    cache->SetLastSeenMessageId("m7");
    cache->UserJoinRequests().push_back("g0");
    // Autosave saves registered providers; the storage service runs only in the host, so the
    // test saves as the manager does at shutdown.
    cache->Save();

    const nlohmann::json json = nlohmann::json::parse(FileText());
    for (const char* key : {"Clan", "UserRole", "Clanmates", "HelpRequests", "LastSeenMessageId",
                            "JoinRequests", "UserData", "ClanScreenWasShown"})
        EXPECT_TRUE(json.contains(key)) << key;
    EXPECT_EQ(json["UserRole"], 1);
    EXPECT_EQ(json["UserData"]["u1"]["DisplayName"], "Bea");
    EXPECT_FALSE(Halden::Storage::StorageService::Instance().RemoveDataProvider("missing"));

    // Another run reads it back; the entry times start over, so nothing is valid yet.
    cache.reset();
    cache = MakeCache();
    // Can register the same key again because the former cache's destructor removed it.
    cache->Initialize();
    ASSERT_TRUE(cache->StoredClan());
    EXPECT_EQ(cache->StoredClan()->Id(), "g1");
    EXPECT_EQ(cache->UserRole(), GroupUserState::Admin);
    ASSERT_EQ(cache->ClanmatesCount(), 1);
    EXPECT_EQ(cache->Clanmates()[0]->Name(), "Bea");
    EXPECT_EQ(cache->LastSeenMessageId(), "m7");
    EXPECT_EQ(cache->UserJoinRequests(), std::vector<std::string>{"g0"});
    EXPECT_TRUE(cache->HelpedRequests()->contains("r1"));
    EXPECT_FALSE(cache->IsValidFor(CacheType::Clanmates));
    // Registered for autosave under its id: a second registration is refused.
    EXPECT_THROW(Halden::Storage::StorageService::Instance().AddDataProvider(
                     ClanDataCache::kDataProviderKey, nullptr),
                 Runtime::ArgumentException);
}

TEST_F(ClanDataCacheTest, ClanmatesKeepTheirNames) {
    std::vector<std::pair<std::string, std::string>> changes;
    auto subscription = cache->ClanmateNameChanged.Subscribe(
        [&](const std::string& id, const std::string& name) { changes.emplace_back(id, name); });
    // No display name: the username is stored, and a first entry raises no event.
    cache->SaveClanmates({Mate("u1", "bee", "")});
    EXPECT_EQ(cache->TryGetMissedUserName("u1"), "bee");
    cache->SaveClanmates({Mate("u1", "bee", "Bea")});
    EXPECT_EQ(cache->TryGetMissedUserName("u1"), "Bea");
    // The empty name leaves Bea in place, so the next call finds no difference; without that rule
    // the table would flip and a second event would follow.
    cache->SaveClanmates({Mate("u1", "bee", "")});
    cache->SaveClanmates({Mate("u1", "bee", "Bea")});
    EXPECT_EQ(cache->TryGetMissedUserName("u1"), "Bea");
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"u1", "Bea"}}));
    EXPECT_FALSE(cache->TryGetMissedUserName("u9"));

    const Clan first = MakeClan("g1");
    cache->SaveClan(&first);
    // Added after g1 is stored, since storing another clan empties the table.
    cache->AddUserData("u2", "Cy");
    const Clan sameAgain = MakeClan("g1");
    cache->SaveClan(&sameAgain);
    EXPECT_EQ(cache->TryGetMissedUserName("u2"), "Cy");
    const Clan other = MakeClan("g2");
    cache->SaveClan(&other);
    EXPECT_FALSE(cache->TryGetMissedUserName("u2"));
    EXPECT_FALSE(cache->TryGetMissedUserName("u1"));
}

TEST_F(ClanDataCacheTest, AnotherClanForgetsTheFormerMembers) {
    const Clan first = MakeClan("g1");
    const Clan sameAgain = MakeClan("g1");
    const Clan other = MakeClan("g2");

    // Each row: the clan the player is in next (none: left or kicked).
    const struct {
        const Clan* next;
        bool keepsMembers;
    } cases[] = {{&sameAgain, true}, {&other, false}, {nullptr, false}};

    // Each round ends without a clan, so every row starts alike and stores g1 afresh.
    for (const auto& row : cases) {
        cache->SaveClan(&first);
        cache->SaveClanmates({Mate("u1", "bee", "Bea"), Mate("u2", "cy", "Cy")});
        // Must hold first, or a later false would not prove that the change of clan caused it.
        ASSERT_TRUE(cache->IsValidFor(CacheType::Clanmates));
        cache->SaveClan(row.next);
        SCOPED_TRACE(row.next ? row.next->Id() : "none");
        EXPECT_EQ(cache->ClanmatesCount(), row.keepsMembers ? 2 : 0);
        EXPECT_EQ(cache->IsValidFor(CacheType::Clanmates), row.keepsMembers);
        // The new clan's members are stored as usual.
        cache->SaveClanmates({Mate("u3", "dee", "Dee")});
        // One in every row: SaveClanmates replaces the list, even where the two former members
        // were kept.
        EXPECT_EQ(cache->ClanmatesCount(), 1);
        cache->SaveClan(nullptr);
    }
    // Written so: the next run does not read the former members back either.
    cache->SaveClan(&first);
    cache->SaveClanmates({Mate("u1", "bee", "Bea")});
    cache->SaveClan(&other);
    cache->Save();
    EXPECT_TRUE(nlohmann::json::parse(FileText())["Clanmates"].empty());
}

TEST_F(ClanDataCacheTest, EntriesAreValidForTheirLifetimeOnly) {
    // An empty list gets a time but still counts as no entry.
    cache->SaveClanmates({});
    EXPECT_FALSE(cache->IsValidFor(CacheType::Clanmates));
    cache->SaveClanmates({Mate("u1", "bee", "")});
    EXPECT_TRUE(cache->IsValidFor(CacheType::Clanmates));

    const Runtime::DateTime stored = now;
    // The last valid second; at exactly the full lifetime the entry is stale, as the comparison is
    // strict.
    now = stored.AddSeconds(settings.CacheLifetime() - 1);
    EXPECT_TRUE(cache->IsValidFor(CacheType::Clanmates));
    now = stored.AddSeconds(settings.CacheLifetime());
    EXPECT_FALSE(cache->IsValidFor(CacheType::Clanmates));
    // A clock set back makes the entry tell nothing.
    now = stored.AddSeconds(-1);
    EXPECT_FALSE(cache->IsValidFor(CacheType::Clanmates));
    // Back at the storing time the entry is valid again: asking changes nothing, and the answer
    // follows the clock.
    now = stored;
    EXPECT_TRUE(cache->IsValidFor(CacheType::Clanmates));
    cache->Invalidate();
    EXPECT_FALSE(cache->IsValidFor(CacheType::Clanmates));

    // Storing the clan records its entry's time; the entry needs a role too.
    const Clan clan = MakeClan("g1");
    cache->SaveClan(&clan);
    EXPECT_FALSE(cache->IsValidFor(CacheType::ClanData));
    cache->SaveUserRole(GroupUserState::Member);
    EXPECT_TRUE(cache->IsValidFor(CacheType::ClanData));
    now = stored.AddSeconds(settings.CacheLifetime());
    EXPECT_FALSE(cache->IsValidFor(CacheType::ClanData));
    now = stored;
    // A newer object of the same clan held elsewhere invalidates only the clan entry.
    cache->SaveClanmates({Mate("u1", "bee", "")});
    // With the clock back at the storing time both entries are valid, so the first check below
    // shows the effect of this call.
    cache->InvalidateClanData();
    EXPECT_FALSE(cache->IsValidFor(CacheType::ClanData));
    EXPECT_TRUE(cache->IsValidFor(CacheType::Clanmates));

    // Stored anew, so that only the setting changed next can make it invalid.
    cache->SaveClanmates({Mate("u1", "bee", "")});
    // The cache holds a reference to the settings and sees the change without being rebuilt.
    Runtime::PopulateFromJsonText(R"({"_isCacheEnabled":false})", settings);
    EXPECT_FALSE(cache->IsValidFor(CacheType::Clanmates));
}

TEST_F(ClanDataCacheTest, OnlyTheScreenFlagWritesAtOnceAndSoftClearWaitsForTheSave) {
    // False is already the value of a new record, so nothing is written.
    cache->SetClanScreenWasShown(false);
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    cache->SetClanScreenWasShown(true);
    ASSERT_TRUE(std::filesystem::exists(FilePath()));
    EXPECT_TRUE(nlohmann::json::parse(FileText())["ClanScreenWasShown"]);

    cache->SoftClear();
    EXPECT_FALSE(cache->ClanScreenWasShown());
    // The file still holds the flag of the replaced record until Save writes the empty one.
    EXPECT_TRUE(nlohmann::json::parse(FileText())["ClanScreenWasShown"]);
    cache->Save();
    EXPECT_FALSE(nlohmann::json::parse(FileText())["ClanScreenWasShown"]);
}

}  // namespace
}  // namespace Game::Clans
