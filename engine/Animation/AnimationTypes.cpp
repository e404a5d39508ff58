/*
 * Enters the animator, particle system and spline components in the type registry, and attaches
 * the methods that can be found by name, such as those an animation event calls.
 */
#include "engine/Animation/AnimationTypes.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/ParticleSystem.h"
#include "engine/Animation/Spline.h"
#include "engine/Data/TypeRegistry.h"

namespace Engine {
void RegisterAnimationTypes() {
    TypeRegistry::Component<Animator>("Animator")
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
    TypeRegistry::Component<ParticleSystem>("ParticleSystem").Method("Play", &ParticleSystem::Play);
    TypeRegistry::Component<SplineContainer>("SplineContainer");
}
}  // namespace Engine
