#include "app/app.h"
#include "consultation/consultation_window.h"
#include "main_window/main_window.h"

namespace varendil {

void App::endDraw()
{
    ConsultationWindow& consultation = ConsultationWindow::DefaultInstance();
    consultation.gatherStones();
    MainWindow::DefaultInstance().prepareForReading();
    consultation.offerNextDraw();
}

void ConsultationWindow::gatherStones()
{
    for (platform::Image* stone : c().stones) {
        stone->setEnabled(false);
        stone->setVisible(false);
    }
    c().cover->setVisible(true);
}

void ConsultationWindow::offerNextDraw()
{
    ConsultationControls& k = c();
    k.instruction->setVisible(false);
    k.shuffleLink->setVisible(true);
    k.consultLink->setVisible(false);
    k.blinkBlueTimer->setEnabled(true);
    k.blinkBackTimer->setEnabled(true);
    k.hintTimer->setEnabled(false);
}

}  // namespace varendil
