#include "monthcal/Panel.h"

#include "monthcal/TextMeasurer.h"

#include <algorithm>

namespace {

const TFixedTextMeasurer DefaultMeasurer;

// Runs a step with a flag raised, lowering it again even when the step
// throws.
template <typename Step> void WithFlag(bool& flag, Step step)
{
    struct Lower {
        bool& Flag;
        ~Lower() { Flag = false; }
    } lower{flag};
    flag = true;
    step();
}

}  // namespace

TPanel::TPanel(TPanelKind kind)
    : KindValue(kind)
    , ParentColorValue(kind == TPanelKind::Label)
{
    FontValue.OnChange = [this] { OwnFontChanged(); };
}

TPanel::~TPanel() = default;

TPanel& TPanel::Root()
{
    TPanel* panel = this;
    while (panel->ParentPanel)
        panel = panel->ParentPanel;
    return *panel;
}

const TPanel& TPanel::Root() const
{
    const TPanel* panel = this;
    while (panel->ParentPanel)
        panel = panel->ParentPanel;
    return *panel;
}

void TPanel::Adopt(std::unique_ptr<TPanel> child)
{
    child->ParentPanel = this;
    child->IdValue = Root().NextChildId++;
    TPanel& added = *child;
    ChildPanels.push_back(std::move(child));
    if (added.ParentFontValue)
        added.FollowParentFont();
    if (added.ParentColorValue)
        added.FollowParentColor();
    if (added.AlignValue != TAlign::alNone)
        Realign();
    Invalidate();
}

void TPanel::SetBounds(int left, int top, int width, int height)
{
    const bool resizing = width != Bounds.Width || height != Bounds.Height;
    if (!resizing && left == Bounds.Left && top == Bounds.Top)
        return;
    if (resizing && !CanResize(width, height))
        return;
    const bool sizeChanged = width != Bounds.Width || height != Bounds.Height;
    Bounds = {left, top, width, height};
    if (AlignValue != TAlign::alNone && ParentPanel && !ParentPanel->Realigning)
        ParentPanel->Realign();
    if (sizeChanged) {
        Realign();
        Resized();
    }
    Invalidate();
}

bool TPanel::CanResize(int&, int&)
{
    return true;
}

void TPanel::SetAlign(TAlign align)
{
    if (align == AlignValue)
        return;
    AlignValue = align;
    if (ParentPanel)
        ParentPanel->Realign();
}

void TPanel::Realign()
{
    if (Realigning)
        return;
    WithFlag(Realigning, [this] {
        TRect free = ContentRect();
        const auto dock = [&](TAlign side) {
            for (const auto& child : ChildPanels) {
                if (child->AlignValue != side || !child->VisibleValue)
                    continue;
                const int height = child->Height();
                if (side == TAlign::alTop) {
                    child->SetBounds(free.Left, free.Top, free.Width, height);
                    free.Top += height;
                } else if (side == TAlign::alBottom) {
                    child->SetBounds(free.Left, free.Bottom() - height, free.Width, height);
                } else {
                    child->SetBounds(free.Left, free.Top, std::max(0, free.Width), std::max(0, free.Height));
                    continue;
                }
                free.Height -= height;
            }
        };
        dock(TAlign::alTop);
        dock(TAlign::alBottom);
        dock(TAlign::alClient);
    });
}

TRect TPanel::RectInRoot() const
{
    int left = 0;
    int top = 0;
    for (const TPanel* panel = this; panel->ParentPanel; panel = panel->ParentPanel) {
        left += panel->Bounds.Left + panel->ParentPanel->EdgeWidth();
        top += panel->Bounds.Top + panel->ParentPanel->EdgeWidth();
    }
    return {left, top, Bounds.Width, Bounds.Height};
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    if (bevel == BevelOuterValue)
        return;
    BevelOuterValue = bevel;
    Realign();
    Invalidate();
    FrameChanged();
}

void TPanel::SetBevelInner(TBevelCut bevel)
{
    if (bevel == BevelInnerValue)
        return;
    BevelInnerValue = bevel;
    Realign();
    Invalidate();
    FrameChanged();
}

void TPanel::SetBevelWidth(int width)
{
    width = std::max(1, width);
    if (width == BevelWidthValue)
        return;
    BevelWidthValue = width;
    Realign();
    Invalidate();
    FrameChanged();
}

void TPanel::SetBorderWidth(int width)
{
    width = std::max(0, width);
    if (width == BorderWidthValue)
        return;
    BorderWidthValue = width;
    Realign();
    Invalidate();
    FrameChanged();
}

void TPanel::SetBorderStyle(TBorderStyle style)
{
    if (style == BorderStyleValue)
        return;
    BorderStyleValue = style;
    Realign();
    Invalidate();
    FrameChanged();
}

