/*
 * Edits a sheet-fed printing part, or a box part when the form code is 15, in one window class
 * configured by the installation profile. The IvesTag functions hold the rules and dialogs and
 * work on the presenter and datasets, while the window turns widget events into field writes and
 * redraws itself from the row with Frissites. GetIvesTagForm creates the window, sets FormTechKod
 * and then calls InitTagform, which builds the presenter, the variant and the panels in that
 * order. The FBetoltes flag separates filling the widgets from user edits, so handlers must
 * respect it. OK runs through IvesTag::OkGomb, and the embedded save through MentesBtnClick.
 */
#include "costing/parts/ivestag.h"

#include "communication/attachments/fajlok.h"
#include "costing/editor/checktag.h"
#include "costing/editor/gep.h"
#include "costing/editor/montirvazlattorzs.h"
#include "costing/editor/munka.h"
#include "costing/editor/partszin.h"
#include "costing/editor/setpapir.h"
#include "costing/editor/szinek.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/booklet.h"
#include "costing/parts/dmvjb.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/kasirdata.h"
#include "costing/parts/ktglistaadatok.h"
#include "costing/parts/szitaszinpanel.h"
#include "costing/parts/tagbont.h"
#include "costing/parts/tagkiloves.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include <cmath>
#include "hooks/productionhooks.h"

using TagSzerkeszto::TTagSzerkesztoAlap;

namespace IvesTag {

// Default for TagEllenorzesProc. It hands back the help button the check form already holds, so
// the assignment doesn't change, and opens the check window only when the result is flagged as
// blinking.
void AlapTagEllenorzes(TTagSzerkesztoAlap& P)
{
    if (Ellenorzes(P, Checktag::GetCheckTagForm()->SugoBtn).Villog)
        Checktag::CheckTagMegjelenites();
}

// Replaceable at run time. An empty function is allowed: the last OK rule tests it before calling
// and then skips the check.
std::function<void(TTagSzerkesztoAlap& P)> TagEllenorzesProc = AlapTagEllenorzes;

namespace {

using TervixRovid::Tr;

// Writes one field and leaves the dataset state alone, so the row must already be in edit or
// insert mode where that is required.
void Ir(TDataSet* d, const char* Mezo, const QVariant& Ertek)
{
    d->FieldByName(QLatin1String(Mezo))->SetAsVariant(Ertek);
}

// Gives 0 when no calculation is attached, open or filled, so the caller needs no test of its own.
int MunkaTaska(TTagSzerkesztoAlap& P)
{
    TDataSet* m = P.Munka();
    if (!m || !m->Active() || m->IsEmpty())
        return 0;
    return m->FieldByName(QStringLiteral("taska"))->AsInteger();
}

}  // namespace

// Builds the presenter's descriptor: texts, the machine query, the material chooser and the OK
// rules. The rules are added in a deliberate order, as the paper rule uses what the PMS rule has
// read.
TagSzerkeszto::TTagSzerkesztoLeiras Leiras(int FormTechKod, const TNyomdaProfil& Profil)
{
    using namespace TagSzerkeszto;
    TTagSzerkesztoLeiras l;
    l.Nev = QStringLiteral("TIvesTagForm");
    l.Felirat = QStringLiteral("Íves tag");
    l.TechKod = FormTechKod;
    l.AjanlatZarolas = true;
    l.ModositasKezdete = QStringLiteral("Íves tag módosítás kezdete.");
    l.ModositasVege = QStringLiteral("Íves tag módosítás vége.");
    // Box parts print on the sheet-fed machines too.
    l.GepSQL = QStringLiteral("select * from gep where techkod=1 and aktiv=true order by kod");
    // Replaces the query above; the two differ only in sorting by name instead of code.
    if (Profil.GepListaNevSzerint())
        l.GepSQL = QStringLiteral("select * from gep where techkod=1 and aktiv=true order by nev");
    // The chooser gets the part and machine datasets directly; Mod is the presenter's plain
    // integer turned into the chooser's own mode type.
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int Mod) {
        return SetPapir::SetPapirValasztasEredmeny(P.Tag(), P.Gep(), Tpapirmodositvedett(Mod));
    };
    // On this family a new part starts with montir switched off.
    if (Profil.Csalad427())
        l.UjTagAlap = [](TTagSzerkesztoAlap& P) { Ir(P.Tag(), "montir", false); };
    // A part with 0 in oldal is refused with this message; the next rule does the same for
    // maxoldal.
    l.OkSzabalyok.push_back(Tiltas(QStringLiteral("terjedelem"),
                                   [](TTagSzerkesztoAlap& P) { return P.Egesz(QStringLiteral("oldal")) == 0; },
                                   QStringLiteral("Nem adott meg terjedelmet!")));
    l.OkSzabalyok.push_back(Tiltas(QStringLiteral("kilövés"),
                                   [](TTagSzerkesztoAlap& P) { return P.Egesz(QStringLiteral("maxoldal")) == 0; },
                                   QStringLiteral("Nem adott meg kilövést!")));
    if (Profil.JobSpecifikacio()) {
        // The job attributes are read once per check by the first rule.
        auto spec = std::make_shared<TSpecEgyezes>();
        // Both lambdas hold the same shared struct, which also keeps it alive after this function
        // returns. This one fills it and then asks if the part's pms differs from the required
        // value, for example pms false while PmsKell is true.
        l.OkSzabalyok.push_back(Kerdes(
            QStringLiteral("PMS"),
            [spec](TTagSzerkesztoAlap& P) {
                *spec = dmVJB::GetVJBData()->SpecEllenorzes(MunkaTaska(P), P.Szoveg(QStringLiteral("papirnev")));
                return P.Tag()->FieldByName(QStringLiteral("pms"))->AsBoolean() != spec->PmsKell;
            },
            QStringLiteral("A PMS beállítás nem egyezik a specifikációval. Folytatja?")));
        // Reads the struct filled by the PMS rule, so it must stay behind that rule in the list.
        TOkSzabaly papir = Kerdes(
            QStringLiteral("papír"), [spec](TTagSzerkesztoAlap&) { return !spec->PapirMegvan; },
            QStringLiteral("A papír név nem szerepel a specifikációban. Folytatja?"));
        papir.CsakHaRendben = true;
        l.OkSzabalyok.push_back(papir);
    }
    // The fixed message is empty because the text depends on the difference found. The condition
    // and UzenetFv each run the template check for themselves, so neither relies on state left by
    // the other.
    TOkSzabaly sablon = Kerdes(
        QStringLiteral("montírvázlat"),
        [](TTagSzerkesztoAlap& P) {
            QString elteres;
            montirvazlattorzs::MontirvazlatEllenorzes(P.Tag(), elteres);
            return !elteres.isEmpty();
        },
        QString());
    sablon.UzenetFv = [](TTagSzerkesztoAlap& P) {
        QString elteres;
        montirvazlattorzs::MontirvazlatEllenorzes(P.Tag(), elteres);
        return elteres + QStringLiteral("\n\n") + QStringLiteral("Bezárja az ablakot?");
    };
    // Refers to the rule added below by its name, so the two spellings must stay identical.
    sablon.Kihagy = {QStringLiteral("ellenőrzés")};
    l.OkSzabalyok.push_back(sablon);
    // Exists for its side effect: it runs the part check and then returns false, so it never
    // blocks OK. Being last, it comes after the rules that can refuse or ask.
    l.OkSzabalyok.push_back(Tiltas(QStringLiteral("ellenőrzés"),
                                   [](TTagSzerkesztoAlap& P) {
                                       if (TagEllenorzesProc)
                                           TagEllenorzesProc(P);
                                       return false;
                                   },
                                   QString()));
    return l;
}

