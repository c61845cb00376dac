#pragma once

// Where a mine's chunks come from: the authored blocks of cells that the mine appends below its
// lines, and the names that decide their order. The mine game's data source implements it; the
// saved mine only asks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/mine_mini_game_records.h"

namespace Game::MineMiniGame {

// Columns of cells, each from the top line down.
using ChunkGrid = std::vector<std::vector<Cell>>;

class IChunkSource {
public:
    virtual ~IChunkSource() = default;

    // The chunk of the name; the mine's fallback hall when the name is unknown; none when
    // neither exists or reads as a chunk six columns wide.
    [[nodiscard]] virtual std::optional<ChunkGrid> GetChunk(std::string_view name,
                                                            std::string_view mineId) const = 0;
    // The names that open a new mine.
    [[nodiscard]] virtual std::vector<std::string> FirstChunks(std::string_view mineId) const = 0;
    // One field's chunks followed by a hall.
    [[nodiscard]] virtual std::vector<std::string> GetNextChunks(std::string_view mineId) const = 0;
    [[nodiscard]] virtual bool IsDeprecatedChunk(const std::optional<std::string>& name,
                                                 std::string_view mineId) const = 0;
    // Replaces the deprecated names of a queue.
    virtual void ValidateChunks(std::vector<std::string>& names, std::string_view mineId) const = 0;
};

}  // namespace Game::MineMiniGame
