#include "host/video/movie_decoder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/video/movie.h"

namespace miravune::host {
namespace {

// Some containers can only be entered roughly, so a seek aims this many seconds early.
constexpr double kSeekLead = 1;

// Outside these rates the sound would be mere noise, and is left out.
constexpr double kSlowestAudibleRate = 0.125;
constexpr double kFastestAudibleRate = 8;

constexpr int kLowestSampleRate = 1000;
constexpr int kHighestSampleRate = 768000;

// Left to itself, the scaler takes every frame for standard-definition video of limited range.
void AdoptColorsOf(const AVFrame& frame, SwsContext& scaler) {
    int *matrix, *outputMatrix;
    int fullRange, outputRange, brightness, contrast, saturation;
    if (sws_getColorspaceDetails(&scaler, &matrix, &fullRange, &outputMatrix, &outputRange, &brightness,
                                 &contrast, &saturation) < 0) {
        return;
    }
    if (frame.color_range != AVCOL_RANGE_UNSPECIFIED) fullRange = frame.color_range == AVCOL_RANGE_JPEG;
    sws_setColorspaceDetails(&scaler, sws_getCoefficients(frame.colorspace), fullRange, outputMatrix,
                             outputRange, brightness, contrast, saturation);
}

}  // namespace

void StreamDecoder::Seek(double seconds) {
    m_bFrameWaiting = false;
    if (seconds > kSeekLead && (m_pCodec || _Restart()) && _Jump(seconds)) return;
    // Opening the container anew is the one way to its very first frame that every format has.
    _Restart();
}

std::optional<StreamDecoder::Piece> StreamDecoder::Next() {
    if (!std::exchange(m_bFrameWaiting, false) && !_Decode()) return std::nullopt;
    const AVFrame& frame = *m_pFrame;
    const double length = frame.sample_rate > 0 ? static_cast<double>(frame.nb_samples) / frame.sample_rate
                                                : m_Movie.frameLength;
    const double start = m_Timeline.Place(frame.best_effort_timestamp, length);
    return Piece{&frame, start, start + length};
}

bool StreamDecoder::_Restart() {
    m_pCodec.reset();
    m_Timeline = m_Stream.timeline;
    m_pDemuxer = Demuxer::Open(m_Movie.file);
    if (!m_pDemuxer || !m_pFrame) return false;

    const std::span streams(m_pDemuxer->Format().streams, m_pDemuxer->Format().nb_streams);
    if (m_Stream.index >= std::ssize(streams)) return false;
    const AVStream& stream = *streams[m_Stream.index];
    for (AVStream* other : streams) {
        if (other != &stream) other->discard = AVDISCARD_ALL;
    }

    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    FFmpegPtr<AVCodecContext> codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0) return false;
    codec->pkt_timebase = stream.time_base;
    codec->flags |= AV_CODEC_FLAG_BITEXACT;
    codec->max_pixels = Canvas::kMaxPixels;
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return false;
    m_pCodec = std::move(codec);
    return true;
}

// True when it has found a frame, not after `seconds`, from which decoding can go on.
bool StreamDecoder::_Jump(double seconds) {
    const int64_t aim = m_Timeline.ToTimestamp(seconds - kSeekLead);
    if (av_seek_frame(&m_pDemuxer->Format(), m_Stream.index, aim, AVSEEK_FLAG_BACKWARD) < 0) return false;
    avcodec_flush_buffers(m_pCodec.get());
    if (m_pDemuxer->Format().iformat->flags & AVFMT_TS_DISCONT) _SkipToSecondTimestamp();
    while (_Decode()) {
        if (m_pFrame->best_effort_timestamp == AV_NOPTS_VALUE) continue;
        const double start = m_Timeline.ToSeconds(m_pFrame->best_effort_timestamp);
        if (start > seconds) return false;
        if (!m_pFrame->key_frame) continue;
        m_Timeline.JumpTo(start);
        m_bFrameWaiting = true;
        return true;
    }
    return false;
}

// A seek enters an MPEG stream in the middle of a frame. That scrap is given the next frame's timestamp, and
// all are one frame out until the container brings another. Only packets that carry their own have a
// position.
void StreamDecoder::_SkipToSecondTimestamp() {
    for (int seen = 0; seen < 2;) {
        const AVPacket* packet = m_pDemuxer->NextPacket();
        if (!packet) return;
        seen += packet->stream_index == m_Stream.index && packet->pos >= 0;
    }
}

