#pragma once

#include <memory>

#include "graphics/draw/effect_sprite.h"
#include "platform/util/tween.h"

// The effect sprites that bring one glyph of a message text into view and take it away.
namespace miravune {

// Any other number counts as Instant.
enum class CharSpriteKind { Instant = 0, Fade = 1 };

// Appears, or is gone, at the first Update after Show or Hide.
class CCharSprite final : public CEffectSprite {
public:
    ~CCharSprite() override { Stop(); }

private:
    void OnEndShow() override { SetMasterAlpha(kAlphaOpaque); }
    void OnEndHide() override { SetMasterAlpha(0); }
};

// Fades evenly over its duration; a duration below 1 is one frame.
class CFadeCharSprite final : public CEffectSprite {
public:
    ~CFadeCharSprite() override { Stop(); }

private:
    void OnBeginShow() override { _Begin(0, kAlphaOpaque); }
    void OnEndShow() override { SetMasterAlpha(kAlphaOpaque); }
    void OnBeginHide() override { _Begin(kAlphaOpaque, 0); }
    void OnEndHide() override { SetMasterAlpha(0); }
    bool StepShow() override { return _Step(); }
    bool StepHide() override { return _Step(); }

    void _Begin(int from, int to);
    bool _Step();

    CLinearTween m_Tween;
};

class ICharSpriteFactory {
public:
    virtual ~ICharSpriteFactory() = default;

    virtual std::unique_ptr<CEffectSprite> Create(CharSpriteKind kind) const = 0;
    virtual void Destroy(std::unique_ptr<CEffectSprite> sprite) const = 0;
};

class CCharSpriteFactory final : public ICharSpriteFactory {
public:
    std::unique_ptr<CEffectSprite> Create(CharSpriteKind kind) const override;
    void Destroy(std::unique_ptr<CEffectSprite> sprite) const override { sprite.reset(); }
};

}  // namespace miravune
