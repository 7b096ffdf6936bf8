#pragma once

#include <optional>
#include <string>

#include "engine/base/Handler.h"
#include "engine/scene/Component.h"
#include "ui/lang/LangKey.h"

namespace zelkor {

class Label;

/// Shows a text in the player's language on the label of its node, and again whenever the language changes.
///
///     title->Set(LangKey("#menu_adventure_lvl").Add("level", 31));
///     title->Set("#menu_adventure_lvl").Add("level", 31).Render();
class LangText : public Component {
public:
    LangText() = default;
    explicit LangText(std::string startKey) : startKey(std::move(startKey)) {}

    /// Renders at once.
    LangText& Set(LangKey newKey);

    /// These wait for Render. Adding to no key is an error.
    LangText& Set(std::string id);
    LangText& Set(const char* id) { return Set(std::string(id)); }
    LangText& Add(const std::string& name, LangValue value);

    void Render();

    /// Empty without a key.
    std::string GetText() const;

    /// Shown from creation, unless it is empty.
    std::string startKey;
    bool forceUppercase = false;
    std::optional<LangKey> key;

    /// Gets each label before its text is set.
    static inline Handler<Label&> LabelSwapper;

private:
    void OnCreate() override;

    Label* target = nullptr;
    bool needRefreshTarget = true;
};

} // namespace zelkor
