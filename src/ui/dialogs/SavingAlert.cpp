#include "ui/dialogs/SavingAlert.h"

#include "ui/UI.h"
#include "ui/dialogs/AlertPanel.h"

namespace zelkor {

bool SavingAlert::isFailing = false;

void SavingAlert::Follow(const std::optional<std::string>& failure)
{
    if (failure.has_value() == isFailing || UI::alertPanel.isShow)
        return;

    isFailing = failure.has_value();
    if (failure)
        AlertPanel::Show(LangKey("#save_failed_text").Add("reason", *failure), LangKey("#save_failed_header"));
    else
        AlertPanel::Show(LangKey("#save_works_text"), LangKey("#save_works_header"), {}, {}, AlertPanel::Mood::Glad);
}

} // namespace zelkor
