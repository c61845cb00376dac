#pragma once

// The popup where the player picks the resource to ask the clan for: one cell per resource that
// may be asked for (the server's configuration, else the clan settings' list, each only once the
// player knows the resource, in the order the player came to know them), each with its fixed
// amount; the first is picked when it opens. Its result is the pick, or no resource and 0 when it
// closes without one.

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "extensions/core/color_scheme.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class UIText;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {
class ResourceRequestLocalData;
}

namespace Quillbay::Services {
struct ResourceRequestConfig;
}

namespace Game::Clans {

class RequestedResourceView;

struct ResourceRequestOutput {
    ResourceType Type = ResourceType::None;
    int Amount = 0;
};

using RequestableResources = std::vector<std::pair<ResourceType, int>>;

// What may be asked for, from the server's configuration when there is one (names that are no
// resource type count for nothing) or else the local list: the known resources with an amount of
// at least 1, ordered by `known`, each type once (its first entry).
[[nodiscard]] RequestableResources
BuildRequestableResources(const std::vector<ResourceType>& known,
                          const Quillbay::Services::ResourceRequestConfig* config,
                          const std::vector<ResourceRequestLocalData>& localList);

class ResourceRequestScreen final
    : public Loomwork::UI::UIScreen<ResourceRequestScreen, Loomwork::UI::UntypedScreenValue,
                                    ResourceRequestOutput> {
public:
    static constexpr const char* SceneName = "ResourceRequestScreen";

    const RequestableResources& Offered() const { return _offered; }

    ResourceType SelectedResource() const { return _selectedResource; }

    int SelectedResourceAmount() const { return _selectedResourceAmount; }

    // The picked resource's view; null without one in the scene.
    const RequestedResourceView* RequestedView() const;

    void Close(const ResourceRequestOutput& result) override;

    template <class Self = ResourceRequestScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_btnClose", &Self::_btnClose),
            Field("_btnRequest", &Self::_btnRequest),
            Field("_cells", &Self::_cells),
            Field("_cellTexts", &Self::_cellTexts),
            Field("_requestedResourceView", &Self::_requestedResourceView),
            Field("_clanResourceSelectionColorScheme", &Self::_clanResourceSelectionColorScheme)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    void Select(std::size_t index);

    Engine::Ref<Loomwork::UI::LoomButton> _btnClose;
    Engine::Ref<Loomwork::UI::LoomButton> _btnRequest;
    std::vector<Engine::Ref<Loomwork::UI::LoomButton>> _cells;
    std::vector<Engine::Ref<Engine::UI::UIText>> _cellTexts;
    Engine::Ref<RequestedResourceView> _requestedResourceView;
    // The cells' colours by the resources' tiers.
    Tarn::ColorScheme _clanResourceSelectionColorScheme;

    RequestableResources _offered;
    ResourceType _selectedResource = ResourceType::None;
    int _selectedResourceAmount = 0;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ResourceRequestScreen, "Game.Clans.ResourceRequestScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceRequestScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceRequestScreen);

}  // namespace Game::Clans
