/*
 * Keeps the notes of a job bag as HTML, supplies the default behaviour of the sheet forms and
 * chooses the form for a technology code. JegyzetekLetarolasa merges the memo columns of the head
 * into the note store under fixed indexes, and the report bands fetch them by index at print time.
 * Sheet variants register a factory; TaskaRiportValasztas maps the code to a variant, creates its
 * form at the first request and hands out the same one later. Registration therefore has to come
 * before the choice.
 */
#include "jobsheets/tervixtaskabaseform.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/db/dataset.h"
#include "platform/db/pgconnection.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextEdit>
#include "hooks/productionhooks.h"

// --- TRichEdit_Leiras_Kezelo ----------------------------------------------------

TRichEdit_Leiras_Kezelo::TRichEdit_Leiras_Kezelo(QObject* AOwner) : QObject(AOwner), FRichEdit(new QTextEdit())
{
    // The editor serves only to merge RTF fields and turn them into HTML, so it stays hidden.
    FRichEdit->setVisible(false);
    FRichEdit->setAcceptRichText(true);
}

TRichEdit_Leiras_Kezelo::~TRichEdit_Leiras_Kezelo()
{
    Torles();
    // Parented editors go with their parent; an unparented one is ours.
    if (!FRichEdit->parent())
        delete FRichEdit;
}

QWidget* TRichEdit_Leiras_Kezelo::RichEditParent() const
{
    return FRichEdit->parentWidget();
}

void TRichEdit_Leiras_Kezelo::SetRichEditParent(QWidget* Parent)
{
    FRichEdit->setParent(Parent);
    // Without an explicit hide Qt would show the editor together with its new parent.
    FRichEdit->setVisible(false);
}

void TRichEdit_Leiras_Kezelo::Torles()
{
    FTarolo.clear();
    FRichEdit->clear();
}

// The partner's note comes first, the local one is appended after it, and the result replaces
// whatever the index held.
void TRichEdit_Leiras_Kezelo::RichText_Tartalom_Letarolasa(int aIndex, TField* aPartnerCLOBMezo,
                                                           TField* aHelyiCLOBMezo)
{
    FRichEdit->clear();
    const bool Partner = aPartnerCLOBMezo && !aPartnerCLOBMezo->IsNull();
    const bool Helyi = aHelyiCLOBMezo && !aHelyiCLOBMezo->IsNull();
    if (Partner)
        GuiAdatmodul->RTFMezoHozzafuzes(aPartnerCLOBMezo, FRichEdit);
    if (Helyi)
        GuiAdatmodul->RTFMezoHozzafuzes(aHelyiCLOBMezo, FRichEdit);
    TBejegyzes& e = FTarolo[aIndex];
    // Reset before the early return, so a note stored earlier under this index does not survive
    // when both fields are null.
    e = TBejegyzes{};
    if (!Partner && !Helyi)
        return;
    // Tested on the plain text because toHtml returns a document skeleton even for an empty
    // editor. Notes with nothing but formatting or blank lines are not printable.
    if (!FRichEdit->toPlainText().trimmed().isEmpty()) {
        e.Tartalom = FRichEdit->toHtml();
        e.Nyomtathato = true;
    }
}

void TRichEdit_Leiras_Kezelo::QRRichText_Beallitasa(int aIndex, TQRRichText* aQRE, bool& oPrintable)
{
    // The same control is filled again for later records, so the old text must go even when this
    // index has no note.
    aQRE->Html.clear();
    oPrintable = false;
    const auto it = FTarolo.find(aIndex);
    if (it == FTarolo.end() || !it->second.Nyomtathato || it->second.Tartalom.isEmpty())
        return;
    aQRE->Html = it->second.Tartalom;
    oPrintable = true;
}

bool TRichEdit_Leiras_Kezelo::Nyomtathato(int aIndex) const
{
    const auto it = FTarolo.find(aIndex);
    return it != FTarolo.end() && it->second.Nyomtathato && !it->second.Tartalom.isEmpty();
}

// --- TTervixTaskaBaseForm --------------------------------------------------------

TTervixTaskaBaseForm::TTervixTaskaBaseForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), FRLK(new TRichEdit_Leiras_Kezelo(this))
{
    FRLK->SetRichEditParent(this);
}

TTervixTaskaBaseForm::~TTervixTaskaBaseForm() = default;

TQuickRep* TTervixTaskaBaseForm::Report()
{
    return nullptr;
}

TDataSet* TTervixTaskaBaseForm::TaskaSQL()
{
    return nullptr;
}

// The default refuses: it returns false with an empty error text, and Report and TaskaSQL give
// null. A usable sheet has to supply all three.
bool TTervixTaskaBaseForm::Prepare(const QString&, bool, QString& vHibauzenet, bool)
{
    vHibauzenet.clear();
    return false;
}

void TTervixTaskaBaseForm::UnPrepare() {}

