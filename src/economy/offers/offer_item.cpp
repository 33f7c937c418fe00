/*
 * Turns a catalog record into an offer's layout, texts and picture addresses, downloads the
 * pictures and decides when the offer may be shown. A record first sets defaults, which the custom
 * data then overrides. Prepare follows the inventory: it fetches missing pictures and compares the
 * first instance with the one seen last, to tell a new offer from one already shown. Arriving
 * pictures are reported to the player account, and OnOfferShow ends the cycle by clearing the
 * popup's wish to open and telling the backend.
 */
#include "economy/offers/offer_item.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "account/player_account.h"
#include "framework/core/defs.h"
#include "framework/download/download.h"
#include "framework/helpers/json.h"
#include "platform/formats/log.h"

namespace dravelin {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array kColorNames{NamedColor{"red", {1, 0, 0, 1}},
                                 NamedColor{"green", {0, 1, 0, 1}},
                                 NamedColor{"blue", {0, 0, 1, 1}},
                                 NamedColor{"white", kWhite},
                                 NamedColor{"black", kBlack},
                                 NamedColor{"yellow", {1, 0.92f, 0.016f, 1}},
                                 NamedColor{"cyan", {0, 1, 1, 1}},
                                 NamedColor{"magenta", {1, 0, 1, 1}},
                                 NamedColor{"gray", {0.5f, 0.5f, 0.5f, 1}},
                                 NamedColor{"grey", {0.5f, 0.5f, 0.5f, 1}},
                                 NamedColor{"clear", kClear}};

// Outer spaces are dropped, then the whole rest must be a number: " 0.5 " gives 0.5, while "0.5px"
// and an empty text give none. std::from_chars ignores the locale, so the decimal sign is a point
// on every device.
std::optional<float> ParseFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// "true" in any letter case, as the catalog and the backend write their flags.
bool IsTrueText(std::string_view text) {
    constexpr std::string_view kTrue = "true";
    return std::ranges::equal(text, kTrue, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

// Splits at the first comma, so "0.5, 1" gives (0.5, 1). "1,2,3" gives none, because the second
// part "2,3" is not a number as a whole.
std::optional<Vec2> ParseOfferVector(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    const auto x = ParseFloat(text.substr(0, comma));
    const auto y = ParseFloat(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vec2(*x, *y);
}

std::optional<Color> ParseOfferColor(std::string_view text) {
    if (text.starts_with('#')) {
        // Six or eight digits, as the catalog writes them.
        if (text.size() != 7 && text.size() != 9) return std::nullopt;
        return Color::Parse(text);
    }
    // Names are compared letter by letter, so "red" is found and "Red" is not.
    const auto named = std::ranges::find(kColorNames, text, &NamedColor::name);
    return named != kColorNames.end() ? std::optional(named->color) : std::nullopt;
}

using Offer = GameEngineOfferItem;

void Offer::OnCatalogItemReceived(const CatalogItem& record) {
    name = record.ItemId;
    itemID = record.ItemId;
    GameEngineItemDefinition::OnCatalogItemReceived(record);
    itemType = ItemType::Offer;
    // Members left out here take the struct's defaults, so the time panel starts anchored at (0,
    // 0) and a position from an earlier record is dropped. These values must be set before
    // ApplyCustomData, which leaves a target alone when its key is missing.
    rectTime = {.colorText = kWhite, .colorBackground = Defs::colorRed};
    rectButton = {.anchorMin = {1, 0},
                  .anchorMax = {1, 0},
                  .pivot = {1, 0},
                  .colorText = kWhite,
                  .colorBackground = Defs::colorGreen};
    rectTimeLabel = {
        .anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .colorText = kWhite};
    hideButtonTimer = false;
    hideTimer = false;
    stringButtonTemplate = "#PRICE#";
    stringTimeTemplate = "#TIME#";
    ApplyCustomData();
    // The inventory may have come first, when the addresses were not yet known.
    if (!instances.empty()) FetchPictures();
}

// Each helper writes its target just when the key is present; a vector or colour that cannot be
// parsed also keeps the value it had.
void Offer::ApplyCustomData() {
    const CustomData& data = itemCustomStoreData;
    const auto text = [&data](std::string_view key, std::string& target) {
        if (auto value = data.Text(key)) target = *value;
    };
    const auto vector = [&data](std::string_view key, Vec2& target) {
        if (auto value = data.Text(key)) target = ParseOfferVector(*value).value_or(target);
    };
    const auto color = [&data](std::string_view key, Color& target) {
        if (auto value = data.Text(key)) target = ParseOfferColor(*value).value_or(target);
    };
    // A flag may come as text or as a real boolean. Any text but "true" clears it, and a boolean,
    // read second, has the last word.
    const auto flag = [&data](std::string_view key, bool& target) {
        if (auto value = data.Text(key)) target = IsTrueText(*value);
        if (auto value = data.Bool(key)) target = *value;
    };
    // The suffix picks the panel: "Time" reads AnchorMinTime, AnchorMaxTime, PivotTime and
    // PositionTime.
    const auto rect = [&](ButtonDefinition& target, std::string_view suffix) {
        vector(fmt::format("AnchorMin{}", suffix), target.anchorMin);
        vector(fmt::format("AnchorMax{}", suffix), target.anchorMax);
        vector(fmt::format("Pivot{}", suffix), target.pivot);
        vector(fmt::format("Position{}", suffix), target.position);
    };
    text("URLImage", urlImage);
    text("URLButtonImage", urlButtonImage);
    rect(rectTime, "Time");
    color("ColorTime", rectTime.colorText);
    color("ColorBackgroundTime", rectTime.colorBackground);
    rect(rectTimeLabel, "TimeLabel");
    color("ColorTimeLabel", rectTimeLabel.colorText);
    rect(rectButton, "Button");
    color("ColorButton", rectButton.colorText);
    color("ColorBackgroundButton", rectButton.colorBackground);
    text("ButtonText", stringButtonTemplate);
    text("TimeText", stringTimeTemplate);
    text("ActionURL", actionURL);
    // Read after the general address, so that it replaces it where the record has both.
    text("ActionURL_Android", actionURL);
    flag("HideButtonTimer", hideButtonTimer);
    flag("HideTimer", hideTimer);
}

void Offer::Download(const std::string& url, bool button) {
    GameEngineDownload::Instance()->DownloadImage(
        url, owner_.Guarded([this, button](TextureRef texture) {
            OnImageDownloaded(std::move(texture), button);
        }),
        false);
}

// May be called again at any time: a picture already held, or one without an address, is skipped.
void Offer::FetchPictures() {
    if (!spriteImage && !urlImage.empty()) Download(urlImage, false);
    if (!spriteButtonImage && !urlButtonImage.empty()) Download(urlButtonImage, true);
}

// With the same instance already shown, nothing is decided again. If instance "a" popped up and
// the next inventory starts with "b", didPopup is cleared and the "Shown" entry of "b" decides.
void Offer::Prepare() {
    FetchPictures();
    if (instances.empty()) return;
    const GameEngineItemInstance& first = instances.front();
    if (first.instanceId != lastInstanceId) didPopup = false;
    if (first.instanceId == lastInstanceId && didPopup) return;
    const auto shown = first.customData.find("Shown");
    // A missing "Shown" entry counts as not yet shown.
    shouldPopup = shown == first.customData.end() || !IsTrueText(shown->second);
    lastInstanceId = first.instanceId;
}

void Offer::OnImageDownloaded(TextureRef texture, bool button) {
    // A failed download changes nothing: the offer stays ineligible.
    if (!texture) return;
    (button ? spriteButtonImage : spriteImage) = std::move(texture);
    PlayerAccount& account = *PlayerAccount::Instance();
    account.SelectInitialOffer();
    // The picture was stored above, so this asks for the other one. With both addresses given,
    // whichever picture arrives second completes the offer; without a button address the main
    // picture is enough.
    const bool complete =
        button ? static_cast<bool>(spriteImage) : urlButtonImage.empty() || spriteButtonImage;
    if (complete) account.OnOfferRecevied();
}

// An offer that does not expire passes on its pictures and instance alone; one that does is out as
// soon as 0 seconds are left.
bool Offer::IsEgliable(bool forOfferButton) const {
    if (!spriteImage || (forOfferButton && !spriteButtonImage)) return false;
    if (instancesCount() <= 0) return false;
    return !Expires() || ExpiresInSeconds() > 0;
}

// Asks with false, so a missing button picture does not hold the popup back.
bool Offer::ShouldPopup() const {
    return !didPopup && instancesCount() > 0 && IsEgliable(false) && shouldPopup;
}

void Offer::OnOfferShow(Json arguments) {
    // Both flags change before the call to the backend, whose answer is ignored either way, so a
    // failed call does not make the same instance pop up again.
    shouldPopup = false;
    didPopup = true;
    if (instances.empty()) return;
    arguments["ItemInstanceId"] = instances.front().instanceId;
    PlayerAccount::Instance()->ExecuteServerScript(
        "ShowOffer", arguments, [](const Json&) {},
        [](const GameEnginePlayerAccountErrorExecuteServerScript&) {});
}

}  // namespace dravelin
