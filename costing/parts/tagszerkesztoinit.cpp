#include "tagszerkesztoinit.h"

#include "communication/letters/vissza.h"
#include "costing/editor/munka.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/tablaplotterszerkesztok.h"
#include "costing/parts/technologiaregisztracio.h"

#include <QPointer>

namespace TagSzerkesztoInit {

namespace {

// The calculation-level cost list of the calculation editor.
Munka::TMunkaKtgLista MunkaKtgLista(QWidget* Hely, std::function<void()> Valtozott)
{
    TKtgListaFrame* frame = nullptr;
    frameKtglistak::KtgListaFrameLetrehozas(frame, Hely, QStringLiteral("termek"), QStringLiteral("MunkaKtg"), false,
                                            nullptr);
    frame->KtgListaValtozott = std::move(Valtozott);
    frame->show();
    QPointer<TKtgListaFrame> f(frame);
    return {[f](int Kod, bool Szerkesztheto) {
                if (f)
                    f->Setenabled2(Kod, Szerkesztheto);
            },
            [f] {
                if (f)
                    f->KtgFrameOff();
            }};
}

}  // namespace

void Initialization()
{
    Munka::TechnologiakRegisztralasaProc = TechnologiaRegisztracio::TechnologiakRegisztralasa;
    Munka::KtgListaFrameLetrehozasProc = MunkaKtgLista;
    Vissza::TechnologiaLevelTetelekProc = TechnologiaRegisztracio::TechnologiaLevelTetelek;
    IvesTagForm::IvesTagRegisztralas();
    TablaPlotterSzerkesztok::Regisztralas();
}

}  // namespace TagSzerkesztoInit