// Turns the profile switches and the form code into plain settings that ValtozatBeallitas and
// PanelekLetrehozasa apply. It reads no widget and no table; what depends on the database comes in
// as VanStanc and MeretZ.
TIvesValtozat Valtozat(const TNyomdaProfil& Profil, int FormTechKod, bool VanStanc, bool MeretZ)
{
    TIvesValtozat v;
    v.Pms = v.Tripla = v.Specifikacio = Profil.JobSpecifikacio();
    v.Alnyomat = Profil.IvesAlnyomat();
    v.GepNevSzerint = Profil.GepListaNevSzerint();
    // The first matching switch wins. The first field is nyomasmod in all three branches; a second
    // field always comes with its own label. With no match the list stays empty and the whole
    // group is hidden.
    if (Profil.IvesModositoFestek()) {
        v.ModositoMezok = {QStringLiteral("nyomasmod"), QStringLiteral("festekmod")};
        v.ModositoFelirat2 = QStringLiteral("Festék:");
    } else if (Profil.IvesModositoNyomas()) {
        v.ModositoMezok = {QStringLiteral("nyomasmod")};
    } else if (Profil.IvesModositoHozalek()) {
        v.ModositoMezok = {QStringLiteral("nyomasmod"), QStringLiteral("hozmod")};
        v.ModositoFelirat2 = QStringLiteral("Hozzálék:");
    }
    v.LakkKulon = Profil.IvesLakkKulon();
    // If both switches are on, "Alv. lemez" is the caption, yet CsakTag below still follows the
    // category switch. An empty caption hides the box.
    if (Profil.IvesCtpAlvLemez())
        v.CtpFelirat = QStringLiteral("Alv. lemez");
    else if (Profil.IvesCtpKategoria())
        v.CtpFelirat = QStringLiteral("CtP kategória");
    v.CsakTag = Profil.IvesCtpKategoria();
    v.ArTipus = Profil.IvesArTipus();
    v.ArEgyseg = Profil.EuroAnyagar() ? QStringLiteral("EUR") : QStringLiteral("Ft");
    v.Szinek = v.Booklet = Profil.Csalad251();
    v.SzitaKtg = Profil.IvesSzitaKtg();
    v.Stanc = VanStanc;
    v.Kasir = Profil.Technologia(11);
    v.Szamol = Profil.IvesSzamolGomb();
    // A box part shows the third dimension whatever the installation's setting.
    v.MeretZ = MeretZ || FormTechKod == 15;
    v.OldalEllenorzes = FormTechKod == 1 && !Profil.Csalad325485();
    v.UjTagMontirNelkul = Profil.Csalad427();
    // Code 15 swaps the wording, for example "db/ív" instead of "oldal/ív", and hides the kotiv
    // row.
    const bool doboz = FormTechKod == 15;
    v.KilovesEgyseg = doboz ? QStringLiteral("db/ív") : QStringLiteral("oldal/ív");
    v.OldalFelirat = doboz ? QStringLiteral("Grafika:") : QStringLiteral("Terjedelem:");
    v.KilovesGomb = doboz ? QStringLiteral("Kirakás:") : QStringLiteral("Kilövés:");
    v.SzinFelirat = doboz ? QStringLiteral("féle Szín:") : QStringLiteral("Szín:");
    v.KotivSor = !doboz;
    v.Forgatas = ForgatasElemek(Profil);
    return v;
}

// The position of an item is what gets stored in kiloves, so reordering or inserting items would
// change the meaning of saved parts.
QStringList ForgatasElemek(const TNyomdaProfil& Profil)
{
    if (Profil.JobSpecifikacio())
        return {QStringLiteral("Átfordítva"), QStringLiteral("SF. Beforg."), QStringLiteral("- - - - - - -"),
                QStringLiteral("Buktatva")};
    QStringList e = {QStringLiteral("Schön-wieder"), QStringLiteral("Beforgatás"), QStringLiteral("Buktatás")};
    // Only the text at index 1 changes; the stored value and the handling in ForgatasValtozas stay
    // the same.
    if (Profil.IvesAtforditas())
        e[1] = QStringLiteral("Átfordítás");
    return e;
}

// Stores the turning mode and the flags that follow from it. Index 1 gives sf true and, where sw
// follows the machine, sw false; index 0 on an sw machine gives sf false and sw true. Without that
// profile switch sw is left untouched.
void ForgatasValtozas(TDataSet* Tag, int Index, bool GepSw, const TNyomdaProfil& Profil)
{
    Ir(Tag, "kiloves", Index);
    const bool sf = Index == 1 || Index == 2;
    Ir(Tag, "sf", sf);
    if (Profil.ForgatasSwGeptol())
        Ir(Tag, "sw", GepSw && !sf);
}

// Applies the effects of a machine change to the row.
void GepValtozas(TDataSet* Tag, bool Ismert, bool GepSw, const TNyomdaProfil& Profil)
{
    // Only a row still being inserted gets its sw flag adjusted, so a saved part keeps the user's
    // choice. Without the UjTagSwGeptol switch the flag is only ever cleared, for a machine that
    // lacks sw, and never turned on.
    if (Ismert && Tag->State() == dsInsert) {
        if (Profil.UjTagSwGeptol())
            Ir(Tag, "sw", GepSw);
        else if (!GepSw)
            Ir(Tag, "sw", false);
    }
    // Reset on each machine change, for saved parts too and also when the machine isn't known.
    for (const char* m : {"nezj", "nezb", "nezf", "nezl"})
        Ir(Tag, m, -1);
}

// Compares the copies of all covers with the copies of the product and returns the message, or an
// empty string if there is nothing to report. It applies only to a part of tipus 3 with fixpld
// set, and only where the profile asks for the check.
QString BoritoPldKulonbseg(TDataSet* Tag, TDataSet* Munka, const TNyomdaProfil& Profil)
{
    if (!Profil.BoritoPldEllenorzes() || Tag->FieldByName(QStringLiteral("tipus"))->AsInteger() != 3 ||
        !Tag->FieldByName(QStringLiteral("fixpld"))->AsBoolean())
        return QString();
    const int munka = Munka->FieldByName(QStringLiteral("kod"))->AsInteger();
    QVariant db;
    TervixQuery::GetSQLValue(QStringLiteral("select count(tag.kod) from tag where tag.tipus = 3 and munka = :munka"),
                             {QStringLiteral("munka")}, {munka}, QString(), db);
    // Counts covers already in the table, so the first cover isn't compared before it has been
    // saved.
    if (db.toInt() < 1)
        return QString();
    QVariant osszeg;
    // Leaves out the edited part, because its stored db may differ from the value on screen, which
    // is added below. With other covers at 300 and 150 and 50 on screen, the total is 500: no
    // message for a product of 500, a message for 600.
    TervixQuery::GetSQLValue(
        QStringLiteral("select sum(tag.db) from tag where tag.tipus = 3 and munka = :munka and tag.kod <> :kod"),
        {QStringLiteral("munka"), QStringLiteral("kod")}, {munka, Tag->FieldByName(QStringLiteral("kod"))->AsInteger()},
        QString(), osszeg);
    // Summed in 64 bits. If no other cover exists the sum is null, which converts to 0.
    const qint64 borito = osszeg.toLongLong() + Tag->FieldByName(QStringLiteral("db"))->AsInteger();
    const qint64 pld = Munka->FieldByName(QStringLiteral("pld"))->AsInteger();
    if (borito == pld)
        return QString();
    return QStringLiteral("Különbség a borító pld.száma és a termék pld. száma között: ") + QLatin1Char('\n') +
           QStringLiteral("Termék: ") + QString::number(pld) + QStringLiteral(" pld") + QLatin1Char('\n') +
           QStringLiteral("Borító: ") + QString::number(borito) + QStringLiteral(" pld");
}


