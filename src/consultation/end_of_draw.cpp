#include "app/app.h"
#include "consultation/consultation_window.h"
#include "main_window/main_window.h"

namespace varendil {

void Module1::FinTirada()
{
    Form5& consultation = Form5::DefaultInstance();
    Form1& main = Form1::DefaultInstance();
    for (platform::Image* stone : consultation.c().Image1) {
        stone->setEnabled(false);
        stone->setVisible(false);
    }
    consultation.c().Image2->setVisible(true);
    main.c().Label25->setVisible(false);
    main.c().Label25->setCaption(QString());
    main.c().Label34->setVisible(false);
    main.c().Label33->setVisible(false);
    main.c().Label27->setVisible(true);
    main.c().Label28->setVisible(true);
    main.c().Label31->setVisible(true);
    main.c().Picture2->setVisible(false);
    consultation.c().Label3->setVisible(false);
    consultation.c().Label2->setVisible(true);
    consultation.c().Label1->setVisible(false);
    consultation.c().Timer2->setEnabled(true);
    consultation.c().Timer3->setEnabled(true);
    consultation.c().Timer1->setEnabled(false);
}

}  // namespace varendil
