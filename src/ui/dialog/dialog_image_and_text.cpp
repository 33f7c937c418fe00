#include "ui/dialog/dialog_image_and_text.h"

#include "ui/dialog/dialog.h"

namespace dravelin {

void DialogImageAndText::OnCreate() {
    Menu::OnCreate();
    labelButtonLeft->SetText("");
    labelButtonRight->SetText("");
    bigImage->GetNode().SetActive(false);
}

void DialogImageAndText::Click(bool close, std::function<void()> callback) {
    AcknowledgeDialogClick(*this, close);
    if (callback) callback();
}

}  // namespace dravelin