// Collects the values used so far in a column of tag, for a drop-down list. Other column names
// give an empty list; the name goes into the SQL as text, since a column can't be a bound
// parameter.
QStringList ErtekLista(const QString& Mezo)
{
    // The column comes from this list only.
    if (Mezo != QLatin1String("cszin") && Mezo != QLatin1String("felulet"))
        return {};
    QStringList l;
    // The four fixed finishes come first and are offered even if no part has used them.
    if (Mezo == QLatin1String("felulet"))
        l = {QStringLiteral("fényes lakk"), QStringLiteral("matt lakk"), QStringLiteral("fényes fólia"),
             QStringLiteral("matt fólia")};
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        // sql-from-code: the column, checked against the list above
        nullptr, QStringLiteral("select distinct %1 as ertek from tag where coalesce(%1, '') <> '' order by 1").arg(Mezo)));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const QString e = q->FieldByName(QStringLiteral("ertek"))->AsString();
        // Skips what is already listed, so a stored "matt lakk" doesn't appear beside the fixed
        // one.
        if (!l.contains(e))
            l << e;
    }
    return l;
}

// Looks the name up from the stored code each time, so the label can't lag behind the row.
QString MontirText(TDataSet* Tag)
{
    QString nev;
    montirvazlattorzs::GetMontirvazlatNev(Tag->FieldByName(QStringLiteral("montirvazlatkod"))->AsInteger(), nev);
    TervixNaplo::Naploz(QStringLiteral("Setmontirtext."));
    return nev;
}

// Lets the user pick an imposition template that fits the part's sizes, pages and turning mode. On
// cancel it returns false and leaves the row and its state as they were.
bool MontirvazlatValasztas(TTagSzerkesztoAlap& P)
{
    TDataSet* t = P.Tag();
    // Goes in as the current template and is passed by name to the dialog, whose choice is written
    // to the row afterwards.
    int kod = P.Egesz(QStringLiteral("montirvazlatkod"));
    // The machine is looked up only if it is known; an unknown one counts as having no sw.
    const bool gepsw =
        P.GepIsmert() && P.Gep()->Lookup(QStringLiteral("kod"), P.Egesz(QStringLiteral("gep")), QStringLiteral("sw")).toBool();
    if (!montirvazlattorzs::MontirvazlatValasztas(kod, P.Szam(QStringLiteral("meretx")), P.Szam(QStringLiteral("merety")),
                                                  P.Szam(QStringLiteral("vagottx")), P.Szam(QStringLiteral("vagotty")),
                                                  P.Egesz(QStringLiteral("maxoldal")), P.Egesz(QStringLiteral("kiloves")),
                                                  montirvazlattorzs::UtolsoKoteszetTipusKod, gepsw,
                                                  t->FieldByName(QStringLiteral("dupla"))->AsBoolean()))
        return false;
    // Only a row being browsed needs Edit; one already in edit or insert mode keeps its state and
    // its pending values.
    if (t->State() == dsBrowse)
        t->Edit();
    Ir(t, "montirvazlatkod", kod);
    return true;
}

// Asks for confirmation only if a template is set, and returns true only after removing it, so the
// caller refreshes just then.
bool MontirvazlatTorles(TTagSzerkesztoAlap& P)
{
    TDataSet* t = P.Tag();
    if (P.Egesz(QStringLiteral("montirvazlatkod")) <= 0 ||
        !frmTervixMsgDialog::TervixQuestion(Tr(QStringLiteral("Valóban törli a montírvázlatot a tagról?"))))
        return false;
    if (t->State() == dsBrowse)
        t->Edit();
    // Stores null rather than 0, so the field reads as having no template.
    t->FieldByName(QStringLiteral("montirvazlatkod"))->Clear();
    return true;
}

// Offers the colour chooser with the calculation's partner, or with 0 when no calculation is open.
// The row goes into edit only after a choice, so a cancelled dialog leaves no pending change.
bool SzinValasztas(TTagSzerkesztoAlap& P)
{
    TDataSet* m = P.Munka();
    const int partner = m && m->Active() && !m->IsEmpty()
                            ? TervixCommonTools::MunkaPartnerKod(m->FieldByName(QStringLiteral("kod"))->AsInteger())
                            : 0;
    QString szin = P.Szoveg(QStringLiteral("cszin"));
    if (!Partszin::PartszinValasztas(szin, partner, 0))
        return false;
    TDataSet* t = P.Tag();
    if (t->State() == dsBrowse)
        t->Edit();
    Ir(t, "cszin", szin);
    return true;
}

// Needs a saved part, because the colour editor works by part code; without one nothing opens.
void Szinek(TTagSzerkesztoAlap& P)
{
    if (P.TagKod() > 0)
        Szinek::SzinekSzerkesztes(P.TagKod());
}

// First runs the production hook, if one is installed, then opens the tool from the cost list.
// Both need a saved part, hence the early return.
void Szerszamok(TTagSzerkesztoAlap& P)
{
    if (P.TagKod() <= 0)
        return;
    if (ProductionHooks.TagStancMegjelenitesProc)
        ProductionHooks.TagStancMegjelenitesProc(P.TagKod());
    // The frame, its data and an active TagStanc dataset are required in turn; if one is missing
    // the tool window is simply not opened.
    if (TKtgListaFrame* f = P.KtgFrame(); f && f->Adatok() && f->Adatok()->TagStanc()->Active())
        f->Adatok()->SzerszamMegnyitas(true);
}

// Runs the part check and reports whether there is something to show and whether it blinks.
TEllenorzes Ellenorzes(TTagSzerkesztoAlap& P, QAbstractButton* Sugo)
{
    TCheckTagForm* f = Checktag::GetCheckTagForm();
    // Set before the check runs, so the form already has this window's button at that point.
    f->SugoBtn = Sugo;
    TEllenorzes e;
    e.Van = f->Checktag(P.Tag(), P.Munka());
    // The timer is read after the check, and counts only if the check found something.
    e.Villog = e.Van && f->Timer1->isActive();
    return e;
}

// Saves the part and tells whether the window may close. The outcome goes to Mentes even on false,
// so the caller can show the messages. With Parbeszed false, this function shows no message box.
bool OkGomb(TTagSzerkesztoAlap& P, TagSzerkeszto::TMentesEredmeny& Mentes, bool Parbeszed)
{
    Mentes = P.Mentes(Parbeszed);
    if (!Mentes.Mentve)
        return false;
    if (!Mentes.Hibak.isEmpty() || !Mentes.Figyelmeztetesek.isEmpty()) {
        if (Parbeszed)
            frmTervixMsgDialog::TervixShowMessage((Mentes.Hibak + Mentes.Figyelmeztetesek).join(QLatin1Char('\n')));
        // Messages alone don't keep the window open: a part that was costed with warnings goes on,
        // while one with messages and no costing stays for correction.
        if (!Mentes.Kalkulalva)
            return false;
    }
    // The last step can still refuse, and by then the part has already been saved.
    if (!TagBont::TagBontas(P.Tag()))
        return false;
    return true;
}

}  // namespace IvesTag

