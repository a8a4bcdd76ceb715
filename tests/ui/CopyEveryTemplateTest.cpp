#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/io/Resources.h"
#include "game/content/GameContent.h"

namespace game::testing {
namespace {

// Every template the game registers, built and then copied as a live object: the copy has the
// same authored state, component by component, references into the tree remapped.
TEST(CopyEveryTemplateTest, ACopyOfEveryRegisteredTemplateHasTheOriginalsAuthoredState) {
  engine::HeadlessApp app;
  RegisterGameContent();
  app.Step();
  std::vector<std::string> names = engine::ResourceRegistry::Current().TemplateNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::GameObject* original = engine::Instantiate(engine::Resources::LoadTemplate(name));
    app.Step();  // the original runs a frame before it is copied
    engine::GameObject* copy = engine::Instantiate(*original);
    EXPECT_THAT(engine::AuthoredStateDifferences(*original, *copy), ::testing::IsEmpty());
  }
}

}  // namespace
}  // namespace game::testing
