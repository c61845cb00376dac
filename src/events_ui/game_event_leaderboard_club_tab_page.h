#pragma once

// The club tab of the challenge screen: the running event's store products under the title its
// challenge settings name, laid out and shown by the page's products controller. It fills once,
// when it first starts; selecting the tab again does not rebuild it.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RectTransform;
}

namespace Loomwork::Localization {
class LocalizedRichTextUIModule;
}

namespace Game {

class GameEventStoreProductsController;

class GameEventLeaderboardClubTabPage final : public Engine::Behaviour {
public:
    static constexpr float kShowStep = 0.01f;

    // The title, the container emptied and the products built and shown one after another.
    void PrepareStoreItems();

    const Engine::Ref<GameEventStoreProductsController>& ProductsController() const {
        return _productsController;
    }

    // The title's text key.
    std::string TitleKey() const;

    template <class Self = GameEventLeaderboardClubTabPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_showDelay", &Self::_showDelay),
                          Field("_productsController", &Self::_productsController),
                          Field("_productsContainer", &Self::_productsContainer),
                          Field("_title", &Self::_title)};
    }

protected:
    void Start() override;

private:
    // Seconds before the first product shows.
    float _showDelay = 0.15f;
    Engine::Ref<GameEventStoreProductsController> _productsController;
    Engine::Ref<Engine::UI::RectTransform> _productsContainer;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _title;
};

RUNTIME_TYPE_NAME(GameEventLeaderboardClubTabPage, "Game.GameEventLeaderboardClubTabPage");

// The conversions of the page's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboardClubTabPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventLeaderboardClubTabPage);

}  // namespace Game
