/*
 * Runs the dialog in which the problems of one job bag are listed and worked on. The query
 * Problema is the shared state: the button handlers and the message builders read its current row,
 * so a handler that changes a row refreshes the query and stands on that row before any message is
 * built. SetProblema scans the same rows and compares the result with the flag stored on the job
 * bag. InitTaskaProblema sets the rights and loads the rows before it enables the data source, and
 * closing the form runs SetProblema once more.
 */
#include "communication/followup/problemak.h"

#include "communication/followup/feljegyzesek.h"
#include "communication/mail/tervixemail.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QLabel>

#include <memory>
#include "hooks/jobsheetshooks.h"

using TervixCommonTools::AktUserKod;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

using TervixRovid::CR;

QString Hibaszoveg(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// The data set's controls off for a scan; the current row by key back after.
class TSorMegorzes {
public:
    // The initialisers run in the order the members are declared, so the controls are already off
    // when the key is read. An empty data set gives an invalid QVariant, which stands for "no row
    // to go back to".
    TSorMegorzes(TDataSet* DataSet, const QString& Kulcs)
        : FTiltas(DataSet),
          FVissza({DataSet, Kulcs, DataSet->IsEmpty() ? QVariant() : DataSet->FieldByName(Kulcs)->AsVariant()})
    {
    }

private:
    struct TVissza {
        TDataSet* DataSet;
        QString Kulcs;
        QVariant Ertek;
        void operator()() const
        {
            // Nothing is located when there was no row at the start or when the data set was
            // closed meanwhile.
            if (Ertek.isValid() && DataSet->Active())
                DataSet->Locate(Kulcs, Ertek);
        }
    };
    // Members are destroyed in reverse order, so FVissza moves back to the row while the controls
    // are still off. Swapping the two declarations would let the AfterScroll listener react to
    // that move.
    TDisableControls FTiltas;  // enabled after the row is back
    TRestoreGuard<TVissza> FVissza;
};

}  // namespace

TProblemakForm::TProblemakForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    QString sql = QStringLiteral(
        "select problema.*, u.nev as letrenev, z.nev as lezarnev from problema\n"
        "inner join felhasznalo u on u.kod=problema.letrehozta\n"
        "left outer join felhasznalo z on z.kod=problema.lezarta\n"
        "where problema.taska=:tsz order by problema.kod");
    // Changes the text in place, so it has to run before the query is created from it.
    TervixUserData::ConvertLegacySQLText(sql);
    Problema = CreateTervixQuery(this, sql);
    Problema->setObjectName(QStringLiteral("Problema"));
    ProblemaSource = new TDataSource(this);
    ProblemaSource->setObjectName(QStringLiteral("ProblemaSource"));
    ProblemaSource->SetDataSet(Problema);
    // The source stays off while the form is being built; InitTaskaProblema enables it after the
    // rows are loaded.
    ProblemaSource->SetEnabled(false);
    // Row changes made with the controls disabled are ignored. This keeps the scan in SetProblema
    // from rewriting the labels and recounting the notes for every row it passes.
    Problema->AfterScroll.AddListener([this](TDataSet* ds) {
        if (!ds->ControlsDisabled())
            RekordValtozas();
    });

    // Creates cxGrid1, the memos and the buttons, so everything below depends on it having run.
    setupUi(this);
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), ProblemaSource,
                                {{"cim", "Esemény, hiba", "colCim"},
                                 {"szallitas", "Előző határidő", "colSzallitas"},
                                 {"csuszas", "Csúszás", "colCsuszas"},
                                 {"hatarido", "Javítás", "colHatarido"},
                                 {"ok", "Állapot", "colOk"}});
    // The pointers are matched to the columns by position, so this array must keep the order of
    // the column list above. Index 4, for example, is the field ok in both, and it gets the check
    // box below.
    TcxGridDBColumn** oszlopok[] = {&colCim, &colSzallitas, &colCsuszas, &colHatarido, &colOk};
    for (int i = 0; i < 5; ++i) {
        *oszlopok[i] = TableView1->Columns(i);
        (*oszlopok[i])->Options.Sorting = false;
        (*oszlopok[i])->Options.Filtering = false;
    }
    colOk->Properties.Kind = epkCheckBox;
    TableView1->SetColumnsCustomized(true);
    kxdevextools::SetGridViewReadOnly(TableView1);
    mLeiras->SetReadOnly(true);
    mMegoldas->SetReadOnly(true);
    // Pairs each button with its member function, so that one loop can connect them all. A new
    // button needs one more pair here.
    const std::pair<TButton*, void (TProblemakForm::*)()> gombok[] = {
        {btnUjProblema, &TProblemakForm::UjProblemaClick}, {btnUjJavitas, &TProblemakForm::UjJavitasClick},
        {btnLezaras, &TProblemakForm::LezarasClick},       {btnEmail, &TProblemakForm::EmailClick},
        {btnMegoldas, &TProblemakForm::MegoldasClick},     {btnFeljegyzesek, &TProblemakForm::FeljegyzesekClick}};
    for (const auto& [b, kezelo] : gombok)
        connect(b, &QPushButton::clicked, this, [this, kezelo] { (this->*kezelo)(); });
    btnBezaras->SetModalResult(mrCancel);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
}

