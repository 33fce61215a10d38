#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <QByteArray>
#include <QPoint>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/form.h"
#include "testkit/doubles.h"

namespace varendil::testing {

// A fresh program: every outside service a double, a temporary program folder
// that is also the current directory, virtual time, and no window loaded.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the start-up procedure, as the program does when it starts.
    void startProgram();
    // Start-up, then "Entrar" on the welcome window.
    void enterProgram();
    void advance(int ms) { d.scheduler->advance(ms); }

    // Scripts the next layout so that stone k lies alone in cell k of a grid,
    // where a click on its centre reaches it.
    void scriptStoneGrid();
    // "Click aqui para consultar" with that grid scripted.
    void layOutStoneGrid();
    // Clicks a stone where it lies.
    void clickStone(int stone);
    // Puts one stone alone in a free corner of the consultation window and clicks it.
    void drawAlone(int stone);

    QString programFolder() const { return programDir.path(); }

public:
    platform::doubles::Doubles& doubles() { return d; }

protected:
    platform::doubles::Doubles d{};
    QTemporaryDir programDir;
    // The install data folder, holding the shipped music so the welcome window plays.
    QTemporaryDir installedDir;
    QString startDirectory;
};

// An ordinary user for the time being, where the permissions say what the
// superuser's would not: the superuser takes the identity of nobody, who gets
// a data folder of its own, as every user has.
class WithoutSuperuserRights {
public:
    static constexpr uid_t kNobody = 65534;
    WithoutSuperuserRights();
    ~WithoutSuperuserRights();
    WithoutSuperuserRights(const WithoutSuperuserRights&) = delete;
    WithoutSuperuserRights& operator=(const WithoutSuperuserRights&) = delete;

private:
    QTemporaryDir data_;
    QByteArray previousDataHome_;
    bool switched_ = false;
};

// Real mouse events on a window, at a point in twips of that window, so the
// toolkit's own stacking decides which control gets them.
QPoint twipsPoint(int x, int y);
void click(QWidget* window, QPoint pixels, Qt::MouseButton button = Qt::LeftButton);
void press(QWidget* window, QPoint pixels, Qt::MouseButton button = Qt::LeftButton);
void release(QWidget* window, QPoint pixels, Qt::MouseButton button = Qt::LeftButton);
void moveTo(QWidget* window, QPoint pixels);
// The window-relative point in the middle of a control.
QPoint centreOf(const QWidget* control);

}  // namespace varendil::testing
