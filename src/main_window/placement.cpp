#include "main_window/placement.h"

#include "consultation/consultation_window.h"
#include "main_window/main_window.h"

namespace varendil {

void placeMainAndConsultation()
{
    MainWindow& main = MainWindow::DefaultInstance();
    main.Move(kMainWindowLeft, 0);
    ConsultationWindow::DefaultInstance().Move(0, 0);
    main.c().hintPanel->setTop(5700);
    main.c().readingPanel->setLeft(0);
    main.c().hintPanel->setVisible(true);
}

}  // namespace varendil