// ---- the window

namespace {

// QPointer falls back to null when its window is destroyed, so GetIvesTagForm then builds a new
// one instead of using a dead pointer. Ordinary and box parts have separate windows.
QPointer<TIvesTagForm> IvesForm, DobozForm;
// The calculation form that last asked for an editor. It may be destroyed first, so OkClick tests
// it before use.
QPointer<TMunkaForm> RegisztraloMunkaForm;

}  // namespace

// Creates what doesn't depend on the form code, which is set only after construction. The sources
// come before Init, which installs a handler on dsTag.
TIvesTagForm::TIvesTagForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsTag = new TDataSource(this);
    dsTag->setObjectName(QStringLiteral("dsTag"));
    dsMunka = new TDataSource(this);
    dsMunka->setObjectName(QStringLiteral("dsMunka"));
    Init();
}

// Must name the same method and text as the AddProc call in Init; otherwise the list would keep a
// callback into a destroyed window.
TIvesTagForm::~TIvesTagForm()
{
    TervixFormDevExUnit::GlobalErtesitesList()->RemoveProc(
        ErtesitesMethod(this, &TIvesTagForm::TervixErtesites, QStringLiteral("TervixErtesites")));
}

// The design is ivestag.ui; the presenter is made by InitTagform.
void TIvesTagForm::Init()
{
    // Creates the widgets, so it has to precede everything else here.
    setupUi(this);
    btnKiloves2->setVisible(false);
    edPapirnev->setEnabled(false);
    cbSzi->SetItems({QStringLiteral("H"), QStringLiteral("K"), QStringLiteral("-")});
    cbFelulet->SetItems(IvesTag::ErtekLista(QStringLiteral("felulet")));
    cbArtipus->addItems({QStringLiteral("Ft/ív"), QStringLiteral("Ft/kg"), QStringLiteral("Ft/m2"), QStringLiteral("Ft/m3")});
    // "ív;%": phoziv set reads "ív".
    cbPhoziv->addItems({QStringLiteral("%"), QStringLiteral("ív")});

    // Gives the row ready for writing, or null while the widgets are being filled, before the
    // presenter exists or with no part loaded. Without the FBetoltes test, the setChecked calls in
    // Frissites would put the row in edit mode on each load.
    auto szerkesztes = [this]() -> TDataSet* {
        if (FBetoltes || !FPresenter || !FPresenter->Tag()->Active() || FPresenter->Tag()->IsEmpty())
            return nullptr;
        TDataSet* t = FPresenter->Tag();
        if (t->State() != dsEdit && t->State() != dsInsert)
            t->Edit();
        return t;
    };
    // Ties a check box to a boolean field by hand: the toggle writes the field, and Frissites then
    // updates whatever depends on it.
    auto jelolo = [this, szerkesztes](QCheckBox* ch, const char* mezo) {
        connect(ch, &QCheckBox::toggled, this, [this, mezo, szerkesztes](bool be) {
            TDataSet* t = szerkesztes();
            if (!t)
                return;
            t->FieldByName(QLatin1String(mezo))->SetAsBoolean(be);
            // The varnish box keeps lakkszor in step: ticking turns 0 into 1, and clearing turns a
            // value of 1 or more into 0. A value such as 0.5 is kept in both cases.
            if (QLatin1String(mezo) == QLatin1String("gepilakk1")) {
                TField* l = t->FieldByName(QStringLiteral("lakkszor"));
                if (be && l->AsFloat() == 0)
                    l->SetAsFloat(1);
                else if (!be && l->AsFloat() >= 1)
                    l->SetAsFloat(0);
            }
            Frissites();
        });
    };
    jelolo(chFix, "fixzu");
    jelolo(chLcs, "lcs");
    jelolo(chDupla, "dupla");
    jelolo(chSW, "sw");
    jelolo(chGepiLakk, "gepilakk1");
    jelolo(chFixpld, "fixpld");
    jelolo(chPms, "pms");
    jelolo(chTripla, "tripla");
    jelolo(chCtp, "ctp");
    jelolo(chCsakTag, "csaktagzu");
    jelolo(chLakkKulon, "lakkkulon");
    jelolo(chStanc, "stanc");
    jelolo(chStancKulon, "stanckulon");
    // Index 0 is a price per sheet (ivesar), 1 per kg.
    connect(cbArEgyseg, &QComboBox::activated, this, [this, szerkesztes](int i) {
        if (TDataSet* t = szerkesztes())
            t->FieldByName(QStringLiteral("ivesar"))->SetAsBoolean(i == 0);
    });
    // The index is stored as it is, so artipus runs from 0 for "Ft/ív" to 3 for "Ft/m3" in the
    // order of the items added above.
    connect(cbArtipus, &QComboBox::activated, this, [this, szerkesztes](int i) {
        if (TDataSet* t = szerkesztes())
            t->FieldByName(QStringLiteral("artipus"))->SetAsInteger(i);
    });
    connect(cbPhoziv, &QComboBox::activated, this, [this, szerkesztes](int i) {
        if (TDataSet* t = szerkesztes())
            t->FieldByName(QStringLiteral("phoziv"))->SetAsBoolean(i == 1);
    });
    // Entering the colour or surface list offers the values used so far.
    cbCszin->OnEnter = [this](QObject*) { cbCszin->SetItems(IvesTag::ErtekLista(QStringLiteral("cszin"))); };
    cbFelulet->OnEnter = [this](QObject*) { cbFelulet->SetItems(IvesTag::ErtekLista(QStringLiteral("felulet"))); };
    // These three edits only affect the marks for missing values, so Jelolok is enough and no full
    // refresh is needed.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{cbSzi, edSzin1, edSzin2})
        e->OnEditValueChanged = [this](QObject*) {
            if (!FBetoltes && FPresenter)
                Jelolok();
        };
    // This signal also fires when code changes the index, unlike activated, hence the FBetoltes
    // test. An index of -1 means the list was cleared or has no choice, and a part code below 0
    // stops it as well.
    connect(cbForgatas, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (FBetoltes || !FPresenter || i < 0 || FPresenter->TagKod() < 0)
            return;
        TTervixQuery* g = FPresenter->Gep();
        const bool gepsw = FPresenter->GepIsmert() &&
                           g->Lookup(QStringLiteral("kod"), FPresenter->Egesz(QStringLiteral("gep")), QStringLiteral("sw")).toBool();
        IvesTag::ForgatasValtozas(FPresenter->Tag(), i, gepsw, TNyomdaProfil::Aktualis());
        Frissites();
    });
    connect(cbGep, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (FBetoltes || !FPresenter || i < 0 || FPresenter->TagKod() < 0)
            return;
        // The item data holds the machine's code, so the stored value doesn't depend on the sort
        // order of the list.
        FPresenter->Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(cbGep->itemData(i).toInt());
        const bool gepsw =
            FPresenter->Gep()->Lookup(QStringLiteral("kod"), cbGep->itemData(i), QStringLiteral("sw")).toBool();
        // Passes true for a known machine, because the choice came from the loaded machine list.
        IvesTag::GepValtozas(FPresenter->Tag(), true, gepsw, TNyomdaProfil::Aktualis());
        Frissites();
    });
    connect(btnPapir, &QPushButton::clicked, this, [this] {
        if (!FPresenter)
            return;
        // The chooser's mode depends on whether the part already has a paper name.
        FPresenter->AnyagValasztas(FPresenter->Szoveg(QStringLiteral("papirnev")).isEmpty() ? pmSemmi : pmMind);
        Frissites();
    });
    // Only informs when the copies differ; the value typed is kept and nothing is refused.
    edDb->OnExit = [this](QObject*) {
        if (!FPresenter || FPresenter->TagKod() < 0 || !FPresenter->Munka())
            return;
        const QString u = IvesTag::BoritoPldKulonbseg(FPresenter->Tag(), FPresenter->Munka(), TNyomdaProfil::Aktualis());
        if (!u.isEmpty())
            frmTervixMsgDialog::TervixShowMessage(u);
    };
    connect(btnSzabvany, &QPushButton::clicked, this, [this] {
        if (FPresenter && TagKiloves::SzabvanyMeret(*FPresenter, edOldal))
            Frissites();
    });
    // Both buttons open the same view. The second one is shown only while the editor is locked.
    for (TButton* b : {btnKiloves, btnKiloves2})
        connect(b, &QPushButton::clicked, this, [this] {
            if (FPresenter && TagKiloves::KilovesNezet(*FPresenter))
                Frissites();
        });
    connect(btnSzinValaszto, &QPushButton::clicked, this, [this] {
        if (FPresenter)
            IvesTag::SzinValasztas(*FPresenter);
    });
    // Changes just the template, so its label and delete button are refreshed and not the whole
    // window.
    connect(btnMontir, &QPushButton::clicked, this, [this] {
        if (FPresenter && IvesTag::MontirvazlatValasztas(*FPresenter))
            MontirFrissites();
    });
    connect(btnMontirTorles, &QPushButton::clicked, this, [this] {
        if (FPresenter && IvesTag::MontirvazlatTorles(*FPresenter))
            MontirFrissites();
    });
    connect(btnSzinek, &QPushButton::clicked, this, [this] {
        if (FPresenter)
            IvesTag::Szinek(*FPresenter);
    });
    connect(btnSzerszamok, &QPushButton::clicked, this, [this] {
        if (FPresenter)
            IvesTag::Szerszamok(*FPresenter);
    });
    connect(btnGepMenu, &QPushButton::clicked, this, [] { GepTorzsMegnyitas(); });
    connect(btnSzamol, &QPushButton::clicked, this, [this] { SzamolClick(); });
    connect(btnSugo, &QPushButton::clicked, this, [] { Checktag::CheckTagMegjelenites(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OkClick(false); });
    connect(btnKovetkezo, &QPushButton::clicked, this, [this] { OkClick(true); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { MegsemClick(); });
    // Each change of the part row re-evaluates the help item and the figures.
    dsTag->OnDataChange = [this](TDataSource*, TField* Mezo) {
        // A null field means the change isn't about a single field; loading a part redraws
        // everything through Frissites anyway.
        if (FBetoltes || !FPresenter || !Mezo || !FPresenter->Tag()->Active() || FPresenter->Tag()->IsEmpty())
            return;
        // Blocks re-entry: if a calculation below touches the row or a widget, the handlers return
        // at once.
        FBetoltes = true;
        Szamitottak();
        SugoFrissites();
        FBetoltes = false;
    };
    // Registered already in the constructor, so a notice can arrive before InitTagform has made
    // the presenter; TervixErtesites tests for that.
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &TIvesTagForm::TervixErtesites, QStringLiteral("TervixErtesites")));
}

