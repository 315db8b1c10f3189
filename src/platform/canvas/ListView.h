#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/ScrollView.h"

namespace Engine {

/// Marks an object as a row of a `ListView`, which adds it.
class ListRow final : public CanvasBehaviour {
public:
    static constexpr int Spare = -1;

    /// Which row it shows now, or `Spare`.
    int Index() const { return mIndex; }

    /// For the list's user, to set a row up once however often it is reused.
    bool IsInitialized() const { return mIsInitialized; }
    void SetInitialized(bool isInitialized) { mIsInitialized = isInitialized; }

private:
    friend class ListView;

    std::string mTemplateName;
    int mIndex = Spare;
    bool mIsInitialized = false;

    BOOST_DESCRIBE_CLASS(ListRow, (CanvasBehaviour), (), (), ())
};

/// Fills the content of the `ScrollView` on its object with any number of rows, of which only the visible ones exist. A
/// row that leaves the view is reused. Each row takes as much room as the first.
class ListView : public CanvasBehaviour {
public:
    enum class ArrangementType { TopToBottom, BottomToTop, LeftToRight, RightToLeft };
    BOOST_DESCRIBE_NESTED_ENUM(ArrangementType, TopToBottom, BottomToTop, LeftToRight, RightToLeft)

    /// Takes a row with `NewRow`, fills it and returns it. What it throws is reported, and leaves a gap.
    using RowSource = Base::Delegate<Base::Ref<ListRow>(ListView& list, int index)>;

    ArrangementType Arrangement() const { return mArrangement; }
    /// Nothing for a number that is no arrangement.
    std::optional<Axis> ScrollAxis() const;

    /// Takes over the content's rectangle and asks for the visible rows; called again, it asks for them anew. Throws
    /// std::invalid_argument for a negative count or no source, and std::logic_error without content or arrangement.
    void ShowRows(int count, RowSource source);
    /// A spare row, or a new copy of the template object of that name. Throws std::invalid_argument without one.
    Base::Ref<ListRow> NewRow(std::string_view templateName);

    /// Null unless it is in view.
    Base::Ref<ListRow> RowAt(int index) const;

private:
    struct Range {
        int begin = 0;
        int end = 0;

        bool Contains(int index) const { return index >= begin && index < end; }
        bool operator==(const Range&) const = default;
    };

    void OnLateFrame() override { Update(); }
    void OnScrolled(Vector2) { Update(); }

    /// Whether rows follow one another towards smaller coordinates.
    bool RunsBackwards() const;
    void Update();
    void Restart();
    float TemplateSize() const;
    Range VisibleRange() const;
    void Show(Range range);
    void Place(Engine::RectTransform& rect, float distance, float size) const;

    ArrangementType mArrangement = ArrangementType::TopToBottom;
    /// The objects that rows are copies of. They are hidden once rows are shown.
    std::vector<Base::Ref<SceneObject>> mRowTemplates;
    float mSpacing = 0;

    Base::Ref<Engine::RectTransform> mContent;
    RowSource mSource;
    Axis mAxis = AxisY;
    int mCount = 0;
    float mRowSize = 0;
    Range mShown;
    std::vector<Base::Ref<ListRow>> mRows;
    bool mIsRestartDue = false;
    bool mIsUpdating = false;

    BOOST_DESCRIBE_CLASS(ListView, (CanvasBehaviour), (), (), (mArrangement, mRowTemplates, mSpacing))
};

}  // namespace Engine
