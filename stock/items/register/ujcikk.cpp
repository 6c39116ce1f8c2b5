/*
 * Makes new articles out of nothing or from an existing article, and gives them their article
 * number. UjCikkLetrehozas checks the user and the category, builds an unsaved cikk row and lets
 * TUjCikkForm edit that same row in place, so the dialog itself stores nothing. When the dialog
 * closes with OK, UjCikkMentes saves the row. The article number is worked out twice: first
 * without a lock, so that the dialog has a number to show, and again under the category's row
 * lock, and the second one is stored. The category's counter moves on in the same transaction as
 * the article.
 */
#include "stock/items/register/ujcikk.h"

#include "costing/editor/csopval.h"
#include "costing/editor/meret.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixszotarcds.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QGroupBox>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

// Tested at the start of UjCikkLetrehozas, before the category or the source article is read.
constexpr int CikkTorzsJog = 33;
constexpr int TipusValasztasJog = -10;

// Installation 325: an article's type is its company's number, chosen only
// with right -10.
bool Nyomda325() { return TNyomdaProfil::Aktualis().KodIn({325}); }

// One kateg row as numbering needs it. Szint is the depth in the tree, and UjCikkLetrehozas
// accepts 3 alone. Alcsoport is the next serial to try and Elo is the prefix put before it: Elo
// "AB" with Alcsoport 7 gives AB0007 as the first candidate.
struct TKateg {
    int Kod = 0, Szint = 0, Alcsoport = 1;
    QString Elo;
};

// The category row; Zarolva: locked for the rest of the open transaction.
bool KategOlvasas(int Kod, TKateg& k, bool Zarolva)
{
    // The lock of "for update" lasts as long as the transaction around it, so Zarolva is of use
    // when the caller has opened one, as UjCikkMentes does before its call.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select kod, szint, alcsoport, elo from kateg where kod=:kod") + (Zarolva ? L(" for update") : QString())));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Open();
    // With no such row k keeps its initial values, so a caller has to look at the result before it
    // uses k.
    if (q->IsEmpty())
        return false;
    k.Kod = q->FieldByName(L("kod"))->AsInteger();
    k.Szint = q->FieldByName(L("szint"))->AsInteger();
    k.Alcsoport = q->FieldByName(L("alcsoport"))->AsInteger();
    k.Elo = q->FieldByName(L("elo"))->AsString();
    return true;
}

QString Str(TDataSet* d, const char* f) { return d->FieldByName(L(f))->AsString(); }
double Num(TDataSet* d, const char* f) { return d->FieldByName(L(f))->AsFloat(); }

}  // namespace

// --- The dialog -----------------------------------------------------------------------

