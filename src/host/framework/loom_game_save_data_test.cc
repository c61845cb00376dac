/*
 * Runs the save base through a small derived save, mostly against a provider that counts calls
 * instead of touching storage. The fixture takes over the clock, and Pass moves it and then runs
 * due timers, so throttling is tested without waiting. Attach installs a fresh counting provider
 * through the static entry of the save class. The last test switches to a JSON file provider to
 * follow real data from one provider to the next.
 */
#include "host/framework/loom_game_save_data.h"

#include <climits>
#include <fstream>

#include <gtest/gtest.h>

#include "host/storage/json_file_provider.h"
#include "host/storage/storage_service.h"
#include "platform/engine/application.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

class GameSave : public LoomGameSaveData {
public:
    int level = 0;

    static constexpr auto Fields() {
        // Base fields come first, so level ends up last in the JSON text.
        return std::tuple_cat(LoomGameSaveData::Fields(),
                              std::tuple{Runtime::Field("level", &GameSave::level)});
    }
};

// Counts what the save asks of its provider.
class CountingProvider : public Halden::Storage::IDataProviderMutable<GameSave> {
public:
    int saves = 0;
    int loads = 0;
    int deletes = 0;

    std::shared_ptr<GameSave> Data() const override { return _data; }

    void SetData(std::shared_ptr<GameSave> data) override { _data = std::move(data); }

    bool HasData() const override { return _data != nullptr; }

    void Save() override { ++saves; }

    void Delete() override { ++deletes; }

    void LoadOrCreate() override {
        ++loads;
        // Builds a new object without calling OnAfterLoad, so IsFirstLaunch stays true here.
        _data = std::make_shared<GameSave>();
    }

    void Clear() override { _data = nullptr; }

private:
    std::shared_ptr<GameSave> _data;
};

struct Change {
    int index, value, change;
    std::string placement;
    bool operator==(const Change&) const = default;
};

class LoomGameSaveDataTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    void SetUp() override { Runtime::Clock::UseManualTime(); }

    void TearDown() override { Runtime::Clock::UseSystemTime(); }

    // Moves real time on and runs what has come due.
    static void Pass(double seconds) {
        // The clock counts nanoseconds, so 0.5 s becomes 500'000'000. The advance comes first, so
        // that RunPending sees the new time.
        Runtime::Clock::Advance(static_cast<std::int64_t>(seconds * 1e9));
        Runtime::MainThreadContext::RunPending();
    }

    std::shared_ptr<CountingProvider> Attach() {
        auto provider = std::make_shared<CountingProvider>();
        // T is named because it cannot be deduced from a pointer to the derived provider.
        LoomGameSaveData::SetDataProvider<GameSave>(provider);
        return provider;
    }
};

