#pragma once

#include <array>
#include <optional>

#include "engine/base/Handler.h"
#include "ui/lang/LangKey.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Image;
class LangText;
struct Sprite;

/// A message with one button, which is the only way out of it.
class AlertPanel : public PanelBehaviour {
public:
    /// What the picture above the text feels about the news: most alerts bring trouble.
    enum class Mood { Puzzled, Glad };

    /// The button says OK unless given a text, and runs the handler. While an alert is open, another is not shown.
    static void Show(LangKey text, std::optional<LangKey> header = {}, std::optional<LangKey> btn = {},
                     Handler<> handler = {}, Mood mood = Mood::Puzzled);

    /// What the header is written on; hidden with it.
    Node* headerPlate = nullptr;
    LangText* headerLabel = nullptr;
    LangText* textLabel = nullptr;
    LangText* btnLabel = nullptr;
    TapHandler* btn = nullptr;
    Image* picture = nullptr;
    /// By mood, in the order of the enum.
    std::array<const Sprite*, 2> moodSprites{};

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;

    void WhenTap();

    Handler<> handler;
};

} // namespace zelkor
