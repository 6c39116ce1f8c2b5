/*
 * Decides whether the job-bag editor may close, does the last writes before it closes, and prints
 * the job sheet. For the close check, Adatok gathers a snapshot from the editor's rows and the
 * database, ZarasEllenorzes judges it, and TaskaFormCloseQuery turns the result into a refusal, a
 * question or a warning. TaskaCikkFormClose then recalculates, may change the partner's contact
 * and writes the deadline into the schedule. Printing saves the job bag first and relies on scope
 * guards, declared in a deliberate order, to put back the edit state and the printer settings.
 */
#include "editions/tolvenk/tolvenktaskazaras.h"

#include "editions/tolvenk/tolvenkadatlap.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "hooks/dispatchhooks.h"
#include "hooks/jobsheetshooks.h"
#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/db/fields.h"
#include "platform/core/restoreguard.h"
#include "platform/db/pgconnection.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"

#include <QApplication>

#include <memory>

namespace {

QString Tz(const char* s) { return QString::fromUtf8(s); }
TField* Zm(TDataSet* d, const char* n) { return d->FieldByName(Tz(n)); }
// True only when there is a current row to read. The pointer is tested first, so a null dataset
// simply gives false.
bool Sora(TDataSet* d) { return d && d->Active() && !d->IsEmpty(); }

// Reads a whole column with one query: the SQL joins the values with chr(31), which is the 0x1f
// split on here. The values 12 and 15 arrive as one string and leave as two list items. A null or
// empty result gives an empty list, not a list with one empty item.
QVariantList Sorok(const QString& Sql, const QVariantList& P)
{
    QVariantList l;
    const QString s = GlobalPgConnection->QueryValue(Sql, P).toString();
    if (!s.isEmpty())
        for (const QString& x : s.split(QChar(0x1f)))
            l << x;
    return l;
}

// The cost lines of a part or the job with the warnings of their cost types.
QList<TolvenkZaras::TSor> KtgSorok(const char* Tabla, int Kod)
{
    QList<TolvenkZaras::TSor> l;
    // chr(30) parts the name from the warning, chr(31) parts the lines. Both coalesce calls are
    // needed: a null on either side would make the joined text null, and string_agg would drop
    // that line. The left join keeps lines whose cost type does not exist.
    const QVariantList sorok =
        Sorok(QStringLiteral("select string_agg(coalesce(s.nev, '') || chr(30) || coalesce(k.figyel, ''), chr(31)"
                             " order by s.id) from %1 s left join ktg k on k.kod=s.ktg where s.kod=$1")
                  .arg(QLatin1String(Tabla)),  // sql-from-code: one of the two line tables
              {Kod});
    for (const QVariant& s : sorok) {
        const QStringList r = s.toString().split(QChar(0x1e));
        l << TolvenkZaras::TSor{r.value(0), r.value(1)};
    }
    return l;
}

// The program is ending, or the job bag was deleted in the editor: no checks.
bool AzonnalKilephet()
{
    if (QApplication::closingDown())
        return true;
    // The flag is only read here, so both close steps see the same answer as long as nobody resets
    // it between them.
    if (::TaskaToroltJelzo) {
        TervixNaplo::Naploz(Tz("Táska törlés volt, ki lehet lépni."));
        return true;
    }
    return false;
}

}  // namespace

