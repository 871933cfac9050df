/*
 * Reads and writes the text form of movie backgrounds and strips a folder prefix from picture
 * names.
 */
#include "game/widgets/picture_names.h"

namespace miravune {
namespace {

constexpr std::string_view kMoviePrefix = "movie@";

// Cuts the text before the next '@' and moves past it. Without an '@' it takes everything, so
// later fields come out empty.
std::string TakeField(std::string_view& rest) {
    const size_t end = rest.find('@');
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return std::string(field);
}

}  // namespace

std::string WithoutHighFolder(std::string_view name) {
    constexpr std::string_view kFolder = "high\\";
    if (name.find(kFolder) != std::string_view::npos) name.remove_prefix(kFolder.size());
    return std::string(name);
}

std::optional<MovieRequest> MovieRequest::Parse(std::string_view name) {
    if (name.size() <= kMoviePrefix.size() || !name.starts_with(kMoviePrefix)) return std::nullopt;
    name.remove_prefix(kMoviePrefix.size());
    MovieRequest request;
    request.movie = TakeField(name);
    request.still = TakeField(name);
    // Only the exact remainder "true" loops: "movie@a@b@true" does, while a missing or longer
    // remainder does not.
    request.loop = name == "true";
    return request;
}

std::string MovieRequest::ToName() const {
    return std::string(kMoviePrefix) + movie + '@' + still + (loop ? "@true" : "@false");
}

}  // namespace miravune
