#pragma once

namespace dravelin {

/// Both end the stadium scene, after making sure that nothing of it is called any more.
void LeaveMatchForMenu();
void RestartMatch();

}  // namespace dravelin
