#pragma once

// The button of the hero screen that opens the medal collection: it shows the medal of the
// lowest featured slot (its base icon while nothing is featured) and a badge while a medal is
// not seen yet. Until the first-medal tutorial is done, and once a medal is owned, the tutorial
// pointer points at it. A tap hides every tutorial overlay and opens the collection.

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Sprite;
}

namespace Game {

class MedalsManager;
class NotificationBadge;

class MedalInventorySlot final : public Engine::Behaviour {
public:
    // The icon shows a featured medal; else the base icon shows.
    bool ShowsFeaturedMedal() const;

    // The featured medal's sprite on the icon, none without one.
    Engine::Ref<Engine::Sprite> FeaturedMedalSprite() const;

    bool BadgeShown() const { return _badgeShown; }

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::Image> medalIcon, Engine::Ref<Engine::UI::Button> button,
                  Engine::Ref<Engine::UI::Image> baseIcon, Engine::Ref<NotificationBadge> badge,
                  Engine::Ref<Engine::UI::RectTransform> tutorialRect) {
        _medalIcon = std::move(medalIcon);
        _bntShowCollection = std::move(button);
        _baseIcon = std::move(baseIcon);
        _notificationBadge = std::move(badge);
        _tutorialRect = std::move(tutorialRect);
    }

    template <class Self = MedalInventorySlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_medalIcon", &Self::_medalIcon),
                          Field("_bntShowCollection", &Self::_bntShowCollection),
                          Field("_baseIcon", &Self::_baseIcon),
                          Field("_notificationBadge", &Self::_notificationBadge),
                          Field("_tutorialRect", &Self::_tutorialRect)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshIcon();
    void SetBadge(bool shown);

    Engine::Ref<Engine::UI::Image> _medalIcon;
    Engine::Ref<Engine::UI::Button> _bntShowCollection;
    Engine::Ref<Engine::UI::Image> _baseIcon;
    Engine::Ref<NotificationBadge> _notificationBadge;
    Engine::Ref<Engine::UI::RectTransform> _tutorialRect;
    Engine::Ref<MedalsManager> _medalsManager;
    bool _badgeShown = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MedalInventorySlot, "Game.MedalInventorySlot");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MedalInventorySlot);

}  // namespace Game
