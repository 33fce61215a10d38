/*
 * Holds the start-up in its Form1 and Form5 shape: it moves both forms, then places, shows and
 * captions Form1's hint label before opening the about window.
 */
#include "app/module1.h"

#include "consultation/form5.h"
#include "content/captions.h"
#include "main_window/form1.h"
#include "stories/stories_window.h"
#include "welcome/frm_about.h"

namespace varendil {

void Module1::Main()
{
    joinStoriesToBlink();
    Form1& main = Form1::DefaultInstance();
    main.Move(11000, 0);
    Form5::DefaultInstance().Move(0, 0);
    main.c().Label34->setTop(5700);
    main.c().Label26->setLeft(0);
    main.c().Label34->setVisible(true);
    main.c().Picture2->setVisible(true);
    // Espanol is -1 only after IdiomaEspanol, so the hint is Spanish only then.
    main.c().Label34->setCaption(Espanol == -1 ? captions::kHintEs : captions::kHintPt);
    frmAbout::DefaultInstance().Show();
}

void Module1::IdiomaEspanol()
{
    // -1 is the only value that selects Spanish.
    Espanol = -1;
}

}  // namespace varendil
