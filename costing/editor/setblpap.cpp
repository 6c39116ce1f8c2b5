/*
 * Fills one slot of a booklet part with a material chosen from bletpapir. SlotMezok builds the
 * five target columns from the slot suffix; Leiras pairs them by position with the source columns
 * for the picker engine. SetBlPapir stores the slot and copy mode before it starts the base
 * class's Valasztas, because Megjelenites reads both when it sets up the engine and binds the
 * edits. The slot can differ from one showing to the next, so that setup is repeated there and not
 * left to the constructor.
 */
#include "costing/editor/setblpap.h"

#include "costing/editor/blpaptorzs.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>

namespace SetBlPap {

// The order name, width, price, weight, face is relied on by position in Leiras, Megjelenites and
// HozottAnyagClick. Slot "2" gives Papir2Nev, Papir2x, Papir2Ar, Papir2suly and face2.
QStringList SlotMezok(const QString& Mezo)
{
    return {QStringLiteral("Papir") + Mezo + QStringLiteral("Nev"), QStringLiteral("Papir") + Mezo + QStringLiteral("x"),
            QStringLiteral("Papir") + Mezo + QStringLiteral("Ar"), QStringLiteral("Papir") + Mezo + QStringLiteral("suly"),
            QStringLiteral("face") + Mezo};
}

TAnyagValasztoLeiras Leiras(const QString& Mezo)
{
    TAnyagValasztoLeiras l;
    l.Tabla = QStringLiteral("bletpapir");
    l.Rendezes = QStringLiteral("nev");
    l.SulyMezo = QStringLiteral("vastagsag");
    l.Vedelmek = {QStringLiteral("P")};
    const QStringList cel = SlotMezok(Mezo);
    const QStringList forras{QStringLiteral("nev"), QStringLiteral("x"), QStringLiteral("ar"), QStringLiteral("suly"),
                             QStringLiteral("face")};
    // Target i takes source i, so both lists must keep the same length and order. The {0} puts
    // each copy under the single flag "P".
    for (int i = 0; i < cel.size(); ++i)
        l.Masolasok.append({cel[i], forras[i], {0}, {}, {}});
    return l;
}

}  // namespace SetBlPap

TSetBlPapForm::TSetBlPapForm(QObject* AOwner) : TValasztoAblakAlap(AOwner)
{
    // Uses the default slot "1" until Megjelenites sets the engine up for the slot asked for.
    ValasztoBeallitas(SetBlPap::Leiras(mezo));
    Init();
}

TSetBlPapForm::~TSetBlPapForm() = default;

void TSetBlPapForm::Init()
{
    setupUi(this);
    RacsBeallitas(cxGrid1, {{QStringLiteral("nev"), QStringLiteral("Megnevezés")},
                               {QStringLiteral("suly"), QStringLiteral("g/m2")},
                               {QStringLiteral("vastagsag"), QStringLiteral("µm")},
                               {QStringLiteral("x"), QStringLiteral("Szél.")},
                               {QStringLiteral("ar"), QStringLiteral("Ár")}});
    connect(btnValaszt, &QPushButton::clicked, this, [this] { Valaszto()->Valaszt(); });
    connect(btnHozott, &QPushButton::clicked, this, [this] { HozottAnyagClick(); });
    connect(btnTorzs, &QPushButton::clicked, this, [this] {
        TorzsMegnyitas([] {
            std::unique_ptr<TBlPapTorzsForm, TFormDeleter> f(CreateForm<TBlPapTorzsForm>(nullptr));
            f->ShowModal();
        });
    });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    SzuroBeallitas(nullptr, nullptr, QString(), chkVastagsag, cbVastagsag,
                   QStringLiteral("select distinct vastagsag from bletpapir "), QStringLiteral("vastagsag"));
}

void TSetBlPapForm::SetBlPapir(TDataSet* BlTag, const QString& Mezo, bool PapirMod)
{
    mezo = Mezo;
    papirmod = PapirMod;
    Valasztas(BlTag);
}

void TSetBlPapForm::Megjelenites()
{
    // a slot of its own: the engine's columns follow it
    TDataSet* tag = Tag();
    ValasztoBeallitas(SetBlPap::Leiras(mezo));
    Valaszto()->SetTag(tag);
    Valaszto()->SetModositas(papirmod ? pmSemmi : pmMind);
    const QStringList cel = SetBlPap::SlotMezok(mezo);
    // Same order as SlotMezok: the loop runs over that list, so a further column there needs a
    // further edit here.
    TcxCustomEdit* edits[] = {edNev, edX, edAr, edSuly, edFace};
    for (int i = 0; i < cel.size(); ++i) {
        edits[i]->DataBinding()->SetDataSource(dsTag);
        edits[i]->DataBinding()->SetDataField(cel[i]);
    }
    SzuresClick();
}

void TSetBlPapForm::HozottAnyagClick()
{
    const QStringList cel = SetBlPap::SlotMezok(mezo);
    Valaszto()->HozottAnyag(cel[0], QString(), cel[2]);
}

void TSetBlPapForm::Bezaras()
{
    // Back to the member's default; SetBlPapir overwrites it at the next showing.
    papirmod = true;
}
