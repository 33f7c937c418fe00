#pragma once

#include <string>

#include "data/items/item_definition.h"
#include "platform/math/math.h"
#include "platform/scene/owner.h"
#include "protocol/wire_types.h"

namespace dravelin {

/// Where a panel of the offer popup sits, and its colours.
struct ButtonDefinition {
    Vec2 position{0, 0};
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{0, 0};
    Vec2 pivot{0, 0};
    Color colorText = kWhite;
    Color colorBackground = kClear;
};

/// An item of the type `ItemType::Offer`: owning an instance of it means being offered something
/// until the instance expires. Its catalog record says how the popup lays it out, which pictures it
/// shows and where its action leads.
class GameEngineOfferItem : public GameEngineItemDefinition {
public:
    std::string urlImage, urlButtonImage;
    /// Empty until downloaded.
    TextureRef spriteImage, spriteButtonImage;
    ButtonDefinition rectTime, rectButton, rectTimeLabel;
    std::string actionURL;
    std::string stringButtonTemplate = "#PRICE#";
    /// "#TIME#" stands for the time left.
    std::string stringTimeTemplate = "#TIME#";
    bool shouldPopup = false;
    bool didPopup = false;
    std::string lastInstanceId;
    /// Read by the header's offer button.
    bool hideButtonTimer = false;
    bool hideTimer = false;

    void OnCatalogItemReceived(const CatalogItem& record) override;
    /// After every inventory in which the player holds it: fetches the missing pictures and
    /// decides whether a new instance may pop up by itself.
    virtual void Prepare();
    /// Its pictures are there, for the offer button also the button's, and it has not run out.
    virtual bool IsEgliable(bool forOfferButton) const;
    virtual bool ShouldPopup() const;
    /// `arguments` gains the instance and goes to the backend.
    virtual void OnOfferShow(Json arguments);
    virtual void OnOfferIgnored() {}

private:
    void ApplyCustomData();
    void FetchPictures();
    void Download(const std::string& url, bool button);
    void OnImageDownloaded(TextureRef texture, bool button);

    /// Ends the downloads' answers with the definition.
    Owner owner_;
};

/// "x,y" as two floats; none for anything else.
std::optional<Vec2> ParseOfferVector(std::string_view text);
/// "#RRGGBB", "#RRGGBBAA" or a colour's name, as "red".
std::optional<Color> ParseOfferColor(std::string_view text);

}  // namespace dravelin