TProblemakForm::~TProblemakForm() = default;

// True when the query is open and has at least one row. Handlers that read the current row test
// this first, because without a row there is no kod to work with.
bool TProblemakForm::VanAktualis() const
{
    return Problema->Active() && !Problema->IsEmpty();
}

void TProblemakForm::RefreshProblema(int taskaszam)
{
    Naploz(QStringLiteral("Nézet frissítés kezdete."));
    tsz = taskaszam;
    TervixQuery::ReopenByParam(Problema, QStringLiteral("tsz"), taskaszam, true);
    // The rows are ordered by kod, so this selects the problem with the highest one.
    Problema->Last();
    // Called directly so that the labels and the notes button are also reset when the list is
    // empty and there is no row to scroll to.
    RekordValtozas();
    Naploz(QStringLiteral("Nézet frissítés vége."));
}

void TProblemakForm::RekordValtozas()
{
    const bool van = VanAktualis();
    // Gives "time name", or an empty text when there is no row or the time is null. An open
    // problem has no lezarva, so its closing label is cleared instead of keeping the text of the
    // row shown before.
    auto sor = [&](const char* ido, const char* nev) {
        if (!van || Problema->FBN(QString::fromLatin1(ido))->IsNull())
            return QString();
        return Problema->FBN(QString::fromLatin1(ido))->AsString() + QStringLiteral(" ") +
               Problema->FBN(QString::fromLatin1(nev))->AsString();
    };
    lblLetrehozva->setText(sor("letrehozva", "letrenev"));
    lblLezarva->setText(sor("lezarva", "lezarnev"));
    FeljegyzesGombFrissites();
}

void TProblemakForm::FeljegyzesGombFrissites()
{
    // With no current problem the code 0 is passed, so the button is set again rather than left
    // with the count of an earlier row.
    Feljegyzesek::FeljegyzesekGombBeallitasa(QStringLiteral("PRB"),
                                             VanAktualis() ? Problema->FBN(QStringLiteral("kod"))->AsInteger() : 0,
                                             btnFeljegyzesek);
}

// The job bag counts as problematic when at least one loaded row has ok false. With ok values
// true, false, true the result is true; with all rows closed, or no rows, it is false. The rows
// are read from Problema as it stands, so a caller that has changed the table must refresh the
// query first.
void TProblemakForm::SetProblema(TPgTransaction* Kulso)
{
    Naploz(QStringLiteral("Probléma állítás kezdete."));
    try {
        bool van = false;
        {
            // The inner block ends this guard before the last log line, and also when an exception
            // leaves the scan, so the user's selected row comes back either way.
            TSorMegorzes megorzes(Problema, QStringLiteral("kod"));
            for (Problema->First(); !Problema->Eof(); Problema->Next())
                if (!Problema->FBN(QStringLiteral("ok"))->AsBoolean())
                    van = true;
            Naploz(QStringLiteral("Van még gond: ") + (van ? QStringLiteral("igen") : QStringLiteral("nem")));
            // The second argument asks for the job bag's present data, since the comparison below
            // would be pointless against a stale flag.
            TTervixTaskaData* t = TervixCommonTools::GetTaskaData(tsz, true);
            // When the stored flag already agrees with the rows, nothing is written, sent or
            // raised. That is why this method can be called after every change and again on
            // closing.
            if (t->daProblema() != van) {
                Naploz(QStringLiteral("Táska probléma jelző indirekt állítása."));
                try {
                    // A refused update must not end the caller's transaction.
                    const auto sp = Kulso ? std::make_unique<TPgTransaction>(*Kulso, TPgNesting::Savepoint)
                                          : std::make_unique<TPgTransaction>(DefaultPgConnection());
                    TervixQuery::ExecSQLParams(QStringLiteral("update taska set problema=:problema where szam=:szam"),
                                               {QStringLiteral("problema"), QStringLiteral("szam")}, {van, tsz});
                    sp->Commit();
                    Naploz(QStringLiteral(" - kész."));
                } catch (const std::exception& e) {
                    // By now sp has been destroyed, as it lived inside the try block. The failure
                    // is logged and shown but not passed on, so the caller continues with its own
                    // work.
                    const QString szoveg =
                        QStringLiteral("A táskán a \"Problémás\" mező beállítása nem sikerült (valószínűleg meg van "
                                       "nyitva más által)! A hibaüzenet:") +
                        CR + Hibaszoveg(e);
                    NaplozHiba(szoveg);
                    frmTervixMsgDialog::TervixErrorMessage(szoveg);
                }
                SendTaskaProblemaAutoUzenet(van);
                Naploz(QStringLiteral("Táska változás egyedi esemény."));
                if (OnTaskaProblemaValtozik)
                    OnTaskaProblemaValtozik(Problema);
            }
        }
        Naploz(QStringLiteral("Probléma állítás vége."));
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("Ismeretlen hiba: ") + Hibaszoveg(e));
        // Passed on after logging, so the caller decides: LezarasClick catches it and still closes
        // the problem, while in UjProblemaClick it leaves before the commit.
        throw;
    }
}