namespace TolvenkTaskaZaras {

// Fills the snapshot in two stages: the header values for every call, the rows behind the detailed
// checks only with Reszletes. Taska must have a current row, as its fields are read without a
// test; the close query checks this with Sora first. Munka may be null, closed or empty.
TolvenkZaras::TTaska Adatok(TDataSet* Taska, TDataSet* Munka, bool Reszletes)
{
    TPgConnection* c = GlobalPgConnection;
    TolvenkZaras::TTaska t;
    t.Allapot = Zm(Taska, "allapot")->AsInteger();
    t.Kateg = Zm(Taska, "kateg")->AsInteger();
    t.Terv = Zm(Taska, "terv")->AsBoolean();
    // A date value below 1, such as a zero date or a bare time, counts as not filled in.
    t.VanAnyagle = !Zm(Taska, "anyagle")->IsNull() && Zm(Taska, "anyagle")->AsDateTime() >= 1;
    t.Tobblet = Zm(Taska, "tobbletatvesztipus")->AsInteger();
    t.Cim = Zm(Taska, "cim")->AsString();
    t.Afa = Zm(Taska, "afa")->AsFloat();
    t.Rendszam = Zm(Taska, "rendszam")->AsString();
    const int szam = Zm(Taska, "szam")->AsInteger();
    const int partner = Zm(Taska, "partner")->AsInteger();
    // The inner select sits inside coalesce so that a missing partner gives false as well as a
    // null poszam.
    t.Poszam = c->QueryValue(QStringLiteral("select coalesce((select poszam from partner where code=$1), false)"), {partner})
                   .toBool();
    // Without a job the key is -1 and the quantity 0, and the later queries on munka run with that
    // -1.
    const int munka = Sora(Munka) ? Zm(Munka, "kod")->AsInteger() : -1;
    t.Pld = Sora(Munka) ? Zm(Munka, "pld")->AsFloat() : 0;
    t.PldText = Sora(Munka) ? Zm(Munka, "pld")->DisplayText() : QString();
    if (!Reszletes)
        return t;

    // Anyagigeny is assigned only when the job bag has terhel rows. Rows that all lack a tag still
    // assign it, but as an empty list, because string_agg skips nulls.
    if (c->QueryValue(QStringLiteral("select exists (select 1 from terhel where taska=$1)"), {szam}).toBool()) {
        QList<int> tagok;
        for (const QVariant& v : Sorok(QStringLiteral("select string_agg(tag::text, chr(31)) from terhel where taska=$1"), {szam}))
            tagok << v.toInt();
        t.Anyagigeny = tagok;
    }
    // The existence test covers all rows with adattipus 0, the sum only tipus 1 and 2. A job bag
    // whose rows are all of another tipus therefore gets an explicit 0, while one with no rows
    // leaves DiszpoPld unassigned.
    if (c->QueryValue(QStringLiteral("select exists (select 1 from szallit where taskaszam=$1 and adattipus=0)"), {szam})
            .toBool())
        t.DiszpoPld = c->QueryValue(QStringLiteral("select coalesce(sum(pld), 0)::float8 from szallit where taskaszam=$1"
                                                   " and adattipus=0 and tipus in (1, 2)"),
                                    {szam})
                          .toDouble();
    t.Hanyadik = c->QueryValue(QStringLiteral("select count(*) from taska where partner=$1"), {partner}).toInt();
    t.MunkaSorok = KtgSorok("munkaktg", munka);

    // One query brings each part with its machine and its sketch; the left joins keep parts that
    // have neither. The aliases end in an underscore because fields are looked up by name and t.*
    // already holds columns such as sw, kiloves and dupla.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select t.*, coalesce(g.nev, '') as gepnev_, v.montirvazlatkod as vazlat_, v.nev as vnev_,"
                                " v.oldal as voldal_, v.sw as vsw_, v.kiloves as vkiloves_, v.meretxtol as vxtol_,"
                                " v.meretxig as vxig_, v.meretytol as vytol_, v.meretyig as vyig_, v.vagottx as vvx_,"
                                " v.vagotty as vvy_, v.dupla as vdupla_"
                                " from tag t left join gep g on g.kod=t.gep"
                                " left join montirvazlat v on v.montirvazlatkod=t.montirvazlatkod and t.montirvazlatkod>0"
                                " where t.munka=:munka order by t.kod")));
    q->ParamByName(QStringLiteral("munka"))->SetAsInteger(munka);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        TolvenkZaras::TTag g;
        g.Kod = Zm(q.get(), "kod")->AsInteger();
        g.Oldal = Zm(q.get(), "oldal")->AsInteger();
        g.Papirnev = Zm(q.get(), "papirnev")->AsString();
        g.Tipusnev = Zm(q.get(), "tipusnev")->AsString();
        g.GepNev = Zm(q.get(), "gepnev_")->AsString();
        g.Szalirany = Zm(q.get(), "szi")->AsString();
        g.Maxoldal = Zm(q.get(), "maxoldal")->AsInteger();
        g.Sw = Zm(q.get(), "sw")->AsBoolean();
        g.Kiloves = Zm(q.get(), "kiloves")->AsInteger();
        g.MeretX = Zm(q.get(), "meretx")->AsFloat();
        g.MeretY = Zm(q.get(), "merety")->AsFloat();
        g.VagottX = Zm(q.get(), "vagottx")->AsFloat();
        g.VagottY = Zm(q.get(), "vagotty")->AsFloat();
        g.Dupla = Zm(q.get(), "dupla")->AsBoolean();
        // vazlat_ comes from the joined sketch row, not from the part. It is null both when the
        // part has no sketch and when its key finds no row, and then g.Vazlat stays unset.
        if (!Zm(q.get(), "vazlat_")->IsNull()) {
            TolvenkZaras::TVazlat v;
            v.Nev = Zm(q.get(), "vnev_")->AsString();
            v.Oldal = Zm(q.get(), "voldal_")->AsInteger();
            v.Sw = Zm(q.get(), "vsw_")->AsBoolean();
            v.Kiloves = Zm(q.get(), "vkiloves_")->AsInteger();
            v.XTol = Zm(q.get(), "vxtol_")->AsFloat();
            v.XIg = Zm(q.get(), "vxig_")->AsFloat();
            v.YTol = Zm(q.get(), "vytol_")->AsFloat();
            v.YIg = Zm(q.get(), "vyig_")->AsFloat();
            v.VagottX = Zm(q.get(), "vvx_")->AsFloat();
            v.VagottY = Zm(q.get(), "vvy_")->AsFloat();
            v.Dupla = Zm(q.get(), "vdupla_")->AsBoolean();
            g.Vazlat = v;
        }
        // Runs one more query per part; in tagktg the column kod holds the part's key.
        g.Sorok = KtgSorok("tagktg", g.Kod);
        t.Tagok << g;
    }
    return t;
}