TUjCikkForm::TUjCikkForm(TDataSet* Cikk, QObject* AOwner)
    : TTervixDevExForm(AOwner), FCikk(Cikk)
{
    dsCikk = new TDataSource(this);
    dsCikk->setObjectName(L("dsCikk"));
    dsCikk->SetDataSet(Cikk);
    qRaktarak = CreateTervixQuery(this, L("select kod, nev from mrraktar order by nev"));
    qRaktarak->setObjectName(L("qRaktarak"));
    dsRaktarak = new TDataSource(this);
    dsRaktarak->setObjectName(L("dsRaktarak"));
    dsRaktarak->SetDataSet(qRaktarak);
    // Just the pointer is local: the form is the parent and keeps the data source alive for
    // lcTipus after the constructor ends.
    auto* dsTipusok = new TDataSource(this);
    dsTipusok->setObjectName(L("dsTipusok"));

    setupUi(this);
    SetCaption(L("Új cikk"));

    for (const char* i : {"H", "K", "-"})
        cmbSzalirany->AddItem(L(i));
    for (const char* i : {"ív", "kg", "db", "m"})
        cmbMe->AddItem(L(i));
    for (const char* i : {"50", "100"})
        cmbCsomagTipus->AddItem(L(i));
    for (const char* i : {"0", "1", "2"})
        cmbCimke->AddItem(L(i));
    cmbErtekTipus->AddItem(L("10 - elszámoló ár"));
    cmbErtekTipus->AddItem(L("30 - átlagár"));

    // The article types of the dictionary; the dictionary's data set is
    // the form's.
    if (TTervixSzotarCDS* szotar = dmKonstansok::GlobalTervixSzotar())
        if (TTervixClientDataSet* t = szotar->GetSzotar(L("cikktipus"), this))
            dsTipusok->SetDataSet(t);
    // If the dictionary or its "cikktipus" part is not available, dsTipusok has no data set here
    // and the type list gets no rows from it.
    lcTipus->SetListSource(dsTipusok);
    lcTipus->SetKeyFieldNames(L("kod"));
    lcTipus->SetListFieldNames(L("nev"));
    qRaktarak->Open();
    lcRaktar->SetListSource(dsRaktarak);
    lcRaktar->SetKeyFieldNames(L("kod"));
    lcRaktar->SetListFieldNames(L("nev"));

    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const bool z = TervixCommonTools::IsZMeretNyomda();
    edZ->setVisible(z);
    lz->setVisible(z);
    // At installation 325 UjCikkLetrehozas has already put the user's company number into the
    // type, so without the right the editor just shows it. At other installations the type can be
    // edited.
    lcTipus->SetReadOnly(Nyomda325() && !TervixJogok::VanJogosultsag(TipusValasztasJog));
    edCsoportkod->setVisible(p.Csalad427());
    lCsoportkod->setVisible(p.Csalad427());
    // This also decides a check: btnOKClick asks about an empty package type when this group is
    // not hidden.
    grpCsomag->setVisible(TervixCommonTools::IsAlabontasosNyomda());
    grpEgyeb->setVisible(p.Csalad251());

    // The label layout starts at 0 whatever the copied article had.
    if (FCikk->State() == dsInsert || FCikk->State() == dsEdit)
        FCikk->FieldByName(L("cimke_tipus_kod"))->SetAsInteger(0);
    // The box is set from the row before the signal is connected, so filling the dialog does not
    // write the value back into the row.
    cbNullaNegativ->setChecked(FCikk->FieldByName(L("csomag_0_v_negativ_ar_lehet"))->AsBoolean());
    connect(cbNullaNegativ, &QCheckBox::toggled, this,
            [this](bool b) { FCikk->FieldByName(L("csomag_0_v_negativ_ar_lehet"))->SetAsBoolean(b); });
    // The list position stands for the stored code: 10 is position 0, 30 is position 1, and
    // another value selects nothing. The handler skips position -1, so an unknown code stays in
    // the row until the user picks an entry, and btnOKClick can still find it there.
    const int et = FCikk->FieldByName(L("dodez_ertek_tipus"))->AsInteger();
    cmbErtekTipus->SetItemIndex(et == 10 ? 0 : et == 30 ? 1 : -1);
    cmbErtekTipus->OnEditValueChanged = [this](QObject*) {
        const int i = cmbErtekTipus->ItemIndex();
        if (i >= 0)
            FCikk->FieldByName(L("dodez_ertek_tipus"))->SetAsInteger(i == 0 ? 10 : 30);
    };

    connect(btnMeret, &QPushButton::clicked, this, [this] { btnMeretClick(); });
    connect(btnVtszTorles, &QPushButton::clicked, this, [this] { btnVtszTorlesClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Cancel does not undo the edits in the row. UjCikkLetrehozas drops the row when the dialog
    // returns something other than mrOk.
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    adjustSize();
    edNev->setFocus();
}

TUjCikkForm::~TUjCikkForm() = default;

// The warehouse is read from the editor and not from the article row, because it belongs to the
// mrcikk row that UjCikkMentes writes. The caller therefore has to ask for it while the form still
// exists.
int TUjCikkForm::AlapertelmezettRaktar() const
{
    const QVariant v = lcRaktar->EditValue();
    return v.isNull() ? 0 : v.toInt();
}

void TUjCikkForm::btnMeretClick()
{
    double x = 0, y = 0;
    if (!Meret::MeretValasztas(x, y))
        return;
    // Both sides are written together after the picker has succeeded; a cancelled picker leaves
    // the earlier size in the row.
    FCikk->FieldByName(L("x"))->SetAsFloat(x);
    FCikk->FieldByName(L("y"))->SetAsFloat(y);
}

void TUjCikkForm::btnVtszTorlesClick() { FCikk->FieldByName(L("vtsz"))->Clear(); }

// Two kinds of checks run here. Some refuse with a message, others ask whether to go on with a
// missing value. A return before the end sets no modal result, so the dialog stays open with the
// entered data.
void TUjCikkForm::btnOKClick()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    TDataSet* c = FCikk;
    if (p.Csalad1()) {
        if (Str(c, "kontir").trimmed().isEmpty())
            return TervixShowMessage(L("A kontírszám megadása kötelező!"));
        if (Str(c, "ktghely").trimmed().isEmpty())
            return TervixShowMessage(L("A költséghely megadása kötelező!"));
        if (c->FieldByName(L("tipus"))->AsInteger() <= 0)
            return TervixShowMessage(L("Érvénytelen típus!"));
    }
    if (p.Csalad427() && Str(c, "csoportkod").trimmed().isEmpty())
        return TervixShowMessage(L("A Csoport kód megadása kötelező!"));
    const int csomagTipus = c->FieldByName(L("cikk_csomag_tipus"))->AsInteger();
    if (TervixCommonTools::IsAlabontasosNyomda()) {
        if (csomagTipus == 100 && AlapertelmezettRaktar() <= 0)
            return TervixErrorMessage(L("Sarzs típusnál kötelező az alapértelmezett raktár megadása!"));
        if (c->FieldByName(L("cimke_tipus_kod"))->IsNull())
            return TervixErrorMessage(L("A címke típus nincs megadva!"));
        // Label type 2 is the reel label. Another label for a type 100 article at a reel printer
        // is unusual but allowed, so this is a question and not a refusal.
        if (TervixCommonTools::IsTekercsesNyomda() && csomagTipus == 100 &&
            c->FieldByName(L("cimke_tipus_kod"))->AsInteger() != 2 &&
            !TervixQuestion(L("Sarzs anyaghoz nem a tekercses címkét választotta. Biztos ezt akarja?"), 1))
            return;
    }
    // True means that the user accepts the missing value. The conditions below test the field
    // first and call this after &&, so the question appears just for an empty field, and a "no"
    // leaves the dialog open.
    auto Ures = [](const QString& Nev) {
        return TervixQuestion(L("A cikk rögzítése során hibás v. üresen maradt a következő érték:\r\n") + Nev +
                              L("\r\n") + L("Ennek ellenére folytatja a rögzítést?"));
    };
    if (Str(c, "me").trimmed().isEmpty() && !Ures(L("mennyiségi egység")))
        return;
    // x alone is tested for the size; the picker in btnMeretClick fills x and y in one step.
    if (c->FieldByName(L("x"))->IsNull() && !Ures(L("méret")))
        return;
    if (p.Csalad1()) {
        if (Str(c, "cikkrendelesre").trimmed().isEmpty() && !Ures(L("rendelésre")))
            return;
        if (Str(c, "csk_kod").trimmed().isEmpty() && !Ures(L("CSK kód")))
            return;
    }
    // isVisibleTo asks whether the group would show inside this form, which reflects the
    // setVisible of the constructor and not whether the form itself is on the screen.
    if (grpCsomag->isVisibleTo(this) && csomagTipus == 0 && !Ures(L("csomag típus")))
        return;
    if (p.Csalad1()) {
        if (Str(c, "kontir").trimmed().isEmpty() && !Ures(L("kontírszám")))
            return;
        if (Str(c, "vtsz").trimmed().isEmpty() && !Ures(L("VTSZ")))
            return;
    }
    // Value type 10 works with a settlement price, so elszamar must be filled and not zero. Type
    // 30, the average price, needs no such entry.
    if (p.Csalad251()) {
        const int et = c->FieldByName(L("dodez_ertek_tipus"))->AsInteger();
        if (et != 10 && et != 30)
            return TervixShowMessage(L("Érvénytelen cikk érték típus!"));
        if (et == 10 && (c->FieldByName(L("elszamar"))->IsNull() || Num(c, "elszamar") == 0))
            return TervixShowMessage(L("Az elszámoló ár hibás!"));
    }
    SetModalResult(mrOk);
}

// --- Numbering and the save -----------------------------------------------------------------

namespace UjCikk {

// Steps upward until a number is not found in cikk. With Elo "AB" and Sorszam 7, where AB0007 and
// AB0008 exist, it sets Cikkszam to AB0009 and returns 9. It reserves nothing: the number stays
// free for this caller just while the category row is locked, as in UjCikkMentes.
int KovetkezoSzabadCikkszam(const QString& Elo, int Sorszam, QString& Cikkszam)
{
    for (;;) {
        // The serial is padded to four digits but not cut: 7 becomes 0007 and 12345 stays 12345,
        // so numbering goes on past 9999 with longer numbers.
        const QString jelolt = Elo + QString::number(Sorszam).rightJustified(4, u'0');
        TervixNaplo::Naploz(L("Lehetséges új cikkszám: ") + jelolt);
        const bool van = TervixQuery::SQLHasRows(L("select 1 from cikk where cikkszam=:cikkszam"), {L("cikkszam")},
                                                 {jelolt});
        TervixNaplo::Naploz(L("Már létezik: ") + (van ? L("igen") : L("nem")));
        if (!van) {
            TervixNaplo::Naploz(L(" - még nincs ilyen."));
            Cikkszam = jelolt;
            return Sorszam;
        }
        TervixNaplo::Naploz(L("Léptetés."));
        ++Sorszam;
    }
}

// Cikk must still be an unposted new row. The number it carries from the dialog is replaced here,
// so callers that show or send the number have to read it from the row afterwards.
int UjCikkMentes(TDataSet* Cikk, int KategKod, int AlapRaktar)
{
    TPgTransaction tr(GlobalPgConnection.data());
    // The category row stays locked until the commit: a second workstation
    // numbering in the category waits here and then sees this article.
    TKateg k;
    // The counter is read again, because another workstation may have saved while the dialog was
    // open. If the dialog showed AB0007 and that number has been stored since, the locked read
    // finds counter 8 and this article becomes AB0008.
    if (!KategOlvasas(KategKod, k, true))
        throw Exception(L("A kategória nem található!"));
    TervixNaplo::Naploz(L("Új sorszám generálása innentől: ") + QString::number(k.Alcsoport));
    QString cikkszam;
    const int sorszam = KovetkezoSzabadCikkszam(k.Elo, k.Alcsoport, cikkszam);
    Cikk->FieldByName(L("cikkszam"))->SetAsString(cikkszam);
    TervixNaplo::Naploz(L("Új cikkszám: ") + cikkszam);
    TervixNaplo::Naploz(L("Legyen az alapértelmezett raktár kód: ") + QString::number(AlapRaktar));
    TervixNaplo::Naploz(L(" - mentés."));
    Cikk->Post();
    TervixNaplo::Naploz(L(" - mentve."));
    // Read after Post, because the mrcikk row below and the caller need the kod of the stored
    // article.
    const int kod = Cikk->FieldByName(L("kod"))->AsInteger();
    // The automatic-warehouse row refers to the article's kod, so it follows the article's own
    // save. Without a chosen warehouse, AlapRaktar 0, its raktar is stored as NULL.
    if (TervixCommonTools::IsAlabontasosKeszlet())
        TervixQuery::ExecSQLParams(L("insert into mrcikk (cikktipus, cikk, rakodasimod, raktar, csomagnev)"
                                     " values (1, :cikk, 3, :raktar, :csomagnev)"),
                                   {L("cikk"), L("raktar"), L("csomagnev")},
                                   {kod, AlapRaktar > 0 ? QVariant(AlapRaktar) : QVariant(),
                                    Cikk->FieldByName(L("csomag_megnevezes"))->AsVariant()});
    TervixNaplo::Naploz(L("A kód növelése."));
    TervixNaplo::Naploz(L("Kategória módosítása. Új kód: ") + QString::number(sorszam + 1));
    // The new counter comes from the serial really used and not from the old counter. If the
    // counter was 7 but 7 and 8 were taken, serial 9 was used and 10 is stored, so the next
    // article does not step over the same numbers again.
    TervixQuery::ExecSQLParams(L("update kateg set alcsoport=:alcsoport where kod=:kod"),
                               {L("alcsoport"), L("kod")}, {sorszam + 1, k.Kod});
    // The article, its warehouse row and the counter become visible to others together here, and
    // the category lock ends.
    tr.Commit();
    TervixNaplo::Naploz(L(" - mentve."));
    return kod;
}

// A result of 0 means refused or cancelled with nothing stored. Errors after the row has been
// appended come out as exceptions, once the row has been cancelled.
int UjCikkLetrehozas(TUjCikkMod Mod, int KategKod, int Forras, int AdatTipus, QWidget* Owner)
{
    TervixNaplo::Naploz(L("Cikk létrehozás/másolás kezdete."));
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    if (!TervixJogok::VanJogosultsag(CikkTorzsJog)) {
        TervixErrorMessage(L("Önnek nincs joga cikket létrehozni!"));
        return 0;
    }
    TKateg k;
    // Read without the lock, so a dialog left open does not hold up other workstations;
    // UjCikkMentes reads the row again with it.
    if (!KategOlvasas(KategKod, k, false) || k.Szint != 3) {
        TervixErrorMessage(L("Ön nem a cikkcsoport legalsó szintjén áll!"));
        return 0;
    }
    // Without a prefix the number would be the bare serial, such as 0007, and could not be told
    // apart from one category to another.
    if (k.Elo.trimmed().isEmpty()) {
        TervixErrorMessage(L("A cikkcsoport előtagja nincs kitöltve!"));
        return 0;
    }
    const bool masolas = Mod != ModUj;
    // Opened for the copy modes alone, but kept until the end, because the internal mode still
    // takes the source's article number from it further down.
    std::unique_ptr<TTervixQuery> forras(CreateTervixQuery(nullptr, L("select * from cikk where kod=:kod")));
    forras->ParamByName(L("kod"))->SetAsInteger(Forras);
    if (masolas) {
        forras->Open();
        if (forras->IsEmpty())
            return 0;
        if (p.Csalad1()) {
            if (!Str(forras.get(), "csk_kod").trimmed().isEmpty())
                TervixShowMessage(L("A másolás után legyen szíves ellenőrizni a CSK kódot!"));
            else if (!TervixQuestion(L("A másolandó cikk CSK kódja üres. Ennek ellenére folytatja a másolást?"), 1))
                return 0;
        }
        TervixNaplo::Naploz(L("Régi cikkszám: ") + Str(forras.get(), "cikkszam"));
    }
    TervixNaplo::Naploz(L("Kategória nyitása: ") + k.Elo);
    TervixNaplo::Naploz(L("Kategória kód: ") + QString::number(k.Kod));

    // The query is opened on kod -1 to get the columns of cikk without loading an article; the row
    // appended below is the one the dialog edits.
    std::unique_ptr<TTervixQuery> c(
        CreateTervixQuery(nullptr, L("select * from cikk where kod=:kod"), true, L("kod"), L("cikk_kod_seq")));
    c->SetDefaultValues(true);
    c->ParamByName(L("kod"))->SetAsInteger(-1);
    c->Open();
    auto F = [&c](const char* n) { return c->FieldByName(L(n)); };
    if (masolas) {
        TervixNaplo::Naploz(L("Rekord másolás."));
        c->Append();
        c->RekordMasolas(forras.get(), QString(), QString());
        // The copy brings the source's recording time and user with it, so both are replaced after
        // RekordMasolas. The fields cleared below have to follow the copy for the same reason.
        F("rogzitve")->SetAsDateTime(Now());
        F("rogzitette")->SetAsString(TervixCommonTools::CurUserData.nev);
        if (p.Csalad1())
            for (const char* n : {"ubear", "elszamar", "elszamard", "ubed", "minimum", "megjegyzes", "cikk_ujrarendeles",
                                  "cikk_optimalis_rendelesi_mennyiseg", "cikk_bizt_keszlet", "cikk_abc_xyz_matrix"})
                F(n)->Clear();
    } else {
        TervixNaplo::Naploz(L("Új rekord."));
        c->Append();
        F("cikk_tipus")->SetAsInteger(AdatTipus);
        if (TervixCommonTools::IsTobbCegesKeszlet())
            F("cegkod")->SetAsInteger(TervixCommonTools::CurUserData.ceg);
    }
    try {
        // Set for copies too, where it replaces the type of the source article, and before the
        // dialog opens, since its type editor may be read-only.
        if (Nyomda325())
            F("tipus")->SetAsInteger(TervixCommonTools::CurUserData.ceg);
        int szamlalo = k.Alcsoport;
        int kateg = k.Kod;
        QString elo = k.Elo;
        // An internal article may go into another category than the one the register stands on, so
        // the user picks it here. Outside the 325 group the internal mode runs on as an ordinary
        // copy into KategKod.
        if (Mod == ModBelso && TervixCommonTools::IsNyomda325Csoport()) {
            int alcsoport = -1;
            QString valasztott;
            if (!CsopVal::CsoportKodValasztas(k.Elo, alcsoport, valasztott)) {
                c->Cancel();
                return 0;
            }
            QVariant v;
            TervixQuery::GetSQLValue(L("select kod from kateg where elo=:elo and szint=3 order by kod"),
                                     {L("elo")}, {valasztott}, QString(), v);
            TKateg b;
            if (v.isNull() || !KategOlvasas(v.toInt(), b, false))
                throw Exception(L("Ön nem a cikkcsoport legalsó szintjén áll!"));
            // From here the chosen category replaces the register's one. The save gets just kateg;
            // elo and szamlalo serve the number shown in the dialog.
            kateg = b.Kod, szamlalo = b.Alcsoport, elo = b.Elo;
            F("belsocikkszam")->SetAsString(Str(forras.get(), "cikkszam"));
            F("belso")->SetAsBoolean(true);
        }
        TervixNaplo::Naploz(L("Alcsoport kód: ") + QString::number(szamlalo));
        QString cikkszam;
        // The returned serial is dropped on purpose: this number is provisional, and the
        // category's counter is not touched until the save.
        KovetkezoSzabadCikkszam(elo, szamlalo, cikkszam);
        F("cikkszam")->SetAsString(cikkszam);
        TervixNaplo::Naploz(L("Cikkszám: ") + cikkszam);
        TervixNaplo::Naploz(L("Készlet legyen 0."));
        // raktar holds the stock, and a copied row would otherwise start with the stock of its
        // source.
        F("raktar")->SetAsFloat(0);

        TervixNaplo::Naploz(L("Új cikk ablak létrehozása, beállítása."));
        // The form keeps a plain pointer to c. It is declared after c and in an inner scope, so it
        // is gone before the row's query is destroyed, also when an exception leaves this block.
        std::unique_ptr<TUjCikkForm> f(new TUjCikkForm(c.get(), Owner));
        int kod = 0;
        if (f->ShowModal() == mrOk) {
            TervixNaplo::Naploz(L("Méretek, egyéb adatok."));
            // Weight of one sheet in kg, from millimetres and grams per square metre: 700 x 1000
            // at 80 g gives 0.7 * 1 * 0.08 = 0.056. If one of the three is missing or zero, valto
            // and me2 keep what the row already has.
            if (Num(c.get(), "x") > 0 && Num(c.get(), "y") > 0 && Num(c.get(), "suly") > 0) {
                F("valto")->SetAsFloat(Num(c.get(), "x") / 1000 * (Num(c.get(), "y") / 1000) * (Num(c.get(), "suly") / 1000));
                F("me2")->SetAsString(L("kg"));
            }
            F("rogzitette")->SetAsString(TervixCommonTools::CurUserData.nev);
            TervixNaplo::Naploz(L("Kategória újranyitása."));
            kod = UjCikkMentes(c.get(), kateg, f->AlapertelmezettRaktar());
            // Read back from the row, since the save may have stored another number than the one
            // the dialog showed. The message and the folder below use the stored one.
            cikkszam = Str(c.get(), "cikkszam");
            // The article is already committed at this point, so a message that cannot be sent
            // must not make the creation look failed; the error is dropped and the kod is still
            // returned.
            try {
                TervixCommonTools::TAutoUzenetRekord r;
                r.Esemeny = 1106;
                r.Uzenetszoveg = L("Új cikket rögzítettek: ") + cikkszam + L(" - ") + Str(c.get(), "nev");
                GuiDatamodule::AutoUzenetSablonbolKuldes(r);
            } catch (const Exception&) {
            }
            KommunikacioSzolgaltatas::AlkonyvtarLetrehozasa(L("CIK"), cikkszam);
        } else {
            TervixNaplo::Naploz(L("Cikk elvetése."));
            c->Cancel();
        }
        TervixNaplo::Naploz(L("Dialógus megsemmisítése."));
        f.reset();
        TervixNaplo::Naploz(L("Cikk létrehozás/másolás vége."));
        return kod;
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
        TervixNaplo::Naploz(L("Elvetjük a cikk módosításokat."));
        try {
            // Has its own handler so that an error while cancelling does not hide the first one.
            // The throw below stands after that handler and raises the original exception again.
            c->Cancel();
        } catch (const Exception&) {
        }
        throw;
    }
}

}  // namespace UjCikk
