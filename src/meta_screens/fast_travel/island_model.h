#pragma once

// One island listed on the fast-travel map: its level, the live event it belongs to (empty for a
// permanent island), whether it is the chosen one, and the first-use tutorial's mark. The
// notifier is shared by the map and its cards: a tapped card raises it.

#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/event.h"

namespace Game {

class IGameEventsController;

// The live events while one runs, which an event island's card and listing follow; none
// otherwise.
[[nodiscard]] std::shared_ptr<IGameEventsController> RunningGameEvents();

// The first trip's pointing hands stand this far above what they point at.
inline constexpr float kTutorialHandHeight = 5;

class IslandModel {
public:
    // `flagLevel`: the island whose saved flag the card draws, when not the listed level (the
    // black-hole entry draws the wild island the hero stands on).
    IslandModel(std::string levelName, std::string connectedGameEvent, std::string flagLevel = {})
        : _levelName(std::move(levelName))
        , _connectedGameEvent(std::move(connectedGameEvent))
        , _flagLevel(std::move(flagLevel)) {}

    const std::string& LevelName() const { return _levelName; }

    const std::string& FlagLevel() const { return _flagLevel.empty() ? _levelName : _flagLevel; }

    const std::string& ConnectedGameEvent() const { return _connectedGameEvent; }

    bool IsEventIsland() const { return !_connectedGameEvent.empty(); }

    // An event island's localized "<event id>_islandname_key", else the island's saved name.
    [[nodiscard]] std::string IslandName() const;

    bool IsSelected() const { return _isSelected; }

    // Selected when `activeLevel` is this island; SelectionChanged is raised every time.
    void UpdateSelectionState(const std::string& activeLevel);

    bool IsMarkedForTutorial() const { return _isTutorialModel; }

    void MarkForTutorial(bool value) { _isTutorialModel = value; }

    Runtime::Event<> SelectionChanged;

private:
    std::string _levelName;
    std::string _connectedGameEvent;
    std::string _flagLevel;
    bool _isSelected = false;
    bool _isTutorialModel = false;
};

class IslandSelectNotifier {
public:
    void NotifyIslandSelected(IslandModel& model) { IslandSelected.Raise(model); }

    Runtime::Event<IslandModel&> IslandSelected;
};

}  // namespace Game
