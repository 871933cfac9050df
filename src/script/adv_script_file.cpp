/*
 * Turns script nodes into bytes and back: a fixed magic, a 32-bit count, then the records one
 * after another. Both directions walk a record through `ForEachField`, so its order alone fixes
 * the layout, and changing it changes what existing files mean.
 */
#include "script/adv_script_file.h"

#include "platform/file/byte_writer.h"

namespace miravune::AdvScriptFile {
namespace {

using namespace std::string_view_literals;

// The `sv` literal keeps the written NUL, so the magic is 19 bytes, not 18.
constexpr std::string_view kMagic = "RIMOSDK_ADVSCRIPT2\0"sv;

// The fields of a record, in the order of the file.
template <typename Node, typename Number, typename Text>
void ForEachField(Node& node, Number number, Text text) {
    number(node.m_Id);
    number(node.m_Spare1);
    number(node.m_Spare2);
    number(node.m_Type);
    for (auto& param : node.m_Param) number(param);
    number(node.m_NextId);
    for (auto& link : node.m_Link) number(link);
    text(node.m_Label);
    for (auto& string : node.m_String) text(string);
}

// The last byte counts as the NUL, whatever it is.
std::string_view ReadText(CByteReader& reader) {
    const uint32_t length = reader.Read<uint32_t>();
    return reader.TextField(length).substr(0, length - 1);
}

}  // namespace

bool Read(std::span<const uint8_t> bytes, const std::function<void(CAdvCommand&&)>& add) {
    CByteReader reader(bytes);
    if (reader.Text(kMagic.size()) != kMagic) return false;
    for (uint32_t left = reader.Read<uint32_t>(); left > 0 && reader.Ok(); --left) {
        CAdvCommand node;
        ForEachField(
            node, [&](int32_t& number) { number = reader.Read<int32_t>(); },
            [&](std::string& text) { text = ReadText(reader); });
        // A record that the reader could not finish is dropped whole, and the loop then ends,
        // however large the count was.
        if (reader.Ok()) add(std::move(node));
    }
    return reader.Ok();
}

std::vector<uint8_t> Write(std::span<const std::unique_ptr<CAdvCommand>> nodes) {
    CByteWriter file;
    const auto writeNumber = [&](int32_t number) { file.Write<int32_t>(number); };
    const auto writeText = [&](const std::string& text) {
        // The length counts the NUL: "abc" is stored as 4 and four bytes, an empty text as 1 and
        // one byte.
        file.Write<uint32_t>(text.size() + 1);
        file.Text({text.c_str(), text.size() + 1});
    };
    file.Text(kMagic);
    file.Write<uint32_t>(nodes.size());
    for (const auto& node : nodes) ForEachField(*node, writeNumber, writeText);
    return file.Take();
}

}  // namespace miravune::AdvScriptFile
