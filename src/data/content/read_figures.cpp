/*
 * Reads the characters and the looks of everyone on the pitch who is described apart from the
 * teams. `ReadCharacter` registers each character by id, and `ReadFigures` later picks the default
 * line-ups from that index, so the characters must be read first. Both build looks with
 * `ReadAppearance`, which takes its kits from the shared pool.
 */
#include "data/content/content_reader.h"

namespace dravelin {
namespace {

/// By `CharacterType`.
constexpr std::array kCategories{"Goal", "Midfield", "Strike"};

}  // namespace

MaterialRef ContentReader::SharedKit(const std::string& name) {
    // A new name creates an empty entry, which the reference then fills in place. Later calls with
    // that name get the same material.
    MaterialRef& kit = sharedKits_[name];
    if (!kit) {
        const std::string texture = std::string(TeamDefinition::pathDressTextures) + name;
        kit = MakeMaterial({.name = name, .texture = FindTexture(texture)});
        RequireContent(kit->texture != nullptr, "there is no picture \"{}\"", texture);
    }
    return kit;
}

FigureAppearance ContentReader::ReadAppearance(ContentRecord& record, FigureOutfit usualOutfit) {
    FigureAppearance look{.outfit = record.Get("outfit", usualOutfit)};
    record.Optional("build", look.build);
    record.Optional("bodyColor", look.bodyColor);
    record.Optional("bootColor", look.bootColor);
    record.Optional("gloveColor", look.gloveColor);
    record.Optional("hair", look.hair);
    record.Optional("hairColor", look.hairColor);
    record.Optional("hat", look.hat);
    record.Optional("hatColor", look.hatColor);
    record.Optional("face", look.face);
    record.Optional("faceColor", look.faceColor);
    record.Optional("accessory", look.accessory);
    record.Optional("accessoryColor", look.accessoryColor);
    // `Get` without a fallback would insist on the member, hence the test. A look without a kit
    // keeps a null one.
    if (record.Has("kit")) look.kit = SharedKit(record.Get<std::string>("kit"));
    return look;
}

void ContentReader::ReadCharacter(ContentRecord& record) {
    auto& character = NewItem<CharacterDefinition>(record);
    // `ReadItem` has already read this member, but leaves the field alone when it is missing.
    // Reading it again supplies the default for characters.
    character.rewardPopupNodeTemplate =
        record.Get("rewardNode", std::string("RewardPopupCharacter"));
    characters_.Add(character.itemID, character);
    record.Required("position", character.playerType);
    // A category given in the record wins. Otherwise the position picks it by number, so the
    // enumerators must run from 0 in the order of `kCategories`.
    if (character.itemCategory.empty()) {
        character.itemCategory = kCategories[static_cast<int>(character.playerType)];
    }
    const auto readAttribute = [&record](const char* key, GameEngineItemAttribute& attribute) {
        record.Optional(key, attribute.value);
        // What counts is whether the member is there, not its value: `"speed": 0` is displayed, a
        // missing speed is not.
        attribute.display = record.Has(key);
        RequireContent(attribute.value >= 0 && attribute.value <= 100, "'{}' runs from 0 to 100",
                       key);
    };
    readAttribute("speed", character.attributeSpeed);
    readAttribute("skill", character.attributeSkill);
    readAttribute("shoot", character.attributeShoot);

    const bool isKeeper = character.playerType == CharacterType::Goal;
    auto& look = character.animatedCharacterTemplate;
    record.Object("look", [&](ContentRecord& given) {
        look = ReadAppearance(given, isKeeper ? FigureOutfit::Keeper : FigureOutfit::Player);
    });
    // A keeper without any look passes; only a look that is given has to bring its kit.
    RequireContent(!isKeeper || !look || look->kit, "a keeper's look needs a 'kit'");
    const FigureEffect effect = record.Get("effect", FigureEffect::None);
    character.runParticleTemplate = effect;
    // With only `effect` given, running and kicking share it; `kickEffect` changes the kick alone.
    character.kickParticleTemplate = record.Get("kickEffect", effect);
    content_.characterDefinitions.push_back(&character);
}

void ContentReader::ReadFigures(ContentRecord& record) {
    const auto readDefaults = [&](const char* key) {
        auto list = characters_.ResolveAll(record.Get<std::vector<std::string>>(key));
        // Only the first character of the list needs a look; the others may lack one.
        RequireContent(!list.empty() && list.front()->animatedCharacterTemplate,
                       "'{}' must begin with a character that has a look", key);
        return list;
    };
    content_.defaultCharacterDefinitionGoal = readDefaults("keepers");
    content_.defaultCharacterDefinitionField = readDefaults("fieldPlayers");

    record.Each("referees", [this](ContentRecord& given) {
        content_.refereeDefinitions.push_back(ReadAppearance(given, FigureOutfit::Referee));
    });
    // `Each` passes over a missing member in silence, so this catches both that and an empty list.
    RequireContent(!content_.refereeDefinitions.empty(), "'referees' is missing");
    content_.refereeYellow = SharedKit(record.Get<std::string>("refereeYellow"));
    content_.refereeGray = SharedKit(record.Get<std::string>("refereeGray"));
    content_.refereePink = SharedKit(record.Get<std::string>("refereePink"));
    record.Object("pitchInvader", [this](ContentRecord& given) {
        content_.flitzerDefinition = ReadAppearance(given, FigureOutfit::Trunks);
    });
}

}  // namespace dravelin
