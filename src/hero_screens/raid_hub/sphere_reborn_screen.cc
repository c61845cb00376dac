/*
 * Runs a paid sphere draw from the button press to the result popup. SphereRebornButton::Pay takes
 * the price and raises SuccessPurchase, or raises NotEnough with the shortfall; SphereRebornScreen
 * subscribes to both in OnLoaded. Reborn draws and stores the spheres, hands the ring a callback,
 * and RuneCircleEnded then shows the outcome and unlocks the screen. The _drawing flag spans that
 * whole stretch and guards the entry points, while SetTouchBlocker keeps the widgets in step with
 * it. Skipping hurries the ring along but still finishes through the same callback.
 */
#include "hero_screens/raid_hub/sphere_reborn_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "game/play/session_screen_services.h"
#include "hero_screens/localized_format.h"
#include "hero_screens/raid_hub/sphere_reborn_result_screen.h"
#include "hero_screens/raid_hub/spheres_hint.h"
#include "hero_screens/raid_hub/spheres_merge_screen.h"
#include "hud/ads_banner.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "production/widget_helpers.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/store_section_type.h"
#include "settings/arena_settings.h"
#include "settings/game_settings.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

constexpr const char* kRareColor = "#62BDFCFF";
constexpr const char* kEpicColor = "#E547F7FF";
// Must match the OrbUncommon case of SphereShift, since unknown kinds are shown as uncommon.
constexpr int kUncommonShift = 3;
constexpr float kSkipFadeSeconds = 0.5f;
constexpr float kIconBounceSeconds = 0.3f;
constexpr float kIconBounceScale = 1.5f;

// The rarities in the order their draws are reported.
constexpr std::array kSpheres{ResourceType::OrbUncommon, ResourceType::OrbRare,
                              ResourceType::OrbEpic, ResourceType::OrbLegend};

std::string Localized(const std::string& key) {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

std::string Storage() {
    return std::string(PlayerStorage::kPlayerStorageId);
}

// A draw can give something: a positive count over a rebirth table with entries.
bool CanDraw(int count) {
    return count > 0 && !GameSettings::Get().GetSphereRebornData().empty();
}

// Where the store sells a price resource the player is short of; none for other kinds.
struct StoreShortage {
    ResourceType type;
    const char* source;
    const char* container;
};

// A kind missing from this table does not lead to the store: OnNotEnough sends OrbsShards to the
// hint popup and the rest to the general message.
constexpr std::array kStoreShortages{
    StoreShortage{ResourceType::Money, "reborn_screen_not_enough_coins", "coins"},
    StoreShortage{ResourceType::Gold, "reborn_screen_not_enough_gems", "gems"},
    StoreShortage{ResourceType::Ticket, "reborn_screen_not_enough_tickets", "tickets"},
    StoreShortage{ResourceType::Scroll, "reborn_screen_not_enough_scrolls", "scrolls"}};

}  // namespace

// --- SphereRebornButton --------------------------------------------------------------------

int SphereRebornButton::DrawCount() const {
    // The cap works from above only: a setting of 250 gives 100, while 0 or a negative count
    // passes through and is turned down by CanDraw.
    return _x10 ? std::min(GameSettings::Get().GetArenaSettings().MultiSphereRebornCount(),
                           MaxDrawCount)
                : 1;
}

