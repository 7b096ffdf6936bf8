/*
 * Builds the views that show a level's goals, and the rows and corner counters that hold them.
 * AddGoalTemplates registers each kind of goal twice, in a form for the head of the level and one
 * for windows; the form carries the sizes and styles, so both share one builder. HeadGoals and
 * WindowGoals make empty rows with a LevelGoals component and a Shrinker that keeps them within a
 * width. KeysCounter and StarsCounter are separate and share ExtraCounter.
 */
#include "templates/level/GoalTemplates.h"

#include "engine/scene/AlphaGroup.h"
#include "level/LevelTheme.h"
#include "level/goals/AdventureScoreGoalView.h"
#include "level/goals/AvatarKeysGoal.h"
#include "level/goals/ClassicScoreGoalView.h"
#include "level/goals/LevelGoals.h"
#include "level/goals/StarGoal.h"
#include "level/goals/TimepressingGoalView.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

/// How a counter is drawn: at the head of the level, or in a window.
struct Form {
    // Added to the goal's name in the theme. The builders also test it: empty means the head of
    // the level.
    std::string_view postfix;
    Vec2 size;
    /// Of the picture, which is drawn at one size and scaled so that it can shrink onto its twin.
    float scale;
    skin::TextStyle count;
    float markSide;
};

constexpr Form kHead{"", {170, 220}, 0.8f, skin::Light(60), 62};
constexpr Form kWindow{LevelGoals::kWindowPostfix, {200, 260}, 1, skin::Ink(68), 80};

constexpr float kIconSide = 150;
constexpr float kHeadWidth = 720;
constexpr const char* kMissedMark = "UI/Level/Goals/Missed";

/// Scales a row down once it has grown wider than its place.
class Shrinker : public Component {
public:
    explicit Shrinker(float widest) : widest(widest) {}

private:
    // Never enlarges. With a limit of 720, a row of 900 is scaled by 0.8, while a row of 500 gives
    // 720 / 720 and keeps its size.
    void OnResize() override { GetNode().SetScale(widest / std::max(widest, GetNode().Size().x)); }

    float widest;
};

skin::Piece<Node> AddContent(Node& root, GoalView& view, Vec2 size)
{
    root.SetSize(size);
    const auto content = skin::Group(root, size).Named("content");
    // Must be set before AddFoot is called, since that hangs its group on the view's content.
    view.content = content;
    return content;
}

/// The place under the picture, which the count and the marks take in turn.
skin::Piece<Node> AddFoot(const CounterGoalView& view, const Form& form)
{
    // Each call makes a new group at the same spot, so the count and the marks lie on top of each
    // other. The marks start hidden for that reason.
    return skin::Group(*view.content).AtBottom(form.size.y * 0.21f);
}

/// All but the marks. With no path the view picks its picture.
template <class View>
View& AddCounter(Node& root, const Form& form, std::string_view iconPath)
{
    auto& view = root.Add<View>();
    const auto content = AddContent(root, view, form.size);
    // The picture is laid out at 150 in both forms and only its container is scaled, which makes
    // it 120 at the head of the level.
    const auto container = skin::Group(content, Vec2(kIconSide)).AtTop(form.size.y * 0.35f).Scaled(form.scale);
    view.container = container;
    view.tint = skin::Picture(container, iconPath, kIconSide).Tinted(Color::Hex(0x000000, 0.25f));
    view.icon = skin::Picture(container, iconPath, kIconSide);
    // The height follows the font with 30% to spare: 60 * 1.3 = 78 at the head of the level.
    view.label = skin::Text(AddFoot(view, form), {}, form.count, {form.size.x - 10, form.count.size * 1.3f});
    return view;
}

template <class View>
void BuildCounter(Node& root, const Form& form, std::string_view iconPath)
{
    auto& view = AddCounter<View>(root, form, iconPath);
    const auto complete = AddFoot(view, form).Named("complete").Hidden();
    skin::SparkBurst(complete).Scaled(0.6f);
    // The group is what gets shown or hidden, and it takes the sparks with it. `completeMark` is
    // the icon alone.
    view.complete = complete;
    view.completeMark = skin::Icon(complete, "Done", form.markSide);
    view.failed = skin::Picture(AddFoot(view, form), kMissedMark, form.markSide).Named("failed").Hidden();
}

/// Its count is complete when the time has run out, so its marks mean the opposite of the other counters'.
void BuildTimeLimit(Node& root, const Form& form, std::string_view iconPath)
{
    auto& view = AddCounter<TimepressingGoalView>(root, form, iconPath);
    const auto complete = AddFoot(view, form).Named("outOfTime").Hidden();
    view.complete = complete;
    // At the head of the level, time that has run out reads as a red zero in the count's own size.
    // A window shows the missed mark instead.
    if (form.postfix.empty())
        view.completeMark = &*skin::Text(complete, "0", {form.count.size, skin::Red.light}, {100, 80});
    else
        view.completeMark = skin::Picture(complete, kMissedMark, form.markSide);
    view.failed = skin::Icon(AddFoot(view, form), "Done", form.markSide).Named("inTime").Hidden();
}