// Describes the current row of Problema, so the caller must refresh and position the query first.
// Esemeny selects the event: 23 for a new problem, 24 for a closed one and 1104 for a recorded
// solution. The space after Cimke is added here, so "Probléma:" with the title "Karcos" begins the
// text as "Probléma: Karcos".
void TProblemakForm::SendProblemaAutoUzenet(int Esemeny, const QString& Cimke)
{
    Naploz(QStringLiteral("Probléma automatikus üzenet előállítás kezdete."));
    TervixCommonTools::TAutoUzenetRekord r;
    GuiDatamodule::AutoUzenetRekordTaskakodbol(r, tsz);
    r.Esemeny = Esemeny;
    r.Feltetel = 0;
    r.Relacio = QStringLiteral("=");
    r.Uzenetszoveg = Cimke + QStringLiteral(" ") + Problema->FBN(QStringLiteral("cim"))->AsString() + CR + r.TaskaCim +
                     CR + Problema->FBN(QStringLiteral("memo"))->AsString() + CR + CR + QStringLiteral("Javítás: ") +
                     Problema->FBN(QStringLiteral("hatarido"))->AsString();
    const QString megoldas = Problema->FBN(QStringLiteral("megoldas"))->AsString();
    // The solution part is left out altogether when none is recorded, so no bare "Megoldás:" label
    // is sent.
    if (!megoldas.isEmpty())
        r.Uzenetszoveg += CR + CR + QStringLiteral("Megoldás: ") + megoldas;
    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
    Naploz(QStringLiteral("Probléma automatikus üzenet előállítás vége."));
}

void TProblemakForm::SendTaskaProblemaAutoUzenet(bool VanProblema)
{
    Naploz(QStringLiteral("Táska probléma automatikus üzenet előállítás kezdete."));
    TervixCommonTools::TAutoUzenetRekord r;
    GuiDatamodule::AutoUzenetRekordTaskakodbol(r, tsz);
    // Event 11 reports that the job bag has become problematic, 12 that it no longer is. Pass the
    // newly computed state here, not the one stored before.
    r.Esemeny = VanProblema ? 11 : 12;
    r.Feltetel = 0;
    r.Relacio = QStringLiteral("=");
    r.Uzenetszoveg = (VanProblema ? QStringLiteral("A táska PROBLÉMA állapotú lett!")
                                  : QStringLiteral("A táska már nem Probléma állapotú.")) +
                     QStringLiteral(" ") + CR + r.TaskaCim + CR;
    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
    // Besides the template message, the subscribers of the global notification list are told about
    // the change.
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTaskaTervProblema, QString());
    Naploz(QStringLiteral("Táska probléma automatikus üzenet előállítás vége."));
}

