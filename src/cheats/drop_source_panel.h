#pragma once

// A test scene's buttons for its drop source: each button the scene sets starts one of the
// source's drops; the drops that take a name or an amount read the panel's text field (an
// amount that is not a whole number drops nothing). A button the scene leaves out does nothing.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Button;
class InputField;
}  // namespace Engine::UI

namespace Game {

class DropSource;

class DropSourcePanel final : public Engine::Behaviour {
public:
    template <class Self = DropSourcePanel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_source", &Self::_source),
                          Field("_textField", &Self::_textField),
                          Field("_dropItemButton", &Self::_dropItemButton),
                          Field("_dropAllItemsButton", &Self::_dropAllItemsButton),
                          Field("_dropAllResourcesButton", &Self::_dropAllResourcesButton),
                          Field("_dropResourceButton", &Self::_dropResourceButton),
                          Field("_dropToolOfferButton", &Self::_dropToolOfferButton),
                          Field("_dropAnimalFormOfferButton", &Self::_dropAnimalFormOfferButton),
                          Field("_dropXPButton", &Self::_dropXPButton),
                          Field("_dropHealthButton", &Self::_dropHealthButton),
                          Field("_dropBlueprintButton", &Self::_dropBlueprintButton),
                          Field("_dropFromHoleButton", &Self::_dropFromHoleButton),
                          Field("_dropHomeProductsButton", &Self::_dropHomeProductsButton)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // `drop` runs with the source and the field's text, only while the source is there.
    template <class Drop>
    void Bind(const Engine::Ref<Engine::UI::Button>& button, Drop drop);
    [[nodiscard]] std::string Text() const;

    Engine::Ref<DropSource> _source;
    Engine::Ref<Engine::UI::InputField> _textField;
    Engine::Ref<Engine::UI::Button> _dropItemButton;
    Engine::Ref<Engine::UI::Button> _dropAllItemsButton;
    Engine::Ref<Engine::UI::Button> _dropAllResourcesButton;
    Engine::Ref<Engine::UI::Button> _dropResourceButton;
    Engine::Ref<Engine::UI::Button> _dropToolOfferButton;
    Engine::Ref<Engine::UI::Button> _dropAnimalFormOfferButton;
    Engine::Ref<Engine::UI::Button> _dropXPButton;
    Engine::Ref<Engine::UI::Button> _dropHealthButton;
    Engine::Ref<Engine::UI::Button> _dropBlueprintButton;
    Engine::Ref<Engine::UI::Button> _dropFromHoleButton;
    Engine::Ref<Engine::UI::Button> _dropHomeProductsButton;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(DropSourcePanel, "Game.DropSourcePanel")

}  // namespace Game
