/*
 * Holds the currency list logic and the process-wide state behind saving: one provider, a function
 * that fetches its data, the time of the last save and at most one pending timer. Save either
 * writes at once or leaves a timer that calls Save again with the throttle off. A write, a delete
 * and the process reset each cancel that timer first, so no stale write follows.
 */
#include "host/framework/loom_game_save_data.h"

#include <cmath>

#include "host/storage/storage_service.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/saturating_math.h"

namespace Loomwork {

RUNTIME_RECORD_PART(LoomGameSaveData)

namespace {

struct SaveState {
    std::shared_ptr<Halden::Storage::IDataProvider<>> provider;
    // Reads through a raw pointer taken from the provider, so it must be replaced together with
    // it.
    std::function<std::shared_ptr<LoomGameSaveData>()> data;
    float lastSaveTimestamp = 0;
    // The save refused by the throttle, written when the interval is over.
    Runtime::MainThreadContext::TimerKey pendingSave;
};

SaveState& SaveStatics() {
    static SaveState state;
    return state;
}

void CancelPendingSave() {
    SaveState& state = SaveStatics();
    if (state.pendingSave) {
        Runtime::MainThreadContext::RemoveTimer(state.pendingSave);
        state.pendingSave = {};
    }
}

void DeferSave() {
    SaveState& state = SaveStatics();
    // The due time depends only on the last save, so a second refusal would ask for the same
    // moment.
    if (state.pendingSave) {
        return;
    }
    double due =
        static_cast<double>(state.lastSaveTimestamp) + LoomGameSaveData::IntervalBetweenSaves;
    // Rounded up to whole nanoseconds so the timer is not early; a last save at 2.0 s gives
    // 3'000'000'000.
    state.pendingSave =
        Runtime::MainThreadContext::AddTimer(static_cast<std::int64_t>(std::ceil(due * 1e9)), [] {
            // The timer has fired, so its key is cleared before Save, which would otherwise try to
            // remove it.
            SaveStatics().pendingSave = {};
            LoomGameSaveData::Save(true);
        });
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] {
    // Must come first: the assignment below wipes the key, and the timer could no longer be
    // removed.
    CancelPendingSave();
    SaveStatics() = SaveState{};
});

int LoomGameSaveData::GetCurrency(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _currencies.size()) {
        return 0;
    }
    return _currencies[static_cast<std::size_t>(index)];
}

bool LoomGameSaveData::SetCurrency(int index, int value, const std::string& placement) {
    if (index < 0) {
        return false;
    }
    auto position = static_cast<std::size_t>(index);
    int change = value;
    if (position < _currencies.size()) {
        // The difference wraps around at the 32-bit ends, as the stored save expects.
        change = static_cast<std::int32_t>(static_cast<std::uint32_t>(value)
                                           - static_cast<std::uint32_t>(_currencies[position]));
        _currencies[position] = value;
    } else {
        // Fills the gap with zeros before the value; storing 10 at index 3 of an empty list gives
        // {0, 0, 0, 10}.
        _currencies.resize(position, 0);
        _currencies.push_back(value);
    }
    CurrencyChanged.Raise(index, value, change, placement);
    return true;
}

int LoomGameSaveData::ChangeCurrency(int index, int delta, const std::string& placement) {
    // The event gets the change after saturation: 2'147'483'000 plus 1'000 stops at INT_MAX, so it
    // reports 647.
    int value = Runtime::SafePlus(GetCurrency(index), delta);
    if (!SetCurrency(index, value, placement)) {
        return GetCurrency(index);
    }
    return value;
}

std::shared_ptr<LoomGameSaveData> LoomGameSaveData::Instance() {
    SaveState& state = SaveStatics();
    return state.data ? state.data() : nullptr;
}

const std::shared_ptr<Halden::Storage::IDataProvider<>>& LoomGameSaveData::DataProvider() {
    return SaveStatics().provider;
}

void LoomGameSaveData::SetUntypedDataProvider(
    std::shared_ptr<Halden::Storage::IDataProvider<>> provider,
    std::function<std::shared_ptr<LoomGameSaveData>()> data) {
    SaveState& state = SaveStatics();
    // The id must be free before the new provider is added under it, as a taken id makes
    // AddDataProvider throw.
    if (state.provider != nullptr) {
        Halden::Storage::StorageService::Instance().RemoveDataProvider(kProviderId);
    }
    if (provider != nullptr) {
        if (!provider->HasData()) {
            provider->LoadOrCreate();
        }
        Halden::Storage::StorageService::Instance().AddDataProvider(
            kProviderId, provider, Halden::Storage::DataProviderOptions::Autosave);
    }
    state.provider = std::move(provider);
    state.data = std::move(data);
}

bool LoomGameSaveData::Save(bool ignoreLastTimestamp) {
    SaveState& state = SaveStatics();
    if (state.provider == nullptr) {
        return false;
    }
    float now = Engine::Time::RealtimeSinceStartup();
    // The timestamp starts at 0, so the first second after startup is throttled too; a gap of
    // exactly 1.0 passes.
    if (!ignoreLastTimestamp && now - state.lastSaveTimestamp < IntervalBetweenSaves) {
        DeferSave();
        return false;
    }
    state.lastSaveTimestamp = now;
    CancelPendingSave();
    state.provider->Save();
    return true;
}

void LoomGameSaveData::DeleteAndCloseApplication() {
    SaveState& state = SaveStatics();
    if (state.provider == nullptr) {
        return;
    }
    CancelPendingSave();  // a pending save would write the deleted data back
    // Detached before the delete, so autosave cannot write the data again.
    Halden::Storage::StorageService::Instance().RemoveDataProvider(*state.provider);
    state.provider->Delete();
    CloseApplication();
}

void LoomGameSaveData::CloseApplication() {
    Engine::Application::Quit();
}

}  // namespace Loomwork
