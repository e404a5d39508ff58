#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Reflector.h"

namespace QuovarTest {

// Each case starts from an empty world on a clock the test steps by hand.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }
};

// Sets a component's editor fields the way a scene file does: JSON by field name, unknown names are
// errors, and {"ref": "<name>"} resolves against the given objects.
class SceneFieldContext final : public Engine::DataContext {
public:
    std::map<std::string, Engine::Object*> objects;

    void ReadReference(const Engine::Json& value, Engine::ReferenceSlot slot) override {
        if (!value.is_object() || !value.contains("ref")) return DataContext::ReadReference(value, std::move(slot));
        auto found = objects.find(value["ref"].get<std::string>());
        if (found == objects.end()) return Error("no object named " + value["ref"].dump());
        std::string problem = slot.assign(found->second);
        if (!problem.empty()) Error(problem);
    }
};

inline void SetEditorFields(Engine::Object& target, const Engine::Json& fields,
                            std::map<std::string, Engine::Object*> objects = {}) {
    SceneFieldContext context;
    context.strict = true;
    context.objects = std::move(objects);
    Engine::ReadFields(fields, target, context);
    for (const std::string& error : context.errors) ADD_FAILURE() << error;
}
}  // namespace QuovarTest
