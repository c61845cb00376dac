#pragma once

// An image whose material tints it between a darkest and a brightest colour by an intensity.
// It draws with a private copy of its base material (never saved with the scene), made again
// only when the base material changes and destroyed when the image is switched off. Setting a
// value (about) equal to the current one does nothing; any other marks the material for the
// next rebuild.
//
//     image->SetOverlayIntensity(locked ? 1 : 0);

#include <tuple>

#include "platform/engine/color.h"
#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UIOverlaidImage final : public Engine::UI::Image {
public:
    UIOverlaidImage();

    float OverlayIntensity() const { return _overlayIntensity; }

    void SetOverlayIntensity(float value);

    const Engine::Color& OverlayDarkestColor() const { return _overlayDarkestColor; }

    void SetOverlayDarkestColor(const Engine::Color& value);

    const Engine::Color& OverlayBrightestColor() const { return _overlayBrightestColor; }

    void SetOverlayBrightestColor(const Engine::Color& value);

    // The private copy of `baseMaterial` with the overlay's values.
    Engine::Ref<Engine::Material>
    GetModifiedMaterial(const Engine::Ref<Engine::Material>& baseMaterial) override;

    template <class Self = UIOverlaidImage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Engine::UI::Image::Fields<Self>(),
            std::tuple{Field("_overlayIntensity", &Self::_overlayIntensity),
                       Field("_overlayDarkestColor", &Self::_overlayDarkestColor),
                       Field("_overlayBrightestColor", &Self::_overlayBrightestColor)});
    }

protected:
    void OnDisable() override;

private:
    void DestroyCopy();

    int _intensityId;
    int _darkestColorId;
    int _brightestColorId;
    float _overlayIntensity = 0;
    Engine::Color _overlayDarkestColor = Engine::Color::Black();
    Engine::Color _overlayBrightestColor = Engine::Color::White();
    Engine::Ref<Engine::Material> _baseMaterial;
    Engine::Ref<Engine::Material> _modifiedMaterial;
};

RUNTIME_TYPE_NAME(UIOverlaidImage, "Game.UIOverlaidImage")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIOverlaidImage);

}  // namespace Game