// Opens a prepared message to the job bag's gyekes user about the current row. Cimke is joined
// directly to the title, so unlike in SendProblemaAutoUzenet it must end with its own space. Uj
// adds the repair date, which is wanted for a new problem but not for a closed one.
void TProblemakForm::BelsoUzenet(const QString& Cimke, bool Uj)
{
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(tsz);
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = Cimke + Problema->FBN(QStringLiteral("cim"))->AsString() + CR + t->daTaskaszamPartnerCimFontos() + CR +
               CR + Problema->FBN(QStringLiteral("memo"))->AsString();
    if (Uj)
        p.Szoveg += CR + CR + QStringLiteral("Javítás: ") +
                    FormatDateTime(QStringLiteral("mm.dd ddd hh:mm"),
                                   Problema->FBN(QStringLiteral("hatarido"))->AsDateTime());
    p.CimzettUser = t->daGyekesKod();
    p.UzenetTipus = QStringLiteral("TSK");
    p.ElozoUzenet = -1;
    p.Elintezve = true;
    p.CsoportKod = 23;
    p.Taskaszam = t->daTaskaszam();
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

void TProblemakForm::UjProblemaClick()
{
    Naploz(QStringLiteral("Új probléma eljárás kezdete."));
    Naploz(QStringLiteral("Probléma Query nyitása."));
    // The condition 1=0 returns no rows, so the query serves purely for the insert. The key kod is
    // tied to the sequence problema_kod_seq.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from problema where 1=0"), true,
                                                      QStringLiteral("kod"), QStringLiteral("problema_kod_seq")));
    q->Open();
    Naploz(QStringLiteral("Probléma tétel beszúrása."));
    q->Append();
    q->FBN(QStringLiteral("taska"))->SetAsInteger(tsz);
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(tsz, true);
    // The job bag's delivery date is copied as the earlier deadline. If the job bag does not exist
    // or has no date, the field is left unset.
    if (t->Letezik() && !t->FBN(QStringLiteral("szallitas"))->IsNull())
        q->FBN(QStringLiteral("szallitas"))->SetAsDateTime(t->daSzallitas());
    q->FBN(QStringLiteral("letrehozta"))->SetAsInteger(AktUserKod);
    q->FBN(QStringLiteral("letrehozva"))->SetAsDateTime(Now());
    Naploz(QStringLiteral("Dialógus nyitása."));
    // The dialog edits the appended record directly, and a true result means save. Without a
    // registered hook the record is discarded in the else branch. The transaction starts after the
    // dialog returns, so it is not held open while the user types.
    if (JobSheetsHooks.ProblemaDialogusProc && JobSheetsHooks.ProblemaDialogusProc(q.get())) {
        {
            TPgTransaction tr(DefaultPgConnection());
            Naploz(QStringLiteral("Tétel mentése."));
            q->Post();
            Naploz(QStringLiteral(" - mentve."));
            Naploz(QStringLiteral("Újranyitás."));
            // The refresh and the jump to the last row must come before the message and
            // SetProblema: the message reads the current row, and the scan has to see the new open
            // problem.
            TervixUtils::DataSetFrissites(Problema);
            Naploz(QStringLiteral("Utolsó tételre állás."));
            Problema->Last();
            Naploz(QStringLiteral("Automatikus üzenet küldése."));
            SendProblemaAutoUzenet(23, QStringLiteral("Probléma:"));
            Naploz(QStringLiteral("Probléma állapotok állítása."));
            // Passing tr makes the flag update a savepoint inside this transaction, so the new
            // problem is kept even if the job bag's row refuses the update.
            SetProblema(&tr);
            Naploz(QStringLiteral(" - beállítva."));
            tr.Commit();
        }
        // The message window is opened once the rows are saved.
        if (TervixCommonTools::IsNyomdaIn({1, 111, 1111}))
            BelsoUzenet(QStringLiteral("Probléma: "), true);
    } else {
        Naploz(QStringLiteral("Tétel elvetése."));
        q->Cancel();
    }
    Naploz(QStringLiteral("Query zárása."));
    q->Close();
    Naploz(QStringLiteral("Új probléma eljárás vége."));
}

