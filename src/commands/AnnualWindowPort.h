#pragma once

// The annual calendar window as the tray and the menus see it. It does not
// exist until the first Annual Calendar command makes it; from then on it is
// only hidden and shown.
class AnnualWindowPort {
public:
    virtual ~AnnualWindowPort() = default;
    virtual bool IsWindowVisible() const = 0;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
};

// What the menus' captions depend on.
struct AnnualWindowState {
    bool Exists = false;
    bool Visible = false;
};

// The state of a window that may not exist yet (null).
AnnualWindowState StateOf(const AnnualWindowPort* window);