TEST_F(LoomGameSaveDataTest, CurrencyTable) {
    GameSave save;
    std::vector<Change> changes;
    save.CurrencyChanged.Add([&](int index, int value, int change, const std::string& placement) {
        changes.push_back({index, value, change, placement});
    });

    // Grows the empty list to {0, 0, 0, 10}; the filler zeros raise no events.
    EXPECT_TRUE(save.SetCurrency(3, 10, "shop"));
    EXPECT_EQ(save.GetCurrency(0), 0);
    EXPECT_EQ(save.GetCurrency(3), 10);
    EXPECT_EQ(save.GetCurrency(4), 0);
    EXPECT_EQ(save.GetCurrency(-1), 0);
    EXPECT_TRUE(save.SetCurrency(1, 5, "a"));
    EXPECT_TRUE(save.SetCurrency(1, 5, "b"));
    // Refused calls raise no event, so neither this one nor the later index -1 shows up in the
    // expected list.
    EXPECT_FALSE(save.SetCurrency(-1, 5, "c"));

    save.SetCurrency(0, 2'147'483'000, "");
    EXPECT_EQ(save.ChangeCurrency(0, 1'000, "x"), INT_MAX);
    // From INT_MAX down to this value is -4'294'966'647, which wraps by 2^32 to 649.
    save.SetCurrency(0, -2'147'483'000, "");
    // The sum -2'147'484'000 stops at INT_MIN, so the reported change is -648 rather than -1'000.
    EXPECT_EQ(save.ChangeCurrency(0, -1'000, "y"), INT_MIN);
    EXPECT_EQ(save.ChangeCurrency(-1, 5, "z"), 0);  // nothing stored: the stored value, not 5
    save.SetCurrency(2, INT_MIN, "");
    save.SetCurrency(2, INT_MAX, "w");  // the change wraps around

    EXPECT_EQ(changes, (std::vector<Change>{{3, 10, 10, "shop"},
                                            {1, 5, 5, "a"},
                                            {1, 5, 0, "b"},
                                            {0, 2'147'483'000, 2'147'483'000, ""},
                                            {0, INT_MAX, 647, "x"},
                                            {0, -2'147'483'000, 649, ""},  // wrapped
                                            {0, INT_MIN, -648, "y"},
                                            {2, INT_MIN, INT_MIN, ""},
                                            {2, INT_MAX, -1, "w"}}));
}

TEST_F(LoomGameSaveDataTest, SavesAreThrottledAndARefusedSaveIsWrittenLater) {
    EXPECT_FALSE(LoomGameSaveData::Save(true));  // no provider
    auto provider = Attach();
    EXPECT_EQ(provider->loads, 1);

    Pass(0.5);
    EXPECT_FALSE(LoomGameSaveData::Save());  // within the first second
    // Keeps the timer of the first refusal, which is why one write follows and not two.
    EXPECT_FALSE(LoomGameSaveData::Save());
    Pass(0.4);
    EXPECT_EQ(provider->saves, 0);
    Pass(0.1);  // t = 1.0: the refused save is written, once
    EXPECT_EQ(provider->saves, 1);

    Pass(1.0);
    // The timer's write at 1.0 moved the timestamp, and 2.0 - 1.0 is no longer below the interval.
    EXPECT_TRUE(LoomGameSaveData::Save());  // t = 2.0
    Pass(0.4);
    EXPECT_FALSE(LoomGameSaveData::Save());
    EXPECT_TRUE(LoomGameSaveData::Save(true));  // forced: at once, and the pending one is dropped
    // The three are the timer at 1.0, the plain save at 2.0 and the forced one at 2.4.
    EXPECT_EQ(provider->saves, 3);
    // Runs past 3.0, where the dropped timer would have fired.
    Pass(2.0);
    EXPECT_EQ(provider->saves, 3);
    EXPECT_EQ(Runtime::MainThreadContext::PendingTimerCount(), 0u);
}

TEST_F(LoomGameSaveDataTest, TheProviderIsRegisteredAsTheAutosavedGameSave) {
    auto provider = Attach();
    EXPECT_EQ(LoomGameSaveData::Instance(), provider->Data());
    EXPECT_THROW(
        Halden::Storage::StorageService::Instance().AddDataProvider("lw-gamesave", provider),
        Runtime::ArgumentException);

    auto next = Attach();  // replaces the registration
    EXPECT_EQ(LoomGameSaveData::Instance(), next->Data());
    // Removal by object finds nothing, since the second Attach already detached this provider.
    EXPECT_FALSE(Halden::Storage::StorageService::Instance().RemoveDataProvider(*provider));

    LoomGameSaveData::SetDataProvider<GameSave>(nullptr);
    EXPECT_EQ(LoomGameSaveData::Instance(), nullptr);
    EXPECT_FALSE(Halden::Storage::StorageService::Instance().RemoveDataProvider("lw-gamesave"));
}

TEST_F(LoomGameSaveDataTest, DeleteAndCloseApplicationDropsAPendingSave) {
    auto provider = Attach();
    // At time 0 the save is refused and leaves a timer due at 1.0.
    EXPECT_FALSE(LoomGameSaveData::Save());
    LoomGameSaveData::DeleteAndCloseApplication();
    EXPECT_EQ(provider->deletes, 1);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_FALSE(Halden::Storage::StorageService::Instance().RemoveDataProvider("lw-gamesave"));
    // Goes past the timer's due time to show it was cancelled.
    Pass(2.0);
    EXPECT_EQ(provider->saves, 0);
}

TEST_F(LoomGameSaveDataTest, StoredNamesAndTheFirstLaunch) {
    GameSave save;
    save.SetMuteSfx(true);
    // Index 1 leaves a zero at index 0, which the text shows as [0,7].
    save.SetCurrency(1, 7, "");
    save.level = 3;
    EXPECT_EQ(
        Runtime::ToJsonText(save),
        "{\"MuteMusic\":false,\"MuteSfx\":true,\"IsHapticEnabled\":true,\"_currencies\":[0,7],"
        "\"level\":3}");

    Engine::ScopedTestFolders folders;
    auto provider = std::make_shared<Halden::Storage::JsonFileProvider<GameSave>>(
        "gamesave.json", Halden::Storage::RuntimeMode::Disabled,
        Halden::Storage::RuntimeMode::Player);
    LoomGameSaveData::SetDataProvider<GameSave>(provider);
    EXPECT_TRUE(LoomGameSaveData::Instance()->IsFirstLaunch());  // created new
    LoomGameSaveData::Instance()->SetCurrency(0, 99, "");
    // Forced, because the manual clock has not moved and the throttle would refuse.
    EXPECT_TRUE(LoomGameSaveData::Save(true));

    // A second provider on the same file name starts without data, so its values must come from
    // the stored file.
    auto reader = std::make_shared<Halden::Storage::JsonFileProvider<GameSave>>(
        "gamesave.json", Halden::Storage::RuntimeMode::Disabled,
        Halden::Storage::RuntimeMode::Player);
    LoomGameSaveData::SetDataProvider<GameSave>(reader);
    EXPECT_FALSE(LoomGameSaveData::Instance()->IsFirstLaunch());
    EXPECT_EQ(LoomGameSaveData::Instance()->GetCurrency(0), 99);
}

}  // namespace
}  // namespace Loomwork
