#include "platform/engine/font.h"

#include <memory>

#include "platform/engine/resources.h"
#include "platform/runtime/json_codec.h"

namespace Engine {

Ref<Font> Font::Load(const std::string& path) {
    if (!Resources::IsRegistered(path)) {
        Resources::Register(path, [path]() -> std::shared_ptr<Object> {
            return Resources::LoadData(
                path, [&path](std::string_view text) -> std::shared_ptr<Object> {
                    auto font = std::make_shared<Font>();
                    if (!Runtime::PopulateFromJsonText(text, Runtime::RecordRef(*font))) {
                        return nullptr;
                    }
                    font->SetName(path);
                    return font;
                });
        });
    }
    return Resources::Load<Font>(path);
}

}  // namespace Engine
