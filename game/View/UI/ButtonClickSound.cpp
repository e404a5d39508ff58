/*
 * Adds the sound player's own settings to those of the click handler.
 */
#include "game/View/UI/ButtonClickSound.h"

#include "engine/Data/Reflector.h"

namespace Korvath::UI {
void ButtonClickSound::Reflect(Engine::Reflector& reflector) {
    ButtonClickHandler::Reflect(reflector);
    _player.Reflect(reflector);
}
}  // namespace Korvath::UI
