#pragma once

// The dungeon carousel: one full-width page per dungeon over the recycling list, so only the
// pages in sight exist. Previous and next wrap round (before the first comes the last, after the
// last the first) and scroll smoothly over `_elementScrollTime`, every page squashing its setting
// on the way; the end of a scroll raises OnItemFocused and replays the focused page's unfade. The
// page in the middle of the viewport is the focused one.

#include <memory>
#include <tuple>
#include <vector>

#include "meta_screens/dungeons/dungeon_preview.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class SettingHelper;

// The views of one page in sight.
class DungeonPreviewHolder final : public Engine::UI::ViewsHolder {
public:
    explicit DungeonPreviewHolder(Engine::Ref<DungeonPreview> view) : _view(std::move(view)) {}

    const Engine::Ref<DungeonPreview>& DungeonView() const { return _view; }

private:
    Engine::Ref<DungeonPreview> _view;
};

class DungeonPreviewAdapter final : public Engine::Behaviour {
public:
    Runtime::Event<> OnItemFocused;

    DungeonPreviewAdapter();
    ~DungeonPreviewAdapter() override;

    void SetItems(std::vector<DungeonPreviewModel> models);

    void ToPreviousElement();
    void ToNextElement();

    // The page in the middle, or none.
    [[nodiscard]] DungeonPreview* GetFocusedDungeonPreview() const;

    // Its index; 0 when no page is in the middle.
    [[nodiscard]] int GetFocusedElementModelIndex() const;

    [[nodiscard]] bool IsInitialized() const;

    [[nodiscard]] bool IsScrolling() const;

    [[nodiscard]] const std::vector<DungeonPreviewModel>& Models() const;

    template <class Self = DungeonPreviewAdapter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_pageTemplate", &Self::_pageTemplate),
                          Field("_content", &Self::_content),
                          Field("_elementScrollTime", &Self::_elementScrollTime),
                          Field("_settingHelper", &Self::_settingHelper),
                          Field("_desquashTime", &Self::_desquashTime),
                          Field("_maxSquashScale", &Self::_maxSquashScale)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    class List;

    void ScrollToPage(int index);
    void PlacePages();

    Engine::Ref<DungeonPreview> _pageTemplate;
    Engine::Ref<Engine::SceneObject> _content;
    float _elementScrollTime = 0.4f;
    Engine::Ref<SettingHelper> _settingHelper;
    float _desquashTime = 0.2f;
    float _maxSquashScale = 1.1f;

    std::unique_ptr<List> _data;
    Runtime::ScopedSubscription _scrolled;
};

RUNTIME_TYPE_NAME(DungeonPreviewAdapter, "Game.DungeonPreviewAdapter");

// The conversions of the adapter's fields compile once, in dungeon_preview_adapter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DungeonPreviewAdapter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DungeonPreviewAdapter);

}  // namespace Game