void TProblemakForm::LezarasClick()
{
    if (!VanAktualis())
        return;
    // Stops a second closing from overwriting the recorded time and user of the first.
    if (Problema->FBN(QStringLiteral("ok"))->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A problémát már lezárta."));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban lezárja a kijelölt problémát?"), -1, nullptr, false,
                                            48))
        return;
    try {
        {
            TPgTransaction tr(DefaultPgConnection());
            Naploz(QStringLiteral("Próba a probléma lezárására."));
            TervixQuery::ExecSQLParams(
                QStringLiteral("update problema set ok=true, lezarva=current_timestamp, lezarta=:user where kod=:kod"),
                {QStringLiteral("user"), QStringLiteral("kod")},
                {AktUserKod, Problema->FBN(QStringLiteral("kod"))->AsInteger()});
            Naploz(QStringLiteral("Nézet frissítés."));
            // Has to precede SetProblema, which judges by the loaded rows. If the sole open
            // problem has just been closed, the old rows would still show ok false and the job
            // bag's flag would stay set. Returning to the same kod also makes the message below
            // describe the closed problem.
            TervixUtils::FrissitesKulcsPozicioval(Problema, QStringLiteral("kod"));
            try {
                // A second level of protection: an exception from SetProblema undoes this
                // savepoint and is logged, while the closing itself is still committed.
                // SetProblema nests its own savepoint for the flag update inside this one.
                TPgTransaction sp(tr, TPgNesting::Savepoint);
                SetProblema(&sp);
                sp.Commit();
            } catch (const std::exception& e) {
                NaplozHiba(QStringLiteral("Probléma állítási hiba: ") + Hibaszoveg(e));
            }
            Naploz(QStringLiteral("Automatikus üzenetkezelés."));
            SendProblemaAutoUzenet(24, QStringLiteral("Javítás:"));
            tr.Commit();
        }
        if (TervixCommonTools::IsNyomdaIn({1, 111, 1111}))
            BelsoUzenet(QStringLiteral("Javítás: "), false);
    } catch (const std::exception& e) {
        const QString szoveg = QStringLiteral("Lezárási hiba: ") + Hibaszoveg(e);
        NaplozHiba(szoveg);
        frmTervixMsgDialog::TervixErrorMessage(szoveg);
    }
}

void TProblemakForm::UjJavitasClick()
{
    if (!VanAktualis())
        return;
    // A closed problem keeps its repair date.
    if (Problema->FBN(QStringLiteral("ok"))->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Lezárt probléma!"));
        return;
    }
    // The dialog starts from the present date and writes the new one back into ertek; on cancel
    // the method returns with nothing stored.
    TDateTime ertek = Problema->FBN(QStringLiteral("hatarido"))->AsDateTime();
    if (!frmGetValue::GetDateTimeValue(QStringLiteral("Problémák"), QStringLiteral("Javítás"), ertek))
        return;
    TervixQuery::ExecSQLParams(QStringLiteral("update problema set hatarido=:hatarido where kod=:kod"),
                               {QStringLiteral("hatarido"), QStringLiteral("kod")},
                               {DateTimeToQDateTime(ertek), Problema->FBN(QStringLiteral("kod"))->AsInteger()});
    TervixUtils::FrissitesKulcsPozicioval(Problema, QStringLiteral("kod"));
}

