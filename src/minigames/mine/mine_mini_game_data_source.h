#pragma once

// The mine's authored chunks: sets of chunks that fields name by index, the halls that end each
// field (the fallback chunk among them), and chunks reached by name only. Each chunk is a named
// JSON text {"_grid": six columns of cells from the top}.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "save/mine_chunk_source.h"

namespace Game {

class MineMiniGameDataSource final : public MineMiniGame::IChunkSource {
public:
    // One chunk as the designers keep it: its name and its JSON.
    struct ChunkText {
        std::string _name;
        std::string _text;

        template <class Self = ChunkText>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_name", &Self::_name), Field("_text", &Self::_text)};
        }
    };

    struct ChunkSet {
        std::vector<ChunkText> _list;

        template <class Self = ChunkSet>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_list", &Self::_list)};
        }
    };

    // The built-in source, "MineMiniGameDataSource" of the built-in resources; empty (with an
    // error) when it is missing or does not read.
    static const MineMiniGameDataSource& BuiltIn();

    // A chunk's grid: none for text that does not read, has no rows, columns of different
    // heights or another width than the mine's.
    [[nodiscard]] static std::optional<MineMiniGame::ChunkGrid>
    DeserializeChunkContainer(std::string_view text);

    const std::vector<ChunkSet>& ChunkSets() const { return _chunkSets; }

    const ChunkSet& ChunkHalls() const { return _chunkHalls; }

    const ChunkSet& SpecialChunks() const { return _specialChunks; }

    [[nodiscard]] std::optional<MineMiniGame::ChunkGrid>
    GetChunk(std::string_view name, std::string_view mineId) const override;
    [[nodiscard]] std::vector<std::string> FirstChunks(std::string_view mineId) const override;
    [[nodiscard]] std::vector<std::string> GetNextChunks(std::string_view mineId) const override;
    [[nodiscard]] bool IsDeprecatedChunk(const std::optional<std::string>& name,
                                         std::string_view mineId) const override;
    void ValidateChunks(std::vector<std::string>& names, std::string_view mineId) const override;

    // The set holding the name, or the first set for a hall or an unknown name; null without
    // sets.
    const ChunkSet* FindChunkSet(std::string_view name) const;
    // A random name of the set that the mine does not deprecate; the fallback chunk when none.
    std::string GetRandomChunk(const ChunkSet& set, std::string_view mineId) const;

    template <class Self = MineMiniGameDataSource>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{Field("_chunkSets", &T::_chunkSets),
                          Field("_chunkHalls", &T::_chunkHalls),
                          Field("_specialChunks", &T::_specialChunks)};
    }

private:
    std::vector<ChunkSet> _chunkSets;
    ChunkSet _chunkHalls;
    ChunkSet _specialChunks;
};

}  // namespace Game
