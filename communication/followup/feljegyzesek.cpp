/*
 * Keeps the notes attached to a record, which is identified by the pair tipus and kod, and lets
 * the user add, edit, delete and forward them. FeljegyzesekFormLetrehozasa builds the form and
 * binds both values to the query parameters; SetUjKod later moves the same form to another kod.
 * Deleting only clears x_aktiv, and the query filter, the count and the deleted-notes checkbox all
 * depend on that flag. GombokBeallitasa recomputes the edit and delete buttons after each change
 * of record, and SzamValtozott tells the host that the number of notes changed. FeljegyzesekSzama
 * counts through a separate shared query, so it works without a form.
 */
#include "communication/followup/feljegyzesek.h"

#include "communication/followup/ujfeljegyzes.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixprojectdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>

#include <memory>

using TervixCommonTools::AktUserKod;
using TervixCommonTools::CrossTrans;

namespace {

using TervixRovid::CR;

// The message record of a project: owner, customer, contact, "P:" heading.
void ProjektLevelAdatok(TervixCommonTools::TAutoUzenetRekord& Record, int ProjektKod)
{
    TTervixProjectData* p = TervixCommonTools::GetProjectData(ProjektKod);
    Record.GyekesKod = p->daGazdaKod();
    Record.Partner = p->daPartnerKod();
    Record.NevKod = p->daNevKod();
    Record.TaskaCim = QStringLiteral("P:") + p->daSzamPartnerCim();
    Record.Taska = p->daSzam();
    Record.UzenetTaskaSzam = QString::number(p->daSzam());
    Record.UzenetTipus = QStringLiteral("PRJ");
    Record.Relacio = QStringLiteral("=");
    Record.Cegkod = p->daCegKod();
}

// Shared by all FeljegyzesekSzama calls. The application object owns the query, and QPointer turns
// null when it is destroyed, so a stale pointer is never used.
QPointer<TTervixQuery> g_szamlalo;

}  // namespace

TFeljegyzesekForm::TFeljegyzesekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // felhasznalo is joined twice: u gives the author from userkod, t gives the deleter from
    // x_mod_user. Both are outer joins, so a note that was never deleted still appears, with an
    // empty torlonev.
    QString sql = QStringLiteral(
        "select feljegyzesek.*, u.nev as usernev, t.nev as torlonev from feljegyzesek\n"
        "left outer join felhasznalo u on u.kod=feljegyzesek.userkod\n"
        "left outer join felhasznalo t on t.kod=feljegyzesek.x_mod_user\n"
        "where feljegyzesek.tipus=:tipus and feljegyzesek.kod=:kod order by feljegyzesek.id");
    TervixUserData::ConvertLegacySQLText(sql);
    Feljegyzesek = CreateTervixQuery(this, sql, true, QStringLiteral("id"), QStringLiteral("feljegyzesek_id_seq"));
    Feljegyzesek->setObjectName(QStringLiteral("Feljegyzesek"));
    // The select reads joined tables, so the table that receives the writes is named explicitly.
    Feljegyzesek->SetUpdatingTable(QStringLiteral("feljegyzesek"));
    Feljegyzesek->SetFilter(QStringLiteral("x_aktiv = true"));
    Feljegyzesek->SetFiltered(true);
    FeljegyzesekSource = new TDataSource(this);
    FeljegyzesekSource->setObjectName(QStringLiteral("FeljegyzesekSource"));
    FeljegyzesekSource->SetDataSet(Feljegyzesek);
    // Scrolling re-evaluates the buttons because the edit right depends on the focused note's
    // author. While controls are disabled the listener does nothing, so code that moves the cursor
    // in that state must call GombokBeallitasa itself. The buttons exist only after setupUi, so
    // the query must not be opened before that.
    Feljegyzesek->AfterScroll.AddListener([this](TDataSet* ds) {
        if (!ds->ControlsDisabled())
            GombokBeallitasa();
    });

    setupUi(this);
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), FeljegyzesekSource,
                                {{"usernev", "Felhasználó", "colUsernev"},
                                 {"ido", "Kelt", "colIdo"},
                                 {"targy", "Tárgy", "colTargy"},
                                 {"memo", "Leírás", "colMemo"},
                                 {"x_aktiv", "Aktív", "colAktiv", 0, false},
                                 {"torlonev", "Törölte", "colTorolte", 0, false},
                                 {"x_mod_date", "Törölve", "colTorolve", 0, false}});
    // The order must match the column definitions above, since members are paired with grid
    // columns by index: colUsernev gets column 0, colTorolve column 6. A new column needs an entry
    // in both lists and a higher loop limit.
    TcxGridDBColumn** oszlopok[] = {&colUsernev, &colIdo, &colTargy, &colMemo, &colAktiv, &colTorolte, &colTorolve};
    for (int i = 0; i < 7; ++i)
        *oszlopok[i] = TableView1->Columns(i);
    TableView1->SetColumnsCustomized(true);
    kxdevextools::SetGridViewReadOnly(TableView1);
    mMemo->SetReadOnly(true);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnUj, &QPushButton::clicked, this, [this] { UjModositasClick(btnUj); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { UjModositasClick(btnModositas); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnUzenet, &QPushButton::clicked, this, [this] { UzenetClick(); });
    connect(cbTorolt, &QCheckBox::toggled, this, [this] { cbToroltClick(); });
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    GombokBeallitasa();
}

