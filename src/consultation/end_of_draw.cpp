#include "consultation/end_of_draw.h"

#include "consultation/consultation_window.h"
#include "main_window/main_window.h"

namespace varendil {

void endDraw()
{
    ConsultationWindow& consultation = ConsultationWindow::instance();
    consultation.gatherStones();
    // The main window's steps come between the consultation window's two, and
    // the blink timers start last, as the end of a draw always had them.
    MainWindow::instance().prepareForReading();
    consultation.offerNextDraw();
}

}  // namespace varendil
