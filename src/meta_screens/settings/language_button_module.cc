/*
 * Keeps a button's name, flag and hint in line with the current language. Awake draws them from
 * the localization service, and a press opens the selection screen, whose callback redraws them
 * with the chosen culture. The click subscription lasts from OnEnable to OnDisable, so a disabled
 * button opens nothing.
 */
#include "meta_screens/settings/language_button_module.h"

#include "game/play/service_configuration_helpers.h"
#include "meta_screens/settings/localization_screens.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "settings/localization_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

using Loomwork::Localization::LocalizationService;

// Null while the service is missing or not ready; callers have to cope with that.
Runtime::CulturePtr ServiceCulture(bool current) {
    const auto& service = LocalizationService::SharedInstance();
    if (!service || !service->IsReady()) {
        return nullptr;
    }
    return current ? service->CurrentCulture() : service->DefaultCulture();
}

}  // namespace

void LanguageButtonModule::Awake() {
    Show(ServiceCulture(true));
}

void LanguageButtonModule::OnEnable() {
    ComponentModule::OnEnable();
    if (MainComponent()) {
        _click = MainComponent()->OnClick.Subscribe([this] { OnPressed(); });
    }
}

void LanguageButtonModule::OnDisable() {
    _click.Reset();
}

void LanguageButtonModule::Show(const Runtime::CulturePtr& culture) {
    // Can still be null when the service is not ready; the name is then blank.
    const Runtime::CulturePtr shown = culture ? culture : ServiceCulture(false);
    if (_name) {
        _name->SetText(shown ? LocalizationServiceHelper::GetLanguageName(*shown) : std::string());
    }
    if (_icon) {
        _icon->SetSprite(LocalizationSettings::GetCultureSprite(shown));
    }
    if (_hint) {
        _hint->SceneObject()->SetActive(LocalizationServiceHelper::IsLocalizationChanged());
    }
}

void LanguageButtonModule::OnPressed() {
    LocalizationSelectScreen::Show(
        [self = Engine::Ref<LanguageButtonModule>::From(this)](const Runtime::CulturePtr& chosen) {
            // A null culture means the list was closed without a change.
            if (!chosen) {
                return;
            }
            // Set before Show, which reads this flag to decide on the hint, and set even if the
            // button is gone by now.
            LocalizationServiceHelper::SetIsLocalizationChanged(true);
            if (self) {
                self->Show(chosen);
            }
        });
}

RUNTIME_RECORD_CONVERSIONS(LanguageButtonModule)
ENGINE_COMPONENT_TYPE(LanguageButtonModule)

}  // namespace Game
