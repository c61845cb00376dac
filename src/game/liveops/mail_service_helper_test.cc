#include "game/liveops/mail_service_helper.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/mail/quillbay_mail_provider.h"
#include "game/liveops/game_letter.h"
#include "host/framework/loom_game_settings.h"
#include "liveops/mail/mail_service.h"
#include "liveops/mail/sync_letters_result.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/resources.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"
#include "settings/game_settings.h"
#include "settings/sync_period.h"

namespace Game {
namespace {

TEST(MailServiceHelper, TheGamesInboxHasItsLocalProviderAndReportsErrorsToThePublisher) {
    Engine::ScopedTestFolders folders;
    Sdk::QuillKitNative::Install();
    std::ofstream(std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
                  / "mail-service.json")
        << R"({"ProvidersData": {"LocalMailProvider": 7}})";
    Runtime::ConsoleCapture console;
    Loomwork::Mail::MailServiceConfig config;
    MailServiceHelper::Configure(config);
    ASSERT_EQ(config.Providers().size(), 1U);
    EXPECT_EQ(config.Providers().front(), MailServiceHelper::LocalProvider());

    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    Runtime::Task<> configure = service.ConfigureAsync(config, {});
    Runtime::Task<> run = service.RunAsync(nullptr, {});
    Runtime::MainThreadContext::RunPending();
    run.Result();
    EXPECT_TRUE(service.IsEnabled());
    EXPECT_EQ(service.Letters()->Count(), 0U);
    const auto events = QuillKitInternal::Testing::TrackedEvents("mail_service");
    ASSERT_EQ(events.size(), 1U);
    // The publisher's log events carry the level, then the message.
    EXPECT_EQ(events[0].extra1, "Error");
    EXPECT_NE(events[0].extra2.find("Cannot cast object with id LocalMailProvider"),
              std::string::npos);
    ASSERT_FALSE(console.Entries().empty());
    EXPECT_EQ(console.Entries().front().type, Runtime::LogType::Error);
}

// The server's letters are the game's, decoded by their codes; one whose attachment does not
// read is still made, so the server provider keeps it and its sync goes on.
TEST(MailServiceHelper, TheServersLettersAreDecodedByTheirCodesAndABrokenOneIsStillMade) {
    Loomwork::Mail::QuillbayMailProviderConfig config;
    MailServiceHelper::ConfigureServerProvider(config);
    ASSERT_TRUE(config.LettersFactory);
    const auto make = [&config](std::optional<int> code, const char* attachment) {
        Loomwork::Mail::QuillbayLetterModel model;
        model.Id = "cup";
        model.Title = "Cup";
        model.Code = code;
        model.Attachment = Runtime::ToRawValue(Runtime::ParseJson(attachment));
        return std::dynamic_pointer_cast<const GameLetter>(config.LettersFactory(model));
    };
    const char* score = R"({"LBName": "cup", "Attachment": {"Score": 12}})";
    const auto scored = make(GameLetterAttachment::kScoreRewardCode, score);
    ASSERT_TRUE(scored);
    EXPECT_EQ(scored->LetterType(), GameLetterType::LeaderboardScoreReward);
    EXPECT_EQ(make(7, score)->LetterType(), GameLetterType::Common);
    Runtime::ConsoleCapture console;
    const auto broken = make(std::nullopt, R"("not an object")");
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->Attachment());
    EXPECT_EQ(broken->LetterType(), GameLetterType::Common);
    EXPECT_FALSE(console.Entries().empty());
}

// The server's letters sync on their own every period of the mail settings, in the letter formats
// they name, with the texts' fallback language, after the player's snapshot; a period that is no
// positive number leaves only the syncs the game asks for.
TEST(MailServiceHelper, TheServersLettersSyncOnTheMailSettingsPeriodInTheirFormats) {
    struct Case {
        std::string mail;
        std::optional<double> seconds;
        std::set<int> versions;
    };

    Engine::ScopedTestFolders folders;
    // The settings load once; each case authors their mail section anew.
    const auto settings = std::make_shared<GameSettings>();
    Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                [settings] { return settings; });
    for (const Case& c :
         std::vector<Case>{{R"({"_autoUpdatePeriod": 20, "_versions": [2, 3]})", 1200.0, {2, 3}},
                           {R"({"_autoUpdatePeriod": 0.5, "_versions": []})", 30.0, {}},
                           {R"({"_autoUpdatePeriod": 0, "_versions": [1]})", std::nullopt, {1}},
                           {R"({"_autoUpdatePeriod": -5, "_versions": []})", std::nullopt, {}}}) {
        Runtime::PopulateFromJsonText(R"({"_mail": )" + c.mail + "}", settings->AsRecord());
        Loomwork::Mail::QuillbayMailProviderConfig config;
        config.AutoSync = false;
        config.EnableLocalizationFallback = false;
        MailServiceHelper::ConfigureServerProvider(config);
        EXPECT_TRUE(config.UserDataProvider) << c.mail;
        EXPECT_TRUE(config.AutoSync) << c.mail;
        EXPECT_TRUE(config.EnableLocalizationFallback) << c.mail;
        EXPECT_EQ(config.AutoSyncPeriodSeconds, c.seconds) << c.mail;
        EXPECT_EQ(config.Versions, c.versions) << c.mail;
    }
    // Values no settings file can hold, as a hostile remote configuration might.
    EXPECT_FALSE(SyncPeriodSeconds(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(SyncPeriodSeconds(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(SyncPeriodSeconds(-std::numeric_limits<float>::infinity()));
}

// Each sync reports the letters it brought that carry a tracking payload, once: a letter it kept,
// changed or removed arrived in an earlier sync.
TEST(MailServiceHelper, ASyncReportsOnlyItsNewTrackedLetters) {
    Engine::ScopedTestFolders folders;
    Sdk::QuillKitNative::Install();
    Loomwork::Mail::MailServiceConfig config;
    MailServiceHelper::Configure(config);
    const auto letter = [](const char* id, std::optional<std::string> payload) {
        Loomwork::Mail::LetterModel model;
        model.Id = id;
        model.TrackingPayload = std::move(payload);
        return GameLetter::FromLocal(model);
    };
    auto result = std::make_shared<Loomwork::Mail::SyncLettersResult>();
    using Status = Loomwork::Mail::LetterSyncStatus;
    result->AddLetter(letter("kept", R"({"campaign":"kept"})"), Status::Unchanged);
    result->AddLetter(letter("welcome", R"({"campaign":"welcome"})"), Status::Added);
    result->AddLetter(letter("edited", R"({"campaign":"edited"})"), Status::Changed);
    result->AddLetter(letter("gone", R"({"campaign":"gone"})"), Status::Removed);
    result->AddLetter(letter("plain", std::nullopt), Status::Added);
    result->AddLetter(nullptr, Status::Added);
    Runtime::ConsoleCapture console;
    auto& completed = Loomwork::Mail::MailService::Instance().SyncLettersCompleted();
    completed.Raise(result);
    completed.Raise(Loomwork::Mail::SyncLettersResult::Empty());
    completed.Raise(nullptr);

    const auto received = QuillKitInternal::Testing::TrackedEvents("mail_received");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].extra1, R"({"campaign":"welcome"})");
    // A letter without a payload, as the built-in update letter every new save gets, has nothing
    // to report and warns of nothing.
    EXPECT_TRUE(console.Entries().empty());
}

}  // namespace
}  // namespace Game
