#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/text/EditBuffer.h"

namespace zelkor {

/// One entry of the debug console: where its control stands, and how that reads and changes the game.
struct AdminAction {
    using Action = std::function<void()>;
    using Getter = std::function<std::string()>;
    /// Says whether it accepted the text.
    using Setter = std::function<bool(const std::string&)>;

    virtual ~AdminAction() = default;

    std::string category;
    std::string name;
    /// On the first entry of a category: the place of that category's header in the list.
    std::optional<int> order;
};

struct AdminButtonAction : AdminAction {
    Action action;
};

struct AdminToggleAction : AdminAction {
    Action toggleAction;
    std::function<bool()> getter;
};

struct AdminInputAction : AdminAction {
    AdminInputAction& SetContentType(ContentType type)
    {
        contentType = type;
        return *this;
    }

    Getter getter;
    /// Without one the input is read-only.
    Setter setter;
    ContentType contentType = ContentType::Standard;
};

struct AdminTextAreaAction : AdminAction {
    AdminTextAreaAction& NotEditable()
    {
        editable = false;
        return *this;
    }

    Getter getter;
    Setter setter;
    bool editable = true;
};

struct AdminValueAction : AdminAction {
    Getter getter;
};

} // namespace zelkor
