#pragma once

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Label;

/// The end of a classic game. It is shown with the final score, counts up to it, and leads into a new game.
class ClassicResultPanel : public PanelBehaviour {
public:
    Label* scoreLabel = nullptr;
    TapHandler* retryBtn = nullptr;

protected:
    void OnShow(const PanelData& data) override;

private:
    void OnCreate() override;

    void UpdateScore(float rate);
    void WhenRetry();

    int score = 0;
};

/// For a score that beat the record.
class ClassicRecordPanel : public ClassicResultPanel {
private:
    void OnShow(const PanelData& data) override;
};

/// For any other, beside which it shows the record.
class ClassicGameOverPanel : public ClassicResultPanel {
public:
    Label* bestScoreLabel = nullptr;

private:
    void OnShow(const PanelData& data) override;
};

} // namespace zelkor