void TTervixTaskaBaseForm::AdjustScreenResBekapcsolas()
{
    TervixNaplo::Naploz(QStringLiteral("Report AdjustScreenRes bekapcsolása. Előző állapot: ") +
                        kxsystools::BoolToYesNo(FAdjustScreenRes));
    FAdjustScreenRes = true;
}

void TTervixTaskaBaseForm::JegyzetekLetarolasa(TDataSet* Fej)
{
    // Cleared before the check, so a missing or closed head does not leave the previous bag's
    // notes in the store.
    FRLK->Torles();
    if (!Fej || !Fej->Active())
        return;
    // index: printing, prepress, subcontracting, delivery, binding
    static const std::pair<const char*, const char*> Mezok[] = {{"partnyommemo", "nyommemo"},
                                                                {"partelomemo", "elomemo"},
                                                                {"partalvmemo", "alvmemo"},
                                                                {"partszallmemo", "szallmemo"},
                                                                {"partkotmemo", "kotmemo"}};
    // The position in Mezok is the index under which the bands ask for the note; reordering the
    // pairs would print notes in the wrong band.
    for (int i = 0; i < 5; ++i)
        FRLK->RichText_Tartalom_Letarolasa(i, Fej->FindField(QString::fromLatin1(Mezok[i].first)),
                                           Fej->FindField(QString::fromLatin1(Mezok[i].second)));
}

// The text is returned in any case; the flag decides only whether a dialog appears too.
void TTervixTaskaBaseForm::IsmeretlenTaskaszamHiba(bool aMutassaAHibat, QString& vHibauzenet)
{
    vHibauzenet = QStringLiteral("Ismeretlen táskaszám!");
    if (aMutassaAHibat)
        frmTervixMsgDialog::TervixErrorMessage(vHibauzenet);
}

// --- variant choice ---------------------------------------------------------------

namespace TaskaRiport {

namespace {

struct TValtozatForm {
    std::function<TTervixTaskaBaseForm*()> Letrehozas;
    // Turns null when the form is destroyed, so the next choice creates a new one instead of using
    // a dangling pointer.
    QPointer<TTervixTaskaBaseForm> Form;
};

// Built at first use, so registrations made during static initialisation already find the map.
std::map<TValtozat, TValtozatForm>& Valtozatok()
{
    static std::map<TValtozat, TValtozatForm> v;
    return v;
}

}  // namespace

// The first match wins, so the order matters. The installation's profile comes before the
// technology code, except Csoport5088, which is asked last: there code 100 still gives Boritek,
// while the remaining codes give MTekercs.
TValtozat Valtozat(int aTechKod)
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    if (p.Csomagolo())
        return TValtozat::Pack;
    if (p.Csalad1())
        return TValtozat::Tolvenk;
    if (p.Csalad238())
        return TValtozat::VJB;
    if (p.Csalad488())
        return TValtozat::VQNX;
    if (TervixCommonTools::IsProgramKod(QStringLiteral("VIDEDERAVAV")))
        return TValtozat::Klise;
    if (aTechKod == 40 || aTechKod == 42 || aTechKod == 43)
        return TValtozat::MTekercs;
    if (aTechKod == 100)
        return TValtozat::Boritek;
    if (p.Csoport5088())
        return TValtozat::MTekercs;
    return TValtozat::Alap;
}


// Gives an empty text when no hook is installed or Kod is not positive.
QString StancTulajdonsagok(int Kod, bool UresKihagy)
{
    QString s;
    if (ProductionHooks.StancErtekekSzovegkentProc && Kod > 0)
        ProductionHooks.StancErtekekSzovegkentProc(Kod, QStringLiteral("T"), UresKihagy, s, false);
    return s.trimmed();
}

// A second registration replaces the factory, but a form already created stays in use.
void Regisztralas(TValtozat Valtozat, std::function<TTervixTaskaBaseForm*()> Letrehozas)
{
    Valtozatok()[Valtozat].Letrehozas = std::move(Letrehozas);
}

}  // namespace TaskaRiport

TTervixTaskaBaseForm* TaskaRiportValasztas(int aTechKod)
{
    using namespace TaskaRiport;
    TervixNaplo::Naploz(QStringLiteral("Táska riport kiválasztása."));
    TValtozat v = Valtozat(aTechKod);
    auto& tabla = Valtozatok();
    // A variant without a factory falls back to Alap. If that is not registered either, the result
    // is null and the caller must handle it.
    if (!tabla[v].Letrehozas)
        v = TValtozat::Alap;
    TValtozatForm& f = tabla[v];
    TTervixTaskaBaseForm* Eredmeny = nullptr;
    if (f.Letrehozas) {
        if (!f.Form)
            f.Form = f.Letrehozas();
        Eredmeny = f.Form;
    }
    TervixNaplo::Naploz(QStringLiteral("Táska riport kiválasztás vége."));
    return Eredmeny;
}
