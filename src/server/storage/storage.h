#pragma once

#include "protocol/records.h"
#include "server/storage/database.h"

namespace dravelin::server {

using PlayerId = std::string;

// The numbers of these are stored.
enum class IdentityKind { Device = 0, SocialNetwork = 1, GameServices = 2 };
enum class TokenKind { Session = 0, Recovery = 1 };
enum class DataArea { Public = 0, Private = 1, ReadOnly = 2, Notes = 3 };

struct Player {
    PlayerId id;
    UtcTime createdAt;
    bool banned = false;
    std::string displayName, avatarUrl;
};

/// Something that logs in to an account by itself.
struct Identity {
    IdentityKind kind = IdentityKind::Device;
    /// The provider's id of the person, or the hash of a device's secret.
    std::string subject;
    std::string fullName;
};

struct Credentials {
    PlayerId player;
    std::string username, email, passwordHash;
    /// When the right password came last, at a login or as it was set; none before the first.
    std::optional<UtcTime> rightPasswordAt;
};

struct StoredBalance {
    std::string code;
    int amount = 0;
    /// When the running period of recharge began.
    UtcTime rechargedAt;
};

struct DataSize {
    int keys = 0;
    int bytes = 0;
};

struct RankedValue {
    PlayerId player;
    int value = 0;
};

/// A statistic that players are ranked by, as far as it has got.
struct StoredBoard {
    std::string statistic;
    int period = 0;
    /// Advances at every reset.
    std::int64_t version = 1;
    /// None for a board that never resets.
    std::optional<UtcTime> nextReset;
};

struct EventGame {
    std::string opponent;
    int score = 0, scoreOp = 0;
};

/// What a battle came to for one of its players, once it is settled.
enum class BattleOutcome { Lost = 0, Drawn = 1, Won = 2, Void = 3 };

/// A player's place in a battle that the relay paired, and what it has come to.
struct BattleSeat {
    std::string battle;
    PlayerId player;
    /// As the player published it when the room filled.
    int stake = 0;
    bool paid = false;
    /// The relay saw the connection drop while the other was still in the room.
    bool dropped = false;
    int paidOut = 0;
    /// The battle is settled, and `paidOut` and `outcome` are final.
    bool settled = false;
    /// The server knows that the player gave the battle up: they reported it, or the relay saw
    /// them quit, or leave the room or drop while the other was still in it, before the end (see
    /// `Storage::MarkLeft`).
    bool gaveUp = false;
    /// When the player reported the end, with the goals that they claimed for either side.
    std::optional<UtcTime> reportedAt;
    int goals = 0, goalsAgainst = 0;
    bool claimedGiveUp = false;
    /// The report said that the player's own connection to the relay was lost.
    bool claimedDrop = false;
    /// The own goals that the player's game told the other's at its end, as the relay passed it on,
    /// and when. A seat kept by an older server may have the score without the time.
    std::optional<int> finalScore;
    std::optional<UtcTime> finalScoreAt;
    /// Once its own match was over: what the other's turn changes took past the watcher's lag, as
    /// the relay measured it, and since when the one under way counts, if one does. A seat kept by
    /// an older server has what that server counted, the part that this player held past 2 s.
    std::chrono::microseconds turnChangesOver{0};
    std::optional<UtcTime> turnChangeSince;
    BattleOutcome outcome = BattleOutcome::Lost;
    /// The player's statistics count the outcome.
    bool counted = false;
};

/// Everything that the server keeps. It applies no rules.
class Storage {
public:
    using Text = std::string_view;

    explicit Storage(const std::filesystem::path& folder);

    /// See `Database`.
    void Durably(const std::function<void()>& changes) { db_.Durably(changes); }
    void Atomically(const std::function<void()>& changes) { db_.Atomically(changes); }
    void Consistently(const std::function<void()>& reads) { db_.Consistently(reads); }
    /// From now on every change fails, as on a connection that only reads beside the one that
    /// writes.
    void RefuseChanges() { db_.RunScript("PRAGMA query_only = ON"); }

    // Accounts

    void AddPlayer(Text player, UtcTime now);
    std::optional<Player> FindPlayer(Text player);
    void SetDisplayName(Text player, Text name);
    void SetAvatarUrl(Text player, Text url);

    std::optional<PlayerId> OwnerOf(const Identity& identity);
    std::vector<Identity> Identities(Text player, IdentityKind kind);
    /// Takes it from whoever had it.
    void Link(Text player, const Identity& identity);
    void Unlink(Text player, const Identity& identity);

