#pragma once

// One owned (or shown) medal: a grade of a medal set with its art, its featured slot, whether
// the player has looked at it and when it was received.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Game {

struct MedalAnalyticsData;

class Medal {
public:
    // The slot of a medal that is not featured.
    static constexpr std::int32_t kNotEquippedSlotId = -1;

    // Raised when WasSeen is written.
    Runtime::Event<> SeenStateChanged;

    Medal(std::string id, std::int32_t level, std::int32_t slotId, std::string icon,
          std::string nameKey, std::string descriptionKey, std::string medalTemplate,
          Runtime::DateTime receivedDate, bool wasSeen)
        : _id(std::move(id))
        , _level(level)
        , _slotId(slotId)
        , _icon(std::move(icon))
        , _name(std::move(nameKey))
        , _description(std::move(descriptionKey))
        , _medalTemplate(std::move(medalTemplate))
        , _receivedDate(receivedDate)
        , _wasSeen(wasSeen) {}

    Medal(const Medal&) = delete;
    Medal& operator=(const Medal&) = delete;

    const std::string& Id() const { return _id; }

    std::int32_t Level() const { return _level; }

    // The sprite's name; empty when the grade has none.
    const std::string& Icon() const { return _icon; }

    // The sprite of that name, none without one.
    [[nodiscard]] Engine::Ref<Engine::Sprite> IconSprite() const;

    // The grade's localization keys.
    const std::string& Name() const { return _name; }

    const std::string& Description() const { return _description; }

    // The prefab of the grade's model.
    const std::string& MedalTemplate() const { return _medalTemplate; }

    // The grade's model, made from its prefab when none lives: on first use and again once the
    // screen that held the last one was destroyed with it. Every screen that shows this medal
    // shares it and places it under its own holder. None, reported, without the prefab.
    [[nodiscard]] Engine::Ref<Engine::SceneObject> MedalSceneObject();

    Runtime::DateTime ReceivedDate() const { return _receivedDate; }

    std::int32_t SlotId() const { return _slotId; }

    void SetSlotId(std::int32_t slotId) { _slotId = slotId; }

    bool IsEquipped() const { return _slotId >= 0; }

    bool WasSeen() const { return _wasSeen; }

    // Stores the value, then raises SeenStateChanged.
    void SetWasSeen(bool value) {
        _wasSeen = value;
        SeenStateChanged.Raise();
    }

    [[nodiscard]] MedalAnalyticsData AsAnalyticsData() const;

private:
    std::string _id;
    std::int32_t _level;
    std::int32_t _slotId;
    std::string _icon;
    std::string _name;
    std::string _description;
    std::string _medalTemplate;
    Engine::Ref<Engine::SceneObject> _medalSceneObject;
    Runtime::DateTime _receivedDate;
    bool _wasSeen;
};

}  // namespace Game
