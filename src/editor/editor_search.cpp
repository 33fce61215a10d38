#include "editor/editor_search.h"

#include "content/editor_texts.h"
#include "editor/finder.h"
#include "editor/frm_edito1.h"
#include "platform/services.h"

namespace varendil {

using namespace platform;

void searchEditor(QString& Buscar, const std::int16_t& IgnoreCase, const QString& missPrefix)
{
    if (IgnoreCase != 0) {
        Buscar = Buscar.toUpper();
    }
    if (Buscar.isEmpty()) {
        return;
    }
    TextBox* box = frmEdito1::DefaultInstance().c().txtEdit;
    // The whole text is searched at once: the old step-by-step walk of the
    // selection stopped at 32766 characters and took a repaint per position.
    const FindResult found = findInText(box->Text(), box->SelStart(), Buscar, IgnoreCase != 0);
    box->setSelStart(found.selStart);
    box->setSelLength(found.selLength);
    if (box->SelLength() == 0) {
        services().messageBox->show(missPrefix + Buscar, 64, editor_texts::kFindMissTitle);
    }
}

}  // namespace varendil