void BuildScoreBar(Node& root, const Form& form, std::string_view iconPath)
{
    constexpr Vec2 kSize{540, 240};

    auto& view = root.Add<AdventureScoreGoalView>();
    const float scale = form.postfix.empty() ? 0.88f : 1;
    const auto content = AddContent(root, view, kSize).Scaled(scale);
    // Replaces the size set by AddContent. Scaling the content does not narrow the root, so the
    // row would keep 540 free for a bar that is drawn 540 * 0.88 = 475.2 wide.
    root.SetSize({kSize.x * scale, form.size.y});

    const auto heading = skin::Row(content, 14).At(0, 48);
    skin::Picture(heading, iconPath, 104);
    skin::Text(heading, "#goal_score", skin::Number(66), {360, 90}).Snug();
    view.progress = skin::Bar(content, {kSize.x - 20, 80}).At(0, -56);
    view.progress->fullBarAnimationSpeed = 1.5f;
}

void BuildClassicScore(Node& root, const Form& form, std::string_view iconPath)
{
    auto& view = root.Add<ClassicScoreGoalView>();
    const auto content = AddContent(root, view, {560, form.size.y});
    view.label = skin::Text(content, {}, {116, form.count.color}, {560, 150}).At(0, -34).Named("score");

    // The view gets both heights of the record line. The row below is placed at the upper one, so
    // changing the value moves both.
    view.upPosition = 62;
    view.downPosition = 0;
    const auto record = skin::Row(content, 8).At(0, view.upPosition).Named("record");
    skin::Picture(record, iconPath, 60);
    view.recordLabel = skin::Text(record, {}, skin::Number(50), {200, 66}).Snug();
    view.record = record;
}

/// The picture and the count of an event, and the sign that they cannot be had offline.
template <class Counter>
skin::Piece<Counter> ExtraCounter(Node& parent, std::string_view iconName)
{
    // The whole counter starts hidden.
    const auto counter = skin::Group(parent, {132, 120}).Hidden().Tappable<Counter>();
    counter->group = counter.template With<AlphaGroup>();

    const auto online = skin::Group(counter);
    // A group inside the outer one, so the picture and count can be faded apart from the offline
    // sign, which is attached to the counter itself.
    counter->onlineContainer = online.template With<AlphaGroup>();
    skin::Disc(online, skin::kShade, 104).At(0, 12);
    counter->container = skin::Icon(online, iconName, 80).At(0, 16);
    // KeysCounter relies on the label being a direct child of the pill.
    counter->label = skin::Text(skin::Pill(online, skin::kCream, {104, 44}).At(0, -38), {}, skin::Ink(36), {100, 48});
    counter->offlineContainer = skin::Picture(counter, "UI/Level/Goals/Offline", 52).At(42, 40).Named("offline");
    return counter;
}

} // namespace

void AddGoalTemplates(LevelTheme& theme)
{
    struct Kind {
        std::string name;
        // A plain function pointer is enough, because the builders, including the instances of
        // BuildCounter, share this signature.
        void (*build)(Node&, const Form&, std::string_view);
        std::string iconPath;
    };
    const Kind kinds[] = {
        {"score", BuildScoreBar, skin::IconPath("Trophy")},
        {"classic_score", BuildClassicScore, skin::IconPath("Crown")},
        {"gem", BuildCounter<GemGoalView>, {}},
        {"bubbles", BuildCounter<BubblesGoalView>, "UI/Level/Goals/Bubbles"},
        {"rocks", BuildCounter<RocksGoalView>, "UI/Level/Rocks/2x2"},
        {"bonusbucks", BuildCounter<BonusBucksGoalView>, skin::ItemPath("bucks")},
        {"timepressing", BuildTimeLimit, skin::IconPath("Clock")},
    };

    for (const Kind& kind : kinds) {
        for (const Form& form : {kHead, kWindow}) {
            // The seven kinds in two forms give 14 entries. For the head of the level the name is
            // the bare kind, such as "score".
            const std::string name = kind.name + std::string(form.postfix);
            // `kind` and `form` are captured by value although they are references here. Both
            // refer to things local to this function, so a capture by reference would dangle once
            // it returns.
            theme.goals.push_back({name, {name, [=](Node& root) { kind.build(root, form, kind.iconPath); }}});
        }
    }
}

skin::Piece<LevelGoals> HeadGoals(Node& parent)
{
    const auto row = skin::Row(parent, 0).Named("goals");
    row->padding = Insets::Sides(35, 0);
    // The backdrop is on the row's own node, so it grows with the goals and is scaled down with
    // them.
    row.With<Image>(skin::kShade)->SetCornerRadius(48);
    return row.With<Shrinker>(kHeadWidth).With<LevelGoals>();
}

skin::Piece<LevelGoals> WindowGoals(Node& parent, float width)
{
    // Four counters of 200 in a width of 700 make a row of 800, which is drawn at 0.875.
    return skin::Row(parent, 0).Named("goals").With<Shrinker>(width).With<LevelGoals>();
}

skin::Piece<AvatarKeysGoal> KeysCounter(Node& parent)
{
    const auto counter = ExtraCounter<AvatarKeysGoal>(parent, "Key").Named("keysGoal");
    // The parent of the label is the pill, so the mark lies on the pill over the count.
    counter->greenMark = skin::Icon(*counter->label->GetNode().Parent(), "Done", 52).Hidden();
    return counter;
}

skin::Piece<StarGoal> StarsCounter(Node& parent)
{
    const auto counter = ExtraCounter<StarGoal>(parent, "Star").Named("starGoal");
    // Works because the container was made by skin::Icon and carries the image itself.
    // ExtraCounter must have run first to set it.
    counter->icon = &counter->container->Get<Image>();
    return counter;
}

} // namespace zelkor
