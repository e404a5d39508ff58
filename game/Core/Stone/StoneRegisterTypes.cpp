/*
 * Ties stone and piece graph types to the names under which data files refer to them. Shared data
 * goes in through TypeRegistry::Asset and parts of game objects through TypeRegistry::Component.
 * The call has to come before the first load of a file that names one of these types.
 */
#include "game/Core/Stone/StoneRegisterTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "game/Core/FossilAndStone/PiecesRoot.h"
#include "game/Core/Stone/StoneColliderPiece.h"
#include "game/Core/Stone/StoneGroupStats.h"
#include "game/Core/Stone/StoneLinks.h"
#include "game/Pathfinding/AttachedToCenterSearcher.h"
#include "game/Pathfinding/ClusterPiecesSearcher.h"

namespace Core::Stone {
void RegisterStoneTypes() {
    using Engine::TypeRegistry;
    // The string is the name stored in data, so changing it breaks files that carry the old one.
    // StoneStats and StoneSoundPiece return the same text from TypeName(); keep the two equal.
    TypeRegistry::Asset<StoneStats>("StoneStats");
    TypeRegistry::Asset<StoneGroupStats>("StoneGroupStats");
    TypeRegistry::Asset<StonePieceStats>("StonePieceStats");
    TypeRegistry::Asset<StoneMeshId>("StoneMeshId");
    TypeRegistry::Component<StoneMesh>("StoneMesh");
    TypeRegistry::Component<StoneHealthPiece>("StoneHealthPiece");
    TypeRegistry::Component<StoneColliderPiece>("StoneColliderPiece");
    TypeRegistry::Component<StoneInvisiblePiece>("StoneInvisiblePiece");
    TypeRegistry::Component<StoneSoundPiece>("StoneSoundPiece");
    TypeRegistry::Component<StonePiecesCompound>("StonePiecesCompound");
    // Registered names leave out the namespace, so a second PiecesRoot from another namespace
    // would claim the same name.
    TypeRegistry::Component<FossilAndStone::PiecesRoot>("PiecesRoot");
    TypeRegistry::Component<Pathfinding::PieceNode>("PieceNode");
    TypeRegistry::Component<Pathfinding::CenterNode>("CenterNode");
    TypeRegistry::Component<Pathfinding::LayerNode>("LayerNode");
    TypeRegistry::Component<Pathfinding::ClusterNode>("ClusterNode");
    TypeRegistry::Component<Pathfinding::AttachedToCenterSearcher>("AttachedToCenterSearcher");
    TypeRegistry::Component<Pathfinding::ClusterPiecesSearcher>("ClusterPiecesSearcher");
}
}  // namespace Core::Stone
