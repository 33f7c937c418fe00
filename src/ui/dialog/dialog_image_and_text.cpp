#include "ui/dialog/dialog_image_and_text.h"

#include "ui/dialog/dialog.h"

namespace dravelin {

void DialogImageAndText::OnCreate() {
    Menu::OnCreate();
    labelButtonLeft->SetText("");
    labelButtonRight->SetText("");
    bigImage->GetNode().SetActive(false);
}

// By value: the callback may give the dialog's button a new one while it runs.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void DialogImageAndText::Click(bool close, std::function<void()> callback) {
    AcknowledgeDialogClick(*this, close);
    if (callback) callback();
}

}  // namespace dravelin