TFeljegyzesekForm::~TFeljegyzesekForm() = default;

void TFeljegyzesekForm::DoClose(TCloseAction& Action)
{
    FormClose();
    TTervixDevExForm::DoClose(Action);
}

// A pending edit or insert is posted, not dropped, before the query closes. DoClose runs this
// before the base class handles the close.
void TFeljegyzesekForm::FormClose()
{
    if (Feljegyzesek->State() == dsEdit || Feljegyzesek->State() == dsInsert)
        Feljegyzesek->Post();
    Feljegyzesek->Close();
}

// Keeps tipus and changes only the record. The rows are ordered by id, so Last puts the focus on
// the note with the highest id.
void TFeljegyzesekForm::SetUjKod(int ATaskaszam, int Akod)
{
    taskaszam = ATaskaszam;
    kod = Akod;
    Feljegyzesek->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    Feljegyzesek->ParamByName(QStringLiteral("tipus"))->SetAsString(tipus);
    TervixUtils::DataSetFrissites(Feljegyzesek);
    Feljegyzesek->Last();
    GombokBeallitasa();
}

void TFeljegyzesekForm::GombokBeallitasa()
{
    const bool van = Feljegyzesek->Active() && !Feljegyzesek->IsEmpty();
    // Needs a logged-in user, a writable form and a focused note, plus either JogEllenorzes(2) or
    // authorship. For example, user 7 without that right gets the buttons on a note with userkod 7
    // but not on one with userkod 12.
    const bool modosithat =
        AktUserKod > 0 && !CsakOlvas && van &&
        (GuiDatamodule::JogEllenorzes(2) || Feljegyzesek->FBN(QStringLiteral("userkod"))->AsInteger() == AktUserKod);
    btnModositas->setEnabled(modosithat);
    btnTorles->setEnabled(modosithat);
}

void TFeljegyzesekForm::SzamValtozott()
{
    if (FeljegyzesSzamValtozott)
        FeljegyzesSzamValtozott(this);
}

