/*
 * Works out which resources the player may ask the clan for, shows them as cells and hands back
 * one pick. Loading builds the offer from the known resources and either the chat's configuration
 * or the clan settings, then fills the cells and selects the first entry. A cell click changes the
 * stored selection, and the request button closes with whatever is stored at that moment. Offers,
 * cells and cell texts are matched by index, so their orders have to stay aligned.
 */
#include "clans/screens/resource_request_screen.h"

#include <algorithm>
#include <utility>

#include "backend/publisher/publisher_web_calls.h"
#include "clans/chat.h"
#include "clans/clans_manager.h"
#include "clans/screens/requested_resource_view.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/resource_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

// Collects candidates from one source, then walks `known` and looks each type up among them, which
// is what gives the result its order. With `known` as Stone, Wood, Wood and a server list of Wood
// 20 and Stone 0, Stone fails on its amount, the first Wood is kept with 20 and the second is a
// repeat, leaving just Wood 20.
RequestableResources
BuildRequestableResources(const std::vector<ResourceType>& known,
                          const Quillbay::Services::ResourceRequestConfig* config,
                          const std::vector<ResourceRequestLocalData>& localList) {
    RequestableResources candidates;
    // A configuration that is present but empty offers nothing: the local list is used only when
    // the pointer is null.
    if (config) {
        for (const auto& [name, resource] : config->Resources) {
            // An unknown name becomes None here and is rejected by the search below.
            const std::optional<ResourceType> type = Runtime::TryParseEnum<ResourceType>(name);
            candidates.emplace_back(type.value_or(ResourceType::None), resource.MaxCount);
        }
    } else {
        for (const ResourceRequestLocalData& item : localList) {
            candidates.emplace_back(item.Type(), item.MaxAmount());
        }
    }
    RequestableResources kept;
    for (const ResourceType type : known) {
        // The amount is part of the search, so an entry of 0 is passed over and a later entry of
        // the same type with 5 would be taken.
        const auto found =
            std::find_if(candidates.begin(), candidates.end(), [type](const auto& each) {
                return each.first == type && each.first != ResourceType::None && each.second >= 1;
            });
        const bool listed = std::any_of(kept.begin(), kept.end(),
                                        [type](const auto& each) { return each.first == type; });
        if (found != candidates.end() && !listed) {
            kept.push_back(*found);
        }
    }
    return kept;
}

void ResourceRequestScreen::Awake() {
    // Skips buttons the scene leaves unset and keeps each subscription, since the scoped handle
    // ends it when destroyed.
    const auto subscribe = [this](const Engine::Ref<Loomwork::UI::LoomButton>& button,
                                  std::function<void()> action) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe(std::move(action)));
        }
    };
    subscribe(_btnClose, [this] { Close({}); });
    // The fields are read at click time, not when subscribing, so the latest selection is sent.
    // With nothing offered they still hold None and 0, the same answer the close button gives.
    subscribe(_btnRequest, [this] { Close({_selectedResource, _selectedResourceAmount}); });
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        // The index is captured by value because the loop variable is gone by the time of a click.
        subscribe(_cells[index], [this, index] { Select(index); });
    }
}

void ResourceRequestScreen::OnDestroy() {
    // The callbacks hold a bare `this`, so they are dropped before the base class tears down.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void ResourceRequestScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    const Chat* chat = manager ? manager->GetChat() : nullptr;
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    const std::vector<ResourceType> known =
        storage ? storage->GetKnownResources() : std::vector<ResourceType>();
    // Any source may be absent: without storage `known` is empty and so is the offer, and without
    // a chat the pointer is null, which selects the settings' list.
    const RequestableResources all = BuildRequestableResources(
        known, chat ? chat->ResourceRequestConfig() : nullptr,
        GameSettings::IsReady() ? GameSettings::Get().ClansSettings().RequestResourcesData()
                                : std::vector<ResourceRequestLocalData>());
    for (const auto& entry : all) {
        // Filtering happens before cells are assigned, so a resource without a descriptor leaves
        // no gap in the row. Until the settings are ready, entries pass unchecked.
        if (GameSettings::IsReady()
            && !GameSettings::Get().GetResourceSettingDescriptor(entry.first)) {
            Runtime::Console::LogError("Missing ResourceSettingDescriptor for resource ["
                                       + Runtime::EnumName(entry.first) + ", "
                                       + std::to_string(entry.second) + "].");
            continue;
        }
        _offered.push_back(entry);
    }
    // With 5 cells and 3 offers, cells 0 to 2 are filled and cells 3 and 4 are hidden.
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        const bool shown = index < _offered.size();
        if (_cells[index]) {
            _cells[index]->SceneObject()->SetActive(shown);
        }
        if (!shown) {
            continue;
        }
        if (index < _cellTexts.size() && _cellTexts[index]) {
            _cellTexts[index]->SetText(Runtime::EnumName(_offered[index].first) + " "
                                       + std::to_string(_offered[index].second));
        }
        if (const auto background =
                _cells[index] ? _cells[index]->SceneObject()->GetComponent<Engine::UI::Image>()
                              : nullptr) {
            background->SetColor(
                ResourceTierColor(_clanResourceSelectionColorScheme, _offered[index].first));
        }
    }
    if (_requestedResourceView) {
        _requestedResourceView->SceneObject()->SetActive(!_offered.empty());
    }
    // An empty offer leaves the selection at None and 0.
    if (!_offered.empty()) {
        Select(0);
    }
    UIScreen::OnLoaded(parameters);
}

// Stores type and amount together, so a request can't pair one resource with another's amount. An
// index past the offer changes nothing.
void ResourceRequestScreen::Select(std::size_t index) {
    if (index >= _offered.size()) {
        return;
    }
    _selectedResource = _offered[index].first;
    _selectedResourceAmount = _offered[index].second;
    if (_requestedResourceView) {
        _requestedResourceView->ShowResource(_selectedResource, _clanResourceSelectionColorScheme,
                                             _selectedResourceAmount);
    }
}

const RequestedResourceView* ResourceRequestScreen::RequestedView() const {
    return _requestedResourceView.Get();
}

// The state is tested first, so BeginClosing is not even called on a screen that isn't active.
void ResourceRequestScreen::Close(const ResourceRequestOutput& result) {
    // The first close wins: the chat screen hears one answer.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    UIScreen::Close(result);
}

RUNTIME_RECORD_CONVERSIONS(ResourceRequestScreen)
ENGINE_COMPONENT_TYPE(ResourceRequestScreen)

}  // namespace Game::Clans
