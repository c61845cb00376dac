/*
 * Each button handed to Bind gets a click handler kept in _clicks until OnDestroy. A click looks
 * up the source and reads the text field at that moment, so a drop uses the text as it stands when
 * the button is pressed. Drops that need no text ignore it.
 */
#include "cheats/drop_source_panel.h"

#include <charconv>

#include "cheats/drop_source.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"

namespace Game {

void DropSourcePanel::Awake() {
    using Text = const std::string&;
    Bind(_dropItemButton, [](DropSource& source, Text text) { (void)source.DropItem(text); });
    Bind(_dropAllItemsButton, [](DropSource& source, Text) { source.DropAllItems(); });
    Bind(_dropAllResourcesButton, [](DropSource& source, Text) { source.DropAllResources(); });
    Bind(_dropResourceButton, [](DropSource& source, Text text) { source.DropResource(text); });
    Bind(_dropToolOfferButton, [](DropSource& source, Text text) { source.DropToolOffer(text); });
    Bind(_dropAnimalFormOfferButton,
         [](DropSource& source, Text text) { source.DropAnimalFormOffer(text); });
    Bind(_dropXPButton, [](DropSource& source, Text text) {
        int value = 0;
        // The whole text has to be the number: "12" drops 12, while "12a" stops before the end, ""
        // has no digits and a value beyond int reports an error, so those three drop nothing. "-5"
        // parses and is passed on.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
            source.DropXP(value);
        }
    });
    Bind(_dropHealthButton, [](DropSource& source, Text) { source.DropHealth(); });
    Bind(_dropBlueprintButton, [](DropSource& source, Text text) { source.DropBlueprint(text); });
    Bind(_dropFromHoleButton, [](DropSource& source, Text) { source.DropFromHole(); });
    Bind(_dropHomeProductsButton, [](DropSource& source, Text) { source.DropHomeProducts(); });
}

void DropSourcePanel::OnDestroy() {
    // The handlers capture this panel, so their subscriptions end with it.
    _clicks.clear();
}

template <class Drop>
void DropSourcePanel::Bind(const Engine::Ref<Engine::UI::Button>& button, Drop drop) {
    if (!button) {
        return;
    }
    _clicks.push_back(button->OnClick.Subscribe([this, drop] {
        if (_source) {
            drop(*_source, Text());
        }
    }));
}

std::string DropSourcePanel::Text() const {
    return _textField ? _textField->Text() : std::string();
}

}  // namespace Game