void TFeljegyzesekForm::UjModositasClick(QObject* Sender)
{
    // An empty list turns either button into "new", as there is nothing to edit. Otherwise Tag
    // decides: a missing property also reads as 0 and means a new note.
    const bool uj = Feljegyzesek->IsEmpty() || Sender->property("Tag").toInt() == 0;
    if (uj) {
        Feljegyzesek->Append();
        Feljegyzesek->FBN(QStringLiteral("tipus"))->SetAsString(tipus);
        Feljegyzesek->FBN(QStringLiteral("kod"))->SetAsInteger(kod);
        Feljegyzesek->FBN(QStringLiteral("userkod"))->SetAsInteger(AktUserKod);
    } else {
        Feljegyzesek->Edit();
    }
    // Cancel discards the appended record or the changes, so leaving the editor without accepting
    // writes nothing.
    if (!UjFeljegyzes::FeljegyzesSzerkesztes(tipus, Feljegyzesek)) {
        Feljegyzesek->Cancel();
        return;
    }
    // The signature line is added after the editor has closed and for new notes only, so repeated
    // edits do not pile up further names.
    if (uj && AktUserKod > 0) {
        TField* memo = Feljegyzesek->FBN(QStringLiteral("memo"));
        memo->SetAsString(memo->AsString() + CR + CrossTrans(QStringLiteral("Online dolgozó")) + QStringLiteral(": ") +
                          TervixCommonTools::CurUserData.nev);
    }
    Feljegyzesek->Post();
    // An edit leaves the number of notes unchanged, so neither the host callback nor the project
    // message is triggered.
    if (!uj) {
        GombokBeallitasa();
        return;
    }
    // The text is taken before the refresh, while the cursor is certain to be on the new note.
    const QString szoveg = Feljegyzesek->FBN(QStringLiteral("memo"))->AsString();
    TervixUtils::FrissitesKulcsPozicioval(Feljegyzesek, QStringLiteral("id"));
    GombokBeallitasa();
    SzamValtozott();
    // For PRJ notes kod is the project's key, which is what ProjektLevelAdatok looks up. The
    // message goes out only after the note has been posted.
    if (tipus == QLatin1String("PRJ")) {
        TervixCommonTools::TAutoUzenetRekord r;
        ProjektLevelAdatok(r, kod);
        r.Esemeny = 1113;
        r.Feltetel = 0;
        r.Uzenetszoveg = r.TaskaCim + QStringLiteral(" projekthez új feljegyzést rögzítettek.") + CR + CR + szoveg;
        GuiDatamodule::AutoUzenetSablonbolKuldes(r);
    }
}

