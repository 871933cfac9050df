/*
 * Asks fontconfig for the installed fonts in order of nearness and picks one file. The wish names
 * the family, a generic family and the Japanese language. Nearness alone may put a font without
 * Japanese first, so each candidate is described and ranked by `Merit`, and order only settles
 * ties.
 */
#include "host/text/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace miravune::host {
namespace {

// Frees a fontconfig object with the library's own function, on every way out.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const FcChar8* AsFcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

bool HasJapanese(const FcPattern* font) {
    FcCharSet* characters = nullptr;
    // The set is valid only after a match, so that test comes first. One kana and one kanji must
    // both be there.
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, U'あ') && FcCharSetHasChar(characters, U'漢');
}

bool HasFamily(const FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    // A font may carry several family names, for instance one per language.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, AsFcText(family.c_str())) == 0) return true;
    }
    return false;
}

std::optional<FontFile> Describe(const FcPattern* font, const std::string& family) {
    FcChar8* path = nullptr;
    FcBool outline = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    if (!outline || FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    // Copies the path, since the pattern owns the text and is freed with its set.
    FontFile file{reinterpret_cast<const char*>(path), 0, HasJapanese(font), HasFamily(font, family)};
    FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
    return file;
}

// 2 for the wanted family with Japanese, 1 for another with Japanese, and 0 without it, even if
// the name fits.
int Merit(const FontFile& file) { return file.japanese ? 1 + file.exact : 0; }

}  // namespace

std::optional<FontFile> FindFontFile(const std::string& family, const char* genericFamily) {
    const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Owned<FcPattern> wish(FcPatternCreate(), FcPatternDestroy);
    if (!config || !wish) return std::nullopt;
    FcPatternAddString(wish.get(), FC_FAMILY, AsFcText(family.c_str()));
    FcPatternAddString(wish.get(), FC_FAMILY, AsFcText(genericFamily));
    FcPatternAddString(wish.get(), FC_LANG, AsFcText("ja"));
    // Sorting expects both substitutions to have been made, the configuration's first.
    FcConfigSubstitute(config.get(), wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());

    FcResult result{};
    const Owned<FcFontSet> nearestFirst(FcFontSort(config.get(), wish.get(), FcFalse, nullptr, &result),
                                        FcFontSetDestroy);
    std::optional<FontFile> best;
    for (int i = 0; nearestFirst && i < nearestFirst->nfont; ++i) {
        const std::optional<FontFile> file = Describe(nearestFirst->fonts[i], family);
        // Strictly greater, so the nearest of equals stays.
        if (file && (!best || Merit(*file) > Merit(*best))) best = file;
    }
    return best;
}

}  // namespace miravune::host
