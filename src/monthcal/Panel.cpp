/*
 * Keeps a tree of panels consistent while its properties change. A setter drops an unchanged
 * value, stores a new one, and then lets the effects spread: docked panels are placed again,
 * colours and fonts flow down to the children that follow them, and auto-sized panels are
 * remeasured. Calls to redraw climb to the root, which also holds the id counter and the text
 * measurer for the whole tree. Flags on each panel stop layout from re-entering itself and tell an
 * inherited font from one set directly.
 */
#include "monthcal/Panel.h"

#include "monthcal/TextMeasurer.h"

#include <algorithm>

namespace {

const FixedTextMeasurer DefaultMeasurer;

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

Panel::Panel(PanelKind kind)
    : KindValue(kind)
    , ParentColorValue(kind == PanelKind::Label)
{
    // Edits made directly on the font object arrive here too. Capturing this is sound because
    // panels cannot be copied.
    FontValue.OnChange = [this] { OwnFontChanged(); };
}

Panel::~Panel() = default;

Panel& Panel::Root()
{
    Panel* panel = this;
    while (panel->ParentPanel)
        panel = panel->ParentPanel;
    return *panel;
}

const Panel& Panel::Root() const
{
    const Panel* panel = this;
    while (panel->ParentPanel)
        panel = panel->ParentPanel;
    return *panel;
}

void Panel::Adopt(std::unique_ptr<Panel> child)
{
    // The parent link comes first, since Root() and both Follow methods climb through it.
    child->ParentPanel = this;
    child->IdValue = Root().NextChildId++;
    Panel& added = *child;
    ChildPanels.push_back(std::move(child));
    if (added.ParentFontValue)
        added.FollowParentFont();
    if (added.ParentColorValue)
        added.FollowParentColor();
    if (added.AlignValue != PanelAlign::None)
        Realign();
    Invalidate();
}

void Panel::SetBounds(int left, int top, int width, int height)
{
    const bool resizing = width != Bounds.Width || height != Bounds.Height;
    if (!resizing && left == Bounds.Left && top == Bounds.Top)
        return;
    // CanResize may alter the size through its references or refuse it; a refusal drops the move
    // as well.
    if (resizing && !CanResize(width, height))
        return;
    // Compared again because CanResize may have put the old size back.
    const bool sizeChanged = width != Bounds.Width || height != Bounds.Height;
    Bounds = {left, top, width, height};
    // A docked panel's new height shifts its siblings, so the parent lays out again and may
    // correct these bounds through a nested SetBounds. Resized can then run twice, and should read
    // the stored bounds. During the parent's own pass the flag prevents the loop.
    if (AlignValue != PanelAlign::None && ParentPanel && !ParentPanel->Realigning)
        ParentPanel->Realign();
    if (sizeChanged) {
        Realign();
        Resized();
    }
    Invalidate();
}

bool Panel::CanResize(int&, int&)
{
    return true;
}

void Panel::SetAlign(PanelAlign align)
{
    if (align == AlignValue)
        return;
    AlignValue = align;
    if (ParentPanel)
        ParentPanel->Realign();
}

// Docks in three passes, so the client area gets what top and bottom leave, whatever the order of
// creation. With 100 pixels of height, a top panel of 20 and a bottom one of 15, the client panel
// starts at 20 and is 65 high. Among bottom panels the first created lies lowest. Hidden panels
// take no room.
void Panel::Realign()
{
    if (Realigning)
        return;
    WithFlag(Realigning, [this] {
        Rect free = ContentRect();
        const auto dock = [&](PanelAlign side) {
            for (const auto& child : ChildPanels) {
                if (child->AlignValue != side || !child->VisibleValue)
                    continue;
                const int height = child->Height();
                if (side == PanelAlign::Top) {
                    child->SetBounds(free.Left, free.Top, free.Width, height);
                    free.Top += height;
                } else if (side == PanelAlign::Bottom) {
                    child->SetBounds(free.Left, free.Bottom() - height, free.Width, height);
                } else {
                    child->SetBounds(free.Left, free.Top, std::max(0, free.Width), std::max(0, free.Height));
                    // Client panels use up no space, so several of them cover the same rectangle.
                    continue;
                }
                free.Height -= height;
            }
        };
        dock(PanelAlign::Top);
        dock(PanelAlign::Bottom);
        dock(PanelAlign::Client);
    });
}

// Bounds are relative to the parent's client area, so each step up adds the parent's edge. The
// root's own position is left out.
Rect Panel::RectInRoot() const
{
    int left = 0;
    int top = 0;
    for (const Panel* panel = this; panel->ParentPanel; panel = panel->ParentPanel) {
        left += panel->Bounds.Left + panel->ParentPanel->EdgeWidth();
        top += panel->Bounds.Top + panel->ParentPanel->EdgeWidth();
    }
    return {left, top, Bounds.Width, Bounds.Height};
}

// Like the other frame setters below, it leaves the bounds alone but changes the room inside, so
// docked children are placed again before the FrameChanged hook runs.
void Panel::SetBevelOuter(BevelCut bevel)
{
    if (bevel == BevelOuterValue)
        return;
    BevelOuterValue = bevel;
    Realign();
    Invalidate();
    FrameChanged();
}

void Panel::SetBevelInner(BevelCut bevel)
{
    if (bevel == BevelInnerValue)
        return;
    BevelInnerValue = bevel;
    Realign();
    Invalidate();
    FrameChanged();
}

void Panel::SetBevelWidth(int width)
{
    // Limited before the comparison, so asking for 0 when the width is 1 counts as no change.
    width = std::max(1, width);
    if (width == BevelWidthValue)
        return;
    BevelWidthValue = width;
    Realign();
    Invalidate();
    FrameChanged();
}

void Panel::SetBorderWidth(int width)
{
    width = std::max(0, width);
    if (width == BorderWidthValue)
        return;
    BorderWidthValue = width;
    Realign();
    Invalidate();
    FrameChanged();
}

void Panel::SetBorderStyle(PanelBorder style)
{
    if (style == BorderStyleValue)
        return;
    BorderStyleValue = style;
    Realign();
    Invalidate();
    FrameChanged();
}

void Panel::SetCtl3D(bool ctl3D)
{
    if (ctl3D == Ctl3DValue)
        return;
    Ctl3DValue = ctl3D;
    Realign();
    Invalidate();
    FrameChanged();
}

int Panel::EdgeWidth() const
{
    if (BorderStyleValue == PanelBorder::None)
        return 0;
    return Ctl3DValue ? 2 : 1;
}

// A panel 100 wide with a two-pixel edge has a client width of 96; a border width of 3 and one
// bevel of 1 make the inset 4, leaving 88.
Rect Panel::ContentRect() const
{
    int inset = BorderWidthValue;
    if (BevelOuterValue != BevelCut::None)
        inset += BevelWidthValue;
    if (BevelInnerValue != BevelCut::None)
        inset += BevelWidthValue;
    return {inset, inset, std::max(0, ClientWidth() - 2 * inset), std::max(0, ClientHeight() - 2 * inset)};
}

void Panel::SetColor(ColorNumber color)
{
    // Setting the colour a panel already inherits still has to go on, because it ends the
    // following of the parent.
    if (color == ColorValue && !ParentColorValue)
        return;
    ParentColorValue = false;
    StoreColor(color);
}

void Panel::StoreColor(ColorNumber color)
{
    if (color == ColorValue)
        return;
    ColorValue = color;
    // Stops at children with a colour of their own; their subtrees keep what they have.
    for (const auto& child : ChildPanels) {
        if (child->ParentColorValue)
            child->StoreColor(color);
    }
    ColorChanged();
    Invalidate();
}

void Panel::SetParentColor(bool follow)
{
    if (follow == ParentColorValue)
        return;
    ParentColorValue = follow;
    if (follow)
        FollowParentColor();
}

void Panel::FollowParentColor()
{
    // Without a parent the flag simply stays set, and Adopt takes the colour over later.
    if (ParentPanel)
        StoreColor(ParentPanel->ColorValue);
}

void Panel::SetParentFont(bool follow)
{
    if (follow == ParentFontValue)
        return;
    ParentFontValue = follow;
    if (follow)
        FollowParentFont();
}

void Panel::FollowParentFont()
{
    if (!ParentPanel)
        return;
    // The assignment fires OwnFontChanged; without the flag, that would count as a direct change
    // and end the following.
    WithFlag(FollowingParent, [this] { FontValue.Assign(ParentPanel->FontValue); });
}

void Panel::OwnFontChanged()
{
    if (!FollowingParent)
        ParentFontValue = false;
    // Each following child copies the font and so runs its own OwnFontChanged, which carries the
    // change down the tree.
    for (const auto& child : ChildPanels) {
        if (child->ParentFontValue)
            child->FollowParentFont();
    }
    if (AutoSizeValue)
        AdjustSize();
    Invalidate();
    FontChanged();
}

void Panel::SetCaption(std::string_view caption)
{
    if (caption == CaptionValue)
        return;
    CaptionValue.assign(caption);
    if (AutoSizeValue)
        AdjustSize();
    Invalidate();
}

void Panel::SetVisible(bool visible)
{
    if (visible == VisibleValue)
        return;
    VisibleValue = visible;
    // A docked panel gives up its space when hidden and takes it back when shown.
    if (AlignValue != PanelAlign::None && ParentPanel)
        ParentPanel->Realign();
    Invalidate();
}

void Panel::SetHint(std::string_view hint)
{
    if (hint != HintValue)
        HintValue.assign(hint);
}

void Panel::SetAutoSize(bool autoSize)
{
    if (autoSize == AutoSizeValue)
        return;
    AutoSizeValue = autoSize;
    if (autoSize)
        AdjustSize();
}

void Panel::AdjustSize()
{
    // An empty caption still takes the height of a line.
    const TextSize size =
        TextMeasuring().Measure(FontValue, CaptionValue.empty() ? std::string_view(" ") : CaptionValue);
    SetBounds(Bounds.Left, Bounds.Top, size.Width, size.Height);
}

void Panel::AdjustSizeOfTree()
{
    if (AutoSizeValue)
        AdjustSize();
    for (const auto& child : ChildPanels)
        child->AdjustSizeOfTree();
}

// Takes a point measured from the outer corner, edge included. With an edge of 2 and a child at
// left 10, x = 15 becomes 13 in the client area and 3 in the child. A point on the edge belongs to
// this panel, and children are not hit where they reach beyond the client area.
Panel* Panel::PanelAt(int x, int y)
{
    if (!VisibleValue || x < 0 || y < 0 || x >= Bounds.Width || y >= Bounds.Height)
        return nullptr;
    const int clientX = x - EdgeWidth();
    const int clientY = y - EdgeWidth();
    if (clientX >= 0 && clientY >= 0 && clientX < ClientWidth() && clientY < ClientHeight()) {
        // Later children lie on top of earlier ones.
        for (auto child = ChildPanels.rbegin(); child != ChildPanels.rend(); ++child) {
            if (Panel* hit = (*child)->PanelAt(clientX - (*child)->Left(), clientY - (*child)->Top()))
                return hit;
        }
    }
    return this;
}

// Does nothing until the root has a handler. One change can call it several times, as each panel
// moved by a layout reports for itself.
void Panel::Invalidate()
{
    const Panel& root = Root();
    if (root.InvalidateHandler)
        root.InvalidateHandler();
}

void Panel::SetTextMeasurer(const TextMeasurer* measurer)
{
    if (measurer == Measurer)
        return;
    Measurer = measurer;
    // Sizes taken with the former measurer no longer fit, so auto-sized panels are measured again.
    // Passing null returns to the fixed metric.
    AdjustSizeOfTree();
}

const TextMeasurer& Panel::TextMeasuring() const
{
    const Panel& root = Root();
    return root.Measurer ? *root.Measurer : DefaultMeasurer;
}
