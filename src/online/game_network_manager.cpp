// What the game's network manager adds for online battles: the properties that each side
// publishes, rooms found by rank, the opponent's team and the revenge room name.

#include <charconv>
#include <chrono>
#include <limits>

#include <fmt/format.h>

#include "account/player_account.h"
#include "data/definitions/character_definition.h"
#include "data/definitions/team_definition.h"
#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "framework/helpers/misc.h"
#include "online/network_manager.h"
#include "platform/formats/json.h"
#include "platform/math/random.h"
#include "platform/services/realtime/realtime_client.h"
#include "platform/system/clock.h"
#include "protocol/shown_names.h"

namespace dravelin {

namespace {

/// The room property that holds the host's rank, and that lobby filters read.
constexpr const char* kRankProperty = "C0";
constexpr int kPlayersPerRoom = 2;
/// A published picture is JPEG text of at most this many characters; longer ones are not read.
constexpr int kMaxPictureText = 30000;
/// Bounds of what a peer may publish as a text, which this device keeps to as well. With them, two
/// players' properties fit one frame of the service with room to spare.
constexpr std::size_t kMaxNameText = 64;
constexpr std::size_t kMaxAddressText = 2048;
constexpr int kRevengeRandomEnd = 100000000;

int LocalRank() {
    return GameProfile::Instance()->rankDefinition.xpToRank(
        PlayerAccount::Instance()->userProfile.xp());
}

std::string SlotKey(int slot, std::string_view field) {
    return fmt::format("Player{}{}", slot, field);
}

// Readers of a peer's properties: a missing key or a value of another type gives nothing.

std::optional<int> IntProperty(const Json& properties, const char* key) {
    const auto found = properties.find(key);
    if (found == properties.end() || !found->is_number_integer()) return std::nullopt;
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<std::string> TextProperty(const Json& properties, const std::string& key,
                                        std::size_t maxLength = kMaxNameText) {
    const auto found = properties.find(key);
    if (found == properties.end() || !found->is_string()) return std::nullopt;
    const auto& text = found->get_ref<const std::string&>();
    if (text.size() > maxLength) return std::nullopt;
    return text;
}

/// At most `limit` bytes of UTF-8, cut before a character rather than through it.
std::string Bounded(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

CharacterDefinition* CharacterById(const std::string& itemID) {
    return dynamic_cast<CharacterDefinition*>(Items::Instance()->GetItemDefinitionByID(itemID));
}

}  // namespace

void NetworkManager::OnCreate() { GameEngineNetworkManager::OnCreate(); }

void NetworkManager::PlayerAccountChanged() { GameEngineNetworkManager::PlayerAccountChanged(); }

void NetworkManager::ConnectWithPlayerAccount(bool /*forceReconnect*/) {
    if (!IsConnectedAndReady()) Connect();
    ConnectChat(PlayerAccount::Instance()->userProfile.userPlayerAccountID);
}

// Rooms

void NetworkManager::PrepareMatch() {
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
    const auto second = std::chrono::floor<std::chrono::seconds>(
        now - std::chrono::floor<std::chrono::minutes>(now));
    Random() = RandomGenerator(static_cast<std::uint64_t>(second.count()));
    const auto options = GetCustomRoomOptions();
    CreateRoom("", kPlayersPerRoom, "", options.get(), {kRankProperty});
}

void NetworkManager::FindRoom(int minRank, int maxRank) {
    PrepareMatch();
    const int lo = std::max(0, minRank);
    const int highest = rankDefinition ? rankDefinition->maxRank()
                                       : GameProfile::Instance()->rankDefinition.maxRank();
    const int hi = std::min(maxRank, highest);
    const std::string filter =
        fmt::format("({} >= {} AND {} <= {})", kRankProperty, lo, kRankProperty, hi);
    JoinRandomRoom(Json::object(), kPlayersPerRoom, static_cast<int>(MatchmakingMode::FillRoom), "",
                   filter, {});
}

void NetworkManager::JoinRoom(const std::string& room) {
    PrepareMatch();
    RealtimeClient* client = Realtime();
    if (!client) return;
    RealtimeRoomOptions options;
    options.maxPlayers = kPlayersPerRoom;
    options.isVisible = false;
    options.customRoomProperties = *GetCustomRoomOptions();
    client->JoinOrCreateRoom(room, options);
}

bool NetworkManager::IsMultiPlayer(bool testConnected) const {
    return localPlayer && (!testConnected || IsConnectedAndReady());
}

void NetworkManager::Reset() {
    GameEngineNetworkManager::Reset();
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

void NetworkManager::ReadOpponentTeam(const Json& properties, NetworkPlayer& player) {
    // An opponent without a known team has no copy, rather than the previous opponent's.
    ForgetOpponentTeam();
    GameProfile::Instance()->selectedTeam2 = nullptr;
    if (!player.teamDefinition) return;
    opponentTeam_ = player.teamDefinition->Copy();
    TeamDefinition& copy = *opponentTeam_;
    GameProfile::Instance()->selectedTeam2 = &copy;
    player.teamDefinition = &copy;
    for (int slot = 0; slot < kPlayersPerTeam; ++slot) {
        PlayerDefinition& figure = copy.players[slot];
        // Shown as the other side wrote it, so cleaned as a display name is; a name of which
        // nothing is left keeps the team's own.
        if (const auto name = TextProperty(properties, SlotKey(slot, "Name"))) {
            if (std::string shown = CleanShownName(*name, static_cast<int>(kMaxNameText));
                !shown.empty()) {
                figure.SetPlayerName(shown);
            }
        }
        if (const auto no = TextProperty(properties, SlotKey(slot, "No"))) {
            int number = 0;
            const auto [end, error] = std::from_chars(no->data(), no->data() + no->size(), number);
            if (error == std::errc{} && end == no->data() + no->size() && number >= 1 &&
                number <= TeamDefinition::kMaxNumber) {
                figure.SetNo(number);
            }
        }
        // A character this game does not know keeps the team's own.
        if (const auto id = TextProperty(properties, SlotKey(slot, "Default"))) {
            if (CharacterDefinition* character = CharacterById(*id)) {
                figure.defaultCharacterDefinition = character;
            }
        }
        if (const auto id = TextProperty(properties, SlotKey(slot, "Purchased"));
            id && !id->empty()) {
            if (CharacterDefinition* character = CharacterById(*id)) {
                figure.purchasedCharacterDefinition = character;
            }
        }
    }
}

void NetworkManager::ForgetOpponentTeam() {
    GameProfile& profile = *GameProfile::Instance();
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
    const Json* properties =
        participant && participant->properties.is_object() && !participant->properties.empty()
            ? &participant->properties
            : nullptr;
    if (properties) {
        player.location = TextProperty(*properties, "Location").value_or("");
        player.rank = IntProperty(*properties, "Rank").value_or(1);
        player.bet = std::max(0, IntProperty(*properties, "Bet").value_or(0));
        if (auto avatar = TextProperty(*properties, "AvatarURL", kMaxAddressText);
            avatar && !avatar->empty()) {
            avatarURL = std::move(*avatar);
        }
        if (const auto image = TextProperty(*properties, "ProfileImage", kMaxPictureText);
            image && !image->empty()) {
            if (TextureRef decoded = GameEngineMisc::StringToAvatar(*image)) picture = decoded;
        }
        player.backendId = TextProperty(*properties, "BackendId").value_or("");
        const auto team = TextProperty(*properties, "Team");
        player.teamDefinition = team ? TeamManager::Instance()->GetTeamByUniqueId(*team) : nullptr;
    }
    if (!player.isLocal) {
        ReadOpponentTeam(properties ? *properties : Json::object(), player);
        opponentPlayer = players.contains(player.id) ? players.at(player.id) : nullptr;
        player.isOpponent = true;
        player.spriteProfilePicture = picture;
        player.avatarURL = avatarURL;
    }
    if (client && client->InRoom() && client->RoomMaxPlayers() > 0 &&
        client->RoomPlayerCount() >= client->RoomMaxPlayers()) {
        Realtime()->SetRoomOpen(false);
    }
    GameEngineNetworkManager::OnNetworkPlayerJoined(player);
}

PlayerState NetworkManager::GetPlayerState(std::optional<int> viewOwner) const {
    if (!viewOwner || !localPlayer) return PlayerState::SinglePlayer;
    return *viewOwner == localPlayer->id ? PlayerState::MultiplayerMine
                                         : PlayerState::MultiplayerRemote;
}

// Revenge

std::string NetworkManager::GetNewRevengeRoomName() {
    const int local = localPlayer ? localPlayer->id : 0;
    const int opponent = opponentPlayer ? opponentPlayer->id : 0;
    ++revengeNr;
    const int draw = Random().Range(0, kRevengeRandomEnd);
    return fmt::format("{}_{}_{}_{}", local, opponent, revengeNr, draw);
}

void NetworkManager::BuildMatchProperties(Json& properties) {
    properties["RevengeRoomName"] = GetNewRevengeRoomName();
}

void NetworkManager::OnMatchPropertiesReceived() {
    GameEngineNetworkManager::OnMatchPropertiesReceived();
    revengeRoomName.clear();
    if (!matchProperties) return;
    if (const auto name = TextProperty(*matchProperties, "RevengeRoomName"))
        revengeRoomName = *name;
}

}  // namespace dravelin
