#include "host/video/movie_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "host/canvas/canvas.h"
#include "host/trouble.h"

namespace miravune::host {
namespace {

// In seconds. A timestamp further than this from where it is expected comes from damage.
constexpr double kLongestGap = 10;
constexpr double kShortestFrame = 0.001;
constexpr double kUsualFrame = 1.0 / 30;

// Up to this size, reading through a file takes too little time to notice.
constexpr int64_t kSmallFileSize = 8 << 20;

int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

// The index of the main stream of that kind, if there is a decoder for it.
std::optional<int> FindStream(AVFormatContext& format, AVMediaType type) {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(&format, type, -1, -1, &decoder, 0);
    return index >= 0 ? std::optional(index) : std::nullopt;
}

}  // namespace

std::unique_ptr<Demuxer> Demuxer::Open(File& file) {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    std::unique_ptr<Demuxer> demuxer(new Demuxer(file));
    demuxer->m_pIo = MakeIo(demuxer.get(), _Read, nullptr, _Seek);
    if (!demuxer->m_pIo || !demuxer->m_pPacket) return nullptr;

    AVFormatContext* format = avformat_alloc_context();
    if (!format) return nullptr;
    format->pb = demuxer->m_pIo.get();
    // Playlists open their entries in either of two ways. The second goes by this list, which names no
    // protocol.
    format->io_open = RefuseToOpen;
    format->protocol_whitelist = av_strdup("none");
    // A failure frees the context.
    if (avformat_open_input(&format, "", nullptr, nullptr) < 0) return nullptr;
    demuxer->m_pFormat.reset(format);
    if (avformat_find_stream_info(format, nullptr) < 0) return nullptr;
    return demuxer;
}

const AVPacket* Demuxer::NextPacket() {
    av_packet_unref(m_pPacket.get());
    return av_read_frame(m_pFormat.get(), m_pPacket.get()) < 0 ? nullptr : m_pPacket.get();
}

int Demuxer::_Read(void* self, uint8_t* into, int size) {
    auto& demuxer = *static_cast<Demuxer*>(self);
    if (!demuxer.m_File.Seek(demuxer.m_Offset, SeekOrigin::Begin)) return AVERROR(EIO);
    const std::optional<size_t> count = demuxer.m_File.Read({into, static_cast<size_t>(size)});
    if (!count) return AVERROR(EIO);
    demuxer.m_Offset += static_cast<int64_t>(*count);
    return *count == 0 ? AVERROR_EOF : static_cast<int>(*count);
}

// FFmpeg makes every seek absolute before it comes here.
int64_t Demuxer::_Seek(void* self, int64_t offset, int whence) {
    auto& demuxer = *static_cast<Demuxer*>(self);
    if (whence == AVSEEK_SIZE) return demuxer.m_File.Size().value_or(AVERROR(EIO));
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    return demuxer.m_Offset = offset;
}

int64_t Timeline::ToTimestamp(double seconds) const { return std::llround((seconds + m_Origin) / m_Unit); }

double Timeline::Place(int64_t timestamp, double length) {
    const bool believable =
        timestamp != AV_NOPTS_VALUE && std::abs(ToSeconds(timestamp) - m_Next) <= kLongestGap;
    const double start = believable ? ToSeconds(timestamp) : m_Next;
    m_Next = start + length;
    return start;
}

std::unique_ptr<MovieFile> MovieFile::Open(std::string_view path) {
    auto movie = std::make_unique<MovieFile>();
    if (!movie->file.OpenRead(path)) {
        if (!movie->file.WasMissing()) ReportTrouble(path, movie->file.Reason());
        return nullptr;
    }
    if (!movie->_Examine()) {
        ReportTrouble(path, "not a movie that can be played");
        return nullptr;
    }
    return movie;
}

bool MovieFile::_Examine() {
    const std::unique_ptr<Demuxer> demuxer = Demuxer::Open(file);
    if (!demuxer) return false;
    AVFormatContext& format = demuxer->Format();
    const std::optional<int> videoIndex = FindStream(format, AVMEDIA_TYPE_VIDEO);
    if (!videoIndex) return false;

    AVStream& stream = *format.streams[*videoIndex];
    size = {stream.codecpar->width, stream.codecpar->height};
    if (!Canvas::IsValidSize(size) || stream.codecpar->format == AV_PIX_FMT_NONE) return false;

    const AVRational rate = av_guess_frame_rate(&format, &stream, nullptr);
    frameLength =
        rate.num > 0 ? std::clamp(av_q2d(av_inv_q(rate)), kShortestFrame, kLongestGap) : kUsualFrame;
    const double origin =
        stream.start_time == AV_NOPTS_VALUE ? 0 : Timeline(stream.time_base, 0).ToSeconds(stream.start_time);
    video = {*videoIndex, {stream.time_base, origin}};
    if (const std::optional<int> index = FindStream(format, AVMEDIA_TYPE_AUDIO)) {
        sound = {*index, {format.streams[*index]->time_base, origin}};
    }

    // What a header says, or FFmpeg estimates, can be several frames short, and a loop would never show them.
    const bool known =
        format.duration > 0 && format.duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
    if (known && file.Size() > kSmallFileSize) {
        const double start = format.start_time == AV_NOPTS_VALUE
                                 ? 0
                                 : Timeline({1, AV_TIME_BASE}, origin).ToSeconds(format.start_time);
        duration = start + static_cast<double>(format.duration) / AV_TIME_BASE;
    } else {
        duration = _MeasureDuration(*demuxer);
    }
    return duration > 0;
}

double MovieFile::_MeasureDuration(Demuxer& demuxer) const {
    const int delay = demuxer.Format().streams[video.index]->codecpar->video_delay;
    Timeline shownLine = video.timeline;
    Timeline decodedLine = video.timeline;
    Timeline soundLine = sound ? sound->timeline : Timeline{};
    double shownEnd = 0, decodedEnd = 0, soundEnd = 0;
    int frameCount = 0;
    bool everyFrameTimed = true;
    while (const AVPacket* packet = demuxer.NextPacket()) {
        if (packet->stream_index == video.index) {
            shownEnd = std::max(shownEnd, shownLine.Place(packet->pts, frameLength) + frameLength);
            decodedEnd = std::max(decodedEnd, decodedLine.Place(packet->dts, frameLength) + frameLength);
            ++frameCount;
            everyFrameTimed = everyFrameTimed && packet->pts != AV_NOPTS_VALUE;
        } else if (sound && packet->stream_index == sound->index) {
            const double length =
                std::clamp(soundLine.ToSeconds(packet->duration) - soundLine.ToSeconds(0), 0.0, kLongestGap);
            soundEnd = std::max(soundEnd, soundLine.Place(packet->pts, length) + length);
        }
    }
    double end = std::max(shownEnd, soundEnd);
    // A frame that carries no time of its own is shown as the decoder lets it out. A decoder that puts frames
    // in order holds some back, and lets the last out that much after the last has gone in; a movie of no
    // more frames than it holds has them all let out at the end, each in its turn from the start.
    if (!everyFrameTimed) {
        const double heldBack = frameCount > delay ? delay * frameLength : 0;
        end = std::max(end, decodedEnd + heldBack);
    }
    // Sums of fractions would otherwise end a hair after a whole millisecond of the clock.
    return std::round(end * AV_TIME_BASE) / AV_TIME_BASE;
}

}  // namespace miravune::host
