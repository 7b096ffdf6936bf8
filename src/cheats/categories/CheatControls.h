#pragma once

#include <functional>
#include <string>

#include "app/config/DocumentChecks.h"
#include "app/profile/ProfileModule.h"
#include "app/profile/RecordRepairs.h"
#include "cheats/admin/Admin.h"
#include "core/json/JsonUtils.h"

namespace zelkor {

/// Adds controls to one category of the console, among them the kinds that many categories share. A text that does not
/// read is an error, and changes nothing.
class CheatControls {
public:
    explicit CheatControls(std::string category) : category(std::move(category)) {}

    void Button(std::string name, AdminAction::Action action) const;
    void Toggle(std::string name, AdminAction::Action toggle, std::function<bool()> isOn) const;
    /// For a switch that is kept in memory only.
    void Toggle(std::string name, bool& value) const;
    void Input(std::string name, AdminAction::Getter getter, AdminAction::Setter setter = {}) const;
    void NumberInput(std::string name, std::function<int()> getter, std::function<void(int)> setter) const;
    void Value(std::string name, AdminAction::Getter getter) const;
    void ReadOnlyText(std::string name, AdminAction::Getter getter) const;

    /// Edits a whole configuration document.
    template <class Document>
    void DocumentEditor(std::string name, Nullable<Document>& document) const
    {
        DocumentEditor(
            std::move(name), document, [](Nullable<Document> & whole) -> auto& { return whole; });
    }

    /// Edits the part of the document that `find` gives. An edit that would leave the document failing the checks that
    /// its copies pass as they load is an error, and changes nothing.
    template <class Document, class Find>
    void DocumentEditor(std::string name, Nullable<Document>& document, Find find) const
    {
        const auto getter = [&document, find] { return JsonUtils::GetJsonStringPretty(find(document)); };
        Admin::AddTextArea(category, std::move(name), getter, [&document, find](const std::string& text) {
            Nullable<Document> edited = document;
            Replace(find(edited), text);
            try {
                CheckDocument(*edited);
            } catch (const Error& error) {
                throw Error("The edited text is not used: {}", error.what());
            }
            document = std::move(edited);
            return true;
        });
    }

    /// Edits a module's record, which is repaired as a saved one would be.
    template <class T>
    void RecordEditor(ProfileModule<T>& module, std::string name = "Profile data") const
    {
        const auto getter = [&module] { return JsonUtils::Indent(module.GetJson()); };
        Admin::AddTextArea(category, std::move(name), getter, [&module](const std::string& text) {
            Replace(module.data, text);
            // As if it were read from the save, so that no edit holds what no save may.
            if constexpr (requires { Repair(*module.data); })
                Repair(*module.data);
            module.SetDirty();
            return true;
        });
    }

    template <class T>
    void RecordReset(ProfileModule<T>& module, std::string name = "Clean all data") const
    {
        Button(std::move(name), [&module] {
            module.data = T();
            module.SetDirty();
        });
    }

private:
    template <class T>
    static void Replace(Nullable<T>& value, const std::string& text)
    {
        Nullable<T> edited = JsonUtils::FromJsonString<T>(text, "the edited text");
        if (!edited)
            throw Error("The edited text holds no value");
        value = std::move(edited);
    }

    std::string category;
};

} // namespace zelkor
