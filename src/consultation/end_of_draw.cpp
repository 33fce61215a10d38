#include "consultation/end_of_draw.h"

#include "consultation/consultation_window.h"
#include "main_window/main_window.h"

namespace varendil {

void endDraw()
{
    ConsultationWindow& consultation = ConsultationWindow::DefaultInstance();
    MainWindow& main = MainWindow::DefaultInstance();
    for (platform::Image* stone : consultation.c().stones) {
        stone->setEnabled(false);
        stone->setVisible(false);
    }
    consultation.c().cover->setVisible(true);
    main.c().advicePanel->setVisible(false);
    main.c().advicePanel->setCaption(QString());
    main.c().hintPanel->setVisible(false);
    main.c().drawHint->setVisible(false);
    main.c().openCommand->setVisible(true);
    main.c().diaryCommand->setVisible(true);
    main.c().moreCommand->setVisible(true);
    main.c().banner->setVisible(false);
    consultation.c().instruction->setVisible(false);
    consultation.c().shuffleLink->setVisible(true);
    consultation.c().consultLink->setVisible(false);
    consultation.c().blinkBlueTimer->setEnabled(true);
    consultation.c().blinkBackTimer->setEnabled(true);
    consultation.c().hintTimer->setEnabled(false);
}

}  // namespace varendil
