/*
 * Creates the template holder inactive before a derived fixture's members add templates to it.
 */
#include "content/factories/factory_test_support.h"

namespace FactoryTesting {

FactoryTest::FactoryTest() : _templates(Engine::SceneObject::Create("Templates")) {
    _templates->SetActive(false);
}

FactoryTest::~FactoryTest() = default;

}  // namespace FactoryTesting
