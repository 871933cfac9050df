/*
 * Encodes a movie into memory with FFmpeg, from a recipe that paints each frame and may bring
 * sound. After the container and its tracks are set up, each frame is painted, converted and
 * encoded, followed by the sound due by the end of that frame, so that the two tracks grow side by
 * side. Then the rest of the sound goes in, the encoders are drained and the trailer completes the
 * file. The container writes through callbacks into a seekable byte buffer. A step that reports
 * failure stops the work, and the result is empty.
 */
#include "pack/movie_writer.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

extern "C" {
#include <libavutil/opt.h>
}

#include "host/video/ffmpeg.h"

namespace miravune::pack {
namespace {

using host::FFmpegPtr;

constexpr int kChannels = 2;
// One frame's worth of sound at the recipe's default rate: 44100 / 30.
constexpr int kPcmFramesPerPacket = 1470;
constexpr int kSoundBitRate = 192000;
constexpr int kKeyFrameInterval = 12;
// From 2, the finest, to 31.
constexpr int kQuantiser = 3;

struct Codecs {
    const char* container;
    AVCodecID video;
    AVPixelFormat pixels;
    AVCodecID sound;
    // Frames in a row that are stored after the one they precede.
    int bFrames = 0;
    // Where the library has no encoder of its own.
    const char* encoder = nullptr;
};

// In the order of MovieFormat.
constexpr Codecs kCodecs[] = {
    {"avi", AV_CODEC_ID_WMV2, AV_PIX_FMT_YUV420P, AV_CODEC_ID_PCM_S16LE},
    {"avi", AV_CODEC_ID_FFV1, AV_PIX_FMT_BGR0, AV_CODEC_ID_PCM_S16LE},
    {"asf", AV_CODEC_ID_WMV2, AV_PIX_FMT_YUV420P, AV_CODEC_ID_PCM_S16LE},
    {"mpeg", AV_CODEC_ID_MPEG1VIDEO, AV_PIX_FMT_YUV420P, AV_CODEC_ID_MP2, 2},
    {"mov", AV_CODEC_ID_H264, AV_PIX_FMT_YUV420P, AV_CODEC_ID_PCM_S16LE, 2, "libx264"},
    {"mov", AV_CODEC_ID_H264, AV_PIX_FMT_YUV420P, AV_CODEC_ID_PCM_S16LE, 0, "libx264"},
    {"avi", AV_CODEC_ID_H264, AV_PIX_FMT_YUV420P, AV_CODEC_ID_PCM_S16LE, 2, "libx264"},
};

// Containers go back to fill in their headers, so the output must be seekable.
struct MemoryFile {
    // Grows the file only where a write passes its end, so going back to a header leaves the rest
    // intact. In a file of 100 bytes, 8 bytes written at 40 keep the size at 100; written at 96
    // they make it 104.
    static int Write(void* self, uint8_t* data, int size) {
        // The names are bound in the order in which the members are declared, so the two must stay
        // in step.
        auto& [bytes, position] = *static_cast<MemoryFile*>(self);
        bytes.resize(std::max(bytes.size(), position + size));
        std::copy_n(data, size, bytes.data() + position);
        position += size;
        return size;
    }

    static int64_t Seek(void* self, int64_t offset, int whence) {
        // Only absolute positions are taken. Other requests, such as FFmpeg's AVSEEK_SIZE query
        // for the length, get an error.
        if (whence != SEEK_SET) return AVERROR(EINVAL);
        static_cast<MemoryFile*>(self)->position = static_cast<size_t>(offset);
        return offset;
    }

    std::vector<uint8_t> bytes;
    size_t position = 0;
};

// Serves for one call of `Encode`, which gives the bytes away. The recipe is held by reference and
// must live as long.
class MovieEncoder {
public:
    explicit MovieEncoder(const MovieRecipe& recipe)
        : m_Recipe(recipe),
          m_Codecs(kCodecs[static_cast<size_t>(recipe.format)]),
          m_Picture(recipe.size, 32) {}

    std::vector<uint8_t> Encode() {
        bool good = _Begin();
        for (int frame = 0; good && frame < m_Recipe.frameCount; ++frame) {
            // Counted from the start of the movie and not added up frame by frame, so rounding
            // never accumulates. At 24 frames a second, 1837 are due after the first frame and
            // 3675 after the second.
            const int64_t soundDue = int64_t{frame + 1} * MovieRecipe::kSampleRate / m_Recipe.framesPerSecond;
            good = _WriteFrame(frame) && _WriteSoundUpTo(soundDue);
        }
        // The order matters: sound that outlasts the frames goes in first, then a null frame makes
        // each encoder give up what it still holds, and the trailer comes after the last packet. A
        // silent movie has no sound codec to drain.
        good = good && _WriteSoundUpTo(INT64_MAX) && _Write(m_Video, nullptr) &&
               (!m_Sound.codec || _Write(m_Sound, nullptr)) && av_write_trailer(m_pFormat.get()) >= 0;
        return good ? std::move(m_File.bytes) : std::vector<uint8_t>{};
    }

private:
    struct Track {
        FFmpegPtr<AVCodecContext> codec;
        AVStream* stream = nullptr;
    };

