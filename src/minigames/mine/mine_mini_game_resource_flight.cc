#include "minigames/mine/mine_mini_game_resource_flight.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "game/play/game_session.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "world/helpers.h"

namespace Game {
namespace {

// One portion in the air; credited when it lands, or when the flight ends without landing.
class MineFlightPortion {
public:
    MineFlightPortion(ResourceType type, int count, std::string placement, bool add, bool sound)
        : _type(type)
        , _count(count)
        , _placement(std::move(placement))
        , _add(add)
        , _sound(sound) {}

    MineFlightPortion(const MineFlightPortion&) = delete;
    MineFlightPortion& operator=(const MineFlightPortion&) = delete;

    ~MineFlightPortion() { Land(); }

    void Land() {
        if (!_add || std::exchange(_landed, true)) {
            return;
        }
        const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
        if (!storage) {
            return;
        }
        const Engine::Ref<GameSession>& session = GameSession::Instance();
        if (session) {
            session->SetShouldPlayResourceSound(_sound);
        }
        storage->AddResourceForPlayer(_type, _count, _placement, true);
        if (session) {
            session->SetShouldPlayResourceSound(true);
        }
    }

private:
    ResourceType _type;
    int _count;
    std::string _placement;
    bool _add;
    bool _sound;
    bool _landed = false;
};

Engine::Routine MineFlightRoutine(std::shared_ptr<MineFlightPortion> portion,
                                  Engine::Ref<Engine::SceneObject> icon, Engine::Vector3 from,
                                  Engine::Vector3 puff, Engine::Vector3 to, float pause) {
    for (float t = 0; t < 1 && icon;) {
        t += Engine::Time::UnscaledDeltaTime() / MineResourceFlight::PuffSeconds;
        icon->Transform().SetPosition(Engine::Vector3::Lerp(from, puff, Engine::Mathf::Clamp01(t)));
        co_yield nullptr;
    }
    co_yield Engine::WaitForSecondsRealtime{pause};
    for (float t = 0; t < 1 && icon;) {
        t += Engine::Time::UnscaledDeltaTime() / MineResourceFlight::FlySeconds;
        icon->Transform().SetPosition(Engine::Vector3::Lerp(puff, to, Engine::Mathf::Clamp01(t)));
        co_yield nullptr;
    }
    if (icon) {
        Engine::Object::Destroy(icon.Shared());
    }
    portion->Land();
}

}  // namespace

void MineResourceFlight::Fly(Engine::Behaviour& owner, Engine::Transform& iconParent,
                             const Engine::Vector3& from, const Engine::Transform* target,
                             ResourceType type, int amount, const std::string& placement,
                             bool addResources, bool playSound) {
    const int icons = std::max(
        GameSettings::Get().GetMineMiniGameSettings().MaxResourceIconCountInRewardVfx(), 1);
    const Engine::Vector3 to = target ? target->Position() : from;
    const SpriteReference* sprite = GameSettings::Get().GetResourceIcon(type);
    const std::vector<int> counts = Helpers::CalculateCounts(amount, icons);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        auto portion = std::make_shared<MineFlightPortion>(type, counts[i], placement, addResources,
                                                           playSound);
        const Engine::Ref<Engine::SceneObject> icon =
            Engine::SceneObject::Create("ResourceIcon " + Runtime::EnumName(type), iconParent);
        const Engine::Ref<Engine::UI::Image> image = icon->AddComponent<Engine::UI::Image>();
        if (sprite != nullptr) {
            image->SetSprite(Engine::Ref<Engine::Sprite>(sprite->Asset()));
        }
        icon->Transform().SetPosition(from);
        const float radius = Engine::Random::Range(30.0f, 150.0f);
        const float angle = Engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        const Engine::Vector3 puff =
            from + Engine::Vector3{radius * std::sin(angle), radius * std::cos(angle), 0};
        const float pause = static_cast<float>(i) * IconStagger;
        if (!owner.IsActiveAndEnabled()) {
            Engine::Object::Destroy(icon.Shared());
            continue;
        }
        owner.StartRoutine(MineFlightRoutine(std::move(portion), icon, from, puff, to, pause));
    }
}

}  // namespace Game
