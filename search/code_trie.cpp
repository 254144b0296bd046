/*
 * Builds the tree that Walk reads: Add goes down from the root code by code, and Child follows a
 * matching edge or makes a new node. A node is an index into both ends_ and firstEdge_, so the two
 * grow together.
 */
#include "search/code_trie.h"

void CodeTrie::Clear() {
    ends_.assign(1, 0);
    firstEdge_.assign(1, kNone);
    edges_.clear();
    firstCodes_.fill(0);
    firstCodeList_.clear();
    firstIsLeadOnly_ = false;
}

CodeTrie::Node CodeTrie::Child(Node node, CharCode code, bool leadOnly) {
    for (std::uint32_t e = firstEdge_[node]; e != kNone; e = edges_[e].next) {
        if (edges_[e].code == code && edges_[e].leadOnly == leadOnly) return edges_[e].child;
    }
    const auto child = static_cast<Node>(ends_.size());
    ends_.push_back(0);
    firstEdge_.push_back(kNone);
    // The new edge goes in front of the node's list, so it must take the old front as its next
    // before firstEdge_ changes.
    edges_.push_back({code, leadOnly, child, firstEdge_[node]});
    firstEdge_[node] = static_cast<std::uint32_t>(edges_.size() - 1);
    return child;
}

CodeTrie::Node CodeTrie::Add(const CodeSequence& sequence) {
    Node node = kRoot;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
        const CharCode code = sequence.codes[k];
        const bool leadOnly = sequence.lastIsLeadByteOnly && k + 1 == sequence.size();
        node = Child(node, code, leadOnly);
        if (k > 0) continue;
        if (leadOnly) {
            // A lone first byte held as 0x8200 may begin any code from 0x8200 to 0x82FF.
            for (unsigned second = 0; second < 0x100; ++second) {
                const unsigned c = code | second;
                firstCodes_[c >> 6] |= std::uint64_t{1} << (c & 63);
            }
            firstIsLeadOnly_ = true;
        } else if (!MayBegin(code)) {
            // The bit test above keeps repeated codes out of the list.
            firstCodes_[code >> 6] |= std::uint64_t{1} << (code & 63);
            firstCodeList_.push_back(code);
        }
    }
    // A lone first byte is matched on the edge itself; its node only marks the end.
    if (!sequence.lastIsLeadByteOnly) ends_[node] = 1;
    return node;
}
