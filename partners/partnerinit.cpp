#include "partners/partnerinit.h"

#include "communication/mail/kimenoemailek.h"
#include "partners/kzwpartnerszuro.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "partners/tipkeres.h"

namespace PartnerInit {

void Initialization()
{
    // The saved filter sets of the list forms: one empty prefix and the
    // root group of the form's filter panel.
    using Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas;
    KimenoEmailek::LekerdezesParameterKezeloMegnyitasProc = [](TForm* Form, QWidget* FilterGroup) {
        LekerdezesParameterKezeloMegnyitas(0, Form, {QString()}, QString(), {FilterGroup});
    };
    TipKeres::LekerdezesParameterKezeloMegnyitasProc = [](QWidget* Form) {
        auto* f = qobject_cast<TTipKeresForm*>(Form);
        LekerdezesParameterKezeloMegnyitas(0, Form, {QString()}, QString(), {f ? f->pnlSzurok : Form});
    };
    KZW_Partner_Szuro::SzuroBeallitasokProc = [](QWidget* Panel) {
        LekerdezesParameterKezeloMegnyitas(0, Panel->window(), {QString()}, QString(), {Panel});
    };
}

}  // namespace PartnerInit
