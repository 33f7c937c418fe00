/*
 * Keeps the leaderboards' periods running and pays their prizes when a period ends.
 * `PrepareBoards` brings the stored boards into line with the content's rules, and `CatchUpBoards`
 * then resets those that are due. A reset reads the statistic's leaders and holders before it
 * clears the statistic, and stores the board with its next version last. The lookups at the end
 * read the same stored boards, or find a player's league board by rank.
 */
#include "server/economy/boards.h"

#include <cctype>

#include "server/economy/inventory.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"

namespace dravelin::server {
namespace {

// The search goes on behind the inserted text, so a replacement that itself contains the tag is
// not expanded again.
std::string Replaced(std::string text, std::string_view tag, std::string_view by) {
    for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + by.size())) {
        text.replace(at, tag.size(), by);
    }
    return text;
}

std::string Ordinal(int place) {
    // The last two digits decide first: 112 gives "112TH", though 2 alone would give "ND", while
    // 122 gives "122ND".
    const int lastTwo = place % 100, last = place % 10;
    const char* suffix = (lastTwo >= 11 && lastTwo <= 13) ? "TH"
                         : last == 1                      ? "ST"
                         : last == 2                      ? "ND"
                         : last == 3                      ? "RD"
                                                          : "TH";
    return std::to_string(place) + suffix;
}

void PayPrize(const Call& call, const BoardRule& board, const PlayerId& winner, int place,
              int coins) {
    if (coins <= 0) return;
    const Item& item = RequireItem(call, call.content.boardPrizeItem);
    const RewardRule& reward = *item.Reward;
    std::string title = board.title;
    // The cast to unsigned matters, since `toupper` is undefined for negative values other than
    // EOF, which bytes beyond ASCII can be.
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto fill = [&](const std::string& text) {
        return Json(Replaced(Replaced(text, "#BOARD#", title), "#PLACE#", Ordinal(place))).dump();
    };
    // Each value is JSON text of its own, so even the plain strings are dumped, which quotes and
    // escapes them.
    std::map<std::string, std::string> record{
        {"Id", Json(item.ItemId).dump()},
        {"Currency", Json({{std::string(kCoins), coins}}).dump()},
        {"Items", "[]"}};
    if (!reward.Title.empty()) record["Title"] = fill(reward.Title);
    if (!reward.Description.empty()) record["Description"] = fill(reward.Description);
    if (!reward.Button.empty()) record["Button"] = fill(reward.Button);
    // The winner need not be the player of this call, so the prize goes out under a copy and the
    // caller's stays unchanged.
    Call forWinner = call;
    forWinner.player = winner;
    Hand(forWinner, item, std::move(record));
}

/// An event that a player won shows as finished until its board starts again.
void ForgetFinishedEvents(const Call& call, const std::string& statistic) {
    std::set<std::string> events;
    for (const EventCollectionRule& collection : call.content.rules.EventCollections) {
        for (const EventRule& event : collection.EventConfigurations) {
            if (event.Leaderboard == statistic) events.insert(event.UniqueID);
        }
    }
    if (events.empty()) return;
    // The holders come from the statistic itself, so this has to run before the statistic is
    // cleared.
    for (const PlayerId& holder : call.storage.Holders(statistic)) {
        const auto stored = call.storage.Value(holder, DataArea::ReadOnly, kFinishedEventsKey);
        if (!stored) continue;
        auto finished = Json::parse(*stored).get<std::set<std::string>>();
        for (const std::string& id : events) finished.erase(id);
        call.storage.SetValue(holder, DataArea::ReadOnly, kFinishedEventsKey,
                              Json(finished).dump());
    }
}

void Reset(const Call& call, StoredBoard board) {
    const BoardRule* rule = Find(call.content.boards, board.statistic);
    // Prizes are paid only if the content still has the board with the period it was stored under;
    // otherwise it is reset without any.
    if (rule && static_cast<int>(rule->period) == board.period) {
        int place = 1;
        // Asking for no more leaders than there are prizes keeps `prizes[place - 1]` in range.
        for (const auto& [winner, value] :
             call.storage.Leaders(board.statistic, static_cast<int>(rule->prizes.size()))) {
            PayPrize(call, *rule, winner, place, rule->prizes[place - 1]);
            ++place;
        }
    }
    ForgetFinishedEvents(call, board.statistic);
    call.storage.ClearStatistic(board.statistic);
    const auto period = static_cast<Period>(board.period);
    // Each reset that was missed is a version of its own, which nobody played.
    while (board.nextReset && *board.nextReset <= call.now) {
        // Steps from the reset that was due, not from now, so the schedule doesn't drift. With
        // daily resets, one due on day 10 and caught up midway through day 12 adds three versions
        // and leaves day 13 next.
        board.nextReset = NextReset(period, *board.nextReset);
        ++board.version;
    }
    call.storage.SetBoard(board);
}

std::optional<StoredBoard> StoredBoardOf(const Call& call, std::string_view statistic) {
    for (StoredBoard& board : call.storage.Boards()) {
        if (board.statistic == statistic) return std::move(board);
    }
    return std::nullopt;
}

}  // namespace

void PrepareBoards(const Call& call) {
    std::map<std::string, StoredBoard> stored;
    for (StoredBoard& board : call.storage.Boards()) stored[board.statistic] = std::move(board);
    for (const auto& [statistic, board] : stored) {
        // A statistic that no board ranks any more is left as it stands.
        if (!call.content.boards.contains(statistic) && board.nextReset) {
            // Stored without a next reset but with its version, so that a later return to a
            // periodic board counts on from there.
            call.storage.SetBoard({statistic, static_cast<int>(Period::Never), board.version});
        }
    }
    for (const auto& [statistic, rule] : call.content.boards) {
        const auto found = stored.find(statistic);
        const int period = static_cast<int>(rule.period);
        // An unchanged board keeps its next reset; setting it anew from now would put off one that
        // is due.
        if (found != stored.end() && found->second.period == period) continue;
        // A new board starts at version 1, and one whose period changed moves on, as from 7 to 8;
        // its scores are not cleared here.
        call.storage.SetBoard({statistic, period,
                               found == stored.end() ? 1 : found->second.version + 1,
                               NextReset(rule.period, call.now)});
    }
}

void CatchUpBoards(const Call& call) {
    for (const StoredBoard& board : call.storage.DueBoards(call.now)) Reset(call, board);
}

std::optional<UtcTime> NextResetOf(const Call& call, std::string_view statistic) {
    const auto board = StoredBoardOf(call, statistic);
    // Empty both for a board that isn't stored and for one that never resets.
    return board ? board->nextReset : std::nullopt;
}

const BoardRule* LeagueBoardOf(const Call& call) {
    const auto& leagues = call.content.leagues;
    const int rank = RankOf(call);
    // `rankTo` is exclusive, and the leagues must be in rising order and not empty. With ceilings
    // of 10 and 20, rank 9 is in the first, 10 in the second, and 25 falls to the last.
    const auto league = std::ranges::find_if(
        leagues, [rank](const League& league) { return league.rankTo > rank; });
    // The highest league has no ceiling.
    const League& found = league == leagues.end() ? leagues.back() : *league;
    return found.statistic.empty() ? nullptr : Find(call.content.boards, found.statistic);
}

std::int64_t VersionOf(const Call& call, std::string_view statistic) {
    const auto board = StoredBoardOf(call, statistic);
    // The fallback is the version that `PrepareBoards` gives a new board.
    return board ? board->version : 1;
}

}  // namespace dravelin::server