void TFeljegyzesekForm::TorlesClick()
{
    if (!Feljegyzesek->Active() || Feljegyzesek->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a kijelölt sort?"), -1, nullptr, false, 48))
        return;
    // The row stays in the table with the deleter and the time recorded, which feed the torlonev
    // and x_mod_date columns.
    try {
        Feljegyzesek->Edit();
        Feljegyzesek->FBN(QStringLiteral("x_aktiv"))->SetAsBoolean(false);
        Feljegyzesek->FBN(QStringLiteral("x_mod_user"))->SetAsInteger(AktUserKod);
        Feljegyzesek->FBN(QStringLiteral("x_mod_date"))->SetAsDateTime(Now());
        Feljegyzesek->Post();
    } catch (const std::exception& e) {
        // A failed Post leaves the record in edit state, and FormClose would try to post it again;
        // Cancel prevents that. If Edit itself failed there is nothing to cancel.
        if (Feljegyzesek->State() == dsEdit)
            Feljegyzesek->Cancel();
        const QString uzenet = QStringLiteral("A feljegyzés törlése nem sikerült!") + CR + QString::fromUtf8(e.what());
        TervixNaplo::NaplozHiba(uzenet);
        frmTervixMsgDialog::TervixErrorMessage(uzenet);
        return;
    }
    GombokBeallitasa();
    SzamValtozott();
}

void TFeljegyzesekForm::cbToroltClick()
{
    // Ticking the box lifts the x_aktiv filter and shows the three columns that matter only for
    // deleted notes.
    const bool mind = cbTorolt->isChecked();
    Feljegyzesek->SetFiltered(!mind);
    for (TcxGridDBColumn* c : {colAktiv, colTorolte, colTorolve})
        c->SetVisible(mind);
    GombokBeallitasa();
}

void TFeljegyzesekForm::UzenetClick()
{
    if (!Feljegyzesek->Active() || Feljegyzesek->IsEmpty())
        return;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(taskaszam);
    const bool vanTaska = taskaszam > 0 && t->Letezik();
    QString fejlec = vanTaska ? t->daTaskaszamPartnerCim() : QString();
    // Replaces the task heading even when the task exists: kod 15 gives "15. szerszám".
    if (tipus == QLatin1String("STN"))
        fejlec = QString::number(kod) + QStringLiteral(". szerszám");
    const int szerzo = Feljegyzesek->FBN(QStringLiteral("userkod"))->AsInteger();
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = CrossTrans(QStringLiteral("Feljegyzés")) + QStringLiteral(" :") + fejlec + CR + CR +
               Feljegyzesek->FBN(QStringLiteral("usernev"))->AsString() + QStringLiteral(" ") +
               FormatDateTime(QStringLiteral("yy.mm.dd hh:mm"), Feljegyzesek->FBN(QStringLiteral("ido"))->AsDateTime()) +
               QStringLiteral("-kor: ") + CR + Feljegyzesek->FBN(QStringLiteral("targy"))->AsString() + CR +
               Feljegyzesek->FBN(QStringLiteral("memo"))->AsString().trimmed();
    p.CimzettUser = szerzo;
    // The author is already the main recipient, so the task's owner is added only when it is
    // someone else. With author 7 and owner 7 the list stays empty; with owner 9 it holds 9.
    if (vanTaska && t->daGyekesKod() != szerzo)
        p.Cimzettek << t->daGyekesKod();
    p.UzenetTipus = tipus;
    p.Taskaszam = vanTaska ? t->daTaskaszam() : QString::number(taskaszam);
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

namespace Feljegyzesek {

void FeljegyzesekFormLetrehozasa(TFeljegyzesekForm*& AForm, int Taskaszam, const QString& Tipus, int Kod,
                                 bool CsakOlvas, QObject* AOwner)
{
    AForm = new TFeljegyzesekForm(AOwner);
    AForm->kod = Kod;
    // Upper case is required, because the PRJ and STN comparisons and the query parameter use the
    // value as stored here: "prj" becomes "PRJ".
    AForm->tipus = Tipus.toUpper();
    AForm->taskaszam = Taskaszam;
    AForm->CsakOlvas = CsakOlvas;
    AForm->btnUj->setEnabled(!CsakOlvas);
    AForm->btnUzenet->setEnabled(AktUserKod > 0);
    AForm->Feljegyzesek->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    AForm->Feljegyzesek->ParamByName(QStringLiteral("tipus"))->SetAsString(AForm->tipus);
    // With Kod 0 or below the query stays closed, and GombokBeallitasa then disables edit and
    // delete. SetUjKod can load a record later.
    if (Kod > 0) {
        TervixUtils::DataSetFrissites(AForm->Feljegyzesek);
        AForm->Feljegyzesek->Last();
    }
    AForm->GombokBeallitasa();
}

void FeljegyzesekMegjelenitese(int Taskaszam, const QString& Tipus, int Kod, bool CsakOlvas)
{
    TFeljegyzesekForm* f = nullptr;
    FeljegyzesekFormLetrehozasa(f, Taskaszam, Tipus, Kod, CsakOlvas);
    // Deletes the form once the modal loop ends, also when ShowModal throws.
    std::unique_ptr<TFeljegyzesekForm> tulaj(f);
    f->btnBezaras->setVisible(true);
    f->ShowModal();
}

int FeljegyzesekSzama(const QString& Tipus, int Kod)
{
    if (!g_szamlalo)
        g_szamlalo = CreateTervixQuery(
            QCoreApplication::instance(),
            QStringLiteral("select count(id) as db from feljegyzesek where tipus=:tipus  and x_aktiv=true and kod=:kod"));
    // The query is still open from the previous call, so it is closed before the parameters change
    // and reopened to run with them. A count without grouping always returns one row, so db is
    // readable and 0 when there are no notes.
    g_szamlalo->Close();
    g_szamlalo->ParamByName(QStringLiteral("tipus"))->SetAsString(Tipus.toUpper());
    g_szamlalo->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    g_szamlalo->Open();
    return g_szamlalo->FBN(QStringLiteral("db"))->AsInteger();
}

// Runs the count query on every call; an empty Caption falls back to the translated default label.
void FeljegyzesekGombBeallitasa(const QString& Tipus, int Kod, QAbstractButton* Button, const QString& Caption)
{
    GuiDatamodule::GombFeliratSzammal(Caption.isEmpty() ? CrossTrans(QStringLiteral("Feljegyzések")) : Caption,
                                      FeljegyzesekSzama(Tipus, Kod), Button);
}

}  // namespace Feljegyzesek
