#include "main_window/placement.h"

#include "consultation/consultation_window.h"
#include "main_window/main_window.h"

namespace varendil {

void placeMainAndConsultation()
{
    MainWindow& main = MainWindow::instance();
    main.moveTwips(kMainWindowLeft, 0);
    // At start-up this loads the consultation window, between the main window's
    // move and its hint's place, as the start-up always did.
    ConsultationWindow::instance().moveTwips(0, 0);
    main.placeHintAndReadingPanel();
}

}  // namespace varendil
