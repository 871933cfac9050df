#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// Owning pointers to FFmpeg's objects. For the files of this folder and the movie encoder only.
namespace miravune::host {

struct FFmpegDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
    void operator()(AVFormatContext* format) const {
        if (format->iformat) {
            avformat_close_input(&format);
        } else {
            avformat_free_context(format);
        }
    }
};

template <class Object>
using FFmpegPtr = std::unique_ptr<Object, FFmpegDeleter>;

// Colour conversion that gives the same pixels on every processor.
constexpr int kExactScaling = SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT;

// Input or output through callbacks; exactly one of `read` and `write` is given. Null without memory.
inline FFmpegPtr<AVIOContext> MakeIo(void* self, int (*read)(void*, uint8_t*, int),
                                     int (*write)(void*, uint8_t*, int),
                                     int64_t (*seek)(void*, int64_t, int)) {
    constexpr int kBufferSize = 32768;
    auto* buffer = static_cast<uint8_t*>(av_malloc(kBufferSize));
    AVIOContext* io =
        buffer ? avio_alloc_context(buffer, kBufferSize, write != nullptr, self, read, write, seek) : nullptr;
    if (!io) av_free(buffer);
    return FFmpegPtr<AVIOContext>(io);
}

}  // namespace miravune::host