void SphereRebornButton::Start() {
    const GameSettings::ArenaSettings& arena = GameSettings::Get().GetArenaSettings();
    _price = _x10 ? arena.RebornPriceX10() : arena.RebornPrice();
    // All price modules are hidden first, so those beyond the price's entries stay hidden: with
    // three modules and one entry, just the first comes back.
    for (const auto& module : _priceButtonModules) {
        if (module) {
            module->SceneObject()->SetActive(false);
        }
    }
    if (_sphereCountText) {
        _sphereCountText->SetText(
            Runtime::Format("{0} x{1}", Localized("reborn_key"), DrawCount()));
    }
    for (std::size_t index = 0; index < _price.size() && index < _priceButtonModules.size();
         ++index) {
        if (const auto& module = _priceButtonModules[index]) {
            module->Initialize(_price[index], Placement);
            module->SceneObject()->SetActive(true);
        }
    }
    if (!CanDraw(DrawCount())) {
        Runtime::Console::LogWarning(
            "The sphere rebirth of " + std::to_string(DrawCount())
            + " draws over _sphereRebornData of "
            + std::to_string(GameSettings::Get().GetSphereRebornData().size())
            + " entries gives nothing; its button takes no press.");
    }
    // This is an unlock request, not a plain enable: SetLocked asks CanDraw again, so a button
    // that was just warned about stays off.
    SetLocked(false);
    if (_rebornBotton) {
        _click = _rebornBotton->OnClick.Subscribe([this] { Pay(); });
    }
}

void SphereRebornButton::SetLocked(bool locked) {
    if (_rebornBotton) {
        _rebornBotton->SetInteractable(!locked && CanDraw(DrawCount()));
    }
}

// Pays all of the price or none of it: coverage of the whole list is checked before the first
// entry is removed. The button's interactable state is the lock, so SetLocked must be kept up to
// date for this check to hold. When the price is not covered, the loop below looks for the first
// short entry and reports that one alone.
void SphereRebornButton::Pay() {
    // Locked (a draw runs, or this one would give nothing): nothing is paid.
    const auto bag = CurrentSaveArea<ResourceStorageArea>();
    if (!bag || !_rebornBotton || !_rebornBotton->Interactable()) {
        return;
    }
    const std::string storage = Storage();
    if (ResourceSet::CanBeCovered(std::span<const ResourceSet>(_price), storage)) {
        for (const ResourceSet& price : _price) {
            bag->RemoveResource(storage, price.Type(), price.Count(), Placement);
        }
        SuccessPurchase.Raise();
        return;
    }
    for (const ResourceSet& price : _price) {
        if (price.Type() == ResourceType::None) {
            continue;
        }
        const int held = bag->GetResource(storage, price.Type());
        if (held < price.Count()) {
            // A negative balance counts as zero. With a price of 5, holding 3 reports 2 missing,
            // and holding -2 reports 5 rather than 7.
            NotEnough.Raise(price.Type(), price.Count() - std::max(0, held));
            return;
        }
    }
}

// --- SphereRebornScreen --------------------------------------------------------------------

int SphereRebornScreen::SphereShift(ResourceType type) {
    // The result indexes _sphereIcons and is also passed to the ring, so the order of the icons
    // set up in the scene has to follow it, rarest first.
    switch (type) {
    case ResourceType::OrbUncommon:
        return 3;
    case ResourceType::OrbRare:
        return 2;
    case ResourceType::OrbEpic:
        return 1;
    case ResourceType::OrbLegend:
        return 0;
    default:
        Runtime::Console::LogWarning("The sphere kind " + std::string(Runtime::EnumName(type))
                                     + " has no shift; the uncommon sphere shows it.");
        return kUncommonShift;
    }
}

// Turns the translators' rarity tags into rich text before the number is filled in. With the epic
// colour, "<rarity>Epic</rarity>" becomes "<color=#E547F7FF><size=36>Epic</size></color>"; the
// closing markup reverses the opening order so that the tags nest.
std::string SphereRebornScreen::CounterText(const std::string& key, const std::string& color,
                                            int left) {
    std::string pattern = Localized(key);
    for (auto [tag, markup] :
         {std::pair<std::string, std::string>{"<rarity>", "<color=" + color + "><size=36>"},
          std::pair<std::string, std::string>{"</rarity>", "</size></color>"}}) {
        // The search resumes behind the inserted markup, so each tag is replaced once and the loop
        // ends even if a markup were to contain its own tag.
        for (std::size_t at = pattern.find(tag); at != std::string::npos;
             at = pattern.find(tag, at + markup.size())) {
            pattern.replace(at, tag.size(), markup);
        }
    }
    const std::string number =
        Runtime::Format("<color=#F2D535FF><size=42>{0}</size></color>", left);
    return FormatLocalized(key, nullptr, pattern, number);
}

void SphereRebornScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // A draw is paid and its spheres are stored; its ring and result still have to show.
    if (_drawing) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    PopupScreen::OnBackButtonPressed(args);
}

void SphereRebornScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    // Old handlers go first, so loading again does not leave two sets answering the same event.
    _subscriptions.clear();
    if (_touchBlocker) {
        _subscriptions.push_back(_touchBlocker->OnClick.Subscribe([this] { Skip(); }));
    }
    // Makes room for an active ads banner by raising the button row 50 units from where it stands;
    // x is kept.
    if (_buttonRoot && AdsBanner::IsActive()) {
        const Engine::Vector2 at = _buttonRoot->AnchoredPosition();
        _buttonRoot->SetAnchoredPosition({at.x, at.y + BannerLift});
    }
    for (const auto* button : {&_rebornButtonX1, &_rebornButtonX10}) {
        if (*button) {
            // The draw count is read here and kept in the handler, so Reborn gets the count as it
            // was when the screen loaded.
            _subscriptions.push_back((*button)->SuccessPurchase.Subscribe(
                [this, count = (*button)->DrawCount()] { Reborn(count); }));
            _subscriptions.push_back((*button)->NotEnough.Subscribe(
                [this](ResourceType type, int missing) { OnNotEnough(type, missing); }));
        }
    }
    if (_hintButton) {
        _subscriptions.push_back(
            _hintButton->OnClick.Subscribe([] { AscensionOrbOddsScreen::Show(); }));
    }
    CloseOnPress(_closeButton);
    UpdateCounters();
    // Brings the screen to its idle state: blocker and skip text hidden, draw buttons unlocked. It
    // does not depend on the buttons' Start having run, as SetLocked works from the settings and
    // not from the stored price.
    SetTouchBlocker(false);
    AnalyticsHelper::TrackSphereRebornOpen();
    PopupScreen::OnLoaded(parameters);
    PopWindowIn();
}

void SphereRebornScreen::OnDestroy() {
    // Handlers are dropped before anything else, so no button event starts new work on a screen
    // being torn down.
    _subscriptions.clear();
    for (const auto& icon : _sphereIcons) {
        if (icon) {
            // An icon's tweens may be registered under the image or under its transform, so both
            // are cleared.
            Engine::Tweens::Kill(icon.Get());
            Engine::Tweens::Kill(&icon->Transform());
        }
    }
    if (_tapToSkipText) {
        Engine::Tweens::KillTarget(_tapToSkipText.Get());
    }
    if (_shardsCounter) {
        Engine::Tweens::Kill(&_shardsCounter->Transform());
    }
    PopupScreen::OnDestroy();
}

// Switches between the running draw (true) and the idle screen (false). While shown, the blocker
// lies over the screen but takes no press yet; AllowSkip enables it later.
void SphereRebornScreen::SetTouchBlocker(bool shown) {
    if (_touchBlocker) {
        _touchBlocker->SceneObject()->SetActive(shown);
        _touchBlocker->SetInteractable(false);
    }
    if (_tapToSkipText) {
        // A fade still running would raise the alpha again after it is set to 0, so it is killed
        // first.
        Engine::Tweens::KillTarget(_tapToSkipText.Get());
        _tapToSkipText->SetAlpha(0);
        _tapToSkipText->SceneObject()->SetActive(shown);
    }
    for (const auto* button : {&_rebornButtonX1, &_rebornButtonX10}) {
        if (*button) {
            (*button)->SetLocked(shown);
        }
    }
}

