/*
 * Binds a copy of a backpack's descriptor to a tile and repaints the whole tile from that copy.
 * Binding runs the refresh, which settles the button and the icon first and then picks one of two
 * colour schemes. The click subscription lives only while the card is enabled. Parts that are not
 * set are skipped, so a tile with fewer views still refreshes the ones it has.
 */
#include "hero_screens/backpack_card.h"

#include <optional>
#include <utility>

#include "extensions/core/color_scheme.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "world/view/palette.h"

namespace Game {

namespace {

void Paint(const Engine::Ref<Engine::UI::Graphic>& graphic, const Engine::Color& color) {
    if (graphic) {
        graphic->SetColor(color);
    }
}

}  // namespace

// OnEnable subscribes to the button held at that moment, so views set later would leave the new
// button without a listener.
void BackpackCard::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _rectTransform = std::move(views.rectTransform);
    _rarityBorder = std::move(views.rarityBorder);
    _itemOutline = std::move(views.itemOutline);
    _itemBack = std::move(views.itemBack);
    _backShade = std::move(views.backShade);
    _icon = std::move(views.icon);
    _button = std::move(views.button);
}

void BackpackCard::Initialize(const GameSettings::BackpackDescriptor* descriptor) {
    // The new copy is complete before the old one is replaced, so a card may be given its own
    // Descriptor() to refresh itself.
    _descriptor = descriptor != nullptr
                      ? std::optional<GameSettings::BackpackDescriptor>(*descriptor)
                      : std::nullopt;
    RefreshView();
}

float BackpackCard::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 1;
}

void BackpackCard::SetAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

bool BackpackCard::UseRarityColors() const {
    return GameSettings::Get().Backpacks().UseRarityColorsForOwned() && !IsEmpty();
}

void BackpackCard::RefreshView() {
    if (_button) {
        _button->SetInteractable(!IsEmpty());
    }
    if (_icon) {
        // The branch below reads the descriptor, so an override of ShouldLoadIcon may return true
        // only for a bound card.
        const bool shown = ShouldLoadIcon();
        if (shown) {
            const std::optional<SpriteReference> icon =
                GameSettings::Get().Backpacks().GetIcon(_descriptor->Id());
            // A missing icon clears the sprite, so the previous backpack's picture does not stay
            // after a rebind.
            _icon->SetSprite(icon && icon->Asset() ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                                   : Engine::Ref<Engine::Sprite>());
        }
        _icon->SceneObject()->SetActive(shown);
    }
    if (UseRarityColors()) {
        ApplyRarityColors();
    } else {
        ApplyEmptyColors();
    }
}

void BackpackCard::ApplyRarityColors() {
    // An override of UseRarityColors can lead here with an empty card, which is then painted as
    // Common.
    const ItemRarity rarity = _descriptor ? _descriptor->Rarity() : ItemRarity::Common;
    // Without a palette the plate keeps its present colours, but the border is still updated.
    if (const auto& palette = Palette::Instance()) {
        const Tarn::ColorScheme& scheme = palette->GetRarityColors(rarity);
        PaintPlate(scheme[2], scheme[0], scheme[3]);
    }
    if (_rarityBorder) {
        _rarityBorder->SetUpFor(rarity);
    }
}

void BackpackCard::ApplyEmptyColors() {
    if (const auto& palette = Palette::Instance()) {
        const Tarn::ColorScheme& scheme = palette->SlotBadgeScheme();
        // Back and shade share entry 0, so the shade does not stand out from the plate; only the
        // outline differs.
        PaintPlate(scheme[1], scheme[0], scheme[0]);
    }
    if (_rarityBorder) {
        _rarityBorder->Disable();
    }
}

void BackpackCard::PaintPlate(const Engine::Color& outline, const Engine::Color& back,
                              const Engine::Color& shade) {
    Paint(_itemOutline, outline);
    Paint(_itemBack, back);
    Paint(_backShade, shade);
}

Engine::Color BackpackCard::BackColor() const {
    return _itemBack ? _itemBack->Color() : Engine::Color::White();
}

void BackpackCard::OnEnable() {
    if (_button) {
        _click = _button->OnClick.Subscribe([this] {
            if (!Pressed.Empty()) {
                Pressed.Raise(*this);
            }
        });
    }
}

void BackpackCard::OnDisable() {
    _click.Reset();
}

RUNTIME_RECORD_CONVERSIONS(BackpackCard)

void RegisterBackpackCardComponentTypes() {
    Engine::ComponentTypes::Register<BackpackCard>();
}

}  // namespace Game