QString FizetesiFigyelmeztetes()
{
    const QString kettos = QStringLiteral("\r\n\r\n");
    return Tz("T. Gyártáselőkészítő!") + kettos +
           Tz("Felhívom szíves figyelmét, hogy a fizetési feltételek tisztázásának elmulasztása teljes anyagi "
              "felelőseget von maga után.") +
           kettos + Tz("A pénzügy");
}

// Runs the checks from the hardest to the mildest: a missing category refuses, listed problems
// ask, the payment warning only informs. The editor's own FormCloseQuery comes last and has the
// final word, so it is not asked when an earlier step has refused.
bool TaskaFormCloseQuery(TTaskaForm* F, TTolvenkData* D)
{
    Q_UNUSED(D);
    if (AzonnalKilephet())
        return true;
    if (!Sora(F->Taska))
        return F->FormCloseQuery();
    const int allapot = Zm(F->Taska, "allapot")->AsInteger();
    // Job bags at allapot 99 or above and those marked terv get only the header checks, which
    // spares the queries for parts and lines.
    const bool reszletes = allapot < 99 && !Zm(F->Taska, "terv")->AsBoolean();
    const TolvenkZaras::TTaska t = Adatok(F->Taska, F->Munka, reszletes);
    const TolvenkZaras::TEredmeny e = TolvenkZaras::ZarasEllenorzes(t);
    // There is no way to continue here: the user is taken to the infolap node and, if the combo is
    // found, the focus goes to it.
    if (e.KategoriaHiany) {
        frmTervixMsgDialog::TervixShowMessage(Tz("A kategória kitöltése kötelező!"));
        F->ValasztNode(Tz("infolap"));
        if (QWidget* k = F->findChild<QWidget*>(Tz("cbTaskaKateg")))
            k->setFocus();
        return false;
    }
    // The question appears only when there are problems. A yes closes the job bag in spite of
    // them, a no keeps the editor open.
    if (!e.Hibak.isEmpty() && !frmTervixMsgDialog::TervixQuestion(TolvenkZaras::ZarasKerdes(e.Hibak)))
        return false;
    if (reszletes && e.FizetesiFigyelmeztetes)
        frmTervixMsgDialog::TervixShowMessage(FizetesiFigyelmeztetes());
    return F->FormCloseQuery();
}

QString HataridoSzoveg(TDataSet* Taska)
{
    QString s;
    if (Zm(Taska, "resz")->AsBoolean())
        s = Zm(Taska, "reszdatum")->DisplayText().trimmed();
    else
        s = (Zm(Taska, "szallitas")->DisplayText() + QLatin1Char(' ') + Zm(Taska, "szallido")->DisplayText()).trimmed();
    // trimmed removes the joining space when either the date or the time is empty. The cut to 25
    // characters comes after it, so blanks at the ends do not use up the length.
    return s.left(25);
}

