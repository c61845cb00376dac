#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "app/runner_frame.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "hud/announcer.h"
#include "hud/bundle_offer_button_module.h"
#include "hud/effects/flying_resources_vfx.h"
#include "hud/game/timer_icon.h"
#include "hud/message_bubbles.h"
#include "hud/splash_transition.h"
#include "hud/tutorial_overlays.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/resource_storage_area.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The bag's counters are shown once they have held still this long, as a player reads them
// after a run of pick-ups.
constexpr int kHudSettleFrames = static_cast<int>(1.0f / kFrameSeconds);

using Counters = std::map<ResourceType, int>;

// Looked up without making the bag, which only the game does.
Counters BagCounters(const GameSaveData& save) {
    Counters counters;
    const ResourceStorageContainer* bag = AreaOf<ResourceStorageArea>(save).FindStorage(
        std::string(ResourceStorage::PlayerStorageName));
    if (bag == nullptr) {
        return counters;
    }
    for (const auto& [type, count] : bag->GetResources()) {
        if (count != 0) {
            counters[type] = count;
        }
    }
    return counters;
}

// "Wood 10, Stone 3", or "nothing".
std::string BagText(const Counters& counters) {
    std::string text;
    for (const auto& [type, count] : counters) {
        text += (text.empty() ? "" : ", ") + Runtime::EnumName(type) + " " + std::to_string(count);
    }
    return text.empty() ? std::string("nothing") : text;
}

// The player's counters: the island level, the XP and the bag's resources.
class CountersWatch {
public:
    explicit CountersWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        if (!save) {
            return;
        }
        if (const int level = AreaOf<ExperienceArea>(*save).XPLevel(); level != _level) {
            _level = level;
            _frontEnd.Show("HUD", "level " + std::to_string(level) + ".");
        }
        if (const int xp = AreaOf<ExperienceArea>(*save).XP(); xp != _xp) {
            _xp = xp;
            _frontEnd.Show("HUD", "XP " + std::to_string(xp) + ".", FrontEndDetail::Verbose);
        }
        Counters counters = BagCounters(*save);
        if (counters != _counters) {
            ShowChanges(counters);
            _counters = std::move(counters);
            _still = 0;
        } else if (++_still == kHudSettleFrames && _counters != _shown) {
            _shown = _counters;
            _frontEnd.Show("HUD", "the bag holds " + BagText(_shown) + ".");
        }
    }

private:
    // Every counter that moved, as it moves.
    void ShowChanges(const Counters& counters) const {
        Counters changed;
        for (const auto& [type, count] : counters) {
            if (auto before = _counters.find(type);
                before == _counters.end() || before->second != count) {
                changed[type] = count;
            }
        }
        for (const auto& [type, count] : _counters) {
            if (!counters.contains(type)) {
                changed[type] = 0;
            }
        }
        for (const auto& [type, count] : changed) {
            _frontEnd.Show("HUD", Runtime::EnumName(type) + " " + std::to_string(count) + ".",
                           FrontEndDetail::Verbose);
        }
    }

    FrontEnd& _frontEnd;
    int _level = -1;
    int _xp = -1;
    Counters _counters;
    Counters _shown;
    int _still = 0;
};

const char* StyleName(SplashTransition::ViewStyle style) {
    switch (style) {
    case SplashTransition::ViewStyle::Raid:
        return "Raid";
    case SplashTransition::ViewStyle::Clans:
        return "Clans";
    default:
        return "Default";
    }
}

// The island session's buttons on the HUD, as they show and hide.
class ButtonsWatch {
public:
    explicit ButtonsWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const auto manager = GameManager::Instance();
        const Engine::Ref<GameSession> session = manager ? manager->CurrentSession() : nullptr;
        if (session.Get() != _session) {
            _session = session.Get();
            _shown.clear();
        }
        if (!session) {
            return;
        }
        for (const auto& button :
             session->SceneObject()->GetComponentsInChildren<Loomwork::UI::LoomButton>(true)) {
            const Engine::SceneObject& object = *button->SceneObject();
            const bool shown = object.ActiveInHierarchy();
            const auto known = _shown.try_emplace(&object, false).first;
            if (known->second != shown) {
                known->second = shown;
                _frontEnd.Show("HUD", object.Name() + (shown ? " shows." : " hides."));
            }
        }
    }

private:
    FrontEnd& _frontEnd;
    const GameSession* _session = nullptr;
    std::map<const Engine::SceneObject*, bool> _shown;
};

}  // namespace

