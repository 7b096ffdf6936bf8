#pragma once

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/Node.h"

namespace zelkor {

/// Gives its node the size that the label, row, column or grid on the same node would like.
class SizeFitter : public Layout {
public:
    enum class Fit { Width, Height, Both };

    explicit SizeFitter(Fit fit = Fit::Both) : fit(fit) {}

protected:
    /// The last word on the size that is wanted.
    virtual Vec2 Limit(Vec2 preferred) const { return preferred; }

private:
    void Apply() override
    {
        Node& node = GetNode();
        const auto& element = node.Get<LayoutElement>();
        // The width goes first: the height of a wrapped text depends on it.
        if (fit != Fit::Height)
            node.SetWidth(Limit(element.PreferredSize()).x);
        if (fit != Fit::Width)
            node.SetHeight(Limit(element.PreferredSize()).y);
    }

    Fit fit;
};

} // namespace zelkor
