#include <algorithm>

#include "server/functions/functions.h"

namespace dravelin::server {
namespace {

/// Read-only data: the JSON list of the notifications open to the player.
constexpr std::string_view kNotificationsKey = "Notifications";
/// The note of the notifications that the player has completed.
const std::string kCompletedNote = "CompletedNotifications";

struct CompletedNotifications {
    std::vector<std::string> Ids;

    void Fields(auto&& field) { field("Ids", Ids); }
};

std::vector<std::string> CompletedBy(const Call& call) {
    return call.Note<CompletedNotifications>(kCompletedNote).value_or(CompletedNotifications{}).Ids;
}

bool IsCompleted(const std::vector<std::string>& completed, const Json& notification) {
    return std::ranges::count(completed, notification["Id"].get<std::string>()) > 0;
}

Json OpenNotifications(const Call& call) {
    const std::vector<std::string> completed = CompletedBy(call);
    Json open = Json::array();
    for (const Json& notification : call.content.notifications) {
        if (!IsCompleted(completed, notification)) open.push_back(notification);
    }
    return open;
}

}  // namespace

// The player's open notifications, kept in read-only data for the next login too.
Json function::CheckForNotifications(const Call& call, const Arguments&) {
    const Json open = OpenNotifications(call);
    call.storage.SetValue(call.player, DataArea::ReadOnly, kNotificationsKey, open.dump());
    return {{"Notifications", open}};
}

// The session says whose notification it is: one that the player has no open copy of is refused.
// A completed one is no longer handed out to that player; one put aside with the back button is.
Json function::CompleteNotification(const Call& call, const Arguments& arguments) {
    const std::string id = arguments.Text("Id");
    const bool completed = arguments.Flag("Completed");
    std::vector<std::string> done = CompletedBy(call);
    const bool open = std::ranges::any_of(call.content.notifications, [&](const Json& known) {
        return known["Id"].get<std::string>() == id && !IsCompleted(done, known);
    });
    Require(open, BackendError::kNotFound, "You have no such notification");
    if (completed) {
        done.push_back(id);
        call.SetNote(kCompletedNote, CompletedNotifications{done});
        const Json left = OpenNotifications(call);
        call.storage.SetValue(call.player, DataArea::ReadOnly, kNotificationsKey, left.dump());
    }
    return Json::object();
}

}  // namespace dravelin::server
