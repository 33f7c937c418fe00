/*
 * Turns a request's path into the handler that answers it. One table gives each request's name,
 * handler, need for a ticket and effect on stored data, and FindRoute looks it up for all the
 * functions that depend on it. ReadRequestBody runs first and keeps either the JSON or the
 * refusal; AnswerRequest later takes that result, checks the ticket and calls the handler.
 */
#include "server/requests/requests.h"

#include "protocol/requests.h"
#include "server/functions/functions.h"

namespace dravelin::server {
namespace {

// For Session, AnswerRequest fills in call.player from the ticket before the handler runs. For
// Anyone it does not, so such a handler must not count on it.
enum class Access { Session, Anyone };

/// A request that changes nothing may run beside the transactions.
enum class Changes { Some, Nothing, AsItsFunction };

// The defaults are the strict ones: a row with just a name and a handler needs a ticket and is not
// run beside the transactions.
struct Route {
    std::string_view name;
    handle::Handler* handler;
    Access access = Access::Session;
    Changes changes = Changes::Some;
};

// The first row with a matching name wins, so names must be unique. Mark a row Changes::Nothing
// only if its handler writes nothing at all.
constexpr Route kRoutes[] = {
    {request::kLoginWithDevice, handle::LoginWithDevice, Access::Anyone},
    {request::kLoginWithPassword, handle::LoginWithPassword, Access::Anyone},
    {request::kLoginWithSocialNetwork, handle::LoginWithSocialNetwork, Access::Anyone},
    {request::kLoginWithGameServices, handle::LoginWithGameServices, Access::Anyone},
    {request::kSendRecoveryMail, handle::SendRecoveryMail, Access::Anyone},
    {request::kLinkDevice, handle::LinkDevice},
    {request::kUnlinkDevice, handle::UnlinkDevice},
    {request::kLinkSocialNetwork, handle::LinkSocialNetwork},
    {request::kLinkGameServices, handle::LinkGameServices},
    {request::kAddCredentials, handle::AddCredentials},
    {request::kSetDisplayName, handle::SetDisplayName},
    {request::kSetAvatarUrl, handle::SetAvatarUrl},
    {request::kRegisterPushToken, handle::RegisterPushToken},
    {request::kGetPlayerInfo, handle::GetPlayerInfo},
    {request::kGetTitleData, handle::GetTitleData},
    {request::kGetPlayerData, handle::GetPlayerData},
    {request::kGetReadOnlyData, handle::GetReadOnlyData},
    {request::kUpdatePlayerData, handle::UpdatePlayerData},
    {request::kCallFunction, handle::CallFunction, Access::Session, Changes::AsItsFunction},
    {request::kWriteEvent, handle::WriteEvent},
    {request::kGetNews, handle::GetNews},
    {request::kGetCatalog, handle::GetCatalog},
    {request::kGetStore, handle::GetStore},
    {request::kGetInventory, handle::GetInventory},
    {request::kPurchaseItem, handle::PurchaseItem},
    {request::kConsumeItem, handle::ConsumeItem},
    {request::kGetFriends, handle::GetFriends},
    {request::kAddFriend, handle::AddFriend},
    {request::kRemoveFriend, handle::RemoveFriend},
    {request::kGetLeaderboard, handle::GetLeaderboard, Access::Session, Changes::Nothing},
};

// Null for anything but a POST under the requests' path with a name from the table. The rest of
// the path must equal the name exactly. The view is made before substr, so that the name points
// into http.path and not into a temporary copy.
const Route* FindRoute(const HttpRequest& http) {
    if (!http.isPost || !http.path.starts_with(request::kPath)) return nullptr;
    const auto name = std::string_view(http.path).substr(request::kPath.size());
    const Route* route = std::ranges::find(kRoutes, name, &Route::name);
    return route == std::end(kRoutes) ? nullptr : route;
}

const Route& RouteOf(const HttpRequest& http) {
    if (const Route* route = FindRoute(http)) return *route;
    Refuse(BackendError::kUnknownRequest, "No such request");
}

std::string_view TicketOf(const HttpRequest& http) {
    Require(http.authorization.starts_with(request::kTicketPrefix), BackendError::kNotAuthenticated,
            "Not logged in");
    return std::string_view(http.authorization).substr(request::kTicketPrefix.size());
}

}  // namespace

// Neither field is set when the path is not a request's; otherwise exactly one is.
ReadBody ReadRequestBody(const HttpRequest& http) {
    if (!http.isPost || !http.path.starts_with(request::kPath)) return {};
    try {
        return {.json = std::make_shared<const Json>(ParseBody(http.body))};
    } catch (const Refusal& refusal) {
        // Kept instead of thrown, because no Call exists yet to answer; AnswerRequest throws it in
        // its turn.
        return {.refusal = refusal};
    }
}

bool ChangesNothing(const HttpRequest& http, const ReadBody& body) {
    const Route* route = FindRoute(http);
    if (!route || !body.json || route->changes == Changes::Some) return false;
    if (route->changes == Changes::Nothing) return true;
    // A call is as harmless as the function it names. A missing name, or one that is not a string,
    // counts as changing something; get_ref would throw on another type.
    const auto name = body.json->find("FunctionName");
    return name != body.json->end() && name->is_string() &&
           FunctionReadsOnly(name->get_ref<const std::string&>());
}

bool NeedsTicket(const HttpRequest& http) {
    const Route* route = FindRoute(http);
    return route && route->access == Access::Session;
}

Reply AnswerRequest(Call& call, const ReadBody& body) {
    // Comes before the lookup, since the table has no row for this page.
    if (call.http.path == kRecoveryPath) return RecoveryPage(call);
    const Route& route = RouteOf(call.http);
    if (route.access == Access::Session) {
        call.player = Authenticate(call, TicketOf(call.http));
        call.proof = Call::Proof::Ticket;
    }
    // Only after the ticket check, so a caller without a valid ticket hears of that and not of the
    // body. Past this line the JSON is there, as RouteOf has accepted the same path that
    // ReadRequestBody did.
    if (body.refusal) throw *body.refusal;
    return route.handler(call, Arguments(*body.json));
}

}  // namespace dravelin::server
