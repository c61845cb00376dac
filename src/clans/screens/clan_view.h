#pragma once

// A clan's row in the clan search: the flag, the name, whether it is open, the language's flag,
// its members out of its maximum and, only for a clan that asks for one, the required level. The
// row folds open as its clan arrives; a tap on its button reports the row.

#include <memory>
#include <tuple>
#include <utility>

#include "clans/screens/foldable_data_view.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Image;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Game::Clans {

class Clan;
class ClanFlag;

class ClanView final : public FoldableDataView<std::shared_ptr<Clan>, ClanView> {
public:
    void Init(std::shared_ptr<Clan> clan) override;

    template <class Self = ClanView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(FoldFields<Self>(),
                              std::tuple{Field("_flag", &Self::_flag), Field("_name", &Self::_name),
                                         Field("_status", &Self::_status),
                                         Field("_languageFlag", &Self::_languageFlag),
                                         Field("_membersCount", &Self::_membersCount),
                                         Field("_requiredLevelRoot", &Self::_requiredLevelRoot),
                                         Field("_requiredLevel", &Self::_requiredLevel)});
    }

    const Engine::Ref<Engine::UI::Image>& LanguageFlag() const { return _languageFlag; }

protected:
    // The row's button is the one on its own object.
    void Awake() override;

private:
    Engine::Ref<ClanFlag> _flag;
    Engine::Ref<Engine::UI::UIText> _name;
    Engine::Ref<Engine::UI::UIText> _status;
    Engine::Ref<Engine::UI::Image> _languageFlag;
    Engine::Ref<Engine::UI::UIText> _membersCount;
    Engine::Ref<Engine::UI::RectTransform> _requiredLevelRoot;
    Engine::Ref<Engine::UI::UIText> _requiredLevel;
};

RUNTIME_TYPE_NAME(ClanView, "Game.Clans.ClanView");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanView);

}  // namespace Game::Clans

namespace Game::Clans {

// The list kit's holder of a clan's row.
class ClanViewHolder final
    : public FoldableViewHolder<std::shared_ptr<Clan>, ClanView, ClanViewHolder> {};

}  // namespace Game::Clans