// Null until InitTagform has run.
TTervixQuery* TIvesTagForm::Ivestag() const
{
    return FPresenter ? FPresenter->Tag() : nullptr;
}

// Second half of the construction, run once after FormTechKod is set, since the descriptor and the
// variant both depend on that code.
void TIvesTagForm::InitTagform()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    FPresenter = std::make_unique<TTagSzerkesztoAlap>(IvesTag::Leiras(FormTechKod, p), this);
    FPresenter->SetMunka(Munka::AktMunka);
    dsTag->SetDataSet(FPresenter->Tag());
    dsMunka->SetDataSet(FPresenter->Munka());
    FPresenter->Megjelenites = [this](TTagSzerkesztoAlap&) { return Megjelenites(); };
    // Runs after a part is loaded: it attaches the validators, opens the panels for the new part
    // code and then redraws the widgets.
    FPresenter->Leiras().Betoltve = [this](TTagSzerkesztoAlap& P) {
        if (FValtozat.OldalEllenorzes)
            for (const char* m : {"oldal", "maxoldal"})
                P.Tag()->FieldByName(QLatin1String(m))->OnValidate = [](TField* f) {
                    // Leaves the page checks to the engine, for the page count and the imposition
                    // alike.
                    GetGyekData()->TagOLDALValidate(f);
                };
        PanelekMegnyitasa();
        Frissites();
    };
    FPresenter->LezartValtozott = [this](bool l) {
        grpAnyag->setEnabled(!l);
        // Read back instead of using !l, because isEnabled is also false when a parent widget is
        // disabled. The other groups and buttons thus follow the real state of the paper group.
        const bool be = grpAnyag->isEnabled();
        for (QWidget* w : std::initializer_list<QWidget*>{grpNyomas, grpEgyeb, grpModosito, grpStanc, pnlSzita, pnlBooklet})
            w->setEnabled(be);
        btnOK->setEnabled(be);
        btnKovetkezo->setEnabled(be);
        // Keeps the imposition view reachable on a locked part.
        btnKiloves2->setVisible(l);
    };
    KtgListaFrame = FPresenter->KtgFrameLetrehozas(pnlKtgLista);
    KtgListaFrame->show();
    // Fills FValtozat, which the panels and the later refreshes read, so it must come before
    // PanelekLetrehozasa.
    ValtozatBeallitas();
    PanelekLetrehozasa();
    FPresenter->GepMegnyitas();
}

