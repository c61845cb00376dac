#pragma once

// The 3D picture of a special resource offer (a chest, a sack of coins, a figure) that cards,
// popups and the HUD's offer buttons draw into the UI. Each is a pooled product of the icon
// factory, keyed by the offer's id followed by its template's own key part ("offer1" and
// "small" make "offer1small"). The server's offers all share the three universal pictures
// "offer1" to "offer3", chosen by the offer's icon index.

#include <string>
#include <string_view>
#include <tuple>

#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ResourceSpecialOfferIcon final : public TypedFactoryProduct<std::string> {
public:
    static constexpr std::string_view UniversalIconName = "offer1";
    static constexpr std::string_view GoblinIconName = "offer2";
    static constexpr std::string_view GoblinsIconName = "offer3";
    static constexpr std::string_view SmallSuffix = "small";

    // A server-driven offer's id starts with "offer".
    [[nodiscard]] static bool IsRemoteOfferID(std::string_view id);

    // "offer2" for 1, "offer3" for 2, "offer1" for any other index.
    [[nodiscard]] static std::string GetIconIdFromIndex(int index);

    // The factory key of the icon of offer `id`: a server offer's universal picture by
    // `iconIndex`; the small form is the universal one with "small" appended (any other id keeps
    // itself and gets "small").
    [[nodiscard]] static std::string IconKey(std::string_view id, bool small, int iconIndex);

    // The icon of IconKey under `parent` with `layer` on it and all its children; none without
    // a factory or a template of the key (no layer is set then).
    static Engine::Ref<ResourceSpecialOfferIcon> Create(std::string_view id, bool small, int layer,
                                                        Engine::Transform* parent, int iconIndex);

    // The layer of the icon and all its children.
    void Initialize(int layer);

    // The offer id followed by the template's key part.
    std::string Type() const override;

    bool IsUniversal() const { return IsRemoteOfferID(_offerId); }

    // A card showing the icon sets its 3D scene's one-frame mode to OneFrameCamera when this is
    // set.
    bool ShouldOverrideCameraUpdate() const { return _shouldOverrideCameraUpdate; }

    bool OneFrameCamera() const { return _oneFrameCamera; }

    void SetOfferId(std::string offerId) { _offerId = std::move(offerId); }

    template <class Self = ResourceSpecialOfferIcon>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            TypedFactoryProduct<std::string>::Fields<Self>(),
            std::tuple{Field("_offerId", &Self::_offerId),
                       Field("_shouldOverrideCameraUpdate", &Self::_shouldOverrideCameraUpdate),
                       Field("_oneFrameCamera", &Self::_oneFrameCamera)});
    }

private:
    std::string _offerId;
    bool _shouldOverrideCameraUpdate = false;
    bool _oneFrameCamera = false;
};

class ResourceSpecialOfferIconFactory final
    : public TypedFactory<ResourceSpecialOfferIconFactory, ResourceSpecialOfferIcon, std::string> {
};

RUNTIME_TYPE_NAME(ResourceSpecialOfferIcon, "Game.ResourceSpecialOfferIcon");
RUNTIME_TYPE_NAME(ResourceSpecialOfferIconFactory, "Game.ResourceSpecialOfferIconFactory");

// The conversions of these components' fields compile once, in resource_special_offer_icon.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSpecialOfferIcon);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSpecialOfferIconFactory);

}  // namespace Game
