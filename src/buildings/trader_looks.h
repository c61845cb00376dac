#pragma once

// Looks chosen by the settings rather than the scene:
// - VipOfferButtonSwitch: a button that opens the VIP store shows the one of its views that
//   matches the store's configured look, read once when the button is made.
// - TraderVisualConfigurator: an offer trader wears the variant that the settings' preset of its
//   offer names, chosen on its first frame; without a preset or a matching variant the scene's
//   own look stays.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/vip_settings.h"

namespace Game {

class VipOfferButtonSwitch final : public Engine::Behaviour {
public:
    struct Container {
        VipStoreScreenType type = VipStoreScreenType::Green;
        Engine::Ref<Engine::SceneObject> view;

        // The view shows exactly for its own look.
        void Switch(VipStoreScreenType configured) const;

        template <class Self = Container>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_type", &Self::type), Field("_view", &Self::view)};
        }
    };

    void SetContainers(std::vector<Container> containers) { _containers = std::move(containers); }

    template <class Self = VipOfferButtonSwitch>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_containers", &Self::_containers)};
    }

protected:
    void Awake() override;

private:
    std::vector<Container> _containers;
};

class TraderVisualConfigurator final : public Engine::Behaviour {
public:
    struct VisualVariant {
        std::string variantId;
        Engine::Ref<Engine::SceneObject> visual;

        template <class Self = VisualVariant>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_variantId", &Self::variantId),
                              Field("_visual", &Self::visual)};
        }
    };

    void Set(std::string id, std::vector<VisualVariant> variants) {
        _id = std::move(id);
        _visualVariants = std::move(variants);
    }

    template <class Self = TraderVisualConfigurator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id),
                          Field("_visualVariants", &Self::_visualVariants)};
    }

protected:
    void Start() override;

private:
    std::string _id;
    std::vector<VisualVariant> _visualVariants;
};

RUNTIME_TYPE_NAME(VipOfferButtonSwitch, "Game.VipOfferButtonSwitch");
RUNTIME_TYPE_NAME(TraderVisualConfigurator, "Game.TraderVisualConfigurator");

// The conversions of these components' fields compile once, in trader_looks.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VipOfferButtonSwitch);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TraderVisualConfigurator);

}  // namespace Game
