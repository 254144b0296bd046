#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "search/char_code.h"
#include "search/code_search.h"
#include "search/key_pattern.h"

// The code sequences of many key forms (their heads, or their tails) in one tree, so that one
// walk from a place of a record finds every sequence that stands there, however many there
// are: forms that differ only in a few units share all the rest of the walk.
class CodeTrie {
public:
    using Node = std::uint32_t;
    static constexpr Node kRoot = 0;  // where the empty sequence ends

    CodeTrie() { Clear(); }

    void Clear();
    // Adds a sequence; gives the node where it ends, the same for equal sequences.
    Node Add(const CodeSequence& sequence);
    std::size_t NodeCount() const { return ends_.size(); }

    // True when some sequence added may begin with code.
    bool MayBegin(CharCode code) const { return (firstCodes_[code >> 6] >> (code & 63) & 1) != 0; }
    // The codes the sequences added begin with, when they are few (kMaxSearchedCodes at most)
    // and none is a lone first byte; empty otherwise.
    std::span<const CharCode> FewFirstCodes() const {
        if (firstIsLeadOnly_ || firstCodeList_.size() > kMaxSearchedCodes) return {};
        return firstCodeList_;
    }

    // Calls onEnd(node, length) for every nonempty sequence added that stands at slot at of
    // codes[0 .. size), each whole inside.
    template <class OnEnd>
    void Walk(const CharCode* codes, std::size_t at, std::size_t size, OnEnd&& onEnd) const {
        Node node = kRoot;
        for (std::size_t q = at; q < size; ++q) {
            const CharCode code = codes[q];
            Node next = kNone;
            for (std::uint32_t e = firstEdge_[node]; e != kNone; e = edges_[e].next) {
                const Edge& edge = edges_[e];
                if (!edge.leadOnly) {
                    if (edge.code == code) next = edge.child;
                } else if ((code & 0xFF00) == edge.code) {
                    onEnd(edge.child, q + 1 - at);
                }
            }
            if (next == kNone) return;
            node = next;
            if (ends_[node]) onEnd(node, q + 1 - at);
        }
    }

private:
    static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);
    struct Edge {
        CharCode code;
        bool leadOnly;  // a lone first byte that ends a sequence: code holds it * 256
        Node child;
        std::uint32_t next;  // the node's next edge, or kNone
    };
    Node Child(Node node, CharCode code, bool leadOnly);

    std::vector<std::uint8_t> ends_;  // per node: 1 when a sequence ends there (by an exact code)
    std::vector<std::uint32_t> firstEdge_;
    std::vector<Edge> edges_;
    std::array<std::uint64_t, 0x10000 / 64> firstCodes_{};
    std::vector<CharCode> firstCodeList_;
    bool firstIsLeadOnly_ = false;
};