    bool _Begin() {
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* format = nullptr;
        avformat_alloc_output_context2(&format, nullptr, m_Codecs.container, nullptr);
        m_pFormat.reset(format);
        // The frame rate becomes a divisor in `Encode` and the denominator of the time base, so
        // zero has to be refused before either is used.
        if (!format || !m_pIo || m_Picture.IsEmpty() || m_Recipe.framesPerSecond <= 0) return false;
        format->pb = m_pIo.get();
        // Keeps out data that could differ between runs, such as the library's version, so that
        // equal recipes give equal bytes.
        format->flags |= AVFMT_FLAG_BITEXACT;

        const auto [width, height] = m_Recipe.size;
        // Both sizes are the same: only the pixel format changes here.
        m_pScaler.reset(sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, m_Codecs.pixels,
                                       host::kExactScaling, nullptr, nullptr, nullptr));
        const auto setUpVideo = [&](AVCodecContext& codec) {
            codec.width = m_Recipe.size.cx;
            codec.height = m_Recipe.size.cy;
            codec.pix_fmt = m_Codecs.pixels;
            // One tick is one frame, which lets `_WriteFrame` use the frame's number as its time.
            codec.time_base = {1, m_Recipe.framesPerSecond};
            codec.gop_size = kKeyFrameInterval;
            codec.max_b_frames = m_Codecs.bFrames;
            // Every place for a B-frame gets one, where the encoder would otherwise judge them not worth it.
            if (m_Codecs.bFrames > 0) av_opt_set_int(&codec, "b_strategy", 0, AV_OPT_SEARCH_CHILDREN);
            // Asks for a fixed quantiser instead of a bit rate. Its value comes with each frame,
            // in `quality`.
            codec.flags |= AV_CODEC_FLAG_QSCALE;
            // Names one transform, because the library's own choice can depend on the processor
            // and change the bytes.
            codec.dct_algo = FF_DCT_INT;
            // No further key frames where the picture changes much. The H.264 encoder takes 0 for that, and a
            // threshold too high to reach for a cut at every frame, which leaves no room for B-frames.
            const int64_t noSceneCuts = m_Codecs.video == AV_CODEC_ID_H264 ? 0 : INT_MAX;
            av_opt_set_int(&codec, "sc_threshold", noSceneCuts, AV_OPT_SEARCH_CHILDREN);
        };
        const auto setUpSound = [](AVCodecContext& codec) {
            codec.sample_fmt = AV_SAMPLE_FMT_S16;
            codec.sample_rate = MovieRecipe::kSampleRate;
            codec.time_base = {1, MovieRecipe::kSampleRate};
            // Matters to the compressed format only; the rate of PCM follows from its samples.
            codec.bit_rate = kSoundBitRate;
            av_channel_layout_default(&codec.ch_layout, kChannels);
        };
        const AVCodec* videoEncoder = m_Codecs.encoder ? avcodec_find_encoder_by_name(m_Codecs.encoder)
                                                       : avcodec_find_encoder(m_Codecs.video);
        // All tracks must exist before the header is written, since it describes them. Without
        // sound, `m_Sound.codec` stays null, and `Encode` goes by that.
        return m_pScaler && _AddTrack(m_Video, videoEncoder, setUpVideo) &&
               (m_Recipe.sound.empty() ||
                _AddTrack(m_Sound, avcodec_find_encoder(m_Codecs.sound), setUpSound)) &&
               avformat_write_header(format, nullptr) >= 0;
    }

    // An encoder that the library lacks arrives as null and makes `avcodec_open2` fail. The
    // settings must be in place before that call, and the parameters are copied for the container
    // after it, because opening completes them.
    bool _AddTrack(Track& track, const AVCodec* encoder, const std::function<void(AVCodecContext&)>& setUp) {
        track.codec.reset(avcodec_alloc_context3(encoder));
        track.stream = avformat_new_stream(m_pFormat.get(), nullptr);
        if (!track.codec || !track.stream) return false;
        setUp(*track.codec);
        track.codec->flags |= AV_CODEC_FLAG_BITEXACT;
        // Only a wish: writing the header may replace it with a time base that the container
        // prefers.
        track.stream->time_base = track.codec->time_base;
        return avcodec_open2(track.codec.get(), encoder, nullptr) >= 0 &&
               avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()) >= 0;
    }

