#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// LZSS with a ring of 4096 bytes and matches of 3 to 18. Objects are reusable; one thread at a time.
namespace miravune {

class CLZSSCodec {
public:
    static constexpr int kRingSize = 4096;
    static constexpr int kShortestMatch = 3;
    static constexpr int kLongestMatch = 18;
    static constexpr int kItemsPerGroup = 8;

    // The result of the last call that made an output of its own.
    std::span<const uint8_t> GetOutput() const { return m_Output; }
    std::span<uint8_t> AllocateOutput(size_t size) { return m_Output = std::vector<uint8_t>(size); }
    void FreeOutput() { m_Output = std::vector<uint8_t>(); }

protected:
    static constexpr int kFirstPosition = kRingSize - kLongestMatch;

    static int _Wrap(int position) { return position & (kRingSize - 1); }

    // The bytes past the ring mirror its first ones, so that the encoder's comparisons never wrap.
    std::array<uint8_t, kRingSize + kLongestMatch - 1> m_Ring{};
    std::vector<uint8_t> m_Output;
};

class CLZSSEncoder : public CLZSSCodec {
public:
    static constexpr size_t kShortestInput = 17;

    // The size of the output; 0 for an input shorter than `kShortestInput`, which is not encoded.
    size_t Encode(std::span<const uint8_t> input);

private:
    // The strings in the ring form one search tree for each first byte. A node is a ring position; the tree
    // of byte b hangs to the right of node `kFirstRoot` + b.
    static constexpr int kNone = kRingSize;
    static constexpr int kFirstRoot = kNone + 1;

    struct Node {
        int parent = kNone;
        int left = kNone;
        int right = kNone;
    };

    struct Match {
        int position = 0;
        int length = 0;
    };

    void _Emit(const Match& match, uint8_t literal);
    // Returns the longest match among the strings already there.
    Match _Insert(int position);
    void _Delete(int position);
    void _Relink(int old, int replacement);
    void _TakePlace(int old, int replacement);

    std::array<Node, kFirstRoot + 256> m_Nodes;
    size_t m_FlagsAt = 0;
    int m_ItemsInGroup = 0;
};

class CLZSSDecoder : public CLZSSCodec {
public:
    // No stream yields more than this many bytes for each of its own.
    static constexpr size_t kMostExpansion = kLongestMatch / 2;

    // The size of `output` when the stream fills it exactly, else -1. Nothing is written beyond it.
    int64_t DecodeBounded(std::span<const uint8_t> stream, std::span<uint8_t> output);

    // Both return the number of bytes. The first trusts `output` to be large enough; the second makes the
    // decoder's own output.
    size_t Decode(std::span<const uint8_t> stream, uint8_t* output);
    size_t Decode(std::span<const uint8_t> stream);

private:
    // Stops, with false, when `put` refuses a byte.
    template <typename Put>
    bool _Decode(std::span<const uint8_t> stream, Put put);
};

}  // namespace miravune
