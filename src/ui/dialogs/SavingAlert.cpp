#include "ui/dialogs/SavingAlert.h"

#include "engine/io/Preferences.h"
#include "ui/UI.h"
#include "ui/dialogs/AlertPanel.h"

namespace zelkor {

void SavingAlert::Tell(const std::optional<std::string>& failure)
{
    if (failure)
        AlertPanel::Show(LangKey("#save_failed_text").Add("reason", *failure), LangKey("#save_failed_header"));
    else
        AlertPanel::Show(LangKey("#save_works_text"), LangKey("#save_works_header"), {}, {}, AlertPanel::Mood::Glad);
}

void SavingAlert::OnFrame()
{
    // An alert that is open would ignore this one, so the news waits for it to close.
    const auto failure = Preferences::Get().FlushFailure();
    if (failure.has_value() == isFailing || UI::alertPanel.isShow)
        return;

    // Noted first, so that an alert which cannot be built is not tried again every frame.
    isFailing = failure.has_value();
    Tell(failure);
}

} // namespace zelkor
