#pragma once

// For the construction tests: a scene test with the island's layers and colour sets for pipes
// and conveyors (red and unpainted only), a ground box whose top is at height 0, and pieces laid
// as a designer lays them: a cell-long piece whose output lies 2 along its forward axis.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "mechanics/construction/construction.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"

namespace Game::Testing {

class ConstructionTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ConstructionTest();
    ~ConstructionTest() override;

    // A 40 x 40 ground on the "Default" layer, its top at height `top`.
    static void Ground(float top = 0);

    // A piece of `record`'s shape with an emitter, set up with the record.
    static Engine::Ref<Construction> Piece(const ConstructionContainer& record);

    // A record of a straight red pipe at `position` facing +z.
    static ConstructionContainer
    Record(std::string id, const Engine::Vector3& position, std::string previousId = {},
           std::string nextId = {}, ConstructionFunction function = ConstructionFunction::Default);

    Runtime::ConsoleCapture console;
};

}  // namespace Game::Testing
