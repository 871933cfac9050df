#pragma once

#include <span>

#include "game/app/store_items.h"
#include "game/menus/config/config_page.h"

// The configuration pages that are a table of choices.
namespace miravune {

// A button that writes a value into a setting, and looks pressed while the setting has it.
struct ConfigChoice {
    ButtonLayout layout;
    ConfigItem item;
    int32_t value;
    // For a picture that holds several buttons side by side.
    int column = 0;
    int columnCount = 1;
};

class CConfigChoicePage : public CConfigPage {
protected:
    // The table must outlive the page.
    CConfigChoicePage(CConfigScene& scene, const std::string& header, POINT position,
                      std::span<const ConfigChoice> choices, POINT closePosition);

    virtual void _Choose(const ConfigChoice& choice);
    virtual bool _IsChosen(const ConfigChoice& choice) const;
    virtual bool _IsAvailable(const ConfigChoice&) const { return true; }

    // Also applies the settings.
    void _RefreshButtons() override;

private:
    std::span<const ConfigChoice> m_Choices;
    std::vector<CButton*> m_Buttons;  // One for each choice.
};

// What the cancel input does in the story.
class CConfigMousePage final : public CConfigChoicePage {
public:
    explicit CConfigMousePage(CConfigScene& scene);

private:
    bool _IsAvailable(const ConfigChoice& choice) const override;
};

// The speeds of the text and of auto mode, and what may be skipped.
class CConfigTextPage final : public CConfigChoicePage {
public:
    explicit CConfigTextPage(CConfigScene& scene);
};

// The screen mode and three switches. It always shows the mode that the display really has.
class CConfigScreenPage final : public CConfigChoicePage {
public:
    explicit CConfigScreenPage(CConfigScene& scene);

    void Update() override;

private:
    void _Choose(const ConfigChoice& choice) override;
    bool _IsChosen(const ConfigChoice& choice) const override;
    bool _IsAvailable(const ConfigChoice& choice) const override;
    void _RefreshButtons() override;
    void _SetScreenMode(int mode);

    int m_LastMode;
};

}  // namespace miravune