// Performs a draw that Pay has already charged for. Everything that must survive happens in this
// one call, before the ring moves: the spheres are drawn and put into storage, and what follows is
// display and reporting.
void SphereRebornScreen::Reborn(int count) {
    const auto experience = CurrentSaveArea<ExperienceArea>();
    const auto bag = CurrentSaveArea<ResourceStorageArea>();
    if (count <= 0 || _drawing || IsClosing() || !experience || !bag) {
        return;
    }
    // Set before anything is drawn, so that a further purchase event, a shortage report or the
    // back button finds the draw in progress.
    _drawing = true;
    SetTouchBlocker(true);
    for (const auto& icon : _sphereIcons) {
        if (icon) {
            icon->SceneObject()->SetActive(false);
        }
    }
    // Stored with the draw: the price is already paid, and a reload or a kill during the ring
    // must not lose what it bought.
    std::vector<ResourceType> drawn;
    for (int draw = 0; draw < count; ++draw) {
        const ResourceType type = experience->GetNextSphereReborn();
        // A None from the table is left out, so ten draws can yield fewer than ten spheres; the
        // list handed on holds real spheres alone.
        if (type != ResourceType::None) {
            drawn.push_back(type);
            bag->AddResource(Storage(), type, 1, Placement, true);
        }
    }
    // No ring will run, so RuneCircleEnded will not release the lock; it has to be undone here or
    // the buttons would stay off.
    if (drawn.empty()) {
        _drawing = false;
        SetTouchBlocker(false);
        return;
    }
    // Picks the rarest sphere by enum value, which relies on rarer kinds having greater values.
    // For a rare, an epic and another rare that is the epic, shift 1. The list is not empty here,
    // so dereferencing the result is valid.
    const int shift = SphereShift(*std::max_element(drawn.begin(), drawn.end()));
    // Must start before the ring: without a ring the draw ends inside this call, and
    // RuneCircleEnded has to find the handle in order to stop the routine.
    _skipRoutine = StartRoutine(AllowSkip());
    // The callback carries its own copies of the list and the shift because the ring ends after
    // Reborn has returned, and it tests the Ref in case the screen is gone by then.
    auto ended = [self = Engine::Ref<SphereRebornScreen>::From(this), drawn, shift] {
        if (self) {
            self->RuneCircleEnded(drawn, shift);
        }
    };
    if (_runesCircle) {
        _runesCircle->Action(shift, std::move(ended));
    } else {
        ended();
    }
}

Engine::Routine SphereRebornScreen::AllowSkip() {
    co_yield Engine::WaitForSeconds{SkipDelaySeconds};
    // The draw may have ended during the wait; enabling the blocker then would offer a skip with
    // nothing to skip.
    if (_drawing) {
        if (_touchBlocker) {
            _touchBlocker->SetInteractable(true);
        }
        if (_tapToSkipText) {
            Engine::UI::UiTweens::Fade(*_tapToSkipText, 1, kSkipFadeSeconds);
        }
    }
}

// Ends the draw: shows the icon, reports, opens the result popup and unlocks the screen. The
// _drawing test lets one call per draw through, so a second end signal neither reports nor opens
// the popup twice.
void SphereRebornScreen::RuneCircleEnded(const std::vector<ResourceType>& drawn, int shift) {
    if (!_drawing) {
        return;
    }
    _shownShift = shift;
    for (std::size_t index = 0; index < _sphereIcons.size(); ++index) {
        const auto& icon = _sphereIcons[index];
        if (!icon) {
            continue;
        }
        // A shift past the end of the list shows no icon; the rest of the method still runs.
        const bool shown = static_cast<int>(index) == shift;
        icon->SceneObject()->SetActive(shown);
        if (shown) {
            Loomwork::TweeningExtensions::DOShowBounce(*icon, kIconBounceSeconds, kIconBounceScale);
        }
    }
    // Sends one report per kind with its amount: seven uncommon and three rare spheres make two
    // reports, 7 and 3, and kinds not drawn are left out.
    for (const ResourceType sphere : kSpheres) {
        const auto amount = std::count(drawn.begin(), drawn.end(), sphere);
        if (amount > 0) {
            AnalyticsHelper::SphereReborn(sphere, static_cast<int>(amount));
        }
    }
    SphereRebornResultScreen::Show(SphereRebornResultParameters{.Orbs = drawn});
    // The counter texts are refreshed here and on load, so during the ring they still show the
    // values from before the draw.
    UpdateCounters();
    _drawing = false;
    // A leftover wait could reach into the next draw: if this one ended at 0.6 s and another began
    // at 0.8 s, the old routine would allow a skip after 0.2 s instead of 1 s.
    if (_skipRoutine.IsRunning()) {
        StopRoutine(_skipRoutine);
    }
    SetTouchBlocker(false);
}

