// indexer.h - TYARVIndexer/TYARVIndex: a prefix index from text to integers.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <framework/persist/persistent.h>

namespace vyn {

class TYARVIndex;

/// The child nodes of one level. Only the first MaxDepth characters of a text
/// are indexed; a new indexer has depth -1 and indexes nothing.
class TYARVIndexer : public TYarvPersistList {
    VYN_CLASS(TYARVIndexer)
public:
    TYARVIndexer();

    /// Called when the maximum depth changes; nothing here.
    virtual void DepthChanged() {}
    /// The Index of the last node reached along `text`; 0 when not even the
    /// first character matched.
    virtual int Find(std::string_view text) const;
    /// Walks `text`, creating the missing nodes with `value`; existing nodes keep
    /// the value of the first text added through them. Answers the last node
    /// (null when nothing was walked).
    virtual TYARVIndex* Add(std::string_view text, int value);

    int MaxDepth() const { return FMaxDepth; }
    void SetMaxDepth(int depth);

    TYARVIndex* Nodes(int index) const;
    /// The child whose Ch equals `ch` ignoring case; null when none.
    TYARVIndex* findNode(char ch) const;

private:
    int FMaxDepth = -1;
};

/// One node: the character, the value stored, and the next level.
class TYARVIndex : public TYarvPersistent {
    VYN_CLASS(TYARVIndex)
public:
    TYARVIndex();
    TYARVIndex(char ch, int index);
    ~TYARVIndex() override;

    /// Clears the next level.
    void Clear() override;

    int Index() const { return FIndex; }
    void SetIndex(int index) { FIndex = index; }
    char Ch() const { return FCh; }
    void SetCh(char ch) { FCh = ch; }
    TYARVIndexer& Children() { return *FChildren; }
    const TYARVIndexer& Children() const { return *FChildren; }

private:
    int FIndex = 0;
    char FCh = '\0';
    std::unique_ptr<TYARVIndexer> FChildren;
};

}  // namespace vyn
