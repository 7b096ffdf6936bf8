#pragma once

#include <vector>

namespace zelkor {

class Node;
class PuzzleLoadedImage;
struct PuzzleItemData;

/// A picture under the jigsaw pieces that still cover it. The menus' card and the tiles of the puzzles tab are both
/// one, so they agree on which pieces are gone.
class JigsawView {
public:
    PuzzleLoadedImage* image = nullptr;
    Node* frame = nullptr;
    Node* smallFrame = nullptr;
    /// The 18 pieces of a large picture and the 8 of a small one, and what holds them.
    std::vector<Node*> parts;
    std::vector<Node*> smallParts;
    Node* puzzlesContainer = nullptr;
    Node* smallPuzzlesContainer = nullptr;

    /// The pieces of the picture shown, in the order in which this player opens them.
    std::vector<Node*> shuffledParts;

protected:
    void ShowPicture(const PuzzleItemData& picture, int openedParts);
    void ShowSize(bool isSmall);

private:
    void OpenParts(int count);
};

} // namespace zelkor
