#pragma once

#include "sample/sound/tape.h"

namespace miravune::sample {

// A resonant filter that may be retuned while it runs, up to a sixth of the rate.
class Filter {
public:
    Filter(double frequency, double sharpness) : m_Damping(1 / sharpness) { Tune(frequency); }

    void Tune(double frequency) { m_Step = kFullTurn * frequency / kSoundRate; }

    double LowPass(double input) {
        m_Low += m_Step * m_Band;
        m_Band += m_Step * (input - m_Low - m_Damping * m_Band);
        return m_Low;
    }

    double BandPass(double input) {
        LowPass(input);
        return m_Band * m_Damping;
    }

private:
    double m_Damping;
    double m_Step = 0;
    double m_Low = 0;
    double m_Band = 0;
};

}  // namespace miravune::sample
