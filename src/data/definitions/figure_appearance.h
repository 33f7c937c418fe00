#pragma once

#include "platform/math/color.h"
#include "platform/render/material.h"

namespace dravelin {

/// Every build has the same skeleton, so none reaches farther than another.
enum class FigureBuild { Regular, Slim, Stocky, Muscular, Woman, Round };

enum class FigureOutfit {
    Player,   ///< shirt, shorts, socks and boots
    Keeper,   ///< with long sleeves and gloves
    Referee,  ///< with a whistle round the neck
    Trunks,   ///< nothing but the kit's shorts and socks, for the pitch invader
};

enum class FigureHair {
    None,
    Short,
    Long,
    Ponytail,
    Bun,
    Mohawk,
    Afro,
    Spikes,
    Pigtails,
    Quiff,
    Dreadlocks,
};

/// Those that cover the head go with no hair, or with Short, Long, Ponytail, Pigtails or
/// Dreadlocks.
enum class FigureHat {
    None,
    Headband,
    Cap,
    TopHat,
    Wizard,
    Crown,
    Helmet,  ///< with a tall crest
    Horns,
    Halo,
    Antenna,
    Viking,
    Cowboy,
    Pirate,
    Chef,
    Sombrero,
    Beanie,
    RabbitEars,
    CatEars,
};

enum class FigureFace { None, Eyes, Sunglasses, Visor, Mask, EyePatch, Beard, Moustache, Nose };

enum class FigureAccessory {
    None,
    Cape,
    Wings,
    Scarf,
    Jetpack,
    Tail,
    ShoulderPads,
    SwimRing,
    Tutu
};

/// What a figure looks like. The match and the menus build the model from it. A hat, a cape or
/// wings show from the far camera; a face only in close-ups.
struct FigureAppearance {
    FigureBuild build = FigureBuild::Regular;
    FigureOutfit outfit = FigureOutfit::Player;
    /// Of the head and limbs.
    Color bodyColor = Color::Hex(0x181B26);
    Color bootColor = Color::Hex(0xF4F6FA);
    /// Only keepers wear gloves.
    Color gloveColor = kWhite;
    FigureHair hair = FigureHair::None;
    Color hairColor = Color::Hex(0x4A2F1B);
    FigureHat hat = FigureHat::None;
    Color hatColor = kWhite;
    FigureFace face = FigureFace::None;
    /// A beard and a moustache take `hairColor` instead.
    Color faceColor = kWhite;
    FigureAccessory accessory = FigureAccessory::None;
    Color accessoryColor = Color::Hex(0xFF4F5E);
    /// Worn until the figure is given a team's kit, so for good by keepers and the pitch invader.
    MaterialRef kit;
};

/// The particles that a special character shows when it runs or kicks.
enum class FigureEffect { None, Fire, Ice, Lightning, Stars, Leaves, Smoke, Rainbow, Hearts };

}  // namespace dravelin