// Asks the ring to finish early and leaves _drawing set, since clearing it here would make
// RuneCircleEnded return without showing a result.
void SphereRebornScreen::Skip() {
    if (!_drawing) {
        return;
    }
    if (_tapToSkipText) {
        Engine::Tweens::KillTarget(_tapToSkipText.Get());
    }
    if (_runesCircle) {
        _runesCircle->Skip();
    }
}

// Leads the player to a source of the first short resource. Nothing opens during a draw, while
// closing, or with the shards hint already up, so repeated presses do not stack popups.
void SphereRebornScreen::OnNotEnough(ResourceType type, int /*missing*/) {
    if (_drawing || _hintOpen || IsClosing()) {
        return;
    }
    const auto store =
        std::find_if(kStoreShortages.begin(), kStoreShortages.end(),
                     [type](const StoreShortage& entry) { return entry.type == type; });
    if (store != kStoreShortages.end()) {
        SessionScreenServices::Current().ShowStoreScreenToBuy(StoreSectionType::Bank,
                                                              store->container, store->source,
                                                              ActionInitiator::Game, [](bool) {});
    } else if (type == ResourceType::OrbsShards) {
        if (_shardsCounter) {
            Bounce(_shardsCounter->Transform(), 1, ShortBounceSeconds);
        }
        ShowShardsHint();
    } else {
        NotEnough::Resources();
    }
}

// The flag is raised before the popup is requested and lowered in its callback, which covers the
// time it takes to open as well.
void SphereRebornScreen::ShowShardsHint() {
    _hintOpen = true;
    ShowHubHintOver(
        HubResourceHintScreen::AscensionShardsSceneName, _canvasGroup,
        [self = Engine::Ref<SphereRebornScreen>::From(this)](ResourceHintResult result) {
            if (self) {
                self->_hintOpen = false;
                // None leaves this screen open. Any other result is a chosen place, and the screen
                // closes with it so that its own caller receives it.
                if (result != ResourceHintResult::None) {
                    self->Close(result);
                }
            }
        });
}

// Without an experience area in the save, the texts keep what they showed.
void SphereRebornScreen::UpdateCounters() {
    const auto experience = CurrentSaveArea<ExperienceArea>();
    if (!experience) {
        return;
    }
    if (_rareCounterText) {
        _rareCounterText->SetText(
            CounterText("rare_counter_text_key", kRareColor,
                        experience->GetSphereRebornCounter(ResourceType::OrbRare)));
    }
    if (_epicCounterText) {
        _epicCounterText->SetText(
            CounterText("epic_counter_text_key", kEpicColor,
                        experience->GetSphereRebornCounter(ResourceType::OrbEpic)));
    }
}

RUNTIME_RECORD_CONVERSIONS(SphereRebornButton)
ENGINE_COMPONENT_TYPE(SphereRebornButton)
RUNTIME_RECORD_CONVERSIONS(SphereRebornScreen)
ENGINE_COMPONENT_TYPE(SphereRebornScreen)

}  // namespace Game