    std::optional<Credentials> CredentialsOf(Text player);
    /// In any letter case.
    std::optional<Credentials> CredentialsByUsername(Text username);
    std::optional<Credentials> CredentialsByEmail(Text email);
    /// A new account's, or another password for one; `rightPasswordAt` stays as it was.
    void SetCredentials(const Credentials& credentials);
    void NoteRightPassword(Text player, UtcTime at);

    void AddToken(Text player, TokenKind kind, Text hash, UtcTime expiresAt);
    std::optional<PlayerId> OwnerOfToken(TokenKind kind, Text hash, UtcTime now);
    /// Whether the player has one that has not expired.
    bool HasToken(Text player, TokenKind kind, UtcTime now);
    /// All but the `kept` ones that last longest.
    void RemoveTokens(Text player, TokenKind kind, int kept = 0);

    // Data

    UserDataRecords Values(Text player, DataArea area);
    std::optional<std::string> Value(Text player, DataArea area, Text name);
    void SetValue(Text player, DataArea area, Text name, Text value);
    void RemoveValue(Text player, DataArea area, Text name);
    /// Of what the player writes: the public and the private area.
    DataSize SizeOfOwnData(Text player);
    /// Only a player's latest events are kept.
    void AddEvent(Text player, UtcTime now, Text name, Text body);

    // Statistics and friends

    std::vector<StatisticValue> Statistics(Text player);
    int Statistic(Text player, Text name);
    /// Stops at the largest `int`.
    void AddToStatistic(Text player, Text name, int amount, UtcTime now);
    /// Highest first; of equal values, the one that was reached first. Only values above 0 count.
    std::vector<RankedValue> Leaders(Text statistic, int count);
    /// From 0, in the order of `Leaders`; a player with nothing comes after all who have something.
    int PositionOf(Text statistic, Text player);
    /// Everybody's value of it goes.
    void ClearStatistic(Text statistic);
    /// Who has a value of it.
    std::vector<PlayerId> Holders(Text statistic);

    std::vector<StoredBoard> Boards();
    void SetBoard(const StoredBoard& board);
    /// Those whose next reset is not after `now`.
    std::vector<StoredBoard> DueBoards(UtcTime now);

    void AddEventGame(Text player, Text event, std::int64_t version, UtcTime now,
                      const EventGame& game);
    /// Newest first.
    std::vector<EventGame> EventGames(Text player, Text event, std::int64_t version, int count);

    std::vector<PlayerId> Friends(Text player);
    /// The friends of the player who also have the player in their own list.
    std::vector<PlayerId> MutualFriends(Text player);
    void AddFriend(Text player, Text other);
    void RemoveFriend(Text player, Text other);

    // Economy

    std::vector<StoredBalance> BalancesOf(Text player);
    void SetBalance(Text player, const StoredBalance& balance);

    /// Those that have not expired, oldest first.
    std::vector<ItemInstance> Items(Text player, UtcTime now);
    /// Adds it, or updates the uses, the expiry and the custom data of the one with its id.
    void SetItem(Text player, const ItemInstance& item);
    void RemoveItem(Text player, Text instanceId);
    void RemoveExpiredItems(Text player, UtcTime now);

    // Battles

    void AddBattleSeat(const BattleSeat& seat, UtcTime now);
    /// The player's latest seat, if it is not paid for yet.
    std::optional<BattleSeat> UnpaidSeatOf(Text player);
    /// Both seats, or fewer for an unknown battle.
    std::vector<BattleSeat> BattleSeats(Text battle);
    void SetBattleSeat(const BattleSeat& seat);
    /// The player left the battle's room, or dropped out of it, while the other was still there,
    /// or quit in it. Whether that gave the battle up: it does unless the player had reported the
    /// end, and always `whateverItReported`, as the relay says of a player whose own match was not
    /// over, or was but the other's time to finish after it was not.
    bool MarkLeft(Text battle, Text player, bool dropped, bool whateverItReported, UtcTime at);
    /// What the player's game told the other's of its own goals at the end of its match, at `at`;
    /// the first time stands.
    void NoteFinalScore(Text battle, Text player, int goals, UtcTime at);
    /// What the other's turn changes have taken since the player's own match was over (see
    /// `BattleSeat::turnChangesOver`).
    void NoteTurnChanges(Text battle, Text player, std::chrono::microseconds over,
                         std::optional<UtcTime> since);
    /// The battles with a paid seat that is not settled; with `overdueSince`, only those of them
    /// that a seat reported, or dropped out of, before that time.
    std::vector<std::string> UnsettledBattles(std::optional<UtcTime> overdueSince = {});

private:
    Database db_;
};

}  // namespace dravelin::server
