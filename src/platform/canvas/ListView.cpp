/*
 * Shows a long list with a few row objects that are reused as the view scrolls. An update turns
 * the content's scrolled position into a range of indices, frees the rows outside it, and asks the
 * source for those that came in. `ShowRows` must come first, as it sets the content, axis and
 * source that the rest relies on. Later updates come from scrolling and from the late frame, and a
 * call made during an update is put off by a flag.
 */
#include "platform/canvas/ListView.h"

#include <algorithm>
#include <cmath>

#include "base/ScopeExit.h"
#include "platform/engine/Template.h"

namespace Engine {

std::optional<Axis> ListView::ScrollAxis() const {
    using enum ArrangementType;
    if (mArrangement == TopToBottom || mArrangement == BottomToTop) return AxisY;
    if (mArrangement == LeftToRight || mArrangement == RightToLeft) return AxisX;
    return std::nullopt;
}

void ListView::ShowRows(int count, RowSource source) {
    if (count < 0 || !source) throw std::invalid_argument("A list needs a count of 0 or more, and a source of rows.");
    const auto view = Owner().GetComponent<ScrollView>();
    const auto axis = ScrollAxis();
    // Checked before anything is changed, so a refused call leaves the earlier list as it was.
    if (!view || !view->Content() || !axis) {
        throw std::logic_error(Base::Format("The list '{0}' needs an arrangement and a view with content.", Name()));
    }
    for (const auto each : {AxisX, AxisY}) view->SetScrolls(each, each == *axis);
    // The view may coast after this component's own late frame, and the rows must not lag behind.
    const Base::Delegate<void(Vector2)> listener(this, &ListView::OnScrolled);
    // Repeated calls must not add the listener twice.
    if (!view->ValueChanged().Contains(listener)) view->ValueChanged().Add(listener);

    mContent = view->Content();
    mAxis = *axis;
    mCount = count;
    mSource = std::move(source);
    mIsRestartDue = true;
    Update();
}

Base::Ref<ListRow> ListView::NewRow(std::string_view templateName) {
    for (const auto& row : mRows) {
        if (!row || row->mIndex != ListRow::Spare || row->mTemplateName != templateName) continue;
        // A copy, since activating the row may run code that changes `mRows`. The row stays spare
        // until `Show` gives it an index.
        const auto spare = row;
        spare->Owner().SetActive(true);
        return spare;
    }
    const auto source = std::ranges::find_if(
        mRowTemplates, [&](const auto& object) { return object && object->Name() == templateName; });
    if (source == mRowTemplates.end()) {
        throw std::invalid_argument(Base::Format("The list '{0}' has no row template '{1}'.", Name(), templateName));
    }
    const auto object = Instantiate(**source, {.parent = mContent->Transform(), .active = true});
    const auto row = mRows.emplace_back(object->GetOrAddComponent<ListRow>());
    row->mTemplateName = templateName;
    return row;
}

Base::Ref<ListRow> ListView::RowAt(int index) const {
    const auto found = std::ranges::find_if(mRows, [&](const auto& row) { return row && row->mIndex == index; });
    // Without the test, asking for -1 would find a spare row.
    return found == mRows.end() || index == ListRow::Spare ? nullptr : *found;
}

bool ListView::RunsBackwards() const {
    return mArrangement == ArrangementType::TopToBottom || mArrangement == ArrangementType::RightToLeft;
}

// What a row asks of the list while it is being filled waits for the next update.
void ListView::Update() {
    // A nested call returns here and leaves the flag for the outer one to clear.
    if (!mContent || std::exchange(mIsUpdating, true)) return;
    // Keeps the list alive while a source runs, so that the flag can still be cleared.
    const auto held = Base::Share(*this);
    const Base::ScopeExit done([this] { mIsUpdating = false; });
    const bool restarts = std::exchange(mIsRestartDue, false);
    if (restarts) Restart();
    const auto range = VisibleRange();
    if (range == mShown && !restarts) return;
    Show(range);
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        // Hidden only now, after `Show` had its chance to reuse them.
        if (mRows[i] && mRows[i]->mIndex == ListRow::Spare) mRows[i]->Owner().SetActive(false);
    }
}

