/*
 * Splits a collected amount into portions and sends out one icon for each, as a tween sequence
 * that shares ownership of its portion. A portion credits itself once, at whichever comes first:
 * its icon's arrival, the kill of its sequence or the end of its last reference. The credit thus
 * hangs on the portion's lifetime, not on the animation finishing.
 */
#include "minigames/mine/mine_mini_game_resource_flight.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "game/play/game_session.h"
#include "hud/icon_flight.h"
#include "minigames/mine/mine_mini_game_collect_resource_counter.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/tweening/tweening_extensions.h"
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

    // A copy would have a _landed of its own and credit the same count again when destroyed.
    MineFlightPortion(const MineFlightPortion&) = delete;
    MineFlightPortion& operator=(const MineFlightPortion&) = delete;

    ~MineFlightPortion() { Land(); }

    void Land() {
        // The flag is set before the credit, so the arrival, the kill and the destructor can all
        // call this and one credit comes of it. It is also set when there is no save to credit,
        // which drops the portion.
        if (!_add || std::exchange(_landed, true)) {
            return;
        }
        const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
        if (!storage) {
            return;
        }
        const Engine::Ref<GameSession>& session = GameSession::Instance();
        if (session) {
            // Must come before the credit it applies to; afterwards the flag goes back to true,
            // whatever it was before.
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

}  // namespace

void MineResourceFlight::Fly(Engine::Behaviour& owner, Engine::Transform& iconParent,
                             const Engine::Vector3& from, const Engine::Transform* target,
                             ResourceType type, int amount, const std::string& placement,
                             bool addResources, bool playSound) {
    const int icons = std::max(
        GameSettings::Get().GetMineMiniGameSettings().MaxResourceIconCountInRewardVfx(), 1);
    const Engine::Vector3 to = target ? target->Position() : from;
    const SpriteReference* sprite = GameSettings::Get().GetResourceIcon(type);
    // With 5 icons at most, 7 splits into 2, 2, 1, 1, 1 and 3 into 1, 1, 1, so there can be fewer
    // icons than allowed.
    const std::vector<int> counts = Helpers::CalculateCounts(amount, icons);
    const Engine::Ref<Engine::SceneObject> parent = iconParent.SceneObject();
    for (std::size_t i = 0; i < counts.size(); ++i) {
        auto portion = std::make_shared<MineFlightPortion>(type, counts[i], placement, addResources,
                                                           playSound);
        // Tested after the portion exists, and with a continue rather than a break, so that each
        // remaining portion is still made and credited by its destructor.
        if (!owner.IsActiveAndEnabled()) {
            continue;  // the portion is credited as it goes
        }
        const Engine::Ref<Engine::SceneObject> icon =
            Engine::SceneObject::Create("ResourceIcon " + Runtime::EnumName(type), iconParent);
        const Engine::Ref<Engine::UI::Image> image = icon->AddComponent<Engine::UI::Image>();
        if (sprite != nullptr) {
            image->SetSprite(Engine::Ref<Engine::Sprite>(sprite->Asset()));
        }
        Engine::Transform& transform = icon->Transform();
        const Engine::Vector3 puff = IconBurstPoint(from, Engine::Random::Range(30.0f, 150.0f));
        const float arcDirection = puff.x - from.x > 0 ? -1.0f : 1.0f;
        // Later icons hang longer at their puff point: the fifth, i = 4, waits 0.12 s.
        const float pause = static_cast<float>(i) * IconStagger;
        // The arc bends about the line from the puff point, where the flight leg starts.
        transform.SetPosition(puff);
        Engine::Tween fly =
            Loomwork::TweeningExtensions::DOFlyTo(transform, to, FlySeconds, arcDirection, 0);
        // Back to the source for the puff leg; the arc was already laid from the puff point.
        transform.SetPosition(from);
        const int count = counts[i];
        // Puff 0.2 s, pause, flight 0.7 s: the first icon lands after 0.9 s, the fifth after 1.02
        // s.
        Engine::Tweens::Sequence()
            .Append(Engine::TransformTweens::Move(transform, puff, PuffSeconds)
                        .SetEase(Engine::Ease::OutExpo))
            .AppendCallback([parent, puff, count] {
                if (parent) {
                    MineMiniGameCollectResourceCounter::Create(parent->Transform(), puff, count);
                }
            })
            .AppendInterval(pause)
            .Append(fly.SetEase(Engine::Ease::InOutQuad))
            .AppendCallback([portion, icon, image] {
                portion->Land();
                // Ends this sequence too; its OnKill calls Land() again, which does nothing by
                // then.
                Engine::Tweens::Kill(IconTweenId(*image));
                Engine::Object::Destroy(icon.Shared());
            })
            .OnKill([portion] { portion->Land(); })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(IconTweenId(*image))
            .SetLink(icon);
        // Fades in over 0.1 s and holds for pause + 0.75 s, so the fade out starts at pause + 0.85
        // s, 0.05 s before landing.
        FadeIconInAndOut(*image, FadeSeconds, pause + FadeHoldSeconds, FadeSeconds);
        GrowIcon(*image, Engine::Random::Range(0.6f, 1.0f), FlySeconds, pause + PuffSeconds);
    }
}

}  // namespace Game
