/*
 * Decides which part editors the calculation editor offers and plugs in those that have a factory.
 * Factories are kept in one map under their routine's name; TechnologiaRegisztraciok turns the
 * installation's profile into an ordered table, and TechnologiakRegisztralasa joins the two by
 * that name. A factory therefore has to be in the map before the dispatcher runs, since a row
 * without one is logged and passed over. Besides this, the letter items are forwarded through
 * assignable procedure variables, and a technology without a machine gets a placeholder row in the
 * database.
 */
#include "costing/parts/technologiaregisztracio.h"

#include "costing/editor/munka.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "platform/db/pgconnection.h"
#include "platform/core/exceptions.h"
#include "platform/gui/forms.h"
#include "ui/guidatamodule.h"

#include <QHash>
#include "hooks/interfaceshooks.h"

namespace TechnologiaRegisztracio {

// Empty until the unit that supplies the items assigns them; TechnologiaLevelTetelek tests each
// one before the call, so an unassigned one adds nothing.
std::function<void(TDataSet*, TDataSet*)> BookletLevelTetelekProc;
std::function<void(TDataSet*, TDataSet*)> KasirLevelTetelProc;
std::function<void(TDataSet*, TDataSet*)> TagPapirLevelTetelekProc;
std::function<void(TDataSet*, TDataSet*)> TarsitottAnyagLevelTetelekProc;

namespace {

// A static local is built on the first call, so a factory may be registered even while other
// units' static objects are still being initialised.
QHash<QString, TTagSzerkesztoGyar>& Gyarak()
{
    static QHash<QString, TTagSzerkesztoGyar> g;
    return g;
}

// The table of the registrations, one row per routine.
TTechRegisztracio Ives()
{
    // Used at two places in the table. Their conditions are opposite in IvesDigitalisUtan(), so
    // the row appears at most once.
    return {QStringLiteral("IvesTag.IvesRegisztralas"), 1, QStringLiteral("Új íves"), true, 1,
            QStringLiteral("UjIvesTag"), QStringLiteral("EditIvesTag"), {}};
}
TTechRegisztracio Screen()
{
    return {QStringLiteral("dmDigit.ScreenRegisztralas"), 25, QStringLiteral("Új Screen"), true, 25,
            QStringLiteral("UjScreenTag"), QStringLiteral("EditScreenTag"), {}};
}

}  // namespace

std::vector<TTechRegisztracio> TechnologiaRegisztraciok(const TNyomdaProfil& P)
{
    std::vector<TTechRegisztracio> r;
    if (P.Csalad488())
        return r;
    // Appends the row when the condition holds. The order of the calls is the order of the
    // buttons, so moving a line moves a button.
    auto ha = [&r](bool Feltetel, TTechRegisztracio R) {
        if (Feltetel)
            r.push_back(std::move(R));
    };
    const QString ujTekercs = QStringLiteral("Új tekercs");
    ha(!P.IvesDigitalisUtan() && P.Technologia(22), Ives());
    ha(P.Technologia(42), {QStringLiteral("IvesTag.DobozRegisztralas"), 15, QStringLiteral("Új doboz"), true, 15,
                           QStringLiteral("UjIvesTag"), QStringLiteral("EditIvesTag"), {}});
    // No caption, so the dispatcher adds no button; the factory still runs and code 60 is still
    // recorded.
    ha(P.Technologia(1), {QStringLiteral("dmKTabla.KTablaRegisztralas"), 60, {}, false, 60, {}, {}, {}});
    ha(P.Technologia(4), {QStringLiteral("dmDigit.DigitRegisztralas"), 20, QStringLiteral("Új digitális"), true, 20,
                          QStringLiteral("UjDigitTag"), QStringLiteral("EditDigitTag"), {}});
    ha(P.Technologia(5), {QStringLiteral("dmDigit.PlotterRegisztralas"), 22, QStringLiteral("Új plotter"), true, 22,
                          QStringLiteral("UjPlotterTag"), QStringLiteral("EditPlotterTag"), {}});
    // The later position, behind digital and plotter. Here the row does not depend on switch 22,
    // unlike the earlier one.
    ha(P.IvesDigitalisUtan(), Ives());
    ha(P.Technologia(30), {QStringLiteral("DFlexoRegisztralas"), 42, QStringLiteral("Új d.tekercs"), false, 42,
                           QStringLiteral("UjFlexoTag"), QStringLiteral("EditDFlxTag"), {}});
    ha(P.Technologia(18), {QStringLiteral("InfoTagRegisztralas"), 50,
                           P.Csomagolo() ? QStringLiteral("Új áru") : QStringLiteral("Új info"), false, 50,
                           QStringLiteral("UjInfoTag"), QStringLiteral("EditInfoTag"), {}});
    ha(P.Technologia(39), {QStringLiteral("KartonTagRegisztralas"), 27, QStringLiteral("Új karton"), false, 27,
                           QStringLiteral("UjInfoTag"), QStringLiteral("EditInfoTag"), {}});
    // Kod -1 means that no code is recorded as having an editor, while FormTechKod still tells the
    // factory which instance is meant, here 12.
    ha(P.Technologia(9), {QStringLiteral("dmTekercs.LeporelloRegisztralas"), -1, ujTekercs, true, 12,
                          QStringLiteral("UjLeporelloTag"), QStringLiteral("EditLeporelloTag"), {}});
    ha(P.Technologia(6), {QStringLiteral("dmTekercs.TekercsRegisztralas"), -1, ujTekercs, true, 10,
                          QStringLiteral("UjTekercsTag"), QStringLiteral("EdittekercsTag"), {}});
    ha(P.Technologia(7), {QStringLiteral("FlexoTag.FlexoRegisztralas"), 40, QStringLiteral("Új flexo"), false, 40,
                          QStringLiteral("UjFlexoTag"), QStringLiteral("EditFLXTag"), {}});
    ha(P.Technologia(14), {QStringLiteral("dmSzita.SzitaRegisztralas"), 30, QStringLiteral("Új szita"), true, 30,
                           QStringLiteral("UjIvesTag"), QStringLiteral("EditIvesTag"),
                           QStringLiteral("TSzitaData.ListSzitaTagktg")});
    ha(P.Technologia(24), {QStringLiteral("dmDigit.TablaRegisztralas"), 23,
                           P.Csomagolo() ? QStringLiteral("Új karton") : QStringLiteral("Új tábla"), true, 23,
                           QStringLiteral("UjTablaTag"), QStringLiteral("EditTablaTag"), {}});
    ha(P.Technologia(25), {QStringLiteral("dmDigit.NFRegisztralas"), 24, ujTekercs, true, 24, QStringLiteral("UjNFTag"),
                           QStringLiteral("EditNFTag"), {}});
    ha(P.Technologia(31), {QStringLiteral("OfszetTekercsRegisztralas"), 43, QStringLiteral("Új ofszet tek."), false,
                           43, QStringLiteral("UjFlexoTag"), QStringLiteral("EditFLXTag"), {}});
    ha(P.Csomagolo(), {QStringLiteral("HabTagRegisztralas"), 26, QStringLiteral("Új hab"), false, 26,
                       QStringLiteral("UjInfoTag"), QStringLiteral("EditInfoTag"), {}});
    // This row closes the table: the rows gathered so far stay, but the two below it are not
    // considered.
    if (P.OntesTechnologia()) {
        r.push_back({QStringLiteral("Ontestag.OntesRegisztralas"), -1, QStringLiteral("Új öntés"), false, 51,
                     QStringLiteral("UjOntesTag"), QStringLiteral("EditOntesTag"),
                     QStringLiteral("TOntesTagForm.ListOntesTagktg")});
        return r;
    }
    ha(P.LDBLeporello(), {QStringLiteral("dmTekercs.LDBLeporelloRegisztralas"), -1, ujTekercs, true, 14,
                          QStringLiteral("UjLeporelloTag"), QStringLiteral("EditLeporelloTag"), {}});
    ha(P.ScreenTechnologia(), Screen());
    return r;
}

// A second registration under the same name replaces the first. The name must match the table's
// Rutin exactly, or the row finds no factory.
void SzerkesztoGyarRegisztralas(const QString& Rutin, TTagSzerkesztoGyar Gyar)
{
    Gyarak().insert(Rutin, std::move(Gyar));
}

void SzerkesztoGyarTorles(const QString& Rutin)
{
    Gyarak().remove(Rutin);
}

void TechnologiakRegisztralasa(TMunkaForm& Form)
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // The table would be empty for this family anyway; its own registration runs instead, if one
    // has been assigned.
    if (p.Csalad488()) {
        if (InterfacesHooks.VQNXSzerkesztoRegisztralasProc)
            InterfacesHooks.VQNXSzerkesztoRegisztralasProc(Form);
        return;
    }
    for (const TTechRegisztracio& r : TechnologiaRegisztraciok(p)) {
        const auto gyar = Gyarak().constFind(r.Rutin);
        if (gyar == Gyarak().constEnd()) {
            // This build has no editor for the technology: no button, and
            // the technology does not count as having an editor.
            TervixNaplo::Naploz(QStringLiteral("Nincs szerkesztő: ") + r.Rutin);
            continue;
        }
        // The iterator points into the map, so a factory must not add or remove factories while it
        // runs.
        TTagSzerkeszto sz = (*gyar)(r, Form);
        if (!r.Felirat.isEmpty()) {
            TButton* b = Form.AddUjTechGomb();
            b->setText(r.Forditott ? kxsimpletranstools::GlobalTransTool()->CrossTransEx(r.Felirat) : r.Felirat);
            // The operation is copied into the handler because sz ends with this round of the
            // loop. With the button as context, the connection ends when the button does.
            if (sz.UjTag)
                QObject::connect(b, &QPushButton::clicked, b, [uj = sz.UjTag] { uj(); });
        }
        if (sz.EditTag)
            Form.EditTagList->AddProc(sz.EditTag);
        // Two conditions: the row has a code, and the data module exists at this moment.
        if (r.Kod >= 0 && GuiAdatmodul)
            GuiAdatmodul->TechkodRegisztralas(r.Kod);
        if (sz.KtgProc && GyekDataModule::TechKontroller)
            GyekDataModule::TechKontroller->TervixListTagKtgList()->AddProc(sz.KtgProc);
    }
}