    bool _WriteFrame(int number) {
        m_Recipe.paint(number, m_Picture);
        const FFmpegPtr<AVFrame> frame(av_frame_alloc());
        if (!frame) return false;
        frame->format = m_Codecs.pixels;
        frame->width = m_Recipe.size.cx;
        frame->height = m_Recipe.size.cy;
        frame->pts = number;
        frame->quality = kQuantiser * FF_QP2LAMBDA;
        // The canvas is one packed plane, so the other entries stay null and zero.
        const uint8_t* planes[AV_NUM_DATA_POINTERS] = {m_Picture.Row(0)};
        const int pitches[AV_NUM_DATA_POINTERS] = {m_Picture.Pitch()};
        // The buffer is sized from the format, width and height set above.
        return av_frame_get_buffer(frame.get(), 0) >= 0 &&
               sws_scale(m_pScaler.get(), planes, pitches, 0, frame->height, frame->data, frame->linesize) >
                   0 &&
               _Write(m_Video, frame.get());
    }

    // `end` and `m_SoundWritten` count stereo pairs. Packets stay whole, so a call may run past
    // `end`, and the next then has less to do. With packets of 1152 and 1470 due, two packets
    // bring the count to 2304; for 2940, one more makes it 3456.
    bool _WriteSoundUpTo(int64_t end) {
        const int64_t length = std::ssize(m_Recipe.sound) / kChannels;
        while (m_SoundWritten < std::min(end, length)) {
            // An encoder with a frame size of its own must get exactly that many, except in the
            // last frame. PCM reports 0 and takes any number.
            const int packetLength =
                m_Sound.codec->frame_size > 0 ? m_Sound.codec->frame_size : kPcmFramesPerPacket;
            const FFmpegPtr<AVFrame> frame(av_frame_alloc());
            if (!frame) return false;
            frame->format = AV_SAMPLE_FMT_S16;
            frame->nb_samples = static_cast<int>(std::min<int64_t>(packetLength, length - m_SoundWritten));
            frame->pts = m_SoundWritten;
            av_channel_layout_default(&frame->ch_layout, kChannels);
            if (av_frame_get_buffer(frame.get(), 0) < 0) return false;
            std::copy_n(m_Recipe.sound.begin() + m_SoundWritten * kChannels, frame->nb_samples * kChannels,
                        reinterpret_cast<int16_t*>(frame->data[0]));
            m_SoundWritten += frame->nb_samples;
            if (!_Write(m_Sound, frame.get())) return false;
        }
        return true;
    }

    // A null frame ends the track.
    bool _Write(Track& track, const AVFrame* frame) {
        const FFmpegPtr<AVPacket> packet(av_packet_alloc());
        if (!packet || avcodec_send_frame(track.codec.get(), frame) < 0) return false;
        // One frame may yield no packet, as B-frames wait for a later frame, or several. The loop
        // ends when the encoder wants more input or is drained.
        while (avcodec_receive_packet(track.codec.get(), packet.get()) >= 0) {
            // A frame lasts one tick of its time base. Some containers know the length of the last frame
            // only from this.
            if (&track == &m_Video && packet->duration == 0) packet->duration = 1;
            // The header may have changed the stream's time base. With 1/90000 there, frame 3 of a
            // movie at 30 frames a second moves from 3 to 9000.
            av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
            packet->stream_index = track.stream->index;
            // Orders the packets of both tracks by time. It takes over the packet's contents and
            // leaves it blank, so the loop can use it again.
            if (av_interleaved_write_frame(m_pFormat.get(), packet.get()) < 0) return false;
        }
        return true;
    }

    const MovieRecipe& m_Recipe;
    const Codecs& m_Codecs;
    host::Canvas m_Picture;
    // Declared before the I/O context that points to it, which in turn comes before the container
    // that uses that. Members are destroyed in reverse, so none outlives what it needs.
    MemoryFile m_File;
    FFmpegPtr<AVIOContext> m_pIo = host::MakeIo(&m_File, nullptr, MemoryFile::Write, MemoryFile::Seek);
    FFmpegPtr<AVFormatContext> m_pFormat;
    FFmpegPtr<SwsContext> m_pScaler;
    Track m_Video;
    Track m_Sound;
    int64_t m_SoundWritten = 0;
};

}  // namespace

std::vector<uint8_t> EncodeMovie(const MovieRecipe& recipe) { return MovieEncoder(recipe).Encode(); }

}  // namespace miravune::pack
