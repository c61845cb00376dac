#pragma once

// The typed factory of a pickup kind, whose template list a scene or prefab file fills
// ("_templates": the handles of the templates' pickup components).

#include <tuple>
#include <vector>

#include "content/factories/typed_factory.h"
#include "platform/runtime/data_record.h"

namespace Game {

template <class TFactory, class TProduct, class TType>
class PickupFactory : public TypedFactory<TFactory, TProduct, TType> {
public:
    template <class Self = PickupFactory>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Property("_templates", &Self::TemplateList, &Self::SetTemplateList)};
    }

private:
    std::vector<Engine::Ref<TProduct>> TemplateList() const { return this->Templates(); }

    void SetTemplateList(std::vector<Engine::Ref<TProduct>> templates) {
        this->SetTemplates(std::move(templates));
    }
};

}  // namespace Game