void ListView::Restart() {
    for (const auto& object : std::vector(mRowTemplates)) {
        if (object) object->SetActive(false);
    }
    // Frees every row, so that the source is asked for each visible one again.
    Show({});
    // Row 0 is made just to learn the size, which later calls of `ShowRows` keep.
    if (mRowSize == 0 && mCount > 0) Show({0, 1});
    if (mRowSize == 0 && mCount > 0) mRowSize = TemplateSize();  // The first row failed, and the others need not.
    if (!mContent || !mContent->Parent()) return;

    // The list stays where it is scrolled to, as far as it still reaches.
    const float length = std::max(static_cast<float>(mCount) * (mRowSize + mSpacing) - mSpacing, 0.0f);
    // Content that runs backwards moves towards larger coordinates as it scrolls, the other kind
    // towards smaller ones.
    const float scrolled = mContent->AnchoredPosition()[mAxis] * (RunsBackwards() ? 1.0f : -1.0f);
    // Ten rows of 20 with spacing 5 are 245 long; a view of 100 lets them scroll by at most 145.
    const float range = std::max(length - mContent->Parent()->Size()[mAxis], 0.0f);
    auto pivot = mContent->Pivot();
    pivot[mAxis] = RunsBackwards() ? 1 : 0;
    mContent->SetPivot(pivot);
    Place(*mContent, -std::clamp(scrolled, 0.0f, range), length);
}

float ListView::TemplateSize() const {
    for (const auto& object : mRowTemplates) {
        if (const auto rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr)
            return rect->Size()[mAxis];
    }
    return 0;
}

ListView::Range ListView::VisibleRange() const {
    const auto view = mContent ? mContent->Parent() : nullptr;
    // A pitch of at least 1 bounds the number of rows by the size of the view.
    if (!view || !(mRowSize > 0) || !(mRowSize + mSpacing >= 1)) return {};
    const double scrolled = mContent->AnchoredPosition()[mAxis] * (RunsBackwards() ? 1.0 : -1.0);
    const auto rowAt = [&](double distance) {
        // Clamped before the conversion to int, which could not hold a huge distance; NaN becomes
        // 0.
        return std::fmin(std::fmax(distance / (mRowSize + mSpacing), 0), mCount);
    };
    // With a pitch of 25, scrolled by 60 in a view of 100, this gives 2 to 7: rows 2 to 6, both
    // ends partly visible.
    return {static_cast<int>(rowAt(scrolled)), static_cast<int>(std::ceil(rowAt(scrolled + view->Size()[mAxis])))};
}

void ListView::Show(Range range) {
    std::erase(mRows, nullptr);
    for (const auto& row : mRows) {
        // Freed before the loop, so a row that leaves at one end can serve at the other.
        if (!range.Contains(row->mIndex)) row->mIndex = ListRow::Spare;
    }
    const auto before = std::exchange(mShown, range);
    for (int index = range.begin; index < range.end && IsAlive() && !mIsRestartDue; ++index) {
        // This passes over gaps as well: a row that failed is not asked for again until it has
        // left the range or the list restarts.
        if (before.Contains(index)) continue;
        Base::RunReported([&] {
            const auto row = mSource(*this, index);
            if (!row) return;
            row->mIndex = index;
            if (mRowSize == 0) mRowSize = row->RectTransform().Size()[mAxis];
            Place(row->RectTransform(), static_cast<float>(index) * (mRowSize + mSpacing), mRowSize);
        });
    }
}

// `distance` is from the edge of the parent at which the list begins. Across the list, nothing changes.
void ListView::Place(Engine::RectTransform& rect, float distance, float size) const {
    auto anchors = rect.Anchors();
    // Read before the anchors are set, so that the offsets across the list are written back
    // unchanged.
    auto min = rect.OffsetMin();
    auto max = rect.OffsetMax();
    anchors.min[mAxis] = anchors.max[mAxis] = RunsBackwards() ? 1 : 0;
    min[mAxis] = RunsBackwards() ? -distance - size : distance;
    max[mAxis] = min[mAxis] + size;
    if (anchors != rect.Anchors()) rect.SetAnchors(anchors);
    rect.SetOffsets(min, max);
}

}  // namespace Engine