void TPanel::SetCtl3D(bool ctl3D)
{
    if (ctl3D == Ctl3DValue)
        return;
    Ctl3DValue = ctl3D;
    Realign();
    Invalidate();
    FrameChanged();
}

int TPanel::EdgeWidth() const
{
    if (BorderStyleValue == TBorderStyle::bsNone)
        return 0;
    return Ctl3DValue ? 2 : 1;
}

TRect TPanel::ContentRect() const
{
    int inset = BorderWidthValue;
    if (BevelOuterValue != TBevelCut::bvNone)
        inset += BevelWidthValue;
    if (BevelInnerValue != TBevelCut::bvNone)
        inset += BevelWidthValue;
    return {inset, inset, std::max(0, ClientWidth() - 2 * inset), std::max(0, ClientHeight() - 2 * inset)};
}

void TPanel::SetColor(TColor color)
{
    if (color == ColorValue && !ParentColorValue)
        return;
    ParentColorValue = false;
    StoreColor(color);
}

void TPanel::StoreColor(TColor color)
{
    if (color == ColorValue)
        return;
    ColorValue = color;
    for (const auto& child : ChildPanels) {
        if (child->ParentColorValue)
            child->StoreColor(color);
    }
    ColorChanged();
    Invalidate();
}

void TPanel::SetParentColor(bool follow)
{
    if (follow == ParentColorValue)
        return;
    ParentColorValue = follow;
    if (follow)
        FollowParentColor();
}

void TPanel::FollowParentColor()
{
    if (ParentPanel)
        StoreColor(ParentPanel->ColorValue);
}

void TPanel::SetParentFont(bool follow)
{
    if (follow == ParentFontValue)
        return;
    ParentFontValue = follow;
    if (follow)
        FollowParentFont();
}

void TPanel::FollowParentFont()
{
    if (!ParentPanel)
        return;
    WithFlag(FollowingParent, [this] { FontValue.Assign(ParentPanel->FontValue); });
}

void TPanel::OwnFontChanged()
{
    if (!FollowingParent)
        ParentFontValue = false;
    for (const auto& child : ChildPanels) {
        if (child->ParentFontValue)
            child->FollowParentFont();
    }
    if (AutoSizeValue)
        AdjustSize();
    Invalidate();
    FontChanged();
}

void TPanel::SetCaption(std::string_view caption)
{
    if (caption == CaptionValue)
        return;
    CaptionValue.assign(caption);
    if (AutoSizeValue)
        AdjustSize();
    Invalidate();
}

void TPanel::SetVisible(bool visible)
{
    if (visible == VisibleValue)
        return;
    VisibleValue = visible;
    if (AlignValue != TAlign::alNone && ParentPanel)
        ParentPanel->Realign();
    Invalidate();
}

void TPanel::SetHint(std::string_view hint)
{
    if (hint != HintValue)
        HintValue.assign(hint);
}

void TPanel::SetAutoSize(bool autoSize)
{
    if (autoSize == AutoSizeValue)
        return;
    AutoSizeValue = autoSize;
    if (autoSize)
        AdjustSize();
}

void TPanel::AdjustSize()
{
    // An empty caption still takes the height of a line.
    const TTextSize size =
        TextMeasurer().Measure(FontValue, CaptionValue.empty() ? std::string_view(" ") : CaptionValue);
    SetBounds(Bounds.Left, Bounds.Top, size.Width, size.Height);
}

void TPanel::AdjustSizeOfTree()
{
    if (AutoSizeValue)
        AdjustSize();
    for (const auto& child : ChildPanels)
        child->AdjustSizeOfTree();
}

TPanel* TPanel::PanelAt(int x, int y)
{
    if (!VisibleValue || x < 0 || y < 0 || x >= Bounds.Width || y >= Bounds.Height)
        return nullptr;
    const int clientX = x - EdgeWidth();
    const int clientY = y - EdgeWidth();
    if (clientX >= 0 && clientY >= 0 && clientX < ClientWidth() && clientY < ClientHeight()) {
        // Later children lie on top of earlier ones.
        for (auto child = ChildPanels.rbegin(); child != ChildPanels.rend(); ++child) {
            if (TPanel* hit = (*child)->PanelAt(clientX - (*child)->Left(), clientY - (*child)->Top()))
                return hit;
        }
    }
    return this;
}

void TPanel::Invalidate()
{
    const TPanel& root = Root();
    if (root.InvalidateHandler)
        root.InvalidateHandler();
}

void TPanel::SetTextMeasurer(const TTextMeasurer* measurer)
{
    if (measurer == Measurer)
        return;
    Measurer = measurer;
    AdjustSizeOfTree();
}

const TTextMeasurer& TPanel::TextMeasurer() const
{
    const TPanel& root = Root();
    return root.Measurer ? *root.Measurer : DefaultMeasurer;
}
