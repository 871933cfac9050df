#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/canvas/canvas.h"
#include "host/video/movie_file.h"

// Decoders for the two streams of a movie file, which must outlive them. Each reads the file by itself, so
// neither has to queue packets for the other. They share one thread.
namespace miravune::host {

// Decodes one stream, and leaves out what is damaged.
class StreamDecoder {
public:
    struct Piece {
        const AVFrame* frame;  // valid until the next call
        double start;
        double end;
    };

    StreamDecoder(MovieFile& movie, const MovieStream& stream) : m_Movie(movie), m_Stream(stream) {}

    // Goes to `seconds` or to somewhere before it. Needed before the first Next.
    void Seek(double seconds);
    std::optional<Piece> Next();

private:
    bool _Restart();
    bool _Jump(double seconds);
    void _SkipToSecondTimestamp();
    bool _Decode();

    MovieFile& m_Movie;
    const MovieStream& m_Stream;
    Timeline m_Timeline;
    std::unique_ptr<Demuxer> m_pDemuxer;
    FFmpegPtr<AVCodecContext> m_pCodec;
    FFmpegPtr<AVFrame> m_pFrame{av_frame_alloc()};
    bool m_bFrameWaiting = false;
};

// Brings decoded frames to the movie's size at 24 bits.
class FrameConverter {
public:
    explicit FrameConverter(SIZE size);

    bool Convert(const AVFrame& frame);
    const Canvas& Picture() const { return m_Picture; }

private:
    FFmpegPtr<SwsContext> m_pScaler;
    // FFmpeg's own allocation, because the scaler may write past the end of a row.
    FFmpegPtr<AVFrame> m_pPixels{av_frame_alloc()};
    Canvas m_Picture;
};

// Gives the sound as 16-bit stereo samples.
class SoundTrackDecoder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // The movie must have sound.
    explicit SoundTrackDecoder(MovieFile& movie) : m_Decoder(movie, *movie.sound) {}

    // From here on a second of samples holds `rate` seconds of the movie.
    void Seek(double seconds, double rate);
    // Fills `samples`, with silence where there is no sound.
    void Read(std::span<int16_t> samples);

private:
    bool _DecodeMore();
    bool _Resample(const AVFrame* frame);

    StreamDecoder m_Decoder;
    FFmpegPtr<SwrContext> m_pResampler;
    std::vector<int16_t> m_Samples;
    std::optional<double> m_SeekTarget;
    double m_Rate = 1;
};

}  // namespace miravune::host
