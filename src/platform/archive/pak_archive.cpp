#include "platform/archive/pak_archive.h"

#include <zlib.h>

#include <array>

#include "platform/archive/archive_search.h"
#include "platform/file/byte_reader.h"
#include "platform/file/disk_file.h"
#include "platform/util/path_util.h"

namespace miravune {
namespace {

constexpr std::string_view kExtension = ".pak";

// Opens an archive of the wanted kind and reads what follows its header: the directory, or the stored name.
std::optional<std::vector<uint8_t>> OpenPak(CDiskFile& archive, std::string_view path,
                                            std::string_view kind) {
    if (archive.Load(path) != kFileOpened) return std::nullopt;
    const auto header = ReadBytes(archive, kPakHeaderSize).value_or(std::vector<uint8_t>());
    CByteReader reader(header);
    const std::string_view magic = reader.Text(kPakMagic.size());
    const std::string_view storedKind = reader.Text(kind.size());
    const size_t length = reader.Read<uint32_t>();

    if (magic == kPakMagic && (storedKind == kFolderPakKind || storedKind == kSinglePakKind)) {
        // No damage: a folder and a file without an extension have archives of the same name.
        if (storedKind != kind) return std::nullopt;
        auto index = ReadBytes(archive, length);
        // Even an empty directory holds the length that ends it.
        if (index && (kind == kSinglePakKind || !index->empty())) return index;
    }
    ReportArchiveDamage(path, "the archive's header is damaged");
    return std::nullopt;
}

// The stored name, when the single-file archive of the path was made for that file. The archive is then
// positioned at the block's location.
std::optional<std::string> OpenSinglePak(CDiskFile& archive, std::string_view path) {
    const std::string full = GetFullPath(path);
    std::string folder, name;
    SplitPathDirFile(full, folder, name);
    const auto stored = OpenPak(archive, SinglePakPath(full), kSinglePakKind);
    if (!stored || ToLowerPath(AsText(*stored)) != ToLowerPath(name)) return std::nullopt;
    return std::string(AsText(*stored));
}

// The search for an archive also climbs through folders that are not the game's, where a file of such a
// name may well be another program's. Only one that begins as ours do can be called damaged there.
bool IsForeign(std::string_view archivePath) {
    const std::string folder = ToLowerPath(archivePath.substr(0, archivePath.size() - kExtension.size()));
    if (!(ToLowerPath(GetCurrentDir()) + '\\').starts_with(folder + '\\')) return false;
    host::File file;
    std::array<uint8_t, kPakMagic.size()> magic{};
    return !file.OpenRead(archivePath) || !file.Read(magic) || AsText(magic) != kPakMagic;
}

void ReportDamagedEntry(std::string_view archivePath, std::string_view storedName) {
    ReportArchiveDamage(archivePath, "the entry " + std::string(storedName) + " is damaged");
}

}  // namespace

uint32_t PakScramble(std::string_view storedName) {
    return static_cast<uint32_t>(crc32_z(0, AsBytes(storedName).data(), storedName.size()));
}

std::string SinglePakPath(std::string_view path) {
    std::string folder, file, name, extension;
    SplitPathDirFile(path, folder, file);
    SplitPathNameExt(path, name, extension);
    for (const signed char byte : extension) name += IntToString(byte);
    return CollapseBackslashes(std::string(path.substr(0, path.size() - file.size())) + name) +
           std::string(kExtension);
}

bool ExistsSinglePak(std::string_view path) {
    CDiskFile archive;
    return OpenSinglePak(archive, path).has_value();
}

bool FindPakArchive(std::string_view path, std::string& archivePath, std::string& entryName) {
    return FindFolderArchive(path, kExtension, archivePath, entryName);
}

bool HasPakArchive(std::string_view path) {
    std::string archivePath, entryName;
    return FindPakArchive(path, archivePath, entryName);
}

bool CZipFileBase::_Unpack(IFile& archive, std::string_view storedName, std::span<const uint8_t> location) {
    CByteReader reader(location);
    const uint32_t scramble = PakScramble(storedName);
    const uint32_t offset = reader.Read<uint32_t>() ^ scramble;
    const uint32_t size = reader.Read<uint32_t>() ^ scramble;
    auto block = archive.Seek(offset, SeekOrigin::Begin) ? ReadBytes(archive, size) : std::nullopt;
    if (!block) return false;
    m_Zip.SetUncompressSource(*block);
    if (!m_Zip.Uncompress()) return false;
    m_Image = m_Zip.GetUncompressedData();
    return true;
}

int CZipArchiveFile::_Load(std::string_view path) {
    std::string archivePath, entryName;
    if (!FindPakArchive(path, archivePath, entryName) || IsForeign(archivePath)) return kFileNotFound;
    CDiskFile archive;
    const auto directory = OpenPak(archive, archivePath, kFolderPakKind);
    if (!directory) return kFileNotFound;

    const CEntryName wanted(entryName);
    CByteReader reader(*directory);
    while (const uint32_t nameLength = reader.Read<uint32_t>()) {
        const std::string_view name = reader.TextField(nameLength);
        const auto location = reader.Bytes(kPakLocationSize);
        if (!reader.Ok() || name.size() != wanted.Length() || !wanted.Is(ToLowerPath(name))) continue;
        if (_Unpack(archive, name, location)) return kFileOpened;
        ReportDamagedEntry(archivePath, name);
        break;
    }
    if (!reader.Ok()) ReportArchiveDamage(archivePath, "the archive's directory is damaged");
    return kFileUnreadable;
}

int CZipSingleFile::_Load(std::string_view path) {
    CDiskFile archive;
    const auto name = OpenSinglePak(archive, path);
    if (!name) return kFileNotFound;
    const std::string archivePath = SinglePakPath(GetFullPath(path));
    const auto location = ReadBytes(archive, kPakLocationSize);
    if (!location) {
        ReportArchiveDamage(archivePath, "the archive's header is damaged");
        return kFileNotFound;
    }
    if (_Unpack(archive, *name, *location)) return kFileOpened;
    ReportDamagedEntry(archivePath, *name);
    return kFileNotFound;
}

}  // namespace miravune
