// indexer.cpp - the prefix index.
#include <framework/persist/indexer.h>

#include <algorithm>

#include <framework/base/text.h>

namespace vyn {

VYN_IMPLEMENT_CLASS(TYARVIndexer, TYarvPersistList) {}

VYN_IMPLEMENT_CLASS(TYARVIndex, TYarvPersistent) {
    b.field("Index", &TYARVIndex::FIndex);
    b.field("Ch", &TYARVIndex::FCh);
}

namespace {

std::size_t walkLength(int depth, std::string_view text) {
    // The default depth of -1 yields 0, so Add and Find walk nothing; depth 3 with text "ab" walks
    // 2 characters.
    return depth < 0 ? 0 : std::min(static_cast<std::size_t>(depth), text.size());
}

}  // namespace

TYARVIndexer::TYARVIndexer() : TYarvPersistList(true) {}

void TYARVIndexer::SetMaxDepth(int depth) {
    if (depth == FMaxDepth) return;
    FMaxDepth = depth;
    DepthChanged();
}

TYARVIndex* TYARVIndexer::Nodes(int index) const { return ItemAs<TYARVIndex>(index); }

TYARVIndex* TYARVIndexer::findNode(char ch) const {
    // Comparison is ASCII case-insensitive over a linear scan, and the first match wins.
    const char wanted = upperAscii(ch);
    for (int i = 0; i < Count(); ++i) {
        TYARVIndex* node = Nodes(i);
        if (node && upperAscii(node->Ch()) == wanted) return node;
    }
    return nullptr;
}

TYARVIndex* TYARVIndexer::Add(std::string_view text, int value) {
    // Only the root's MaxDepth sets the walk length; the child indexers' own depths (-1) are never
    // consulted.
    const std::size_t length = walkLength(FMaxDepth, text);
    TYARVIndexer* level = this;
    TYARVIndex* node = nullptr;
    for (std::size_t i = 0; i < length; ++i) {
        node = level->findNode(text[i]);
        if (!node) {
            // Only newly created nodes receive `value`; nodes already on the path keep the value
            // they were created with.
            auto created = std::make_unique<TYARVIndex>(text[i], value);
            node = created.get();
            // The call is qualified because the Add declared in this class hides the base
            // overloads. The level list owns the node from here on.
            level->TYarvPersistList::Add(created.release());
        }
        level = &node->Children();
    }
    return node;
}

int TYARVIndexer::Find(std::string_view text) const {
    const std::size_t length = walkLength(FMaxDepth, text);
    const TYARVIndexer* level = this;
    int result = 0;
    // Example: after Add("AB",5) and Add("AC",7) at depth 2, the nodes are A=5, B=5, C=7.
    // Find("ac") gives 7, Find("AX") stops after A and gives 5, and Find("X") gives 0.
    for (std::size_t i = 0; i < length; ++i) {
        const TYARVIndex* node = level->findNode(text[i]);
        if (!node) break;
        result = node->Index();
        level = &node->Children();
    }
    return result;
}

TYARVIndex::TYARVIndex() : FChildren(std::make_unique<TYARVIndexer>()) {}

TYARVIndex::TYARVIndex(char ch, int index) : TYARVIndex() {
    FCh = ch;
    FIndex = index;
}

TYARVIndex::~TYARVIndex() = default;

// Only the next level is emptied; Ch and Index keep their values.
void TYARVIndex::Clear() { FChildren->Clear(); }

}  // namespace vyn
