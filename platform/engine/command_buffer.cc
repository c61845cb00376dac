/*
 * Records each rendering command as a line of text, in call order, instead of running it; textures
 * are known by name only.
 */
#include "platform/engine/command_buffer.h"

namespace Engine {

void CommandBuffer::GetTemporaryRT(const std::string& name, int width, int height, int depthBuffer,
                                   FilterMode filter) {
    static constexpr const char* kFilters[] = {"Point", "Bilinear", "Trilinear"};
    // A filter outside the three named ones is written as Point, which keeps the index inside the
    // table.
    const int index = static_cast<int>(filter);
    _commands.push_back("GetTemporaryRT " + name + " " + std::to_string(width) + "x"
                        + std::to_string(height) + " depth " + std::to_string(depthBuffer) + " "
                        + (index >= 0 && index < 3 ? kFilters[index] : "Point"));
}

void CommandBuffer::ReleaseTemporaryRT(const std::string& name) {
    _commands.push_back("ReleaseTemporaryRT " + name);
}

void CommandBuffer::Blit(const std::string& source, const std::string& destination,
                         const Ref<Material>& material) {
    // Without a material the line ends after the destination, as in Blit a -> b.
    _commands.push_back("Blit " + source + " -> " + destination
                        + (material ? " with " + material->Name() : std::string()));
}

}  // namespace Engine
