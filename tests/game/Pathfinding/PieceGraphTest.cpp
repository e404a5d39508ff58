/*
 * Exercises the graph of rock pieces that decides which of them come loose: linking by contact,
 * node removal, layers counted from the centre, the searches for detached pieces and breadth-first
 * paths. Cases place cubes under one root, link them through the linker or by hand, remove nodes
 * with TriggerOnDestroy and compare what a search returns. A node must have finished collecting
 * its neighbours, or be gone, before layers that include it are computed. Small volumes matter as
 * much as links, so the cube edges are chosen to fall on either side of the searchers' limits.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Pathfinding/AttachedToCenterSearcher.h"
#include "game/Pathfinding/BreadthSearch.h"
#include "game/Pathfinding/ClusterPiecesSearcher.h"
#include "game/Pathfinding/TouchingNeighborLinker.h"
#include "tests/game/Pathfinding/PieceGraphFixture.h"

namespace {
using namespace Core::Pathfinding;
using PieceGraphTest::PieceGraphCase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order of the nodes, so ElementsAre on the result also checks the order in which a
// search returns them.
std::vector<std::string> Names(const std::vector<PieceNode*>& nodes) {
    std::vector<std::string> names;
    for (PieceNode* node : nodes) names.push_back(node->GetGameObject().GetName());
    return names;
}

// Sorted so that expectations do not depend on the order in which the links were made.
std::vector<std::string> NeighborNames(const PieceNode& node) {
    std::vector<std::string> names = Names(node.Neighbors());
    std::sort(names.begin(), names.end());
    return names;
}

// A rock with a fossil laid out along x: the centre, then unit cubes touching face to face.
class ChainCase : public PieceGraphCase {
protected:
    // Moves x half an edge to a piece's centre and another half to its far face. The centre cube
    // ends at 0.5, so edges 0.2, 0.2 and 1 put the pieces at 0.6, 0.8 and 1.4, each touching the
    // one before.
    void Build(const std::vector<float>& edges) {
        center = &AddPiece<CenterNode>("Center", {0, 0, 0});
        float x = 0.5f;
        for (size_t i = 0; i < edges.size(); ++i) {
            x += edges[i] / 2;
            chain.push_back(&AddPiece<LayerNode>("P" + std::to_string(i + 1), {x, 0, 0}, edges[i]));
            x += edges[i] / 2;
        }
        searcher = &root->AddComponent<AttachedToCenterSearcher>();
        // Init comes before Link, so the searcher already knows its nodes when linking completes
        // them; the layers are then ready without a further call.
        searcher->Init(center, chain);
        // The centre has to be linked along with the chain, or no piece would have a path to it.
        std::vector<PieceNode*> all{center};
        all.insert(all.end(), chain.begin(), chain.end());
        TouchingNeighborLinker::Link(all);
    }

    CenterNode* center = nullptr;
    std::vector<LayerNode*> chain;
    AttachedToCenterSearcher* searcher = nullptr;
};
}  // namespace

TEST_F(ChainCase, CuttingTheChainDetachesEverythingBeyondTheCutOnce) {
    Build({1, 1, 1, 1});
    EXPECT_THAT(searcher->Find(), IsEmpty()) << "nothing was removed yet";
    // This removes P2. P1 still touches the centre, while P3 and P4 lose their only path to it.
    chain[1]->TriggerOnDestroy();
    EXPECT_THAT(Names(searcher->Find()), ElementsAre("P3", "P4"));
    EXPECT_THAT(searcher->Find(), IsEmpty()) << "no removal since the last search";
    EXPECT_THAT(NeighborNames(*chain[2]), ElementsAre("P4")) << "the removed node left its neighbours' lists";
}

TEST_F(ChainCase, AnAttachedRemnantUnderTheDeleteVolumeFallsWithTheRest) {
    // P1 and P2 are 0.2 cubes (0.008 each); P3 is whole but only reached through P2.
    Build({0.2f, 0.2f, 1});
    // With P2 gone, P3 is cut off and P1 alone stays attached with 0.008. P3 is listed first as
    // detached, then P1 as too small to hold; the next case keeps 0.016, so the limit lies between
    // the two.
    chain[1]->TriggerOnDestroy();
    EXPECT_THAT(Names(searcher->Find()), ElementsAre("P3", "P1"));
}

TEST_F(ChainCase, AMirroredPieceWeighsItsFullVolume) {
    // Two 0.2 cubes (0.016 together) hold; mirrored, the first used to count -0.008 and the pair fell.
    Build({0.2f, 0.2f, 1});
    chain[0]->GetTransform().SetLocalScale({-1, 1, 1});
    // P3 is removed only to give the search a reason to run. P1 and P2 remain linked to the
    // centre, so the result rests on their summed volume: 0.016 when the mirrored piece counts as
    // positive, 0 if its sign were kept.
    chain[2]->TriggerOnDestroy();
    EXPECT_THAT(searcher->Find(), IsEmpty());
}

TEST_F(ChainCase, LayersAreStepsFromTheCentreAndMinusOneWhenUnreached) {
    Build({1, 1});
    // Added after Build has linked the chain, so this piece has no neighbours and has not
    // completed its clean-up.
    auto& far = AddPiece<LayerNode>("Far", {10, 0, 0});
    auto& other = root->AddComponent<AttachedToCenterSearcher>();
    std::vector<LayerNode*> nodes = chain;
    nodes.push_back(&far);
    other.Init(center, nodes);
    EXPECT_TRUE(searcher->LayersComputed());
    EXPECT_EQ(chain[0]->Layer(), 1);
    EXPECT_EQ(chain[1]->Layer(), 2);
    EXPECT_FALSE(other.LayersComputed()) << "Far has not collected its neighbours";
    // Completing the last pending node lets the second searcher compute its layers. No link leads
    // to Far, hence -1 rather than a distance.
    far.CompleteCleanUp();
    EXPECT_EQ(far.Layer(), -1);
}

TEST_F(ChainCase, LayersAreComputedWhenAPieceGoesBeforeItFinished) {
    // Built by hand instead of with Build, because the linker would complete every node at once
    // and leave none unfinished.
    center = &AddPiece<CenterNode>("Center", {0, 0, 0});
    auto& a = AddPiece<LayerNode>("A", {1, 0, 0});
    auto& b = AddPiece<LayerNode>("B", {2, 0, 0});
    a.AddNeighbor(*center);
    a.AddNeighbor(b);
    searcher = &root->AddComponent<AttachedToCenterSearcher>();
    searcher->Init(center, {&a, &b});
    a.CompleteCleanUp();
    // B never completes, so its removal must end the wait for it. A is then the only node left,
    // one step from the centre.
    b.TriggerOnDestroy();
    EXPECT_TRUE(searcher->LayersComputed());
    EXPECT_EQ(a.Layer(), 1);
}

TEST_F(PieceGraphCase, NodeRemovalIsRaisedOnceAndUnlinksBothWays) {
    auto& a = AddPiece<ClusterNode>("A", {0, 0, 0});
    auto& b = AddPiece<ClusterNode>("B", {1, 0, 0});
    a.AddNeighbor(b);
    int raised = 0;
    auto connection = a.OnNodeDelete().Add([&](PieceNode*) { ++raised; });
    a.TriggerOnDestroy();
    // The repeated call must do nothing: the count stays at 1.
    a.TriggerOnDestroy();
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(b.Neighbors(), IsEmpty());
    // The link is attempted from the living node, so the check on the destroyed one has to work
    // from either side.
    b.AddNeighbor(a);
    EXPECT_THAT(b.Neighbors(), IsEmpty()) << "a destroyed node takes no links";
}

TEST_F(PieceGraphCase, ClusterSearchReturnsOnlySmallClustersOnEveryCall) {
    // Cluster one: two unit cubes; cluster two: two 0.12 cubes (0.0035 in all) far away.
    AddPiece<ClusterNode>("Big1", {0, 0, 0});
    AddPiece<ClusterNode>("Big2", {1, 0, 0});
    AddPiece<ClusterNode>("Small1", {5, 0, 0}, 0.12f);
    // Placed one edge further along, so the small cubes share a face at 5.06. The big cluster ends
    // at 1.5, far from their start at 4.94.
    AddPiece<ClusterNode>("Small2", {5.12f, 0, 0}, 0.12f);
    auto nodes = root->GetComponentsInChildren<PieceNode>();
    TouchingNeighborLinker::Link(nodes);
    auto& searcher = root->AddComponent<ClusterPiecesSearcher>();
    EXPECT_THAT(Names(searcher.Find()), ElementsAre("Small1", "Small2"));
    // Unlike the centre searcher, this one needs no removal between calls and returns the same
    // clusters again.
    EXPECT_THAT(Names(searcher.Find()), ElementsAre("Small1", "Small2"));
    // Indices 2 and 3 are the small cubes, in the order they were added under the root. What
    // remains has a volume of 2 and is too big to be returned.
    nodes[2]->TriggerOnDestroy();
    nodes[3]->TriggerOnDestroy();
    EXPECT_THAT(searcher.Find(), IsEmpty());
}

TEST_F(PieceGraphCase, EmptyRockHasNothingToDetach) {
    auto& searcher = root->AddComponent<ClusterPiecesSearcher>();
    EXPECT_THAT(searcher.Find(), IsEmpty());
}

TEST_F(PieceGraphCase, CubesTouchingAtFacesEdgesAndCornersAreAllLinked) {
    // A 2x2x2 block: 12 face pairs, 12 edge pairs and 4 corner pairs, 28 in all.
    for (int i = 0; i < 8; ++i)
        AddPiece<ClusterNode>("C" + std::to_string(i), {float(i & 1), float(i >> 1 & 1), float(i >> 2 & 1)});
    auto nodes = root->GetComponentsInChildren<PieceNode>();
    // 28 is every pair among 8 cubes, 8 * 7 / 2, with each pair counted once; each cube therefore
    // has the other 7 as neighbours.
    EXPECT_EQ(TouchingNeighborLinker::Link(nodes), 28);
    for (PieceNode* node : nodes) EXPECT_EQ(node->Neighbors().size(), 7u);
}

TEST_F(PieceGraphCase, GapsWithinTheMarginLinkAndWiderOnesDoNot) {
    struct Case {
        const char* name;
        float gap;
        bool linked;
    };
    // The last two gaps bracket the margin: 0.005 still links and 0.02 does not.
    const Case cases[] = {{"touching", 0, true}, {"gap 0.005", 0.005f, true}, {"gap 0.02", 0.02f, false}};
    for (const Case& c : cases) {
        // The index of the case sets z to 0, 20 or 40, so pieces left over from earlier rows
        // cannot touch the new pair.
        auto& a = AddPiece<ClusterNode>("A", {0, 0, 20 * float(&c - cases)});
        // The shift of 0.3 in y lets the faces overlap without any corners coinciding, so matching
        // vertices would not find the contact.
        auto& b = AddPiece<ClusterNode>("B", {1 + c.gap, 0.3f, 20 * float(&c - cases)});
        EXPECT_EQ(TouchingNeighborLinker::Link({&a, &b}), c.linked ? 1 : 0) << c.name;
        // Linking completes a node even when it found no neighbour; otherwise a lone piece would
        // hold up the layers.
        EXPECT_EQ(a.CleanUpCompleted(), true) << c.name;
    }
}

TEST_F(PieceGraphCase, LinksStayWithinTheGivenRock) {
    auto& a = AddPiece<ClusterNode>("A", {0, 0, 0});
    auto& b = AddPiece<ClusterNode>("B", {1, 0, 0});
    auto& otherRock = AddPiece<ClusterNode>("OtherRock", {2, 0, 0});
    // B and OtherRock share the face at x = 1.5, so only the separate lists keep them apart.
    // Neighbours must come from the nodes passed in, not from whatever lies nearby in the scene.
    TouchingNeighborLinker::Link({&a, &b});
    TouchingNeighborLinker::Link({&otherRock});
    EXPECT_THAT(NeighborNames(b), ElementsAre("A"));
    EXPECT_THAT(otherRock.Neighbors(), IsEmpty());
}

TEST_F(PieceGraphCase, BreadthSearchPaths) {
    auto& a = AddPiece<ClusterNode>("A", {0, 0, 0});
    auto& b = AddPiece<ClusterNode>("B", {1, 0, 0});
    auto& c = AddPiece<ClusterNode>("C", {2, 0, 0});
    auto& lone = AddPiece<ClusterNode>("Lone", {9, 0, 0});
    a.AddNeighbor(b);
    b.AddNeighbor(c);
    BreadthSearch search(&a, false);
    // A path includes both ends. The start as its own target gives a path of one, and an
    // unreachable or null target gives an empty one.
    EXPECT_THAT(search.GetPath(&c, true), ElementsAre(&a, &b, &c));
    EXPECT_THAT(search.GetPath(&a, false), ElementsAre(&a));
    EXPECT_THAT(search.GetPath(&lone, false), IsEmpty());
    EXPECT_THAT(search.GetPath(nullptr, false), IsEmpty());
    // Past the search's first table size: every node of a long chain is found, in order.
    std::vector<ClusterNode*> longChain{&AddPiece<ClusterNode>("L0", {0, 5, 0})};
    for (int i = 1; i < 150; ++i) {
        longChain.push_back(&AddPiece<ClusterNode>("L" + std::to_string(i), {float(i), 5, 0}));
        // size() - 2 is the node added just before this one, so each link extends the chain by one
        // step.
        longChain[longChain.size() - 2]->AddNeighbor(*longChain.back());
    }
    BreadthSearch along(longChain.front(), true);
    EXPECT_EQ(along.FoundedNodes().size(), 150u);
    const std::vector<INode*> path = along.GetPath(longChain.back(), false);
    ASSERT_EQ(path.size(), 150u);
    // Checks an element in the middle as well: in a chain, the index in the path equals the number
    // of steps from the start.
    EXPECT_EQ(path[75], static_cast<INode*>(longChain[75]));
    BreadthSearch broken(nullptr, true);
    EXPECT_THAT(broken.GetPath(&a, false), IsEmpty());
    EXPECT_TRUE(log.Contains("You gave null start! Can't start search target"));
}
