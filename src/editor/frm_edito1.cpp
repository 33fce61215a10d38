/*
 * A form with no controls, captioned "Diario Rúnico". Its load only makes the program's folder the
 * current directory, so files opened or saved by bare name resolve there.
 */
#include "editor/frm_edito1.h"

#include "platform/services.h"

namespace varendil {

using namespace platform;

frmEdito1::frmEdito1() : FormOf(QStringLiteral("frmEdito1")) {}

frmEdito1& frmEdito1::DefaultInstance()
{
    return forms().defaultInstance<frmEdito1>();
}

Form::Design frmEdito1::design() const
{
    return Design{8000, 9000, QStringLiteral("Diario Rúnico"), kSysButtonHighlight, nullptr};
}

void frmEdito1::buildControls(FrmEdito1Controls&, QWidget*) {}

void frmEdito1::Form_Load()
{
    services().folders->setCurrentDirectory(services().folders->programFolder());
}

}  // namespace varendil
