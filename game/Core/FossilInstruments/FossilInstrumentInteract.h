/*
 * Links a piece to the instrument box: a piece knows only the IPieceInteract interface, and this
 * asset passes the tap on with its position unchanged. It keeps no state besides the box
 * reference, so several pieces can share one asset.
 */
#pragma once

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/FossilAndStone/IPiece.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"

namespace Core::FossilInstruments {

// The tap action every stone piece and fossil core holds: hands the tap to the instrument box.
class FossilInstrumentInteract final : public Engine::ScriptableObject, public FossilAndStone::IPieceInteract {
public:
    void Interact(FossilAndStone::IPiece& piece, const glm::vec3& hitPosition) override {
        // The reference is resolved on every tap, so a box set later is picked up at once.
        if (FossilInstrumentBox* box = _fossilInstrumentBox.Get())
            box->Interact(piece, hitPosition);
        else
            Engine::Log::Error("The tap action has no instrument box", this);
    }
    // Replaces the box read from data; after a null, taps only log the error.
    void SetBox(FossilInstrumentBox* box) { _fossilInstrumentBox = box; }

    void Reflect(Engine::Reflector& r) override {
        ScriptableObject::Reflect(r);
        r("_fossilInstrumentBox", _fossilInstrumentBox);
    }
    std::string_view TypeName() const override { return "FossilInstrumentInteract"; }

private:
    Engine::Ref<FossilInstrumentBox> _fossilInstrumentBox;
};
}  // namespace Core::FossilInstruments
