/*
 * Runs two popups: an altar that turns several spheres of one kind into one of the next, and a
 * list of odds texts. On the altar a card press picks the source kind, which sets the cost, the
 * merge button and the animated preview. A merge reads settings and storage afresh, moves the
 * resources and then prices the same kind again. The selected kind and the open-hint flag are
 * shared by these steps and can turn a press away. Image tweens carry an image pointer as their
 * id, so they can be stopped by image.
 */
#include "hero_screens/raid_hub/spheres_merge_screen.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "hero_screens/raid_hub/spheres_hint.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "production/resource_icons.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/equipment_types.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/arena_settings.h"
#include "settings/game_settings.h"
#include "ui/tweening/tweening_extensions.h"
#include "world/view/palette.h"

namespace Game {

namespace {

// The entries of a rarity's colour scheme that the altar paints with.
constexpr int kSpheresBaseColor = 0;
constexpr int kSpheresDarkColor = 1;
constexpr int kSpheresLightColor = 2;

// Relies on the sphere kinds being consecutive enum values; the cards and the merge also reach a
// kind by adding to the number of another.
bool IsSphere(ResourceType type) {
    return type >= AscensionSpheresMergeScreen::FirstSphere
           && type <= AscensionSpheresMergeScreen::TopSphere;
}

// The rarity whose colours a sphere kind wears.
ItemRarity SphereRarity(ResourceType type) {
    switch (type) {
    case ResourceType::OrbUncommon:
        return ItemRarity::Uncommon;
    case ResourceType::OrbRare:
        return ItemRarity::Rare;
    case ResourceType::OrbEpic:
        return ItemRarity::Epic;
    case ResourceType::OrbLegend:
        return ItemRarity::Legendary;
    default:
        return ItemRarity::Common;
    }
}

// The entry indexes the rarity's colours directly, so callers pass one of the constants above.
// Without a palette the result is white.
Engine::Color SphereColor(ResourceType type, int entry) {
    const auto& palette = Palette::Instance();
    return palette ? palette->GetRarityColors(SphereRarity(type))[entry] : Engine::Color::White();
}

// The image's colour towards `target` on unscaled time, tagged with the image.
Engine::Tween SpheresTintTo(const Engine::Ref<Engine::UI::Image>& image, Engine::Color target,
                            float seconds) {
    // The id has to be this same raw pointer, because KillTweensOf looks tweens up by image.Get().
    Engine::UI::Image* tinted = image.Get();
    return Engine::Tweens::To(
               Engine::Ref<Engine::Object>(image), [tinted] { return tinted->Color(); },
               [tinted](Engine::Color color) { tinted->SetColor(color); }, target, seconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(tinted);
}

// The target keeps the colour the image has at the moment of the call. The tween still writes the
// whole colour, so a colour set on the image while it runs is overwritten.
Engine::Tween SpheresFadeTo(const Engine::Ref<Engine::UI::Image>& image, float alpha,
                            float seconds) {
    return SpheresTintTo(image, image->Color().WithAlpha(alpha), seconds);
}

// Stops more than fades: the source icon's scale tween shares its image's id, and the target
// image's id also covers the merge bounce and the glow flash.
void KillTweensOf(const Engine::Ref<Engine::UI::Image>& image) {
    if (image) {
        Engine::Tweens::Kill(image.Get());
    }
}

}  // namespace

// --- AscensionSpheresMergeScreen -----------------------------------------------------------

bool AscensionSpheresMergeScreen::IsMergeActive() const {
    return _mergeButtonState && _mergeButtonState->IsButtonActive() && _mergeButton
           && _mergeButton->Interactable();
}

Engine::Color AscensionSpheresMergeScreen::RequiredTextColor() const {
    return _requiredText ? _requiredText->Color() : Engine::Color::White();
}

// Tells the object's own active flag, not its visibility: it is already true while the image waits
// at alpha 0 for its fade.
bool AscensionSpheresMergeScreen::IsTargetShown() const {
    return _targetImage && _targetImage->SceneObject()->ActiveSelf();
}

void AscensionSpheresMergeScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    // The button stays locked until a card press has worked out a cost.
    SetMergeActive(false);
    _subscriptions.clear();
    if (_materialCards) {
        _materialCards->Init(4, [this](InventoryMaterialCard& card, int index, bool isNew) {
            // Card 0 stands for FirstSphere and card 3 for the kind three values above it.
            const auto type = static_cast<ResourceType>(static_cast<int>(FirstSphere) + index);
            card.SceneObject()->SetName(std::string(Runtime::EnumName(type)));
            card.SetResourceType(type);
            // The same setting prices the merge, so the card and the altar agree on the count
            // needed.
            card.SetMinResourceCount(GameSettings::Get().GetSpheresMergeCountFor(type));
            // A second subscription on the same card would run CardPressed twice for one press.
            if (isNew) {
                _subscriptions.push_back(card.Pressed.Subscribe(
                    [this](InventoryMaterialCard& pressed) { CardPressed(pressed); }));
            }
            card.Initialize(_playerStorageId);
        });
    }
    if (_requiredText) {
        _requiredText->SetText("");
    }
    if (_mergeButton) {
        _subscriptions.push_back(_mergeButton->OnClick.Subscribe([this] { Merge(); }));
    }
    if (_hintButton) {
        _subscriptions.push_back(_hintButton->OnClick.Subscribe([this] { ShowSpheresHint(); }));
    }
    CloseOnPress(_closeButton);
    AnalyticsHelper::SphereEvolveOpen();
    PopupScreen::OnLoaded(parameters);
    PopWindowIn();
}

void AscensionSpheresMergeScreen::OnDestroy() {
    _subscriptions.clear();
    // The tweens reach these images through raw pointers, so they are stopped before the base
    // class handler runs. The glow spots and the rays are coloured directly and have no tweens to
    // stop.
    for (const auto* image :
         {&_sourceIcon, &_sourceGlow, &_targetImage, &_targetGlow, &_raysMask}) {
        KillTweensOf(*image);
    }
    PopupScreen::OnDestroy();
}

void AscensionSpheresMergeScreen::CardPressed(InventoryMaterialCard& card) {
    const ResourceType type = card.GetResourceType();
    // Pressing the selected card again would only restart its animation. The hint flag holds
    // presses back even when there is no canvas group to lock.
    if (_hintOpen || type == _selectedType || !IsSphere(type)) {
        return;
    }
    _selectedType = type;
    // The top kind has no next one, and adding one to it would leave the sphere range.
    if (type == TopSphere) {
        _currentCost = 0;
        ShowEmptyTarget();
        return;
    }
    RecalculateCost();
    ShowValidTarget(static_cast<ResourceType>(static_cast<int>(type) + 1));
}

// Without a save the count is 0, so a positive cost keeps the button locked.
int AscensionSpheresMergeScreen::HeldCount(ResourceType type) const {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    const std::string storage =
        _playerStorageId ? _playerStorageId->Id() : std::string(PlayerStorage::kPlayerStorageId);
    return save ? save->GetResource(storage, type) : 0;
}

// With a cost of 3, holding 3 gives white text and an open button; holding 2 gives red text and a
// locked one.
void AscensionSpheresMergeScreen::RecalculateCost() {
    _currentCost = GameSettings::Get().GetSpheresMergeCountFor(_selectedType);
    const bool enough = HeldCount(_selectedType) >= _currentCost;
    if (_requiredText) {
        _requiredText->SetText(std::to_string(_currentCost));
        _requiredText->SetColor(enough ? Engine::Color::White() : Palette::CounterRed);
    }
    // A kind without a merge count shows its cost but makes nothing from nothing.
    SetMergeActive(enough && _currentCost > 0);
}

// Both widgets change together because IsMergeActive asks for both.
void AscensionSpheresMergeScreen::SetMergeActive(bool active) {
    if (_mergeButtonState) {
        _mergeButtonState->SetIsButtonActive(active);
    }
    if (_mergeButton) {
        _mergeButton->SetInteractable(active);
    }
}

void AscensionSpheresMergeScreen::ShowSource(float delay) {
    if (_sourceIcon) {
        SetResourceIcon(*_sourceIcon, _selectedType);
        _sourceIcon->SceneObject()->SetActive(true);
        // An earlier fade or scale tween still running would overwrite the start values set next.
        // The kill also has to come before the new tweens, which use the same id.
        KillTweensOf(_sourceIcon);
        // Set at once rather than after the delay, so the new icon stays invisible until its fade
        // begins, then shrinks from 1.2 to normal size as it appears.
        _sourceIcon->SetColor(_sourceIcon->Color().WithAlpha(0));
        _sourceIcon->Transform().SetLocalScale(Engine::Vector3::One() * 1.2f);
        SpheresFadeTo(_sourceIcon, 1, 0.3f).SetDelay(delay);
        Engine::Tweens::To(
            Engine::Ref<Engine::Object>(_sourceIcon),
            [icon = _sourceIcon.Get()] { return icon->Transform().LocalScale(); },
            [icon = _sourceIcon.Get()](Engine::Vector3 scale) {
                icon->Transform().SetLocalScale(scale);
            },
            Engine::Vector3::One(), 0.3f)
            .SetDelay(delay)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(_sourceIcon.Get());
    }
    if (_sourceGlow) {
        KillTweensOf(_sourceGlow);
        SpheresTintTo(_sourceGlow, SphereColor(_selectedType, kSpheresBaseColor), 0.2f);
    }
}

// RecalculateCost is not run for the top kind, so the previous kind's cost text and button state
// have to be cleared here.
void AscensionSpheresMergeScreen::ShowEmptyTarget() {
    ShowSource(0);
    if (_targetImage) {
        _targetImage->SceneObject()->SetActive(false);
    }
    if (_raysMask) {
        KillTweensOf(_raysMask);
        SpheresFadeTo(_raysMask, 1, 0.2f);
    }
    if (_requiredText) {
        _requiredText->SetText("");
    }
    SetMergeActive(false);
}

// The steps overlap by their delays: the mask starts turning opaque at 0 s, the source appears
// from 0.1 s, and the target fades in from 0.2 s to 0.5 s. The mask takes 0.2 s, so the colours
// behind the target change about when it is fully opaque.
void AscensionSpheresMergeScreen::ShowValidTarget(ResourceType type) {
    ShowSource(0.1f);
    // The glow gets the icon too but stays at alpha 0 until a merge flashes it.
    for (const auto* image : {&_targetImage, &_targetGlow}) {
        if (*image) {
            SetResourceIcon(**image, type);
            (*image)->SetColor(Engine::Color::White().WithAlpha(0));
        }
    }
    if (_targetImage) {
        _targetImage->SceneObject()->SetActive(true);
        KillTweensOf(_targetImage);
        SpheresFadeTo(_targetImage, 1, 0.3f)
            .SetEase(Engine::Ease::OutExpo)
            .SetDelay(0.2f)
            .OnStart([self = Engine::Ref<AscensionSpheresMergeScreen>::From(this), type] {
                // This runs after a delay, when the screen may already be gone.
                if (!self) {
                    return;
                }
                const Engine::Color dark = SphereColor(type, kSpheresDarkColor);
                const Engine::Color light = SphereColor(type, kSpheresLightColor);
                // Only the hue comes from the palette; the glow spots and the rays keep their own
                // alpha.
                if (self->_glowSpotBack) {
                    self->_glowSpotBack->SetColor(dark.WithAlpha(self->_glowSpotBack->Color().a));
                }
                for (const auto* image : {&self->_glowSpotFront, &self->_rays}) {
                    if (*image) {
                        (*image)->SetColor(light.WithAlpha((*image)->Color().a));
                    }
                }
                // The fade to opaque started at the end of this method may still be running, and
                // two tweens would both write the mask's colour.
                if (self->_raysMask && self->_raysMask->Color().a > 0) {
                    KillTweensOf(self->_raysMask);
                    SpheresFadeTo(self->_raysMask, 0, 0.2f);
                }
            });
    }
    if (_raysMask) {
        KillTweensOf(_raysMask);
        SpheresFadeTo(_raysMask, 1, 0.2f);
    }
}

void AscensionSpheresMergeScreen::Merge() {
    if (_hintOpen || !IsSphere(_selectedType) || _selectedType == TopSphere) {
        return;
    }
    // Read again: the storage may have changed since the cost was shown.
    const int cost = GameSettings::Get().GetSpheresMergeCountFor(_selectedType);
    // A cost of 0 would remove nothing and still add a sphere.
    if (cost <= 0) {
        return;
    }
    // The button is locked while spheres are short, so this is reached when the storage shrank
    // after the last pricing.
    if (HeldCount(_selectedType) < cost) {
        ShowSpheresHint();
        return;
    }
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return;
    }
    const std::string storage =
        _playerStorageId ? _playerStorageId->Id() : std::string(PlayerStorage::kPlayerStorageId);
    const auto next = static_cast<ResourceType>(static_cast<int>(_selectedType) + 1);
    // With a cost of 3 and 7 held, this leaves 4 and adds one of the next kind. The new pricing
    // keeps the button open; a second merge leaves 1 and locks it.
    save->RemoveResource(storage, _selectedType, cost, Placement);
    save->AddResource(storage, next, 1, Placement);
    AnalyticsHelper::SphereEvolve(next);
    RecalculateCost();
    if (_targetImage) {
        // A bounce started while an earlier one is still swelling would otherwise begin from the
        // enlarged size.
        _targetImage->Transform().SetLocalScale(Engine::Vector3::One());
        Loomwork::TweeningExtensions::DOBounce(_targetImage->Transform(), 1, 1.3f, 0.3f)
            .SetId(_targetImage.Get());
    }
    if (_targetGlow) {
        // The flash rises for 0.2 s and falls for 0.3 s. It carries the target image's id, so
        // picking another kind stops it along with the bounce.
        Engine::Tweens::Sequence()
            .Append(SpheresFadeTo(_targetGlow, 1, 0.2f).SetEase(Engine::Ease::InExpo))
            .Append(SpheresFadeTo(_targetGlow, 0, 0.3f).SetEase(Engine::Ease::OutExpo))
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(_targetImage.Get());
    }
}