int TermelesHatarido(int Szam, const QString& Hatarido, bool Ertesites)
{
    return GlobalPgConnection->ExecSQL(QStringLiteral("update termel set hatarido=$2, gepindul=$3 where taska=$1"),
                                       {Szam, Hatarido, Ertesites});
}

// No path here returns false, so this step does not hold the editor open. An error in the
// recalculation is shown and the remaining steps still run; the database writes further down are
// outside that try block, and their exceptions go to the caller.
bool TaskaCikkFormClose(TTaskaForm* F, TTolvenkData* D)
{
    if (AzonnalKilephet())
        return true;
    if (!Sora(F->Taska))
        return true;
    try {
        D->Ujrakalkulalas();
    } catch (const std::exception& e) {
        // the job bag still closes; the failed run is shown
        frmTervixMsgDialog::TervixExceptionHandler(F, e);
    }
    D->Bezaras();
    const int partner = Zm(F->Taska, "partner")->AsInteger();
    const int user = Zm(F->Taska, "userkod")->AsInteger();
    const QVariant belsos =
        GlobalPgConnection->QueryValue(QStringLiteral("select belsos from partner where code=$1"), {partner});
    // The question comes last in the condition, so it is shown only if the partner has no contact
    // or a different one and the job bag belongs to the user who is logged on. Closing someone
    // else's job bag does not ask.
    if ((belsos.isNull() || belsos.toInt() != user) && user == TervixCommonTools::AktUserKod &&
        frmTervixMsgDialog::TervixQuestion(
            Tz("A partnernek nincs/más a kapcsolattartója! Rögzíti a gyekest kapcsolattartónak?")))
        GlobalPgConnection->ExecSQL(QStringLiteral("update partner set belsos=$2 where code=$1"), {partner, user});
    TermelesHatarido(Zm(F->Taska, "szam")->AsInteger(), HataridoSzoveg(F->Taska),
                     Zm(F->Taska, "ertesites")->AsBoolean());
    return true;
}

