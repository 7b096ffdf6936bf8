/*
 * Renders a key through Lang onto a label, on demand and on each language change. Set with a key
 * draws at once; Set with an id and Add only store, so a Render must follow them.
 */
#include "ui/lang/LangText.h"

#include "engine/base/Error.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "ui/lang/Lang.h"

namespace zelkor {

void LangText::OnCreate()
{
    // A key set before creation wins over startKey.
    if (!key && !startKey.empty())
        Set(LangKey(startKey));
    Lang::onLanguageChanged.Add(this, &LangText::Render);
}

LangText& LangText::Set(LangKey newKey)
{
    key = std::move(newKey);
    Render();
    return *this;
}

LangText& LangText::Set(std::string id)
{
    key = LangKey(std::move(id));
    return *this;
}

LangText& LangText::Add(const std::string& name, LangValue value)
{
    if (!key)
        throw Error("{} has no text to give the value \"{}\" to", GetNode().Path(), name);
    key->Add(name, std::move(value));
    return *this;
}

void LangText::Render()
{
    if (!IsAlive())
        return;
    // The label is looked up on the first live render only, and not again even if none was found.
    if (std::exchange(needRefreshTarget, false))
        target = GetNode().Find<Label>();

    const std::string text = GetText();
    if (!target)
        return;
    LabelSwapper(*target);
    target->SetText(text);
}

std::string LangText::GetText() const
{
    if (!key)
        return {};
    const std::string text = Lang::Translate(*key);
    return forceUppercase ? Utf8::ToUpper(text) : text;
}

} // namespace zelkor