// There is no test of ok here, so a solution can also be written or corrected after the problem is
// closed.
void TProblemakForm::MegoldasClick()
{
    if (!VanAktualis())
        return;
    QString ertek = Problema->FBN(QStringLiteral("megoldas"))->AsString();
    if (!frmGetValue::GetMemoValue(QStringLiteral("Probléma"), QStringLiteral("Megoldás/Info:"), ertek))
        return;
    TPgTransaction tr(DefaultPgConnection());
    Naploz(QStringLiteral("Probléma megoldás beállítása."));
    // The edit goes through a query on the table alone, picked by kod, because Problema is a join
    // that also carries user names.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from problema where kod=:kod"),
                                                      true, QStringLiteral("kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Problema->FBN(QStringLiteral("kod"))->AsInteger());
    q->Open();
    q->Edit();
    q->FBN(QStringLiteral("megoldas"))->SetAsString(ertek);
    q->Post();
    Naploz(QStringLiteral(" - kész."));
    // Reloads the row so that the message sent next contains the solution just saved.
    TervixUtils::FrissitesKulcsPozicioval(Problema, QStringLiteral("kod"));
    SendProblemaAutoUzenet(1104, QStringLiteral("Megoldás rögzítése:"));
    // Comes after the message, so an exception while sending leaves the solution uncommitted.
    tr.Commit();
}

void TProblemakForm::EmailClick()
{
    if (!VanAktualis())
        return;
    // The addresses as they are now, not as an earlier look-up cached them.
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(tsz, true);
    TTervixNevData* kontakt = TervixCommonTools::GetNevData(t->daNevKod(), true);
    QString cim = kontakt->daEmail();
    // The contact's own address is preferred and the partner's is the fallback. The name in the
    // recipient stays the contact's in both cases.
    if (cim.isEmpty())
        cim = TervixCommonTools::GetPartnerData(t->daPartnerKod(), true)->daEmail();
    const QString cimzett = TervixUtils::EmailCimFormazas(kontakt->daNev(), cim, QStringLiteral("TO:"));
    const QString targy = QStringLiteral("T:") + t->daTaskaszamCim() + QStringLiteral(" probléma");
    QString html;
    TervixUtils::SzovegHTMLbe(Problema->FBN(QStringLiteral("cim"))->AsString() + CR + QStringLiteral(" ") +
                                  Problema->FBN(QStringLiteral("memo"))->AsString(),
                              true, QString(), html);
    TervixEmail::EmailSzerkesztoMegnyitasa(html, QStringLiteral("TSK"), tsz, t->daPartnerKod(), true, targy, cimzett,
                                           QString());
}

void TProblemakForm::FeljegyzesekClick()
{
    // Tells the user that there is no problem to annotate, where the other handlers return
    // silently.
    if (!VanAktualis()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Nincs rögzített probléma!"));
        return;
    }
    Feljegyzesek::FeljegyzesekMegjelenitese(-1, QStringLiteral("PRB"), Problema->FBN(QStringLiteral("kod"))->AsInteger(),
                                            false);
    // Notes may have been added or made inactive in the window just closed, and no scroll event
    // follows it, so the count is refreshed by hand.
    FeljegyzesGombFrissites();
}

void TProblemakForm::DoClose(TCloseAction& Action)
{
    Naploz(QStringLiteral("A dialóg bezárás kezdete."));
    // The flag is checked one last time, and this must happen before Close because the scan needs
    // the rows. A form created with a number of 0 or less has not loaded any and skips the step.
    if (Problema->Active())
        SetProblema();
    Naploz(QStringLiteral("Adathalmaz lezárása."));
    Problema->Close();
    Naploz(QStringLiteral("A dialóg bezárás vége."));
    TTervixDevExForm::DoClose(Action);
}

namespace Problemak {

bool InitTaskaProblema(int Szam, TProblemakForm*& Form, QObject* AOwner)
{
    Naploz(QStringLiteral("InitTaskaProblema kezdete."));
    Naploz(QStringLiteral("Táskaszám: ") + QString::number(Szam));
    Naploz(QStringLiteral("Az űrlap létrehozása."));
    Form = new TProblemakForm(AOwner);
    Naploz(QStringLiteral("Jogosultság beállítás."));
    Form->btnUjProblema->setEnabled(GuiDatamodule::JogEllenorzes(41));
    Form->btnLezaras->setEnabled(GuiDatamodule::JogEllenorzes(43));
    Form->btnEmail->setEnabled(GuiDatamodule::JogEllenorzes(6));
    // Re-dating and recording a solution follow the right to add problems, so this copy must come
    // after btnUjProblema has been set. Closing and e-mailing have rights of their own.
    Form->btnUjJavitas->setEnabled(Form->btnUjProblema->isEnabled());
    Form->btnMegoldas->setEnabled(Form->btnUjProblema->isEnabled());
    Form->tsz = Szam;
    // For 0 or a negative number the query stays closed, so VanAktualis is false and the handlers
    // that need a row do nothing.
    if (Szam > 0)
        Form->RefreshProblema(Szam);
    Naploz(QStringLiteral("Adatforrás állítás."));
    Form->ProblemaSource->SetEnabled(true);
    Naploz(QStringLiteral("InitTaskaProblema vége."));
    return true;
}

void TaskaProblemakMegjelenitese(int Szam, bool Mindenkepp)
{
    Naploz(QStringLiteral("Táska problémák funkció kezdete."));
    TProblemakForm* f = nullptr;
    InitTaskaProblema(Szam, f);
    // Takes over the form at once, so it is also freed if an exception leaves the steps below.
    std::unique_ptr<TProblemakForm> tulaj(f);
    Naploz(QStringLiteral("Gombok beállítása."));
    f->btnBezaras->setVisible(true);
    // When Mindenkepp is false and the job bag has no problems, the window does not appear and the
    // form is simply freed again.
    if (Mindenkepp || !f->Problema->IsEmpty()) {
        Naploz(QStringLiteral("Az ablak megjelenítése."));
        f->FeljegyzesGombFrissites();
        f->ShowModal();
    }
    Naploz(QStringLiteral("Az ablak felszabadítása."));
    tulaj.reset();
    Naploz(QStringLiteral("Táska problémák funkció vége."));
}

}  // namespace Problemak