void AscensionSpheresMergeScreen::ShowSpheresHint() {
    if (_hintOpen || IsClosing()) {
        return;
    }
    // Set before the popup is requested: if the answer came during the call, setting it afterwards
    // would leave the altar blocked.
    _hintOpen = true;
    ShowSpheresHintOver(_canvasGroup, [self = Engine::Ref<AscensionSpheresMergeScreen>::From(this)](
                                          ResourceHintResult result) {
        if (self) {
            self->_hintOpen = false;
            // A chosen place closes the altar with that same answer, passing it on to whoever
            // opened the altar; None leaves it open for more merges.
            if (result != ResourceHintResult::None) {
                self->Close(result);
            }
        }
    });
}

// --- AscensionOrbOddsScreen ----------------------------------------------------------------

std::string OddsPercentText(float odds) {
    // Rounded to thousandths of a percent: 0.6 in single precision would read 60.000004.
    const double percent = std::round(static_cast<double>(odds) * 100000.0) / 1000.0;
    // Odds are fractions of one: 0.12345 is rounded to 12345 and divided to 12.345 percent.
    return Runtime::FormatValue(percent, "") + "%";
}

void AscensionOrbOddsScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    PopupScreen::OnLoaded(parameters);
    const std::vector<float>& odds =
        GameSettings::Get().GetArenaSettings().FakeSpheresFromShardsOdds();
    // A text past the odds stays empty; odds past the texts are not shown.
    for (std::size_t index = 0; index < _texts.size(); ++index) {
        // A missing text is skipped without shifting the rest, so odds and texts stay paired by
        // index.
        if (_texts[index]) {
            _texts[index]->SetText(index < odds.size() ? OddsPercentText(odds[index]) : "");
        }
    }
    CloseOnPress(_closeButton);
    PopWindowIn();
}

RUNTIME_RECORD_CONVERSIONS(AscensionSpheresMergeScreen)
ENGINE_COMPONENT_TYPE(AscensionSpheresMergeScreen)
RUNTIME_RECORD_CONVERSIONS(AscensionOrbOddsScreen)
ENGINE_COMPONENT_TYPE(AscensionOrbOddsScreen)

}  // namespace Game