bool StreamDecoder::_Decode() {
    if (!m_pCodec) return false;
    for (;;) {
        const int result = avcodec_receive_frame(m_pCodec.get(), m_pFrame.get());
        if (result >= 0) return true;
        if (result == AVERROR_EOF) return false;

        const AVPacket* packet = m_pDemuxer->NextPacket();
        if (!packet) {
            // Asks for the frames that the decoder has held back; that works only once.
            if (avcodec_send_packet(m_pCodec.get(), nullptr) < 0) return false;
        } else if (packet->stream_index == m_Stream.index && packet->size > 0) {
            avcodec_send_packet(m_pCodec.get(), packet);
        }
    }
}

FrameConverter::FrameConverter(SIZE size) {
    if (!m_pPixels) return;
    m_pPixels->format = AV_PIX_FMT_BGR24;
    m_pPixels->width = size.cx;
    m_pPixels->height = size.cy;
    if (av_frame_get_buffer(m_pPixels.get(), 0) < 0) return;
    m_Picture = Canvas(m_pPixels->data[0], m_pPixels->linesize[0], size, Movie::kFrameBitCount);
}

bool FrameConverter::Convert(const AVFrame& frame) {
    if (m_Picture.IsEmpty()) return false;
    m_pScaler.reset(sws_getCachedContext(
        m_pScaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        m_pPixels->width, m_pPixels->height, AV_PIX_FMT_BGR24, kExactScaling, nullptr, nullptr, nullptr));
    if (!m_pScaler) return false;
    AdoptColorsOf(frame, *m_pScaler);
    return sws_scale(m_pScaler.get(), frame.data, frame.linesize, 0, frame.height, m_pPixels->data,
                     m_pPixels->linesize) > 0;
}

void SoundTrackDecoder::Seek(double seconds, double rate) {
    m_Decoder.Seek(seconds);
    m_pResampler.reset(swr_alloc());
    m_Samples.clear();
    m_SeekTarget = seconds;
    m_Rate = rate;
}

void SoundTrackDecoder::Read(std::span<int16_t> samples) {
    while (m_Samples.size() < samples.size() && _DecodeMore()) {
    }
    const auto count = std::min(std::ssize(m_Samples), std::ssize(samples));
    std::fill(std::copy_n(m_Samples.begin(), count, samples.begin()), samples.end(), 0);
    m_Samples.erase(m_Samples.begin(), m_Samples.begin() + count);
}

bool SoundTrackDecoder::_DecodeMore() {
    if (!m_pResampler || m_Rate < kSlowestAudibleRate || m_Rate > kFastestAudibleRate) return false;
    const std::optional<StreamDecoder::Piece> piece = m_Decoder.Next();
    if (!piece) {
        _Resample(nullptr);
        m_pResampler.reset();
        return false;
    }
    if (m_SeekTarget && piece->end <= *m_SeekTarget) return true;
    if (!_Resample(piece->frame) || !m_SeekTarget) return true;

    // The first piece is cut, or preceded by silence, so that the samples begin exactly at the target.
    const double lead = (piece->start - *std::exchange(m_SeekTarget, std::nullopt)) / m_Rate;
    const int64_t count = std::llround(std::abs(lead) * kSampleRate) * kChannels;
    if (lead > 0) {
        m_Samples.insert(m_Samples.begin(), static_cast<size_t>(count), 0);
    } else {
        m_Samples.erase(m_Samples.begin(), m_Samples.begin() + std::min(count, std::ssize(m_Samples)));
    }
    return true;
}

// Appends the frame's samples, or with null those that the resampler still holds.
bool SoundTrackDecoder::_Resample(const AVFrame* frame) {
    FFmpegPtr<AVFrame> input;
    if (frame) {
        if (frame->sample_rate < kLowestSampleRate || frame->sample_rate > kHighestSampleRate) return false;
        input.reset(av_frame_clone(frame));
        if (!input) return false;
        input->sample_rate = static_cast<int>(std::lround(frame->sample_rate * m_Rate));
        if (input->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&input->ch_layout, frame->ch_layout.nb_channels);
        }
    } else if (!swr_is_initialized(m_pResampler.get())) {
        return false;
    }

    const FFmpegPtr<AVFrame> output(av_frame_alloc());
    if (!output) return false;
    output->format = AV_SAMPLE_FMT_S16;
    output->sample_rate = kSampleRate;
    av_channel_layout_default(&output->ch_layout, kChannels);
    if (swr_convert_frame(m_pResampler.get(), output.get(), input.get()) < 0) {
        // The format has changed, most likely. Closed, the resampler sets itself up from the next frame.
        swr_close(m_pResampler.get());
        return false;
    }
    const auto* samples = reinterpret_cast<const int16_t*>(output->data[0]);
    m_Samples.insert(m_Samples.end(), samples, samples + output->nb_samples * kChannels);
    return true;
}

}  // namespace miravune::host
