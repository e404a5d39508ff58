/*
 * Registers AudioSource with the type registry, along with its Play and Stop methods by name.
 */
#include "engine/Audio/AudioTypes.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Data/TypeRegistry.h"

namespace Engine {
void RegisterAudioTypes() {
    TypeRegistry::Component<AudioSource>("AudioSource")
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}
}  // namespace Engine
