/*
 * Holds the stake of an online battle and the box that tells what the screen waits for. Each
 * change of the stake, whether stepped, typed or restored, goes through SetBet, which keeps the
 * number, the field, the winnings and the stored value in step.
 */
#include "online/battle/battle_panels.h"

#include <algorithm>
#include <charconv>

#include "account/player_account.h"
#include "framework/audio/audio.h"
#include "framework/helpers/numbers.h"
#include "framework/storage/storage.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/text/text.h"
#include "ui/widgets/panel_spinner.h"

namespace dravelin {
namespace {

/// Without the record, as before title data has come, there is no stake to choose.
const PlayerAccountTitleDataOnlineBattles& Rules() {
    // Static, because the function answers a reference that must outlive the call.
    static const PlayerAccountTitleDataOnlineBattles kNone;
    const auto& rules = PlayerAccount::Instance()->titleData.OnlineBattles;
    return rules ? *rules : kNone;
}

// The searches below take the first match from one end, so they find the nearest stake only while
// title data lists the stakes in ascending order.
const std::vector<int>& PossibleBets() { return Rules().PossibleBets; }

/// A whole number, with or without the separators that the field shows.
std::optional<int> ParseCoins(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c != ',' && c != ' ') digits += c;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses empty text, a number too large for an int and trailing characters: "1,500" gives
    // 1500, "12a" gives nothing. A minus is parsed, so "-5" gives -5, which OnBetEdited then
    // raises to the lower bound.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The stake

void PanelBet::OnCreate() {
    inputBet->onEndEdit.Subscribe(*this, [this](const std::string&) { OnBetEdited(); });
}

void PanelBet::SetBet(int coins) {
    bet_ = coins;
    // Set without notifying, so that a stake shown by code is not taken for one typed by the
    // player.
    inputBet->SetText(GroupedByThousands(bet_), Notify::No);
    UpdateWin();
}

void PanelBet::SetDefaultBet() {
    const int stored = GameEngineStorage::Instance()->plist.getInt(kLastBetKey, -1);
    const std::vector<int>& bets = PossibleBets();
    if (stored == -1) {
        SetBet(bets.empty() ? bet_ : bets.front());
        return;
    }
    // Searched from the highest down: with stakes of 100, 500 and 1000, a stored 700 becomes 500.
    const auto below =
        std::find_if(bets.rbegin(), bets.rend(), [stored](int entry) { return entry <= stored; });
    SetBet(below == bets.rend() ? stored : *below);
}

void PanelBet::UpdateWin() {
    labelWin->SetText(GroupedByThousands(2 * bet_));
    GameEngineStorage::Instance()->plist.setInt(kLastBetKey, bet_);
}

void PanelBet::OnBetEdited() {
    const std::optional<int> typed = ParseCoins(inputBet->GetText());
    // Writes the old stake back, which also clears the unreadable text from the field.
    if (!typed) return SetBet(bet_);
    const auto& rules = Rules();
    // With bounds of 100 and 5000, 20 becomes 100 and 9000 becomes 5000.
    SetBet(std::min(std::max(*typed, rules.MinEditBet), rules.MaxEditBet));
}

void PanelBet::OnButtonPlusClicked() {
    GameEngineAudio::Instance()->Click(false);
    const std::vector<int>& bets = PossibleBets();
    if (bets.empty()) return;
    // With stakes of 100, 500 and 1000, a typed 700 steps up to 1000, and 1000 goes round to 100.
    const auto above = std::ranges::find_if(bets, [this](int entry) { return entry > bet_; });
    SetBet(above == bets.end() ? bets.front() : *above);
}

void PanelBet::OnButtonMinusClicked() {
    GameEngineAudio::Instance()->Click(false);
    const std::vector<int>& bets = PossibleBets();
    if (bets.empty()) return;
    // The mirror of the step up: 700 goes down to 500, and 100 goes round to 1000.
    const auto below =
        std::find_if(bets.rbegin(), bets.rend(), [this](int entry) { return entry < bet_; });
    SetBet(below == bets.rend() ? bets.back() : *below);
}

void PanelBet::SetEditable(bool editable) { inputBet->SetInteractable(editable); }

// The status box

void PanelInfo::Show(const std::string& text) {
    labelText->SetText(text);
    GetNode().SetActive(true);
}

void PanelInfo::Hide() { GetNode().SetActive(false); }

void PanelInfo::OnFrame() { TurnAsSpinner(image->GetNode()); }

}  // namespace dravelin