void TechnologiaLevelTetelek(TDataSet* Tag, TDataSet* Levelal)
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // Holds pointers to the variables, not copies of the procedures. The rows do not exclude each
    // other: with switches 9 and 37 both on, both procedures run, in this order.
    const std::pair<bool, const std::function<void(TDataSet*, TDataSet*)>*> sorrend[] = {
        {p.Csalad251(), &BookletLevelTetelekProc},
        {p.Technologia(11), &KasirLevelTetelProc},
        {p.Technologia(9), &TagPapirLevelTetelekProc},
        {p.Technologia(37), &TarsitottAnyagLevelTetelekProc}};
    for (const auto& [ha, proc] : sorrend)
        if (ha && *proc)
            (*proc)(Tag, Levelal);
}

int HelyettesitoGep(TPgConnection* Kapcsolat, int TechKod)
{
    const QString elso = QStringLiteral("select min(kod) from gep where techkod=$1");
    // min() over no rows still gives one row holding null, so null means that the technology has
    // no machine yet.
    QVariant kod = Kapcsolat->QueryValue(elso, {TechKod});
    if (!kod.isNull())
        return kod.toInt();
    // The machine table has no key sequence: the next free code. A code
    // taken meanwhile by another workstation's machine skips the insert as
    // a second placeholder does; the next round takes the next code.
    for (int i = 0; i < 10; ++i) {
        // With 41 as the highest code the new machine gets 42; in an empty table coalesce gives 0
        // + 1 = 1. The code is then read back instead of being assumed, because the insert may
        // have been skipped.
        Kapcsolat->ExecSQL(QStringLiteral("insert into gep (kod, nev, techkod)"
                                          " select coalesce(max(kod), 0) + 1, '- - -', $1 from gep"
                                          " on conflict do nothing"),
                           {TechKod});
        kod = Kapcsolat->QueryValue(elso, {TechKod});
        if (!kod.isNull())
            return kod.toInt();
    }
    // Reached after ten rounds in which no machine of the technology could be read back.
    throw Exception(QStringLiteral("A helyettesítő gép nem hozható létre."));
}

int InfoGepLetrehozas()
{
    // 0 stands for not looked up yet. If the lookup throws, it stays 0 and the next call tries
    // again.
    static int kod = 0;
    if (kod == 0)
        kod = HelyettesitoGep(DefaultPgConnection(), 50);
    return kod;
}

}  // namespace TechnologiaRegisztracio
