#pragma once

namespace miravune {

// An integer that moves from a start to an end in steps; its owner takes one step a frame.
class ITween {
public:
    virtual ~ITween() = default;

    // Goes to position 0. No steps count as one.
    virtual void Set(int start, int end, int steps) = 0;

    virtual int GetValue() const = 0;
    virtual void Next() = 0;
    virtual void Prev() = 0;

    // The sign is ignored, and a position beyond the end is the end.
    virtual void SetPos(int position) = 0;
    virtual int GetPos() const = 0;
    virtual bool IsAtStart() const = 0;
    virtual bool IsAtEnd() const = 0;
    virtual int GetStart() const = 0;
    virtual int GetEnd() const = 0;
    virtual int GetSteps() const = 0;
};

// A plain value, all zeros until `Set`. Both ends are exact whatever the curve; between them a bare
// `CTween` gives its position.
class CTween : public ITween {
public:
    void Set(int start, int end, int steps) override;
    int GetValue() const final { return m_Value; }
    void Next() final;
    void Prev() final;
    void SetPos(int position) final;
    int GetPos() const final { return m_Position; }
    bool IsAtStart() const final { return m_Position == 0; }
    bool IsAtEnd() const final { return m_Position == m_Steps; }
    int GetStart() const final { return m_Start; }
    int GetEnd() const final { return m_End; }
    int GetSteps() const final { return m_Steps; }

protected:
    // The value strictly between the ends.
    virtual int Compute(int position) const { return position; }

private:
    void _MoveTo(int position);

    int m_Start = 0;
    int m_End = 0;
    int m_Position = 0;
    int m_Steps = 0;
    int m_Value = 0;
};

// The sign of the steps is ignored.
class CLinearTween final : public CTween {
public:
    void Set(int start, int end, int steps) override;

private:
    int Compute(int position) const override;
};

// A curve that negative steps reverse: it is then laid from the end back to the start, so the slow
// and the fast part change places.
class CCurveTween : public CTween {
public:
    void Set(int start, int end, int steps) final;

private:
    int Compute(int position) const final;

    // How much of `span` the curve has covered after `step` of `steps`.
    virtual double Rise(double step, double steps, double span) const = 0;

    bool m_bReversed = false;
};

// Starts slowly and ends fast.
class CQuadTween final : public CCurveTween {
    double Rise(double step, double steps, double span) const override;
};

// Starts fast and ends slowly.
class CLogTween final : public CCurveTween {
    double Rise(double step, double steps, double span) const override;
};

// A quarter wave: starts fast and ends slowly.
class CSinTween final : public CCurveTween {
    double Rise(double step, double steps, double span) const override;
};

}  // namespace miravune
