#pragma once
#include "monthcal/Geometry.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Mouse.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TextMeasurer;

enum class BevelCut { None, Lowered, Raised };
enum class PanelAlign { None, Top, Bottom, Client };
enum class PanelBorder { None, Single };
enum class PanelKind { Panel, Label, Button };

class Panel;
using PanelEvent = std::function<void(Panel& sender)>;
using PanelMouseEvent = std::function<void(Panel& sender, MouseButton button, ShiftState shift, int x, int y)>;

// One rectangle of a control drawn as a tree: bounds relative to its
// parent's client area, a background colour, a font, a caption drawn
// centred, bevels, a visible flag, a hint and a numeric tag. Children that
// dock to the top, the bottom or the rest of the parent's content rectangle
// are placed by the parent. A view paints the tree and hands the mouse to
// it; the tree tells the view through the root's invalidate handler when
// something drawn has changed.
class Panel {
public:
    explicit Panel(PanelKind kind = PanelKind::Panel);
    virtual ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // Creates a child owned by this panel. A new child follows this panel's
    // font, and its colour when it is a label.
    template <typename Child = Panel, typename... Args> Child& AddChild(Args&&... args)
    {
        auto child = std::make_unique<Child>(std::forward<Args>(args)...);
        Child& added = *child;
        Adopt(std::move(child));
        return added;
    }

    PanelKind Kind() const { return KindValue; }
    Panel* Parent() const { return ParentPanel; }
    const std::vector<std::unique_ptr<Panel>>& Children() const { return ChildPanels; }
    Panel& Root();
    const Panel& Root() const;
    // Unique within the tree, handed out in creation order from 0 (the root).
    int Id() const { return IdValue; }

    int Left() const { return Bounds.Left; }
    int Top() const { return Bounds.Top; }
    int Width() const { return Bounds.Width; }
    int Height() const { return Bounds.Height; }
    const Rect& BoundsRect() const { return Bounds; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Bounds.Top, Bounds.Width, Bounds.Height); }
    void SetTop(int top) { SetBounds(Bounds.Left, top, Bounds.Width, Bounds.Height); }
    void SetWidth(int width) { SetBounds(Bounds.Left, Bounds.Top, width, Bounds.Height); }
    void SetHeight(int height) { SetBounds(Bounds.Left, Bounds.Top, Bounds.Width, height); }
    PanelAlign Align() const { return AlignValue; }
    void SetAlign(PanelAlign align);
    // The panel's rectangle in the root's coordinates.
    Rect RectInRoot() const;

    BevelCut BevelOuter() const { return BevelOuterValue; }
    BevelCut BevelInner() const { return BevelInnerValue; }
    int BevelWidth() const { return BevelWidthValue; }
    int BorderWidth() const { return BorderWidthValue; }
    PanelBorder BorderStyle() const { return BorderStyleValue; }
    bool Ctl3D() const { return Ctl3DValue; }
    void SetBevelOuter(BevelCut bevel);
    void SetBevelInner(BevelCut bevel);
    void SetBevelWidth(int width);
    void SetBorderWidth(int width);
    void SetBorderStyle(PanelBorder style);
    void SetCtl3D(bool ctl3D);
    // The window edge outside the client area: none, a one-pixel line, or a
    // two-pixel sunken edge when three-dimensional controls are on.
    int EdgeWidth() const;
    int ClientWidth() const { return Bounds.Width - 2 * EdgeWidth(); }
    int ClientHeight() const { return Bounds.Height - 2 * EdgeWidth(); }
    // The client area less the border width and one bevel width for each
    // bevel; docked children share it. In client coordinates.
    Rect ContentRect() const;

    ColorNumber Color() const { return ColorValue; }
    void SetColor(ColorNumber color);
    bool ParentColor() const { return ParentColorValue; }
    void SetParentColor(bool follow);

    // The panel's own font object; changing it in place counts as setting it.
    Font& GetFont() { return FontValue; }
    const Font& GetFont() const { return FontValue; }
    void SetFont(const Font& font) { FontValue.Assign(font); }
    bool ParentFont() const { return ParentFontValue; }
    void SetParentFont(bool follow);

    const std::string& Caption() const { return CaptionValue; }
    void SetCaption(std::string_view caption);
    bool Visible() const { return VisibleValue; }
    void SetVisible(bool visible);
    const std::string& Hint() const { return HintValue; }
    void SetHint(std::string_view hint);
    bool ShowHint() const { return ShowHintValue; }
    void SetShowHint(bool show) { ShowHintValue = show; }
    int Tag() const { return TagValue; }
    void SetTag(int tag) { TagValue = tag; }
    // A panel that sizes itself to its caption on one line (labels).
    bool AutoSize() const { return AutoSizeValue; }
    void SetAutoSize(bool autoSize);

    // The deepest visible panel under a point given in this panel's own
    // coordinates; null when the point lies outside.
    Panel* PanelAt(int x, int y);

    PanelEvent OnClick;
    PanelEvent OnDblClick;
    PanelMouseEvent OnMouseDown;

    // Set on the root: called whenever something drawn has changed.
    void SetInvalidateHandler(std::function<void()> handler) { InvalidateHandler = std::move(handler); }
    void Invalidate();
    // Set on the root: how text is measured for auto-sized panels; a fixed
    // metric until one is given. The measurer must outlive the tree.
    void SetTextMeasurer(const TextMeasurer* measurer);
    const TextMeasurer& TextMeasuring() const;

protected:
    // Hooks for a control built on a panel.
    virtual bool CanResize(int& newWidth, int& newHeight);
    virtual void Resized() {}
    virtual void FrameChanged() {}
    virtual void ColorChanged() {}
    virtual void FontChanged() {}

private:
    void Adopt(std::unique_ptr<Panel> child);
    void Realign();
    void OwnFontChanged();
    void FollowParentFont();
    void FollowParentColor();
    void StoreColor(ColorNumber color);
    void AdjustSize();
    void AdjustSizeOfTree();

    PanelKind KindValue;
    Panel* ParentPanel = nullptr;
    std::vector<std::unique_ptr<Panel>> ChildPanels;
    int IdValue = 0;
    int NextChildId = 1;  // used on the root

    Rect Bounds;
    PanelAlign AlignValue = PanelAlign::None;
    bool Realigning = false;

    BevelCut BevelOuterValue = BevelCut::None;
    BevelCut BevelInnerValue = BevelCut::None;
    int BevelWidthValue = 1;
    int BorderWidthValue = 0;
    PanelBorder BorderStyleValue = PanelBorder::None;
    bool Ctl3DValue = true;

    ColorNumber ColorValue = clBtnFace;
    bool ParentColorValue;
    Font FontValue;
    bool ParentFontValue = true;
    bool FollowingParent = false;

    std::string CaptionValue;
    bool VisibleValue = true;
    std::string HintValue;
    bool ShowHintValue = false;
    int TagValue = 0;
    bool AutoSizeValue = false;

    std::function<void()> InvalidateHandler;
    const TextMeasurer* Measurer = nullptr;
};