// Works in stages, each of which may end the run: save, prepare the sheet, show it or choose a
// target, then print normally or in custom mode. Cleanup hangs on guards, so an early return or an
// exception needs no code of its own.
void TaskaNyomtatas(TTaskaForm* F, TTolvenkData* D, bool Direkt)
{
    using TervixNaplo::Naploz;
    Naploz(Tz("Tolvenk táska nyomtatás kezdete."));
    TDataSet* taska = F->Taska;
    // Noted before the save below, which may take the dataset out of edit state.
    const bool editalva = taska->State() == dsEdit || taska->State() == dsInsert;
    Naploz(Tz("Editálva volt: ") + (editalva ? Tz("igen") : Tz("nem")));
    TRestoreGuard vege([&] {
        if (editalva) {
            Naploz(Tz("Edit mód visszaállítása."));
            // A dataset that was closed, or is still being edited, is left alone.
            if (taska->Active() && taska->State() == dsBrowse)
                taska->Edit();
            Naploz(Tz(" - kész."));
        }
        Naploz(Tz("Tolvenk táska nyomtatás vége."));
    });
    F->TaskaMentesEsEllenorzes();
    const QString taskaszam = Zm(taska, "taskaszam")->AsString();
    std::unique_ptr<TaskaInfo::TTaskaLap> lap =
        JobSheetsHooks.TaskaRiportValasztasProc ? JobSheetsHooks.TaskaRiportValasztasProc(-1) : nullptr;
    // Without the hook lap stays null, and nothing is shown or printed.
    if (!lap || !lap->Prepare(taskaszam, true))
        return;
    // Declared after lap and vege, so it runs before them: the sheet is unprepared while lap still
    // exists, and only then is the edit state restored.
    TRestoreGuard elokeszites([&] { lap->UnPrepare(); });
    Naploz(Tz("Előkészítés kész."));
    if (!Direkt) {
        if (GuiAdatmodul)
            GuiAdatmodul->TaskakepMutatas(taskaszam);
        return;
    }
    Naploz(Tz("Többlet ellenőrzés."));
    // This only informs; printing goes on after the message.
    if (Zm(taska, "tobbletatvesztipus")->AsInteger() == 5)
        frmTervixMsgDialog::TervixShowMessage(Tz("A többlet információ nincs kitöltve"));
    Naploz(Tz("Újraszámítás."));
    // Unlike on closing, an error is not caught here, so a failed recalculation stops the print.
    D->Ujrakalkulalas();
    Naploz(Tz("Egyedi cél?"));
    TQuickRep* r = lap->Report();
    // Taken before the target is chosen, so talcaVissza brings back the tray from before the
    // dialog.
    const int talcaElotte = r->PrinterSettings.OutputBin;
    QString nyomtato;
    kxquickreptools::GetPrinterName(kxquickreptools::CurrentPrinterIndex(), nyomtato);
    int peldany = 1;
    bool elonezet = false, egyedi = false;
    TTervixEgyediTalcaInfoRec talca;
    // When set, the hook replaces the report's own printer setup. Only the hook can change the
    // copy count, ask for a preview or choose custom mode; the plain setup leaves one copy printed
    // normally. A false from either one means that nothing is printed.
    if (DispatchHooks.NyomtatasiCelValasztasProc) {
        if (!DispatchHooks.NyomtatasiCelValasztasProc(nyomtato, true, peldany, elonezet, true, talca, Tz("öntapadós"),
                                                      Tz("Taska.Ontapados"), egyedi))
            return;
    } else if (!r->PrinterSetup()) {
        return;
    }
    if (elonezet) {
        if (GuiAdatmodul)
            GuiAdatmodul->TaskakepMutatas(taskaszam);
        return;
    }
    // A count of 0 or less still prints one copy.
    peldany = std::max(peldany, 1);
    if (!egyedi) {
        Naploz(Tz("Nyomtatás."));
        {
            // The inner block ends the guard right after the last copy, and also when Print
            // throws.
            TRestoreGuard talcaVissza([&] {
                Naploz(Tz("Tálca visszaállítása."));
                r->PrinterSettings.OutputBin = talcaElotte;
                Naploz(Tz(" - kész."));
            });
            for (int i = 0; i < peldany; ++i)
                r->Print();
        }
        return;
    }
    Naploz(Tz("Egyedi mód."));
    Naploz(Tz("Printer beállítások mentése."));
    TKXQRPrinterSettingsRecord mentett;
    kxquickreptools::StorePrinterSettings(mentett, &r->PrinterSettings, true);
    // Lives to the end of the function, so the saved settings return only after the copies and the
    // sketch print below.
    TRestoreGuard beallitasVissza([&] {
        Naploz(Tz("Eredeti nyomtató beállítások érvényesítése."));
        kxquickreptools::RestorePrinterSettings(mentett);
        Naploz(Tz(" - kész."));
    });
    Naploz(Tz("Egyedi printer beállítások érvényesítése."));
    // The tray code takes effect together with UseCustomBinCode. The printer is looked up by name,
    // since the dialog hands back a name and the settings need an index.
    r->PrinterSettings.CustomBinCode = talca.TalcaKod;
    r->PrinterSettings.CustomBinSource = talca.TalcaNev;
    r->PrinterSettings.UseCustomBinCode = true;
    r->PrinterSettings.PrinterIndex = kxquickreptools::FindPrinterIndex(talca.NyomtatoNev);
    Naploz(Tz(" - kész."));
    for (int i = 0; i < peldany; ++i) {
        r->Print();
        Naploz(Tz("Példány."));
    }
    Naploz(Tz("Montír ellenőrzése."));
    // Only custom mode gets here, so a normal print does not offer the sketches. With no current
    // job the query looks for munka -1, and the question is skipped if it finds no part with a
    // sketch.
    const int munka = Sora(F->Munka) ? Zm(F->Munka, "kod")->AsInteger() : -1;
    if (TervixQuery::SQLHasRows(Tz("select kod from tag where munka=:munka and montirvazlatkod>0"), {Tz("munka")}, {munka}) &&
        frmTervixMsgDialog::TervixQuestion(Tz("Nyomtat montírvázaltot is?"))) {
        Naploz(Tz("Montír nyomtatás."));
        if (JobSheetsHooks.MontirvazlatNyomtatasProc)
            JobSheetsHooks.MontirvazlatNyomtatasProc(taskaszam);
    }
    Naploz(Tz("Nyomtatás kész."));
}

}  // namespace TolvenkTaskaZaras
