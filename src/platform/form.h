#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/geometry.h"

class QPainter;

namespace varendil::platform {

class Form;

// The top-level window of a loaded form: borderless, its client area the whole
// window, and every window event handed to the form.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    Form& form_;
    bool pressed_ = false;
};

// The pointers a window shows over itself: its own default, or the hourglass
// while it is busy.
enum class MousePointer { Default, Hourglass };
// Where ZOrder puts a window among the desktop's windows.
enum class Stacking { Front, Back };

// One window class of the program. The object lives for the whole run and keeps
// the window's own variables; its window and controls exist only while loaded.
// Touching anything of an unloaded form loads it first, hidden.
class Form {
public:
    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    bool isLoaded() const { return window_ != nullptr; }
    bool isUnloading() const { return unloading_; }

    void load();
    void unload();
    void show();
    void hide();
    bool visible();
    void setVisible(bool visible);
    void moveTwips(int left, int top);
    void setZOrder(Stacking position);
    int leftTwips();
    int topTwips();
    int widthTwips();
    int heightTwips();
    QString caption();
    void setCaption(const QString& caption);
    void setMousePointer(MousePointer pointer);
    // Visible without loading: a form that is not loaded is not visible.
    bool isShownWithoutLoading() const;

    QWidget* window();

    void registerTimer(Timer* timer);
    void unregisterTimer(Timer* timer);

protected:
    struct Design {
        int clientWidth = 0;
        int clientHeight = 0;
        QString caption;
        OleColor backColor = kSysButtonHighlight;
        // Made after the window's first frame: a window that stays hidden never
        // pays for it, and one that shows is on screen first.
        QIcon (*icon)() = nullptr;
    };
    virtual Design design() const = 0;
    virtual void createControls(QWidget* window) = 0;
    virtual void releaseControls() = 0;

    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onUnload() {}
    virtual void onPaint(QPainter&) {}
    virtual void onClick() {}
    virtual void onMouseMove(const MouseArgs&) {}
    // The desktop's close command (Alt+F4, the window list). It unloads the
    // window; a window whose close must do what one of its commands does, so
    // that the program never runs on with no window to show, says so here.
    virtual void closedByDesktop() { unload(); }

    void ensureLoaded();

private:
    void placeWindow();
    // The window's size on screen: its designed size within the free part of
    // the screen, and on a screen too narrow for the windows to stand side by
    // side, no more than the part that holds its visible controls, yet no less
    // than what it covers of a window under it whose designed place its own
    // designed place holds whole.
    QSize sizeOnScreen() const;
    // Its place and size in pixels as designed, before any fitting to the screen.
    QRect designedRect() const;
    void refitToControls();
    // Raised above the program's other windows, as the desktop would on a click
    // if it stacks windows at all.
    void bringToFront();
    friend class FormWindow;
    friend class FormRegistry;
    // Throws the window and the controls away at once, running no handler.
    void discardWindowNow();
    void framePainted();

    QString name_;
    FormWindow* window_ = nullptr;
    bool unloading_ = false;
    bool iconSet_ = false;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Timer*> timers_;
};

// A form whose controls live in one struct, created afresh at design values by
// every load: `c()` is the implicit load.
template <class Controls>
class FormOf : public Form {
public:
    using Form::Form;
    Controls& c()
    {
        ensureLoaded();
        return *controls_;
    }

protected:
    void createControls(QWidget* window) final
    {
        controls_ = std::make_unique<Controls>();
        buildControls(*controls_, window);
    }
    void releaseControls() final { controls_.reset(); }
    virtual void buildControls(Controls& c, QWidget* window) = 0;

    std::unique_ptr<Controls> controls_;
};

// Every form of the run, the default instances by class, which form was active
// last, and the end of the program when the last window unloads.
class FormRegistry {
public:
    FormRegistry() = default;
    ~FormRegistry();
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    template <class T>
    T& defaultInstance()
    {
        auto& slot = defaults_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>();
        }
        return static_cast<T&>(*slot);
    }
    template <class T>
    bool hasDefaultInstance() const
    {
        return defaults_.count(std::type_index(typeid(T))) != 0;
    }

    void add(Form* form);
    void remove(Form* form);
    int loadedCount() const;
    const std::vector<Form*>& all() const { return forms_; }
    Form* lastActive() const { return lastActive_; }

    void activated(Form* form);
    void unloaded(Form* form);

    // The program's windows from the back to the front, as the program stacked
    // them last: the offscreen platform keeps no order of its own.
    const std::vector<Form*>& stackingOrder() const { return stacking_; }
    void raised(Form* form);
    void lowered(Form* form);
    // Whether the free part of the screen is narrower than the windows need
    // at their designed places.
    bool screenTooNarrow(const QRect& area) const;
    // Ends the run at once, running no unload handler.
    void end();

    // Throws every window and every form away without running any handler, the
    // program's own end; the registry is then empty, ready for a fresh start.
    // Needs the application object.
    void shutdown();

private:
    // Declared before the forms they list: a form leaves the list as it goes.
    std::vector<Form*> forms_;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> defaults_;
    std::vector<Form*> stacking_;
    Form* lastActive_ = nullptr;
    bool shuttingDown_ = false;
};

FormRegistry& forms();

}  // namespace varendil::platform
