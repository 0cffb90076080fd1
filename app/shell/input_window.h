#pragma once

#include <QWidget>

class TMainForm;
class TProgramData;
class TProjectTables;

// A window that edits the open project: it loads its controls from the project whenever it becomes
// the active window (and after a unit or design-method switch) and stores them when it stops being
// active or closes. A store that an entry refuses keeps the window active or open and changes nothing.
class TInputWindow : public QWidget {
    Q_OBJECT

public:
    explicit TInputWindow(TMainForm& main, QWidget* parent = nullptr);

    // Fills every control from the project.
    virtual void LoadFromProject() = 0;
    // Stores every control into the project. Returns false, storing nothing, when an entry holds text
    // that does not evaluate or lies outside its range: that entry has shown its message and has the focus.
    virtual bool StoreToProject() = 0;
    // True for a child window of the main window's document area; false for a window of its own.
    virtual bool IsMdiChild() const { return true; }
    // True for a window the user may resize and maximize; the others keep the size their controls need.
    virtual bool IsResizable() const { return false; }

    // Load and store guarded against re-entry (message boxes change the active window).
    void Load();
    bool Store();

protected:
    TMainForm& Main() const { return fMain; }
    TProgramData& Project() const;
    TProjectTables& Tables() const;
    // Marks the project as edited (the main window's DataChanged).
    void MarkChanged();
    // Stores before closing; a refused store keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    TMainForm& fMain;
    bool fBusy = false;
};
