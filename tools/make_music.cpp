// Build tool: composes the program's two pieces of music and writes them as MP3.
//   make_music <output folder>
// writes "inmaternalgrace.mp3", a calm waltz over a soft pad (about 46 s), and
// "Cheerio.mp3", a bright plucked tune with bass and ticks (about 38 s). Both are
// synthesized note by note here, so no recording is kept in the sources, and
// the output is the same on every build.
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Track {
    std::vector<float> samples;

    explicit Track(double seconds) : samples(std::size_t(seconds * kRate), 0.0f) {}

    void add(std::size_t at, float value)
    {
        if (at < samples.size()) {
            samples[at] += value;
        }
    }
};

double frequency(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// A bell-like tone: a few soft partials, a quick rise and a long decay.
void bell(Track& t, double start, double length, int note, double gain)
{
    const double f = frequency(note);
    const auto first = std::size_t(start * kRate);
    const auto count = std::size_t((length + 1.5) * kRate);
    for (std::size_t i = 0; i < count; ++i) {
        const double s = double(i) / kRate;
        const double rise = std::min(1.0, s / 0.02);
        const double fall = std::exp(-s * 2.2 / length);
        const double tone = std::sin(2 * kPi * f * s) +
                            0.35 * std::sin(2 * kPi * 2 * f * s) * std::exp(-s * 3) +
                            0.12 * std::sin(2 * kPi * 3 * f * s) * std::exp(-s * 5);
        t.add(first + i, float(gain * rise * fall * tone));
    }
}

// A slow pad: three detuned sines that swell in and fade out over the chord.
void pad(Track& t, double start, double length, const std::vector<int>& notes, double gain)
{
    const auto first = std::size_t(start * kRate);
    const auto count = std::size_t(length * kRate);
    for (int note : notes) {
        const double f = frequency(note);
        for (std::size_t i = 0; i < count; ++i) {
            const double s = double(i) / kRate;
            const double env = std::sin(kPi * s / length);
            const double tone = std::sin(2 * kPi * f * s) + 0.5 * std::sin(2 * kPi * f * 1.003 * s);
            t.add(first + i, float(gain * env * env * tone));
        }
    }
}

// A plucked string (Karplus-Strong), seeded from a fixed generator.
void pluck(Track& t, double start, double length, int note, double gain, std::uint32_t& seed)
{
    const int period = std::max(2, int(std::lround(kRate / frequency(note))));
    std::vector<double> ring(std::size_t(period), 0.0);
    for (double& v : ring) {
        seed = seed * 1664525u + 1013904223u;
        v = double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
    }
    const auto first = std::size_t(start * kRate);
    const auto count = std::size_t((length + 0.6) * kRate);
    std::size_t k = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (k + 1) % ring.size();
        const double out = ring[k];
        ring[k] = 0.996 * 0.5 * (ring[k] + ring[next]);
        k = next;
        const double s = double(i) / kRate;
        const double release = s < length ? 1.0 : std::exp(-(s - length) * 8);
        t.add(first + i, float(gain * out * release));
    }
}

// A short noise tick, like a closed hi-hat.
void tick(Track& t, double start, double gain, std::uint32_t& seed)
{
    const auto first = std::size_t(start * kRate);
    double last = 0;
    for (std::size_t i = 0; i < std::size_t(0.05 * kRate); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
        const double high = noise - last;
        last = noise;
        t.add(first + i, float(gain * high * std::exp(-double(i) / kRate * 90)));
    }
}

// A soft room: two feedback echoes, then a gentle fade at the end and a limit.
void finish(Track& t, double echo, double fadeSeconds)
{
    for (double delay : {0.113, 0.171}) {
        const auto d = std::size_t(delay * kRate);
        for (std::size_t i = d; i < t.samples.size(); ++i) {
            t.samples[i] += float(echo * t.samples[i - d]);
        }
    }
    const auto fade = std::size_t(fadeSeconds * kRate);
    for (std::size_t i = 0; i < fade && i < t.samples.size(); ++i) {
        t.samples[t.samples.size() - 1 - i] *= float(double(i) / double(fade));
    }
    float peak = 0;
    for (float v : t.samples) {
        peak = std::max(peak, std::abs(v));
    }
    if (peak > 0) {
        const float scale = 0.85f / peak;
        for (float& v : t.samples) {
            v *= scale;
        }
    }
}

