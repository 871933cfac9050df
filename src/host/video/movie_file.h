#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "host/file/file.h"
#include "host/geometry.h"
#include "host/video/ffmpeg.h"

namespace miravune::host {

// A reader of a container's packets. It has a position of its own, so several can share a file, on one
// thread. Nothing in the container can make it open another file or an address.
class Demuxer {
public:
    // Null when the content is of no known format.
    static std::unique_ptr<Demuxer> Open(File& file);

    AVFormatContext& Format() { return *m_pFormat; }
    // Null at the end, or where the file is too damaged to go on. Valid until the next call.
    const AVPacket* NextPacket();

private:
    explicit Demuxer(File& file) : m_File(file) {}

    static int _Read(void* self, uint8_t* into, int size);
    static int64_t _Seek(void* self, int64_t offset, int whence);

    File& m_File;
    int64_t m_Offset = 0;
    FFmpegPtr<AVIOContext> m_pIo;
    FFmpegPtr<AVFormatContext> m_pFormat;
    FFmpegPtr<AVPacket> m_pPacket{av_packet_alloc()};
};

// Turns the timestamps of one stream into seconds from the movie's first frame. What has no timestamp, or an
// absurd one, follows what came before it.
class Timeline {
public:
    Timeline() = default;
    Timeline(AVRational timeBase, double origin) : m_Unit(av_q2d(timeBase)), m_Origin(origin) {}

    double ToSeconds(int64_t timestamp) const { return static_cast<double>(timestamp) * m_Unit - m_Origin; }
    int64_t ToTimestamp(double seconds) const;

    // The start of the next piece, which lasts `length` seconds.
    double Place(int64_t timestamp, double length);
    void JumpTo(double seconds) { m_Next = seconds; }

private:
    double m_Unit = 1;
    double m_Origin = 0;
    double m_Next = 0;
};

struct MovieStream {
    int index = 0;
    Timeline timeline;
};

// An open movie file and what is in it.
class MovieFile {
public:
    // Null on failure, which is reported as trouble unless the file is missing.
    static std::unique_ptr<MovieFile> Open(std::string_view path);

    File file;
    SIZE size;
    double duration = 0;
    double frameLength = 0;
    MovieStream video;
    std::optional<MovieStream> sound;

private:
    bool _Examine();
    double _MeasureDuration(Demuxer& demuxer) const;
};

}  // namespace miravune::host