// The set-up's installation variants (applied once per instance).
void TIvesTagForm::ValtozatBeallitas()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    QVariant stanc;
    // Asks the database schema whether tag has a stanc column; the die-cutting group is shown only
    // if it does.
    TervixQuery::GetSQLValue(QStringLiteral("select count(*) from information_schema.columns where table_name = 'tag' "
                                            "and column_name = 'stanc'"),
                             {}, {}, QString(), stanc);
    FValtozat = IvesTag::Valtozat(p, FormTechKod, stanc.toInt() > 0, TervixCommonTools::Nyomda.MeretZ);
    const IvesTag::TIvesValtozat& v = FValtozat;
    cbForgatas->clear();
    cbForgatas->addItems(v.Forgatas);
    chPms->setVisible(v.Pms);
    chTripla->setVisible(v.Tripla);
    pnlSpec->setVisible(v.Specifikacio);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAlnyomat, edAlnyomat, lblAlnyomatEgyseg})
        w->setVisible(v.Alnyomat);
    grpModosito->setVisible(!v.ModositoMezok.isEmpty());
    // The second modifier's label and field are set only when the variant names two fields; the
    // index 1 below is valid just for that reason.
    const bool masodik = v.ModositoMezok.size() > 1;
    lblModosito2->setVisible(masodik);
    edModosito2->setVisible(masodik);
    if (masodik) {
        lblModosito2->setText(v.ModositoFelirat2);
        edModosito2->SetDataFieldName(v.ModositoMezok[1]);
    }
    chLakkKulon->setVisible(v.LakkKulon);
    chCtp->setVisible(!v.CtpFelirat.isEmpty());
    if (!v.CtpFelirat.isEmpty())
        chCtp->setText(v.CtpFelirat);
    chCsakTag->setVisible(v.CsakTag);
    // The price is given either with a per-sheet or per-kg unit or through the price type list;
    // this loop and the lines below it show one and hide the other.
    for (QWidget* w : std::initializer_list<QWidget*>{lblAr, edPapirar, cbArEgyseg})
        w->setVisible(!v.ArTipus);
    lblArtipus->setVisible(v.ArTipus);
    cbArtipus->setVisible(v.ArTipus);
    cbArEgyseg->clear();
    // The order must match ivesar: index 0 is per sheet and 1 is per kg, for example "EUR/ív" and
    // "EUR/kg".
    cbArEgyseg->addItems({v.ArEgyseg + QStringLiteral("/ív"), v.ArEgyseg + QStringLiteral("/kg")});
    btnSzinek->setVisible(v.Szinek);
    btnSzamol->setVisible(v.Szamol);
    grpStanc->setVisible(v.Stanc);
    edMeretz->setVisible(v.MeretZ);
    lblTerulet->setVisible(v.MeretZ);
    edTerulet->setVisible(v.MeretZ);
    lblKilovesEgyseg->setText(v.KilovesEgyseg);
    lblOldal->setText(IvesTag::Tr(v.OldalFelirat));
    btnKiloves->setText(v.KilovesGomb);
    lblSzin->setText(v.SzinFelirat);
    lblKotiv->setVisible(v.KotivSor);
    edKotiv->setVisible(v.KotivSor);
    if (!TervixCommonTools::MeretEgyseg.isEmpty())
        lblMeretEgyseg->setText(TervixCommonTools::MeretEgyseg);
    if (v.Booklet)
        Booklet::BookletHozzakapcsolas();
    if (v.SzitaKtg)
        IvesTag::SzitaKtgHozzakapcsolasProc();
}

// Takes the current calculation if there is one and otherwise keeps the presenter's. The widgets
// aren't redrawn here; the Betoltve callback set in InitTagform does that.
void TIvesTagForm::TagBetoltes(int Kod)
{
    FPresenter->SetMunka(Munka::AktMunka ? static_cast<TDataSet*>(Munka::AktMunka) : FPresenter->Munka());
    TervixNaplo::Naploz(QStringLiteral("Íves tag betöltés kezdete."));
    FPresenter->TagBetoltes(Kod);
}

// Redraws the whole window from the part row. Call it after any change that touches more than one
// widget; without a loaded part it returns before changing anything.
void TIvesTagForm::Frissites()
{
    if (!FPresenter || !FPresenter->Tag()->Active() || FPresenter->Tag()->IsEmpty())
        return;
    TWaitCursor homokora;
    // Stays on to the end, so the signals raised by the widgets below don't write back into the
    // row.
    FBetoltes = true;
    TDataSet* t = FPresenter->Tag();
    const std::pair<QCheckBox*, const char*> jelolok[] = {
        {chFix, "fixzu"},   {chLcs, "lcs"},          {chDupla, "dupla"},          {chSW, "sw"},
        {chGepiLakk, "gepilakk1"}, {chFixpld, "fixpld"}, {chPms, "pms"},       {chTripla, "tripla"},
        {chCtp, "ctp"},     {chCsakTag, "csaktagzu"}, {chLakkKulon, "lakkkulon"}, {chStanc, "stanc"},
        {chStancKulon, "stanckulon"}};
    for (const auto& [ch, mezo] : jelolok)
        ch->setChecked(t->FieldByName(QLatin1String(mezo))->AsBoolean());
    cbArEgyseg->setCurrentIndex(t->FieldByName(QStringLiteral("ivesar"))->AsBoolean() ? 0 : 1);
    // An out-of-range value falls to the nearest item: with four items 7 shows the last and -1 the
    // first.
    cbArtipus->setCurrentIndex(std::clamp(t->FieldByName(QStringLiteral("artipus"))->AsInteger(), 0, cbArtipus->count() - 1));
    cbPhoziv->setCurrentIndex(t->FieldByName(QStringLiteral("phoziv"))->AsBoolean() ? 1 : 0);
    // Capped at the last item, since the list length depends on the installation: a stored 3 shows
    // item 2 when only three exist.
    cbForgatas->setCurrentIndex(std::min(t->FieldByName(QStringLiteral("kiloves"))->AsInteger(), cbForgatas->count() - 1));
    TervixNaplo::Naploz(QStringLiteral("Gép combó beállítása"));
    // Rebuilt each time, as the machine list may have been reloaded since.
    cbGep->clear();
    TTervixQuery* g = FPresenter->Gep();
    for (g->First(); !g->Eof(); g->Next())
        cbGep->addItem(g->FieldByName(QStringLiteral("nev"))->AsString(), g->FieldByName(QStringLiteral("kod"))->AsInteger());
    // Gives -1 if the part's machine isn't in the list, for example because it has been
    // deactivated. The combo then shows no choice and a light red background.
    const int gi = cbGep->findData(FPresenter->Egesz(QStringLiteral("gep")));
    cbGep->setCurrentIndex(gi);
    const bool ismert = gi >= 0;
    cbGep->setStyleSheet(ismert ? QString() : QStringLiteral("background-color: rgb(255, 128, 128)"));
    QString hint;
    // The engine may still know a machine the list leaves out; its name then goes into the
    // tooltip, otherwise the text for an unknown machine does.
    if (!ismert && GetGyekData()->GepDataLetezik(FPresenter->Egesz(QStringLiteral("gep"))))
        hint = GetGyekData()->GepData(FPresenter->Egesz(QStringLiteral("gep")))->FieldByName(QStringLiteral("nev"))->AsString();
    cbGep->setToolTip(ismert ? QString() : (hint.isEmpty() ? IvesTag::Tr(QStringLiteral("Ismeretlen gép!")) : hint));
    // The box makes sense only on a machine with sw; an unknown machine hides it.
    chSW->setVisible(ismert && g->Lookup(QStringLiteral("kod"), cbGep->itemData(gi), QStringLiteral("sw")).toBool());
    // These four read the row and the widgets just filled, so they come last, with FBetoltes still
    // set.
    Szamitottak();
    MontirFrissites();
    Jelolok();
    SugoFrissites();
    FBetoltes = false;
}

// Reads the check boxes and not the row, so Frissites must set them first. chCsakTag counts only
// in a variant that shows it, as a hidden box may still be ticked from the row.
void TIvesTagForm::Jelolok()
{
    // "Fix" and "Csak a tag" take the waste allowances out of the surcharge.
    const bool fix = chFix->isChecked() || (FValtozat.CsakTag && chCsakTag->isChecked());
    edNhozalek->setEnabled(fix);
    edKhozalek->setEnabled(fix);
    edPlushoz->setEnabled(!fix);
    cbPhoziv->setEnabled(!fix);
    edLemezcsere->setEnabled(!chLcs->isChecked());
    const QString piros = QStringLiteral("background-color: rgb(255, 128, 128)");
    // Marks the required fields that are empty in the row, taking the field name from the edit
    // itself; a filled field gets its normal look back.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edSzin1, edSzin2, cbSzi})
        e->setStyleSheet(FPresenter->Szoveg(e->DataFieldName()).isEmpty() ? piros : QString());
}

