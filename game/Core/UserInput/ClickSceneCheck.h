#pragma once

namespace Engine {
class Object;
}

namespace Korvath::UserInput {

// Whether the scene can deliver clicks on 3D objects: a main camera with a PhysicsRaycaster and a current
// event system. Logs what is missing (with the context object) and returns false.
bool CheckClickScene(const Engine::Object* context);
}  // namespace Korvath::UserInput
