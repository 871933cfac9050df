/*
 * Compresses bytes into groups of literals and back-references, and unpacks them again. Both
 * directions zero the history ring and start at the same position, so a reference means the same
 * bytes to each. The encoder inserts each position into a search tree, emits the match that this
 * returns and slides the ring along by its length. The decoder replays the items byte by byte.
 */
#include "platform/archive/lzss_codec.h"

#include <algorithm>

#include "platform/file/byte_reader.h"

namespace miravune {

size_t CLZSSEncoder::Encode(std::span<const uint8_t> input) {
    m_Output.clear();
    if (input.size() < kShortestInput) return 0;
    m_Ring.fill(0);
    m_Nodes.fill({});
    m_ItemsInGroup = kItemsPerGroup;

    // The ring holds the `ahead` bytes still to be encoded from `position` on, and history everywhere else.
    int position = kFirstPosition;
    int ahead = static_cast<int>(std::min<size_t>(input.size(), kLongestMatch));
    std::copy_n(input.begin(), ahead, &m_Ring[position]);
    input = input.subspan(ahead);
    for (int back = 1; back <= kLongestMatch; ++back) _Insert(position - back);

    for (Match match = _Insert(position); ahead > 0;) {
        // Old bytes follow the input's end in the ring, and a match may run into them. With 4
        // bytes ahead, a match of 18 is cut to 4; with 2, it becomes a literal.
        match.length = std::min(match.length, ahead);
        if (match.length < kShortestMatch) match.length = 1;
        _Emit(match, m_Ring[position]);
        for (int steps = match.length; steps > 0; --steps) {
            const int oldest = _Wrap(position + kLongestMatch);
            // This position is about to join the bytes ahead. Left in the tree, its string would
            // be compared by bytes it was not sorted by.
            _Delete(oldest);
            if (input.empty()) {
                --ahead;
            } else {
                m_Ring[oldest] = input.front();
                if (oldest < kLongestMatch - 1) m_Ring[kRingSize + oldest] = input.front();
                input = input.subspan(1);
            }
            position = _Wrap(position + 1);
            if (ahead > 0) match = _Insert(position);
        }
    }
    return m_Output.size();
}

void CLZSSEncoder::_Emit(const Match& match, uint8_t literal) {
    // The flag byte precedes its items, so it goes out as zero and gains a bit for each literal.
    if (m_ItemsInGroup == kItemsPerGroup) {
        m_FlagsAt = m_Output.size();
        m_Output.push_back(0);
        m_ItemsInGroup = 0;
    }
    if (match.length < kShortestMatch) {
        m_Output[m_FlagsAt] |= 1 << m_ItemsInGroup;
        m_Output.push_back(literal);
    } else {
        m_Output.push_back(static_cast<uint8_t>(match.position));
        // Position 0xFEE with length 5 becomes 0xEE, 0xF2.
        m_Output.push_back(
            static_cast<uint8_t>((match.position >> 4 & 0xF0) | (match.length - kShortestMatch)));
    }
    ++m_ItemsInGroup;
}

CLZSSEncoder::Match CLZSSEncoder::_Insert(int position) {
    const uint8_t* text = &m_Ring[position];
    Match best;
    int parent = kFirstRoot + text[0];
    int* link = &m_Nodes[parent].right;
    while (*link != kNone) {
        parent = *link;
        const auto [mine, theirs] = std::mismatch(text, text + kLongestMatch, &m_Ring[parent]);
        const int length = static_cast<int>(mine - text);
        if (length > best.length) best = {parent, length};
        if (length == kLongestMatch) {
            // The newer of two equal strings stays in the ring longer, so it takes over the node.
            _TakePlace(parent, position);
            return best;
        }
        link = *mine > *theirs ? &m_Nodes[parent].right : &m_Nodes[parent].left;
    }
    *link = position;
    m_Nodes[position] = {.parent = parent};
    return best;
}

void CLZSSEncoder::_Delete(int position) {
    const Node node = m_Nodes[position];
    if (node.parent == kNone) return;
    if (node.left == kNone || node.right == kNone) {
        _Relink(position, node.left == kNone ? node.right : node.left);
        return;
    }
    // The largest string of the left subtree steps in, which keeps the order. It has no right
    // child, so its left one can simply move up first.
    int predecessor = node.left;
    while (m_Nodes[predecessor].right != kNone) predecessor = m_Nodes[predecessor].right;
    _Relink(predecessor, m_Nodes[predecessor].left);
    _TakePlace(position, predecessor);
}

// Hangs `replacement`, with its own children, where `old` hung.
void CLZSSEncoder::_Relink(int old, int replacement) {
    // Roots use their right link alone, so this serves them too. `kNone` has a slot of its own,
    // which absorbs the parent written for a missing child.
    const int parent = m_Nodes[old].parent;
    (m_Nodes[parent].right == old ? m_Nodes[parent].right : m_Nodes[parent].left) = replacement;
    m_Nodes[replacement].parent = parent;
    m_Nodes[old].parent = kNone;
}

// The same, but `replacement` adopts the children of `old`.
void CLZSSEncoder::_TakePlace(int old, int replacement) {
    m_Nodes[replacement] = m_Nodes[old];
    m_Nodes[m_Nodes[old].left].parent = replacement;
    m_Nodes[m_Nodes[old].right].parent = replacement;
    _Relink(old, replacement);
}

template <typename Put>
bool CLZSSDecoder::_Decode(std::span<const uint8_t> stream, Put put) {
    m_Ring.fill(0);
    int position = kFirstPosition;
    const auto produce = [&](uint8_t byte) {
        m_Ring[position] = byte;
        position = _Wrap(position + 1);
        return put(byte);
    };

    CByteReader reader(stream);
    uint8_t flags = 0;
    for (int item = 0;; item = (item + 1) % kItemsPerGroup) {
        if (item == 0) flags = reader.Read<uint8_t>();
        const bool isLiteral = (flags >> item & 1) != 0;
        const auto bytes = reader.Bytes(isLiteral ? 1 : 2);
        // The unset flags of an unfinished last group ask for two bytes that are not there, which
        // ends the stream.
        if (bytes.empty()) return true;
        if (isLiteral) {
            if (!produce(bytes[0])) return false;
            continue;
        }
        const int from = bytes[0] | (bytes[1] & 0xF0) << 4;
        // Each byte enters the ring before the next is fetched, so a match may overlap its own
        // output: from one byte back, length 5 repeats that byte five times.
        for (int i = 0; i < (bytes[1] & 0x0F) + kShortestMatch; ++i) {
            if (!produce(m_Ring[_Wrap(from + i)])) return false;
        }
    }
}

int64_t CLZSSDecoder::DecodeBounded(std::span<const uint8_t> stream, std::span<uint8_t> output) {
    size_t size = 0;
    const bool fits = _Decode(stream, [&](uint8_t byte) {
        if (size == output.size()) return false;
        output[size++] = byte;
        return true;
    });
    return fits && size == output.size() ? std::ssize(output) : -1;
}

size_t CLZSSDecoder::Decode(std::span<const uint8_t> stream, uint8_t* output) {
    size_t size = 0;
    _Decode(stream, [&](uint8_t byte) {
        output[size++] = byte;
        return true;
    });
    return size;
}

size_t CLZSSDecoder::Decode(std::span<const uint8_t> stream) {
    m_Output.resize(Decode(stream, AllocateOutput(stream.size() * kMostExpansion).data()));
    return m_Output.size();
}

}  // namespace miravune
