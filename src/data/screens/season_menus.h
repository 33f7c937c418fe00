#pragma once

namespace dravelin {

class Node;

/// The choice of a season and of its team, the season's hub, and the hall of fame.
void AddSeasonMenus(Node& canvas);

}  // namespace dravelin
