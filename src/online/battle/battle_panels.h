#pragma once

#include <string>

#include "platform/scene/component.h"
#include "ui/theme/box.h"

namespace dravelin {

class Button;
class Image;
class InputField;
class Text;

/// The stake of an online battle, stepped through the stakes of title data or, where title data
/// allows, typed within its bounds. The winner takes both stakes.
class PanelBet : public Component {
public:
    /// The last stake, kept for the next battle; -1 for none.
    static constexpr const char* kLastBetKey = "LastBet";

    Handle<Button> buttonPlus, buttonMinus;
    Handle<Text> labelWin;
    Handle<InputField> inputBet;

    int bet() const { return bet_; }

    /// The stored stake, brought down to the nearest stake of title data.
    void SetDefaultBet();
    /// Shows the winnings, and stores the stake without saving the store.
    void UpdateWin();
    /// Text that is no whole number keeps the stake as it was.
    void OnBetEdited();
    /// The next stake up, from the highest round to the lowest.
    void OnButtonPlusClicked();
    /// The next stake down, from the lowest round to the highest.
    void OnButtonMinusClicked();
    /// A stake typed in is only taken where title data allows it.
    void SetEditable(bool editable);

    void OnCreate() override;

private:
    void SetBet(int coins);

    int bet_ = 0;
};

/// A small box of what the battle screen is waiting for, with a turning picture.
class PanelInfo : public Component {
public:
    Handle<Text> labelText;
    Handle<Image> image;

    void Show(const std::string& text);
    void Hide();

    void OnFrame() override;
};

/// The stake with its two steps, over the winnings.
theme::Element<PanelBet> AddPanelBet(theme::Box parent);
theme::Element<PanelInfo> AddPanelInfo(theme::Box parent);

}  // namespace dravelin
