/*
 * Steps an integer along a line or a curve. Each move of the position goes through _MoveTo, which
 * clamps it and works out the value at once, so GetValue only reads it. The derived Set methods
 * pass on just the size of the steps, and a curve first notes their sign.
 */
#include "platform/util/tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace miravune {
namespace {

// INT_MIN has no positive counterpart, so it is raised first and gives INT_MAX.
int Magnitude(int value) { return std::abs(std::max(value, -INT_MAX)); }

}  // namespace

void CTween::Set(int start, int end, int steps) {
    m_Start = start;
    m_End = end;
    m_Steps = steps == 0 ? 1 : steps;
    SetPos(0);
}

void CTween::Next() {
    if (!IsAtEnd()) _MoveTo(m_Position + 1);
}

void CTween::Prev() {
    if (!IsAtStart()) _MoveTo(m_Position - 1);
}

void CTween::SetPos(int position) { _MoveTo(Magnitude(position)); }

void CTween::_MoveTo(int position) {
    m_Position = std::min(std::max(position, 0), m_Steps);
    // The ends bypass Compute, so rounding in a curve cannot miss them.
    m_Value = IsAtStart() ? m_Start : IsAtEnd() ? m_End : Compute(m_Position);
}

void CLinearTween::Set(int start, int end, int steps) { CTween::Set(start, end, Magnitude(steps)); }

int CLinearTween::Compute(int position) const {
    return static_cast<int>(GetStart() + (int64_t{GetEnd()} - GetStart()) * position / GetSteps());
}

void CCurveTween::Set(int start, int end, int steps) {
    m_bReversed = steps < 0;
    CTween::Set(start, end, Magnitude(steps));
}

// Results are truncated, so the order of the operations here and in each `Rise` decides pixels.
int CCurveTween::Compute(int position) const {
    const double from = m_bReversed ? GetEnd() : GetStart();
    const double to = m_bReversed ? GetStart() : GetEnd();
    // Quad from 0 to 100 in -10 steps: position 1 becomes step 9, and 100 - 81 gives 19, where 10
    // steps give 1.
    const int step = m_bReversed ? GetSteps() - position : position;
    return static_cast<int>(Rise(step, GetSteps(), to - from) + from);
}

double CQuadTween::Rise(double step, double steps, double span) const {
    return step * step * (span / (steps * steps));
}

double CLogTween::Rise(double step, double steps, double span) const {
    return std::log(step + 1) * (span / std::log(steps + 1));
}

double CSinTween::Rise(double step, double steps, double span) const {
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    return std::sin(step * 90.0 / steps * kRadiansPerDegree) * span;
}

}  // namespace miravune