// The figures the engine derives: sheets, turning mode, plates, products
// per sheet and forms.
void TIvesTagForm::Szamitottak()
{
    // The sheet count and the turning mode also need the calculation row and are left alone
    // without one. The other three come from the part alone.
    TDataSet* t = FPresenter->Tag();
    TDataSet* m = FPresenter->Munka();
    if (m && m->Active() && !m->IsEmpty()) {
        // The mask groups thousands with blanks; trimmed removes those left at the ends.
        lblIv->setText(FormatFloat(QStringLiteral("# ### ###"), GetGyekData()->GetTagIv(t, m)).trimmed());
        lblFordulat->setText(QString::number(GetGyekData()->GetTagIvesFordulat(t, m)));
    }
    lblLemez->setText(QString::number(GetGyekData()->GetTagLemezszam(t)));
    lblProdukcio->setText(QString::number(GetGyekData()->GetTagProdszam(t)));
    lblFormaszam->setText(QString::number(TervixCommonTools::IvSzam(t)));
}

void TIvesTagForm::MontirFrissites()
{
    lblMontir->setText(IvesTag::MontirText(FPresenter->Tag()));
    // Uses the same test as MontirvazlatTorles, so the button is enabled just when there is
    // something to delete.
    btnMontirTorles->setEnabled(FPresenter->Egesz(QStringLiteral("montirvazlatkod")) > 0);
}

// Runs the full part check and not just a lookup, and it does so on each refresh and each field
// change.
void TIvesTagForm::SugoFrissites()
{
    TervixNaplo::Naploz(QStringLiteral("Súgó gomb kapcsolása."));
    btnSugo->setVisible(IvesTag::Ellenorzes(*FPresenter, btnSugo).Van);
}

// The panels: the screen colours always, the lamination with switch 11
// in the booklet item, the booklet on the 251 family, the job attributes
// where the installation has them.
void TIvesTagForm::PanelekLetrehozasa()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // Fills the panel with one titled group box and returns it. The panel gets its layout here, so
    // this may be called once per panel.
    auto hely = [](QWidget* Panel, const QString& Felirat) {
        auto* grp = new QGroupBox(Felirat, Panel);
        auto* l = new QVBoxLayout(Panel);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(grp);
        return grp;
    };
    {
        QGroupBox* grp = hely(pnlSzita, QStringLiteral("Szita"));
        FSzitaData = new TSzitaSzinPanel(p, grp);
        (new QVBoxLayout(grp))->addWidget(FSzitaData);
    }
    // Lamination and booklet share pnlBooklet, which can hold only one layout, so lamination wins
    // when both are switched on. With neither, the panel is hidden.
    if (FValtozat.Kasir) {
        FKasirData = new TKasirData(pnlBooklet);
        FKasirData->setObjectName(QStringLiteral("KasirData"));
        // The lamination panel works directly on the presenter's part dataset.
        FKasirData->FdsTag = FPresenter->Tag();
        auto* l = new QVBoxLayout(pnlBooklet);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(FKasirData);
        pnlBooklet->setMinimumWidth(FKasirData->sizeHint().width() + 100);
    } else if (FValtozat.Booklet) {
        QGroupBox* grp = hely(pnlBooklet, QStringLiteral("ECL"));
        // Made only in this branch, so a null qBooklet tells the later methods that there is no
        // booklet panel.
        qBooklet = Booklet::BookletSorok(this);
        auto* l = new QHBoxLayout(grp);
        lblBookletGep = new QLabel(grp);
        lblBookletGep->setObjectName(QStringLiteral("lblBookletGep"));
        btnBookletModositas = new TButton(grp);
        btnBookletModositas->setObjectName(QStringLiteral("btnBookletModositas"));
        btnBookletModositas->setText(QStringLiteral("Módosítás"));
        btnBookletTorles = new TButton(grp);
        btnBookletTorles->setObjectName(QStringLiteral("btnBookletTorles"));
        btnBookletTorles->setText(QStringLiteral("Törlés"));
        l->addWidget(lblBookletGep, 1);
        l->addWidget(btnBookletModositas);
        l->addWidget(btnBookletTorles);
        connect(btnBookletModositas, &QPushButton::clicked, this, [this] {
            Booklet::BookletBeallitas(FPresenter->TagKod(), qBooklet);
            // Reopens the rows, so the machine name and the delete button reflect the edit.
            PanelekMegnyitasa();
        });
        connect(btnBookletTorles, &QPushButton::clicked, this, [this] {
            Booklet::BookletTorles(qBooklet);
            PanelekMegnyitasa();
        });
    } else {
        pnlBooklet->hide();
    }
    if (FValtozat.Specifikacio) {
        QGroupBox* grp = hely(pnlSpec, QStringLiteral("Specifikáció"));
        TVJBData* vjb = dmVJB::GetVJBData();
        auto* l = new QVBoxLayout(grp);
        // Builds a read-out grid with its own data source, owned by the group box. It captures by
        // reference and is therefore used only inside this block.
        const auto racs = [&](const char* Nev, TDataSet* Adat, const TGridColumns& Oszlopok) {
            auto* ds = new TDataSource(grp);
            ds->SetDataSet(Adat);
            auto* g = new TcxGrid(grp);
            g->setObjectName(QLatin1String(Nev));
            CreateGridView(g, QLatin1String(Nev) + QStringLiteral("View"), ds, Oszlopok, {.ColumnAutoWidth = true});
            l->addWidget(g);
            return g;
        };
        grdSpec = racs("grdSpec", vjb->SpecSQL, {{"attributename", "Név"}, {"attributevalue", "Érték"}});
        btnSpecFajlok = new TButton(grp);
        btnSpecFajlok->setObjectName(QStringLiteral("btnSpecFajlok"));
        btnSpecFajlok->setText(QStringLiteral("Fájlok"));
        l->addWidget(btnSpecFajlok);
        auto* sorszam = new QLabel(QStringLiteral("Sorszám:"), grp);
        l->addWidget(sorszam);
        grdSorszam = racs("grdSorszam", vjb->Sorszamok, {{"sorszam", "#"}, {"megjegyzes", "Megjegyzés"}});
        btnSorszamTorles = new TButton(grp);
        btnSorszamTorles->setObjectName(QStringLiteral("btnSorszamTorles"));
        btnSorszamTorles->setText(QStringLiteral("Törlés"));
        l->addWidget(btnSorszamTorles);
        connect(btnSpecFajlok, &QPushButton::clicked, this, [this] {
            TDataSet* m = FPresenter->Munka();
            const int taska = m && m->Active() && !m->IsEmpty() ? m->FieldByName(QStringLiteral("taska"))->AsInteger() : 0;
            // Without a job there are no files to show, so nothing opens.
            if (taska <= 0)
                return;
            QVariant taskaszam;
            TervixQuery::GetSQLValue(QStringLiteral("select taskaszam from taska where szam = :szam"),
                                     {QStringLiteral("szam")}, {taska}, QString(), taskaszam);
            Fajlok::TaskaFajlokMegjelenitese(taska, taskaszam.toString());
        });
        connect(btnSorszamTorles, &QPushButton::clicked, this, [] { dmVJB::GetVJBData()->SorszamTorles(); });
    }
}

