#pragma once

// The framework's base of the player save: the first-launch flag, the music, sound-effect and
// haptics switches, and a list of integer currencies with a change event. Its static side owns
// the one data provider through which the save is loaded and written (registered with the
// storage service as "lw-gamesave", autosaved) and throttles saving to one save per second of
// real time unless the caller forces it.
//
// A save refused by the throttle is not dropped: it is written when the second is over (a timer
// of the main-thread context), so the last change before a quiet period reaches the disk.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "host/storage/data_object_events.h"
#include "host/storage/data_provider.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Loomwork {

class LoomGameSaveData : public Halden::Storage::Events::IAfterLoadedHandler,
                         public Halden::Storage::Events::IBeforeSaveHandler {
public:
    static constexpr const char* kProviderId = "lw-gamesave";
    static constexpr float IntervalBetweenSaves = 1.0f;

    // (currency index, new value, change, placement); raised by SetCurrency, also for a change
    // of 0, after the value was stored.
    Runtime::Event<int, int, int, const std::string&> CurrencyChanged;

    ~LoomGameSaveData() override = default;
    LoomGameSaveData(const LoomGameSaveData&) = delete;
    LoomGameSaveData& operator=(const LoomGameSaveData&) = delete;

    // True for a save created new, until it is loaded. Never stored.
    bool IsFirstLaunch() const { return _isFirstLaunch; }

    void SetIsFirstLaunch(bool value) { _isFirstLaunch = value; }

    bool MuteMusic() const { return _muteMusic; }

    void SetMuteMusic(bool value) { _muteMusic = value; }

    bool MuteSfx() const { return _muteSfx; }

    void SetMuteSfx(bool value) { _muteSfx = value; }

    bool IsHapticEnabled() const { return _isHapticEnabled; }

    void SetIsHapticEnabled(bool value) { _isHapticEnabled = value; }

    // 0 for a negative index or one past the end of the list.
    int GetCurrency(int index) const;

    // False, changing nothing, for a negative index. Otherwise stores the value (growing the list
    // with zeros when needed) and raises CurrencyChanged with the wrapped difference to the old
    // value (0 for a new entry).
    bool SetCurrency(int index, int value, const std::string& placement);

    // Adds `delta` with saturation at the 32-bit ends and stores the sum; returns the stored
    // value (for a negative index nothing is stored and the result is 0).
    int ChangeCurrency(int index, int delta, const std::string& placement);

    // Called by the provider after the save was read: the launch is not the first.
    void OnAfterLoad() override { _isFirstLaunch = false; }

    void OnBeforeSave() override {}

    // The data of the provider, or nothing without one.
    static std::shared_ptr<LoomGameSaveData> Instance();

    static const std::shared_ptr<Halden::Storage::IDataProvider<>>& DataProvider();

    // Detaches the previous provider from the storage service; loads the new one when it has no
    // data yet and registers it as "lw-gamesave" with autosave.
    template <std::derived_from<LoomGameSaveData> T>
    static void SetDataProvider(std::shared_ptr<Halden::Storage::IDataProvider<T>> provider) {
        std::function<std::shared_ptr<LoomGameSaveData>()> data;
        if (provider != nullptr) {
            data = [typed = provider.get()] {
                return std::shared_ptr<LoomGameSaveData>(typed->Data());
            };
        }
        SetUntypedDataProvider(std::move(provider), std::move(data));
    }

    // Whether a save was started: false without a provider, and (unless `ignoreLastTimestamp`)
    // within a second of real time since the last save, in which case the save is written when
    // that second is over.
    static bool Save(bool ignoreLastTimestamp = false);

    // Detaches the provider from the storage service, deletes its stored data and quits.
    static void DeleteAndCloseApplication();

    // Asks the engine to quit the application.
    static void CloseApplication();

    template <class Self = LoomGameSaveData>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Property("MuteMusic", &Self::MuteMusic, &Self::SetMuteMusic),
            Runtime::Property("MuteSfx", &Self::MuteSfx, &Self::SetMuteSfx),
            Runtime::Property("IsHapticEnabled", &Self::IsHapticEnabled, &Self::SetIsHapticEnabled),
            Runtime::Field("_currencies", &Self::_currencies),
        };
    }

protected:
    LoomGameSaveData() = default;

private:
    static void SetUntypedDataProvider(std::shared_ptr<Halden::Storage::IDataProvider<>> provider,
                                       std::function<std::shared_ptr<LoomGameSaveData>()> data);

    bool _isFirstLaunch = true;
    bool _muteMusic = false;
    bool _muteSfx = false;
    bool _isHapticEnabled = true;
    std::vector<std::int32_t> _currencies;
};

// Compiled in loom_game_save_data.cc; a game's save joins it with InlineBase.
RUNTIME_RECORD_PART_ELSEWHERE(LoomGameSaveData);

}  // namespace Loomwork