// D major in three-four at 66 beats a minute: a rocking arpeggio under a slow
// tune, eight bars twice, the second time with the tune an octave higher.
Track calmPiece()
{
    const double beat = 60.0 / 66.0;
    const std::vector<std::vector<int>> chords = {
        {50, 57, 62, 66}, {47, 54, 59, 62}, {43, 50, 55, 59}, {45, 52, 57, 61},
        {50, 57, 62, 66}, {42, 49, 54, 57}, {43, 50, 55, 59}, {45, 52, 57, 61},
    };
    // Tune: one note a bar-beat group, in (note, beats) pairs per bar.
    const std::vector<std::vector<std::pair<int, double>>> tune = {
        {{66, 2}, {69, 1}}, {{71, 3}},          {{67, 1.5}, {66, 0.5}, {64, 1}}, {{64, 3}},
        {{66, 2}, {74, 1}}, {{73, 2}, {69, 1}}, {{71, 1}, {69, 1}, {67, 1}},     {{69, 3}},
    };
    const int bars = 16;
    Track t(bars * 3 * beat + 4.0);
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[std::size_t(bar % 8)];
        const double at = bar * 3 * beat;
        pad(t, at, 3 * beat + 0.4, {chord[0] + 12, chord[2]}, 0.05);
        const int pattern[6] = {chord[0], chord[1], chord[2], chord[1], chord[3], chord[1]};
        for (int e = 0; e < 6; ++e) {
            bell(t, at + e * beat / 2, beat, pattern[e], e == 0 ? 0.16 : 0.1);
        }
        double offset = 0;
        const int lift = bar >= 8 ? 12 : 0;
        for (const auto& [note, beats] : tune[std::size_t(bar % 8)]) {
            if (bar > 0 || offset > 0) {
                bell(t, at + offset * beat, beats * beat, note + lift, 0.2);
            }
            offset += beats;
        }
    }
    bell(t, bars * 3 * beat, 3.0, 50, 0.2);
    bell(t, bars * 3 * beat, 3.0, 62, 0.15);
    finish(t, 0.28, 2.5);
    return t;
}

// C major in four-four at 126 beats a minute: a skipping plucked tune over a
// walking bass, with ticks on the off-beats.
Track brightPiece()
{
    const double beat = 60.0 / 126.0;
    const int roots[4] = {36, 43, 45, 41};  // C, G, A minor, F
    const std::vector<std::vector<int>> tunes = {
        {72, 76, 79, 76, 74, 72, 74, 76}, {74, 71, 67, 71, 74, 77, 76, 74}, {72, 76, 81, 79, 76, 72, 76, 79},
        {77, 76, 74, 72, 69, 72, 74, 72}, {79, 79, 76, 79, 81, 79, 76, 74}, {74, 74, 71, 74, 79, 77, 74, 71},
        {76, 72, 76, 79, 84, 81, 79, 76}, {77, 81, 79, 77, 76, 74, 72, 72},
    };
    const int bars = 20;
    Track t(bars * 4 * beat + 3.0);
    std::uint32_t seed = 0x5eed1234u;
    for (int bar = 0; bar < bars; ++bar) {
        const double at = bar * 4 * beat;
        const int root = roots[bar % 4];
        const int bass[4] = {root, root + 7, root + 12, root + 7};
        for (int b = 0; b < 4; ++b) {
            pluck(t, at + b * beat, beat * 0.9, bass[b], 0.35, seed);
            tick(t, at + (b + 0.5) * beat, 0.08, seed);
        }
        const auto& tuneBar = tunes[std::size_t(bar % 8)];
        const bool rest = bar >= 16 && bar % 2 == 1;
        for (std::size_t e = 0; e < tuneBar.size(); ++e) {
            if (rest && e >= 4) {
                break;
            }
            pluck(t, at + double(e) * beat / 2, beat / 2, tuneBar[e], 0.3, seed);
        }
    }
    pluck(t, bars * 4 * beat, 1.5, 36, 0.4, seed);
    pluck(t, bars * 4 * beat, 1.5, 72, 0.35, seed);
    pluck(t, bars * 4 * beat, 1.5, 76, 0.3, seed);
    finish(t, 0.18, 1.5);
    return t;
}

bool writeMp3(const Track& t, const std::string& path, const char* title)
{
    lame_t lame = lame_init();
    if (lame == nullptr) {
        return false;
    }
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 96);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    id3tag_init(lame);
    id3tag_set_title(lame, title);
    id3tag_set_artist(lame, "Equipo Varendil");
    id3tag_set_album(lame, "Varendil con Runas");
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }
    std::FILE* out = std::fopen(path.c_str(), "wb+");
    if (out == nullptr) {
        lame_close(lame);
        return false;
    }
    bool ok = true;
    const std::size_t chunk = 8192;
    std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
    for (std::size_t i = 0; i < t.samples.size() && ok; i += chunk) {
        const int n = int(std::min(chunk, t.samples.size() - i));
        const int bytes = lame_encode_buffer_ieee_float(lame, &t.samples[i], &t.samples[i], n, buffer.data(),
                                                        int(buffer.size()));
        ok = bytes >= 0 && std::fwrite(buffer.data(), 1, std::size_t(bytes), out) == std::size_t(bytes);
    }
    if (ok) {
        const int bytes = lame_encode_flush(lame, buffer.data(), int(buffer.size()));
        ok = bytes >= 0 && std::fwrite(buffer.data(), 1, std::size_t(bytes), out) == std::size_t(bytes);
    }
    if (ok) {
        lame_mp3_tags_fid(lame, out);
    }
    ok = std::fclose(out) == 0 && ok;
    lame_close(lame);
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_music <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (!writeMp3(calmPiece(), folder + "/inmaternalgrace.mp3", "In maternal grace")) {
        std::fprintf(stderr, "make_music: could not write inmaternalgrace.mp3\n");
        return 1;
    }
    if (!writeMp3(brightPiece(), folder + "/Cheerio.mp3", "Cheerio")) {
        std::fprintf(stderr, "make_music: could not write Cheerio.mp3\n");
        return 1;
    }
    return 0;
}