// Points the panels at the loaded part. It runs after each load and after a booklet change; panels
// this installation lacks are skipped by their null pointers.
void TIvesTagForm::PanelekMegnyitasa()
{
    const int kod = FPresenter->TagKod();
    TDataSet* m = FPresenter->Munka();
    if (FSzitaData)
        FSzitaData->Megnyitas(kod, m && m->Active() && !m->IsEmpty() ? GetGyekData()->GetPartnerCodeFormMunka(m) : 0);
    if (qBooklet) {
        TervixQuery::ReopenByParam(qBooklet, QStringLiteral("tagkod"), kod, true);
        lblBookletGep->setText(qBooklet->IsEmpty() ? QString()
                                                   : qBooklet->FieldByName(QStringLiteral("gepnev"))->AsString());
        btnBookletTorles->setEnabled(!qBooklet->IsEmpty());
    }
}

// Releases the panels' data once the window closes; the next load opens them again.
void TIvesTagForm::PanelekBezarasa()
{
    if (FSzitaData)
        FSzitaData->Bezaras();
    if (qBooklet)
        qBooklet->Close();
}

// Only passes the state on; the widgets are switched in the LezartValtozott callback.
void TIvesTagForm::SetLezart(bool Lezart)
{
    FPresenter->SetLezart(Lezart);
}

// The embedded save, without OkGomb: if an OK rule refuses, nothing is written and the host isn't
// notified. Otherwise the part is written, the editor locked, the size copied to the calculation,
// and the host told last, when both rows are up to date.
void TIvesTagForm::MentesBtnClick()
{
    if (!FPresenter->OkEllenorzes().Rendben)
        return;
    FPresenter->Iras();
    SetLezart(true);
    TDataSet* m = FPresenter->Munka();
    // The three dimensions are copied only if a calculation row exists; Edit and Post enclose the
    // copy so that they are stored together.
    if (m && m->Active() && !m->IsEmpty()) {
        m->Edit();
        for (const char* mezo : {"meretx", "merety", "meretz"})
            m->FieldByName(QLatin1String(mezo))->SetAsVariant(FPresenter->Tag()->FieldByName(QLatin1String(mezo))->AsVariant());
        m->Post();
    }
    if (TagElmentveEvent)
        TagElmentveEvent(this);
}

// Saves and costs the part while the window stays open. The lamination panel is closed before the
// costing and shown again after it, whatever the result.
void TIvesTagForm::SzamolClick()
{
    if (FKasirData)
        FKasirData->TagformClose();
    const TagSzerkeszto::TMentesEredmeny e = FPresenter->Szamolas();
    const QStringList szovegek = e.Hibak + e.Figyelmeztetesek;
    // Set even when there are no messages, which clears the text of an earlier run.
    lblUzenet->setText(szovegek.join(QLatin1Char('\n')));
    if (!szovegek.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(szovegek.join(QLatin1Char('\n')));
    if (FKasirData)
        FKasirData->TagformShow();
    Frissites();
}

// Reacts only to a change of the machine master data: the list is reloaded first, because
// Frissites fills the combo from it.
void TIvesTagForm::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    if (ATipus != seKalkgeptorzs || !FPresenter)
        return;
    FPresenter->GepMegnyitas(true);
    Frissites();
}

// Shared by OK and Next; Kovetkezo only decides whether the calculation form is told to go on to
// another part.
void TIvesTagForm::OkClick(bool Kovetkezo)
{
    // Remembered because saving may give the part another code. If the window then has to stay
    // open, the part is reloaded under the new code, so further edits go to the saved row.
    const int elotte = FPresenter->TagKod();
    if (FKasirData)
        FKasirData->TagformClose();
    TagSzerkeszto::TMentesEredmeny e;
    const bool zar = IvesTag::OkGomb(*FPresenter, e);
    lblUzenet->setText((e.Hibak + e.Figyelmeztetesek).join(QLatin1Char('\n')));
    if (!zar) {
        if (FPresenter->TagKod() != elotte && FPresenter->TagKod() > 0)
            FPresenter->TagBetoltes(FPresenter->TagKod());
        // The window stays open, so the lamination panel closed above has to come back.
        if (FKasirData)
            FKasirData->TagformShow();
        Frissites();
        return;
    }
    // Set before the window closes, so the flag is ready when the calculation form gets control
    // back.
    if (Kovetkezo && RegisztraloMunkaForm)
        RegisztraloMunkaForm->KovetkezoTagEdit = true;
    SetModalResult(mrOk);
}

void TIvesTagForm::MegsemClick()
{
    SetModalResult(mrCancel);
}

// Shows the editor modally for the part already loaded and returns true only for OK. The work
// after ShowModal undoes what was opened before it, on OK and on cancel alike.
bool TIvesTagForm::Megjelenites()
{
    SetLezart(FPresenter->Zarolando(FPresenter->Munka()));
    Frissites();
    TDataSet* m = FPresenter->Munka();
    // Kept in a variable so that the close call after the dialog matches the open call, even if
    // the calculation changes meanwhile.
    const bool spec = FValtozat.Specifikacio && m && m->Active() && !m->IsEmpty();
    if (spec) {
        TVJBData* vjb = dmVJB::GetVJBData();
        vjb->IvesTagFormShow(m->FieldByName(QStringLiteral("taska"))->AsInteger(), FPresenter->TagKod(),
                             m->FieldByName(QStringLiteral("sorszamozas"))->AsBoolean());
        // Serial numbers are typed only without automatic numbering.
        grdSorszam->setEnabled(vjb->SorszamSzerkesztheto());
        btnSorszamTorles->setEnabled(vjb->SorszamSzerkesztheto());
    }
    if (FKasirData)
        FKasirData->TagformShow();
    edOldal->setFocus();
    const bool ok = ShowModal() == mrOk;
    // OkClick has already called this when the user pressed OK, so TagformClose has to cope with a
    // second call.
    if (FKasirData)
        FKasirData->TagformClose();
    if (spec)
        dmVJB::GetVJBData()->IvesTagFormClose();
    PanelekBezarasa();
    if (KtgListaFrame)
        KtgListaFrame->KtgFrameOff();
    return ok;
}

namespace IvesTagForm {

// Returns the one shared window for the form code, creating it on first use. Code 15 has its own
// instance; the other codes share IvesForm, which keeps the code it was created with.
TIvesTagForm* GetIvesTagForm(int FormTechKod)
{
    QPointer<TIvesTagForm>& f = FormTechKod == 15 ? DobozForm : IvesForm;
    if (!f) {
        f = CreateForm<TIvesTagForm>(nullptr);
        // Must precede InitTagform, which reads the code for the descriptor, the labels and the
        // page checks.
        f->FormTechKod = FormTechKod;
        f->InitTagform();
    }
    return f.data();
}

// Deleting a null pointer does nothing and the QPointers clear themselves, so this may run twice,
// and a later GetIvesTagForm starts afresh.
void IvesTagFormFelszabaditas()
{
    delete IvesForm.data();
    delete DobozForm.data();
}

// Registers the same factory under both routine names; the registration's FormTechKod decides
// which window it returns.
void IvesTagRegisztralas()
{
    for (const char* rutin : {"IvesTag.IvesRegisztralas", "IvesTag.DobozRegisztralas"})
        TagSzerkeszto::Regisztralas(QLatin1String(rutin),
                                    [](const TechnologiaRegisztracio::TTechRegisztracio& R, TMunkaForm& Form) {
                                        // Remembered at each request, so Next reaches the form
                                        // that asked most recently.
                                        RegisztraloMunkaForm = &Form;
                                        TIvesTagForm* f = GetIvesTagForm(R.FormTechKod);
                                        return f->Presenter();
                                    });
}

}  // namespace IvesTagForm
