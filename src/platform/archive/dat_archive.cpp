/*
 * Loads LZSS data either from a record of a folder's archive or from a single packed file. `Load`
 * of the base class leads through `_OpenDatFile` to `_Unpack`, which decodes the stream into
 * `m_Bytes` and makes that the image for later reads. An archive's record gives both sizes and the
 * offset, XOR-ed with a mask; a single file has just its unpacked size in front, unmasked.
 */
#include "platform/archive/dat_archive.h"

#include "host/code_page.h"
#include "host/trouble.h"
#include "host/window/message_box.h"
#include "platform/app/app_manager.h"
#include "platform/archive/archive_search.h"
#include "platform/archive/lzss_codec.h"
#include "platform/file/byte_reader.h"
#include "platform/file/disk_file.h"

namespace miravune {
namespace {

constexpr std::string_view kExtension = ".dat";
constexpr std::string_view kReadError = "[ReadError]";
constexpr std::string_view kDecodeError = "[DecodeError]";

// The result is false in every case, so that a caller can report and fail in one statement.
bool Refuse(std::string_view error, std::string_view path) {
    host::ReportTrouble(path, "the packed data is damaged");
    const std::string advice = host::ToCodePage(
        "\nファイルの読み込みに失敗しました。データ破損の可能性があります。"
        "\nお手数ですが、一旦ゲームを終了して頂き、再度ゲームのインストールを行って下さい。\n");
    host::ShowMessageBox(CAppManager::GetHWnd(), std::string(error) + advice + '[' + std::string(path) + ']',
                         host::ToCodePage("ゲーム内部エラー"), host::MessageButtons::Ok,
                         host::MessageIcon::Error);
    return false;
}

}  // namespace

bool FindDatArchive(std::string_view path, std::string& archivePath, std::string& entryName) {
    return FindFolderArchive(path, kExtension, archivePath, entryName);
}

bool CLZSSFileBase::_Unpack(IFile& file, uint32_t packedSize, uint32_t unpackedSize, std::string_view path) {
    const auto stream = ReadBytes(file, packedSize);
    if (!stream) return Refuse(kReadError, path);
    // Checked before the resize, so that a damaged size cannot claim memory that the stream could
    // never fill.
    if (unpackedSize > stream->size() * CLZSSDecoder::kMostExpansion) return Refuse(kDecodeError, path);
    m_Bytes.resize(unpackedSize);
    if (CLZSSDecoder().DecodeBounded(*stream, m_Bytes) < 0) return Refuse(kDecodeError, path);
    // Set after the resize, which may move the bytes.
    m_Image = m_Bytes;
    return true;
}

int CLZSSArchiveFile::_OpenDatFile(std::string_view path) {
    std::string archivePath, entryName;
    CDiskFile archive;
    if (!FindDatArchive(path, archivePath, entryName) || !archive.Load(archivePath)) return kFileNotFound;

    const CEntryName wanted(entryName);
    while (const auto record = ReadBytes(archive, kDatRecordSize)) {
        CByteReader reader(*record);
        const std::string_view name = reader.TextField(kDatNameSize);
        const uint32_t unpackedSize = reader.Read<uint32_t>();
        const uint32_t packedSize = reader.Read<uint32_t>();
        const uint32_t offset = reader.Read<uint32_t>();
        // Tested before unmasking: all three stored as 0 end the directory. A true 0 is stored as
        // `kDatMask`, so an empty entry does not end it.
        if ((unpackedSize | packedSize | offset) == 0) return kFileUnreadable;
        if (!wanted.Is(name)) continue;
        // This leaves the directory, so the first matching name decides and both outcomes return.
        archive.Seek(offset ^ kDatMask, SeekOrigin::Begin);
        const bool unpacked = _Unpack(archive, packedSize ^ kDatMask, unpackedSize ^ kDatMask, path);
        return unpacked ? kFileOpened : kFileUnreadable;
    }
    ReportArchiveDamage(archivePath, "the archive's directory has no end");
    return kFileUnreadable;
}

int CLZSSSingleFile::_OpenDatFile(std::string_view path) {
    const std::string packedPath = std::string(path) + std::string(kExtension);
    CDiskFile file;
    if (!file.Load(packedPath)) return kFileNotFound;
    const auto header = ReadBytes(file, sizeof(uint32_t));
    if (!header) {
        host::ReportTrouble(packedPath, "the header is cut short");
        return kFileNotFound;
    }
    const uint32_t unpackedSize = CByteReader(*header).Read<uint32_t>();
    // The rest of the file is the stream: 96 bytes of a file of 100.
    return _Unpack(file, file.GetSize() - file.Tell(), unpackedSize, path) ? kFileOpened : kFileNotFound;
}

}  // namespace miravune
