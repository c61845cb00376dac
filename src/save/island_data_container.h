#pragma once

// The save's record of one island: the name the player gave it, its progress in percent, whether
// the hero has been there, its flag, whether its cave gift was dropped and whether its
// welcome-back gift was given.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "save/flag_data_container.h"

namespace Game {

class IslandDataContainer {
public:
    // The record as a save reads it.
    IslandDataContainer() = default;

    // A new island's record: its id and the flag settings' default island flag (the border keeps
    // the record's default).
    explicit IslandDataContainer(std::string id);

    const std::string& Id() const { return _id; }

    void SetId(std::string value) { _id = std::move(value); }

    // The stored name, possibly blank; the save's GetIslandName gives the name to show.
    const std::string& StoredName() const { return _name; }

    void SetName(std::string value) { _name = std::move(value); }

    // Names the main island "Sunmeadow", the heroes' island by its localized name (once
    // localization is ready) and the islands of the islands map "Mystery land"; any other island
    // keeps its name.
    void SetDefaultName();

    std::int32_t Progress() const { return _progress; }

    void SetProgress(std::int32_t value) { _progress = value; }

    bool WasVisited() const { return _wasVisited; }

    void SetWasVisited(bool value) { _wasVisited = value; }

    const FlagDataContainer& FlagData() const { return _flagData; }

    void SetFlagData(const FlagDataContainer& value) { _flagData = value; }

    bool CaveGiftWasDropped() const { return _caveGiftWasDropped; }

    void SetCaveGiftWasDropped(bool value) { _caveGiftWasDropped = value; }

    bool WelcomeBackWasGiven() const { return _welcomeBackWasGiven; }

    void SetWelcomeBackWasGiven(bool value) { _welcomeBackWasGiven = value; }

    bool operator==(const IslandDataContainer&) const = default;

    template <class Self = IslandDataContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_id", &Self::_id),
            Field("_name", &Self::_name),
            Field("_progress", &Self::_progress),
            Field("_wasVisited", &Self::_wasVisited),
            Field("_flagData", &Self::_flagData),
            Field("_caveGiftWasDropped", &Self::_caveGiftWasDropped),
            Field("_welcomeBackWasGiven", &Self::_welcomeBackWasGiven),
        };
    }

private:
    std::string _id;
    std::string _name;
    // In percent, 0 to 100, as the mission logic computes it.
    std::int32_t _progress = 0;
    bool _wasVisited = false;
    FlagDataContainer _flagData;
    bool _caveGiftWasDropped = false;
    bool _welcomeBackWasGiven = false;
};

}  // namespace Game
