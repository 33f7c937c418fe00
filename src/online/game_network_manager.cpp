// What the game's network manager adds for online battles: the properties that each side
// publishes, rooms found by rank, the opponent's team and the revenge room name.

#include <chrono>

#include <fmt/format.h>

#include "account/player_account.h"
#include "data/definitions/character_definition.h"
#include "data/definitions/team_definition.h"
#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "framework/helpers/misc.h"
#include "online/network_manager.h"
#include "online/opponent_reading.h"
#include "platform/formats/json.h"
#include "platform/math/random.h"
#include "platform/services/realtime/realtime_client.h"
#include "platform/system/clock.h"

namespace dravelin {

namespace {

/// The room property that holds the host's rank, and that lobby filters read.
constexpr const char* kRankProperty = "C0";
constexpr int kPlayersPerRoom = 2;
constexpr int kRevengeRandomEnd = 100000000;

// Worked out from the experience points at each call. The player's "Rank" and the room's rank
// property both come from here.
int LocalRank() {
    return GameProfile::Instance()->rankDefinition.xpToRank(
        PlayerAccount::Instance()->userProfile.xp());
}

/// At most `limit` bytes of UTF-8, cut before a character rather than through it.
std::string Bounded(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // The text is longer than `limit`, so `text[end]` exists. With a limit of 4, "abcé" has 5
    // bytes and byte 4 is the second half of "é"; `end` steps back to 3 and "abc" remains.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// Null when the item found is not a character; a null lookup stays null through the cast.
CharacterDefinition* CharacterById(const std::string& itemID) {
    return dynamic_cast<CharacterDefinition*>(Items::Instance()->GetItemDefinitionByID(itemID));
}

}  // namespace

void NetworkManager::OnCreate() { GameEngineNetworkManager::OnCreate(); }

void NetworkManager::PlayerAccountChanged() { GameEngineNetworkManager::PlayerAccountChanged(); }

void NetworkManager::ConnectWithPlayerAccount(bool /*forceReconnect*/) {
    // A ready connection is kept whatever the flag says, while the chat is asked to connect on
    // every call.
    if (!IsConnectedAndReady()) Connect();
    ConnectChat(PlayerAccount::Instance()->userProfile.userPlayerAccountID);
}

// Rooms

void NetworkManager::PrepareMatch() {
    // Comes before the client check, so the last match's opponent and revenge state are cleared
    // even when there is nothing to publish to.
    Reset();
    // Each search or join starts without an opponent, and so without the last one's team.
    ForgetOpponentTeam();
    RealtimeClient* client = Realtime();
    if (!client) return;
    const PlayerAccount& account = *PlayerAccount::Instance();
    const PlayerAccountProfile& profile = account.userProfile;
    const GameProfile& game = *GameProfile::Instance();

    Json properties = Json::object();
    properties["Rank"] = LocalRank();
    properties["ProfileImage"] =
        GameEngineMisc::TextureToString(profile.userProfilePicture, PixelFormat::RGB24, true,
                                        kMaxPictureText)
            .value_or("");
    // An address too long to be read is no address.
    const std::string avatar = account.GetLocalUserAvatarURL();
    properties["AvatarURL"] = avatar.size() <= kMaxAddressText ? avatar : "";
    properties["Location"] = profile.userCountryCode;
    properties["Bet"] = game.selectedBet;
    properties["BackendId"] = profile.userPlayerAccountID;
    const TeamDefinition* team = game.selectedTeam1;
    // Without a selected team the same keys still go out, each with an empty text, here and for
    // every slot below.
    properties["Team"] = team ? team->uniqueID : "";
    for (int slot = 0; slot < kPlayersPerTeam; ++slot) {
        const PlayerDefinition* player = team ? &team->players[slot] : nullptr;
        const CharacterDefinition* defaultCharacter =
            player ? player->defaultCharacterDefinition : nullptr;
        const CharacterDefinition* purchased =
            player ? player->purchasedCharacterDefinition : nullptr;
        // The team editor lets names grow longer than a peer reads.
        properties[SlotKey(slot, "Name")] =
            player ? Bounded(player->playerName(), kMaxNameText) : "";
        properties[SlotKey(slot, "No")] = player ? std::to_string(player->no()) : "";
        properties[SlotKey(slot, "Default")] = defaultCharacter ? defaultCharacter->itemID : "";
        properties[SlotKey(slot, "Purchased")] = purchased ? purchased->itemID : "";
    }
    client->SetLocalPlayer(profile.userDisplayName, properties);
}

std::unique_ptr<Json> NetworkManager::GetCustomRoomOptions() const {
    return std::make_unique<Json>(Json{{kRankProperty, LocalRank()}});
}

void NetworkManager::CreateRoom() {
    PrepareMatch();
    const auto now = Engine::Get<Clock>().LocalNow();
    // The time since the last full minute, cut to whole seconds, so 0 to 59: 12:34:56.7 gives 56.
    // It seeds the generator from which `GetNewRevengeRoomName` later draws.
    const auto second = std::chrono::floor<std::chrono::seconds>(
        now - std::chrono::floor<std::chrono::minutes>(now));
    Random() = RandomGenerator(static_cast<std::uint64_t>(second.count()));
    const auto options = GetCustomRoomOptions();
    // The rank property is passed twice: with its value in the options, and by name in the list.
    // `options` keeps ownership, and the pointer is valid only until this method returns.
    CreateRoom("", kPlayersPerRoom, "", options.get(), {kRankProperty});
}

void NetworkManager::FindRoom(int minRank, int maxRank) {
    PrepareMatch();
    // Only the lower bound is raised to 0 and only the upper one is cut to the highest rank. With
    // a highest rank of 40, a search from -2 to 500 asks for "(C0 >= 0 AND C0 <= 40)"; one from 50
    // to 60 asks for 50 to 40, which no room meets.
    const int lo = std::max(0, minRank);
    const int highest = rankDefinition ? rankDefinition->maxRank()
                                       : GameProfile::Instance()->rankDefinition.maxRank();
    const int hi = std::min(maxRank, highest);
    const std::string filter =
        fmt::format("({} >= {} AND {} <= {})", kRankProperty, lo, kRankProperty, hi);
    // The expected properties are empty because the filter alone does the matching by rank.
    JoinRandomRoom(Json::object(), kPlayersPerRoom, static_cast<int>(MatchmakingMode::FillRoom), "",
                   filter, {});
}

void NetworkManager::JoinRoom(const std::string& room) {
    PrepareMatch();
    RealtimeClient* client = Realtime();
    if (!client) return;
    RealtimeRoomOptions options;
    options.maxPlayers = kPlayersPerRoom;
    // Not visible, unlike a searched room: this one is reached by its name, and whoever comes
    // first creates it.
    options.isVisible = false;
    options.customRoomProperties = *GetCustomRoomOptions();
    client->JoinOrCreateRoom(room, options);
}

bool NetworkManager::IsMultiPlayer(bool testConnected) const {
    // With `testConnected` false a local player is enough, so the answer stays true for a match
    // whose connection has dropped.
    return localPlayer && (!testConnected || IsConnectedAndReady());
}

void NetworkManager::Reset() {
    GameEngineNetworkManager::Reset();
    // The opponent's team copy is not released here, which `PrepareMatch` does right after.
    // `revengeNr` is left alone too, so the numbering of revenge rooms runs on.
    opponentPlayer = nullptr;
    isRevenge = false;
    cachedRevengeMessage.clear();
    disconnectedInGame = false;
}

bool NetworkManager::IsRoomActiveAndFull() const {
    const RealtimeClient* client = Realtime();
    return client && client->InRoom() && client->RoomPlayerCount() == client->RoomMaxPlayers();
}

// The participants

void NetworkManager::ReadOpponentTeam(const OpponentCard& card, NetworkPlayer& player) {
    // An opponent without a known team has no copy, rather than the previous opponent's.
    ForgetOpponentTeam();
    // `ForgetOpponentTeam` clears this pointer only if it points to the copy; here any other team
    // goes as well.
    GameProfile::Instance()->selectedTeam2 = nullptr;
    if (!player.teamDefinition) return;
    // The names, numbers and characters set below are this opponent's alone, so they go into a
    // copy and not into the definition that `TeamManager` handed out. `opponentTeam_` owns the
    // copy; the profile and the player only point to it, until `ForgetOpponentTeam` releases it.
    opponentTeam_ = player.teamDefinition->Copy();
    TeamDefinition& copy = *opponentTeam_;
    GameProfile::Instance()->selectedTeam2 = &copy;
    player.teamDefinition = &copy;
    for (int slot = 0; slot < kPlayersPerTeam; ++slot) {
        PlayerDefinition& figure = copy.players[slot];
        const OpponentCard::Figure& told = card.figures[slot];
        // A name of which nothing is left once cleaned keeps the team's own.
        if (!told.name.empty()) figure.SetPlayerName(told.name);
        // Tests whether a number was told, not its value, so a 0 would be set too.
        if (told.no) figure.SetNo(*told.no);
        // A character this game does not know keeps the team's own.
        if (CharacterDefinition* character =
                told.defaultCharacter.empty() ? nullptr : CharacterById(told.defaultCharacter)) {
            figure.defaultCharacterDefinition = character;
        }
        if (CharacterDefinition* character = told.purchasedCharacter.empty()
                                                 ? nullptr
                                                 : CharacterById(told.purchasedCharacter)) {
            figure.purchasedCharacterDefinition = character;
        }
    }
}

void NetworkManager::ForgetOpponentTeam() {
    GameProfile& profile = *GameProfile::Instance();
    // The profile's pointer has to be compared and cleared before the copy is released, or it
    // would point to freed memory. A second team that is not the copy stays selected.
    if (opponentTeam_ && profile.selectedTeam2 == opponentTeam_.get())
        profile.selectedTeam2 = nullptr;
    opponentTeam_ = nullptr;
}

void NetworkManager::OnNetworkPlayerJoined(NetworkPlayer& player) {
    TextureRef picture = PlayerAccount::Instance()->userDefaultProfilePicture;
    std::string avatarURL;
    const RealtimeClient* client = Realtime();
    const RealtimeParticipant* participant = nullptr;
    if (client) {
        for (const RealtimeParticipant& member : client->Participants()) {
            if (member.actor == player.id) participant = &member;
        }
    }
    // Missing, empty and non-object properties all count as none. The player's own fields then
    // stay as they came, and the card is read from an empty object, since `ReadOpponentTeam` needs
    // one either way.
    const Json* properties =
        participant && participant->properties.is_object() && !participant->properties.empty()
            ? &participant->properties
            : nullptr;
    const OpponentCard card = ReadOpponentCard(properties ? *properties : Json::object());
    if (properties) {
        player.location = card.location;
        player.rank = card.rank;
        player.bet = card.bet;
        avatarURL = card.avatarUrl;
        if (!card.profileImage.empty()) {
            // A picture that does not decode leaves the default one in place.
            if (TextureRef decoded = GameEngineMisc::StringToAvatar(card.profileImage)) {
                picture = decoded;
            }
        }
        player.backendId = card.backendId;
        player.teamDefinition =
            card.team ? TeamManager::Instance()->GetTeamByUniqueId(*card.team) : nullptr;
    }
    if (!player.isLocal) {
        // Must follow the assignment of `teamDefinition` above, which it reads and then replaces
        // with the copy.
        ReadOpponentTeam(card, player);
        // Taken from `players` to share ownership with that map; null if the id is not in it.
        opponentPlayer = players.contains(player.id) ? players.at(player.id) : nullptr;
        player.isOpponent = true;
        player.spriteProfilePicture = picture;
        player.avatarURL = avatarURL;
    }
    // The last one to arrive closes the room, so with two places the second player does. The check
    // for a maximum above 0 keeps a room that reports no limit open.
    if (client && client->InRoom() && client->RoomMaxPlayers() > 0 &&
        client->RoomPlayerCount() >= client->RoomMaxPlayers()) {
        Realtime()->SetRoomOpen(false);
    }
    // Called last, so the base class gets the player with its team, picture and opponent mark
    // already set.
    GameEngineNetworkManager::OnNetworkPlayerJoined(player);
}

PlayerState NetworkManager::GetPlayerState(std::optional<int> viewOwner) const {
    // Something without an owner counts as single player even during an online match. With a local
    // id of 1, owner 1 gives `MultiplayerMine` and owner 2 `MultiplayerRemote`.
    if (!viewOwner || !localPlayer) return PlayerState::SinglePlayer;
    return *viewOwner == localPlayer->id ? PlayerState::MultiplayerMine
                                         : PlayerState::MultiplayerRemote;
}

// Revenge

std::string NetworkManager::GetNewRevengeRoomName() {
    const int local = localPlayer ? localPlayer->id : 0;
    const int opponent = opponentPlayer ? opponentPlayer->id : 0;
    // Every call advances the counter and the generator, so two calls give two names. Local player
    // 1, opponent 2, a first call and a draw of 48213 give "1_2_1_48213"; a missing player counts
    // as 0.
    ++revengeNr;
    const int draw = Random().Range(0, kRevengeRandomEnd);
    return fmt::format("{}_{}_{}_{}", local, opponent, revengeNr, draw);
}

void NetworkManager::BuildMatchProperties(Json& properties) {
    // The name travels in the match properties, and `OnMatchPropertiesReceived` takes it from
    // there, since making it anew would give a different room.
    properties["RevengeRoomName"] = GetNewRevengeRoomName();
}

void NetworkManager::OnMatchPropertiesReceived() {
    GameEngineNetworkManager::OnMatchPropertiesReceived();
    // Cleared before the checks, so properties without a usable name leave it empty and not with
    // the previous match's room.
    revengeRoomName.clear();
    if (!matchProperties) return;
    if (const auto name = TextProperty(*matchProperties, "RevengeRoomName"))
        revengeRoomName = *name;
}

}  // namespace dravelin