void WatchHud(FrontEnd& frontEnd) {
    frontEnd.EachFrame([counters = std::make_shared<CountersWatch>(frontEnd),
                        buttons = std::make_shared<ButtonsWatch>(frontEnd)] {
        counters->Look();
        buttons->Look();
    });
    // The row of timer icons: each icon with its countdown as it shows, and as it goes.
    frontEnd.Keep(TimerIcon::Shown().Subscribe([&frontEnd](const TimerIcon& icon) {
        frontEnd.Show("Timer icon",
                      Runtime::EnumName(icon.Type()) + ", "
                          + std::to_string(static_cast<int>(icon.CurrentTime() + 0.5f)) + " s.");
        // Where it stands: the row it was made under and its place among the row's icons.
        const Engine::Transform* row = icon.Transform().Parent();
        frontEnd.Show("Timer icon",
                      Runtime::EnumName(icon.Type()) + " stands in "
                          + (row != nullptr
                                 ? row->SceneObject()->Name() + ", "
                                       + std::to_string(icon.Transform().GetSiblingIndex() + 1)
                                       + " of " + std::to_string(row->ChildCount())
                                 : std::string("no row"))
                          + ".");
    }));
    frontEnd.Keep(TimerIcon::Hidden().Subscribe([&frontEnd](const TimerIcon& icon) {
        frontEnd.Show("Timer icon", Runtime::EnumName(icon.Type()) + " hidden.");
    }));
    // The timed offer's button: the offer with its picture and countdown as it first shows, each
    // new countdown text in verbose, and its fading once the offer is gone.
    frontEnd.Keep(BundleOfferButtonModule::Changed().Subscribe(
        [&frontEnd,
         shown = std::make_shared<std::string>()](const BundleOfferButtonModule& button) {
            if (button.IsFading()) {
                shown->clear();
                frontEnd.Show("Offer button", button.OfferId() + " is over, the button fades.");
            } else if (*shown != button.OfferId()) {
                *shown = button.OfferId();
                frontEnd.Show("Offer button",
                              button.OfferId()
                                  + (button.HasIcon() ? " shows its icon, " : " shows the chest, ")
                                  + button.TimerText() + " left.");
            } else {
                frontEnd.Show("Offer button", button.TimerText() + " left.",
                              FrontEndDetail::Verbose);
            }
        }));
    // The curtain over island changes: its look as it comes, the stages of the work it covers,
    // and its going.
    frontEnd.Keep(
        SplashTransition::Showing().Subscribe([&frontEnd](const SplashTransition& splash) {
            const auto& background = splash.Background();
            const auto& pattern = background ? background->Pattern() : nullptr;
            frontEnd.Show("Splash", "shown, style " + std::string(StyleName(splash.Style()))
                                        + (pattern ? ", pattern " + pattern->Name() : "") + ".");
        }));
    frontEnd.Keep(
        SplashTransition::StageChanged().Subscribe([&frontEnd](const SplashTransition& splash) {
            frontEnd.Show("Splash", "stage " + Runtime::EnumName(splash.Stage()) + ".");
        }));
    frontEnd.Keep(SplashTransition::Hiding().Subscribe(
        [&frontEnd](const SplashTransition&) { frontEnd.Show("Splash", "hidden."); }));
    frontEnd.Keep(
        Announcer::Shown().Subscribe([&frontEnd](const Announcer&, const std::string& text) {
            frontEnd.Show("Announcer", "\"" + text + "\".");
        }));
    // The tutorial pointer as it shows over a control and as it goes.
    frontEnd.Keep(
        ClickTutorial::Changed().Subscribe([&frontEnd](const std::optional<std::string>& target) {
            frontEnd.Show("Tutorial",
                          target ? "pointer on " + (target->empty() ? "a point" : *target) + "."
                                 : "pointer hidden.");
        }));
    // Bubbles over the world by the key they say (or the icon they show), as they come and go.
    const auto bubbleName = [](const MessageInfo& bubble) {
        if (!bubble.Key().empty() || !bubble.IconImage() || !bubble.IconImage()->Sprite()) {
            return "\"" + bubble.Key() + "\"";
        }
        return "icon " + bubble.IconImage()->Sprite()->Name();
    };
    frontEnd.Keep(
        MessageInfo::Shown().Subscribe([&frontEnd, bubbleName](const MessageInfo& bubble) {
            frontEnd.Show("Bubble", bubbleName(bubble) + " shows.");
            // A bubble with a name over its line says more than its key: what it reads, one
            // line.
            std::string text = bubble.Text() ? bubble.Text()->Text() : std::string();
            if (text.find('\n') != std::string::npos) {
                for (std::size_t at = text.find('\n'); at != std::string::npos;
                     at = text.find('\n', at)) {
                    text.replace(at, 1, " / ");
                }
                frontEnd.Show("Bubble", bubbleName(bubble) + " reads \"" + text + "\".");
            }
        }));
    frontEnd.Keep(
        MessageInfo::Hidden().Subscribe([&frontEnd, bubbleName](const MessageInfo& bubble) {
            frontEnd.Show("Bubble", bubbleName(bubble) + " goes.");
        }));
    frontEnd.Keep(Message::Shown().Subscribe([&frontEnd](const Message& bubble) {
        frontEnd.Show("Bubble", "\"" + bubble.Key() + "\" shows.");
    }));
    frontEnd.Keep(Message::Hidden().Subscribe([&frontEnd](const Message& bubble) {
        frontEnd.Show("Bubble", "\"" + bubble.Key() + "\" goes.");
    }));
    frontEnd.Keep(FlyingResourcesVfx::Landed().Subscribe([&frontEnd](ResourceType type, int count) {
        frontEnd.Show("HUD", Runtime::EnumName(type) + " " + std::to_string(count) + " flies in.");
    }));
}

}  // namespace Game
