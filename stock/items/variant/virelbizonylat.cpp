/*
 * Runs the entry window of one stock document, from choosing articles to saving.
 * Bizonylat_Szerkesztese creates the form, Beallitas builds the document generator whose head and
 * line datasets the rest works on, and FormShow adapts the window to the kind of movement. Lines
 * come from new packages on intake and from existing ones otherwise, and the totals are rebuilt
 * from the lines. Closing checks the document and ends the dialog; only then does Mentes save, and
 * the package and serial checks are registered to run again within that save.
 */
#include "stock/items/variant/virelbizonylat.h"

#include "framework/tervixrovid.h"
#include "platform/core/restoreguard.h"
#include "platform/db/disablecontrols.h"
#include "stock/documents/dmvirel.h"
#include "stock/items/valuation/halmozo.h"
#include "stock/items/variant/virelbizonylatdm.h"

#include "base/kxdstools.h"
#include "base/kxmathtools.h"
#include "costing/editor/csopval.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmgetvalue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>

#include <climits>
#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace VirelBizonylat {

// These dialogs are plugged in from elsewhere. The form tests each one before calling it, and an
// unset one has the same effect as a cancelled dialog.
std::function<bool(int, int, TDataSet*, bool, bool, bool, double&, double&, bool, double)> Uj_Egyseg_Megnyitas;
std::function<bool(int&, bool, QString&, bool, QString&)> Sorszam_Szerkesztes;
std::function<bool(int, const QStringList&, int, QStringList&)> Csomagok_Kivalasztasa;
std::function<bool(int, int&)> Lokacio_Valasztas;
std::function<bool(int&)> Cikk_Valasztas;

}  // namespace VirelBizonylat

namespace {

using TervixRovid::R4;

using TervixRovid::Fd;

bool Szerkesztes(TDataSet* DS) { return DS->State() == dsEdit || DS->State() == dsInsert; }

// Edit is called only when the row is not yet being changed, so a row in insert mode stays an
// insert.
void Szerkesztesbe(TDataSet* DS)
{
    if (!Szerkesztes(DS))
        DS->Edit();
}

// An Exception carries its own text; the text of other standard exceptions is read as UTF-8.
QString Uzenet(const std::exception& E)
{
    if (auto* e = dynamic_cast<const Exception*>(&E))
        return e->Message();
    return QString::fromUtf8(E.what());
}

// The pointer clears itself when the form is destroyed, so Szerkeszto_Lathato can be asked at any
// time.
QPointer<TVirelBizonylatForm> GSzerkeszto;

// Four-digit year, month and day joined by points, then the time with
// milliseconds.
QString Idobelyeg(TField* F)
{
    // A null stamp becomes an empty text, so two missing stamps count as equal in
    // Csomag_Valtozatlan.
    return F->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd hh:nn:ss.zzz"), F->AsDateTime());
}

// Text that is not a whole number gives 0, not an error; callers that must tell an empty text from
// 0 test for it first.
qint64 Szam64(const QString& s) { return s.trimmed().toLongLong(); }

}  // namespace

// --- Creation -------------------------------------------------------------------------------

TVirelBizonylatForm::TVirelBizonylatForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Cikk = CreateTervixQuery(this, L("select * from CIKK order by nev"));
    Cikk->setObjectName(L("Cikk"));
    q_ktghely = CreateTervixQuery(this, L("select * from ktghely"));
    q_ktghely->setObjectName(L("q_ktghely"));
    q_egyseg = CreateTervixQuery(this, L(" select * from cikk_egyseg where kod = :kod "));
    q_egyseg->setObjectName(L("q_egyseg"));
    q_ell = CreateTervixQuery(this, QString());
    q_ell->setObjectName(L("q_ell"));
    // The two in-memory tables for the totals, by article and by unit. Their key columns bear the
    // names of the article's own fields, because Osszesites_Csoportositva uses one name to read
    // the article and to fill the total.
    c_cikksum = new TClientDataSet(this);
    c_cikksum->setObjectName(L("c_cikksum"));
    c_cikksum->FieldDefs().Add(L("CIKKSZAM"), ftWideString, 50);
    c_cikksum->FieldDefs().Add(L("NEV"), ftWideString, 200);
    c_cikksum->FieldDefs().Add(L("MENNYISEG"), ftFloat);
    c_cikksum->FieldDefs().Add(L("ME"), ftWideString, 50);
    c_cikksum->FieldDefs().Add(L("CSDB"), ftInteger);
    c_cikksum->CreateDataSet();
    c_summe = new TClientDataSet(this);
    c_summe->setObjectName(L("c_summe"));
    c_summe->FieldDefs().Add(L("MENNYISEG"), ftFloat);
    c_summe->FieldDefs().Add(L("ME"), ftWideString, 50);
    c_summe->FieldDefs().Add(L("CSDB"), ftInteger);
    c_summe->CreateDataSet();
    auto Forras = [this](const char* Nev, TDataSet* DS) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(Nev));
        s->SetDataSet(DS);
        return s;
    };
    dsCikk = Forras("dsCikk", Cikk);
    dsKtghely = Forras("dsKtghely", q_ktghely);
    // The head and the lines do not exist yet; Beallitas attaches them once the generator has made
    // them.
    dsFej = Forras("dsFej", nullptr);
    dsTetel = Forras("dsTetel", nullptr);
    dsCikkSum = Forras("dsCikkSum", c_cikksum);
    dsSumMe = Forras("dsSumMe", c_summe);

    setupUi(this);

    // The line panels change only through their ".." buttons.
    for (TcxDBTextEdit* e : findChildren<TcxDBTextEdit*>())
        if (e->DataSourceName() == QLatin1String("dsTetel"))
            e->SetReadOnly(true);
    cbKtghely->SetListSource(dsKtghely);
    cbKtghely->SetKeyFieldNames(L("KOD"));
    cbKtghely->SetListColumns({{L("NEV"), L("Név"), 0}});

    const TGridColumns tvCikkOszlopok = {
        {"cikkszam", "Cikkszám"},
        {"suly", "Súly"},
        {"nev", "Megnevezés"},
        {"x", "X"},
        {"y", "Y"},
        {"tipusnev", "Típusnév"},
        {.FieldName = "raktar", .Caption = "Készlet", .DisplayFormat = ",0.####"},
    };
    tvCikk = CreateGridView(gridCikk, L("tvCikk"), dsCikk, tvCikkOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    const TGridColumns tvTetelekOszlopok = {
        {"Cikkszam", "Cikkszám"},
        {"CikkSuly", "Súly"},
        {"NEV", "Megnevezés"},
        {"CikkX", "X"},
        {"CikkY", "Y"},
        {"CikkSzi", "Szi"},
        {"MENNYISEG", "Mennyiség"},
        {"ERTEK", "Egységár"},
        {"sorsz_tol", "Sorszám (-tól)"},
        {"sorsz_ig", "Sorszám (-ig)"},
        {"lokacio_nev", "Helykód"},
        {"megjegyzes", "Megjegyzés"},
    };
    tvTetelek = CreateGridView(gridTetelek, L("tvTetelek"), dsTetel, tvTetelekOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    const TGridColumns tvCikkSumOszlopok = {
        {"CIKKSZAM", "Cikkszám"},
        {"NEV", "Név"},
        {"MENNYISEG", "Mennyiség"},
        {"ME", "Me"},
        {"CSDB", "Cs. db"},
    };
    tvCikkSum = CreateGridView(gridCikkSum, L("tvCikkSum"), dsCikkSum, tvCikkSumOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("CIKKSZAM"), .ColumnPrefix = QStringLiteral("col_")});
    const TGridColumns tvSumMeOszlopok = {
        {"MENNYISEG", "Mennyiség"},
        {"ME", "Me"},
        {"CSDB", "Cs. db"},
    };
    tvSumMe = CreateGridView(gridSumMe, L("tvSumMe"), dsSumMe, tvSumMeOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("ME"), .ColumnPrefix = QStringLiteral("col_")});
    for (TcxGridDBTableView* v : {tvCikk, tvTetelek, tvCikkSum, tvSumMe}) {
        v->OptionsView().SetGroupByBox(false);
        v->OptionsData.Editing = false;
    }

    FKeresoMezo = L("nev");
    pcLapok->setCurrentIndex(0);
    cbKeresesMod->setCurrentIndex(0);
    q_ktghely->Open();

    connect(cbKeresesMod, &QComboBox::currentIndexChanged, this, [this] { KeresesModValtozas(); });
    connect(edKereses, &QLineEdit::textEdited, this, [this] { KeresesSzovegValtozas(); });
    connect(chkNevElejen, &QCheckBox::toggled, this, [this] { NevElejenValtozas(); });
    connect(edKereses, &QLineEdit::editingFinished, this, [this] { KeresesElhagyasa(); });
    // The filter lets the arrow keys move the article list while the cursor stays in the search
    // field.
    edKereses->installEventFilter(this);
    connect(edSzamla->LineEdit(), &QLineEdit::returnPressed, this, [this] { edKereses->setFocus(); });
    connect(edTaska, &QLineEdit::editingFinished, this, [this] { TaskaExit(); });
    connect(btnCikktorzs, &QPushButton::clicked, this, [this] { btnCikktorzsClick(); });
    connect(btnSzures, &QPushButton::clicked, this, [this] { btnSzuresClick(); });
    connect(btnSzuresTorles, &QPushButton::clicked, this, [this] { btnSzuresTorlesClick(); });
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { btnFelveszClick(); });
    connect(btnMennyiseg, &QPushButton::clicked, this, [this] { btnMennyisegClick(); });
    connect(btnLokacio, &QPushButton::clicked, this, [this] { btnLokacioClick(false); });
    connect(btnRLokacio, &QPushButton::clicked, this, [this] { btnLokacioClick(true); });
    connect(btnMegjegyzes, &QPushButton::clicked, this, [this] { btnMegjegyzesClick(false); });
    connect(btnRMegjegyzes, &QPushButton::clicked, this, [this] { btnMegjegyzesClick(true); });
    connect(btnSorszam, &QPushButton::clicked, this, [this] { btnSorszamClick(); });
    connect(btnRSorszam, &QPushButton::clicked, this, [this] { btnRSorszamClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnTeljesTorles, &QPushButton::clicked, this, [this] { btnTeljesTorlesClick(); });
    connect(btnPartner, &QPushButton::clicked, this, [this] { btnPartnerClick(); });
    lInfo->installEventFilter(this);
    connect(btnLezar, &QPushButton::clicked, this, [this] { btnLezarClick(); });
    connect(btnEldob, &QPushButton::clicked, this, [this] { btnEldobClick(); });
    OnShow = [this](QObject*) { FormShow(); };
    // The filter callback is taken off before the query is closed, so a later opening would show
    // the full list again.
    OnClose = [this](QObject*, TCloseAction&) {
        Cikk->SetFiltered(false);
        Cikk->OnFilterRecord = nullptr;
        Cikk->Close();
    };
}

TVirelBizonylatForm::~TVirelBizonylatForm() = default;

// Null until Beallitas has created the generator, which is why many of the methods below test the
// result.
TDataSet* TVirelBizonylatForm::Tetelek() const { return FBizonylatG ? FBizonylatG->TetelDS() : nullptr; }
TDataSet* TVirelBizonylatForm::Fej() const { return FBizonylatG ? FBizonylatG->FejDS() : nullptr; }

// Must succeed before the form is shown, since FormShow relies on the generator. It returns false
// only when the partner choice is cancelled; a failure on the way comes as an exception.
bool TVirelBizonylatForm::Beallitas(int aMozgas_Kod, int aPartner_Kod, bool aKell_Valasztas)
{
    FMozgas_Kod = aMozgas_Kod;
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, L("select * from mozgas where kod = :kod")));
    m->ParamByName(L("kod"))->SetAsInteger(aMozgas_Kod);
    m->Open();
    kxdstools::OpenAndCheckNotEmpty(m.get(), L("mozgás"));
    int partner = aPartner_Kod;
    const bool partnerKell = Fd(m.get(), "partner")->AsBoolean();
    // The partner is asked for before the generator is created, so a cancelled choice leaves no
    // half-prepared document. The picker takes the current code and gives back the chosen one in
    // the same variable.
    if (partnerKell && aKell_Valasztas) {
        int kod = aPartner_Kod;
        if (!Partner::PartnerValasztoMegnyitas(kod, this))
            return false;
        partner = kod;
    }
    wPartner->setVisible(partnerKell);
    SetCaption(Fd(m.get(), "nev")->AsString() + L(" - ") + Fd(m.get(), "jel")->AsString()
               + Fd(m.get(), "sorszam")->AsString());
    FBizonylatG = new TBizonylatGenerator(this);
    FBizonylatG->Bizonylat_Alapallapot_Beallitasa(FMozgas_Kod, false);
    // A code of 0 or less means no partner. The head must be in edit mode before one of its fields
    // can be set.
    if (partner > 0) {
        Szerkesztesbe(Fej());
        FBizonylatG->Partner_Kod_Mezo()->SetAsInteger(partner);
    }
    // The stale-package and serial checks again inside the save, once the
    // articles are locked: another workstation may have changed a package
    // between "Lezár" and the save.
    if (auto* dm = dynamic_cast<Tdm_VirelBizonylat*>(FBizonylatG->CBDM()))
        dm->SetZarolasUtaniEllenorzes([this] { Zarolas_Utani_Ellenorzes(); });
    dsTetel->SetDataSet(Tetelek());
    dsFej->SetDataSet(Fej());
    Cikk_Lista_Nyitasa();
    return true;
}

void TVirelBizonylatForm::Cikk_Lista_Nyitasa()
{
    if (!Cikk->Active())
        Cikk->Open();
}

void TVirelBizonylatForm::FormShow()
{
    edTaska->clear();
    // A job already on the head is shown by its number, and TaskaExit then handles it as if the
    // user had typed it.
    TField* taska = FBizonylatG->Taska_Kod_Mezo();
    if (!taska->IsNull() && taska->AsInteger() > 0) {
        TTervixTaskaData* t = TervixCommonTools::GetTaskaData(taska->AsInteger());
        if (t && t->Letezik()) {
            edTaska->setText(t->daTaskaszam());
            TaskaExit();
        }
    }
    btnSzuresTorlesClick();
    KeresesModValtozas();
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, L("select * from mozgas where kod = :kod")));
    m->ParamByName(L("kod"))->SetAsInteger(FMozgas_Kod);
    m->Open();
    wKtghely->setVisible(Fd(m.get(), "ktghely")->AsBoolean());
    wTaska->setVisible(Fd(m.get(), "taska")->AsBoolean());
    // isVisibleTo asks whether the field would show once the form does; plain isVisible would also
    // depend on the form being on screen already.
    if (wKtghely->isVisibleTo(this))
        cbKtghely->setFocus();
    else
        edMegjegyzes->setFocus();
    // This value steers the form: 1 creates lines for new packages, other values take lines from
    // existing packages, and a negative one also keeps track of what remains in the package, in
    // the r_ fields.
    FIrany = Fd(m.get(), "keszletmod")->AsInteger();
    TField* p = FBizonylatG->Partner_Kod_Mezo();
    if (!p->IsNull() && p->AsInteger() > 0) {
        QVariant nev;
        TervixQuery::GetSQLValue(L("select company from partner where code = :code"), {L("code")}, {p->AsInteger()},
                                 QString(), nev);
        edPartnerNev->setText(nev.toString());
    }
    btnMennyiseg->setVisible(FIrany != 0);
    btnRLokacio->setVisible(false);
    // The remaining part shows for lines taken from packages, the initial
    // data only for intake.
    gbMarad->setVisible(FIrany != 1);
    gbAlap->setVisible(FIrany != 1);
    btnLokacio->setEnabled(FIrany >= 0);
    Osszesitesek_Frissitese();
    Cikk_Lista_Nyitasa();
}

// --- Article search ---------------------------------------------------------------------------

void TVirelBizonylatForm::KeresesModValtozas()
{
    // The article's code is noted before the query is closed, so that the newly ordered list can
    // return to the same article.
    const int kod = Cikk->Active() && !Cikk->IsEmpty() ? Fd(Cikk, "kod")->AsInteger() : 0;
    // One of two fixed column names, which is why it can be joined to the statement below; it also
    // names the field written back to the search box.
    FKeresoMezo = cbKeresesMod->currentIndex() == 0 ? L("CIKKSZAM") : L("NEV");
    const bool nyitva = Cikk->Active();
    Cikk->Close();
    Cikk->SetSQLText(L("select * from cikk order by ") + FKeresoMezo);
    // Once a document exists the list is opened even if it was closed before; without one it only
    // regains its earlier state.
    if (nyitva || FBizonylatG) {
        Cikk->Open();
        if (kod > 0)
            Cikk->Locate(L("kod"), kod);
    }
    Cikk_Keresese(edKereses->text());
}

void TVirelBizonylatForm::Cikk_Keresese(const QString& Szoveg)
{
    if (!Cikk->Active())
        return;
    // Three ways to search. By number, or by the start of the name, the cursor jumps to the first
    // match and the rows stay; otherwise the grid's find panel takes the text. The first two clear
    // the panel, or an earlier search would go on hiding rows.
    if (cbKeresesMod->currentIndex() == 0) {
        tvCikk->FindPanel().SetSearchText(QString());
        if (!Szoveg.isEmpty())
            Cikk->Locate(L("cikkszam"), Szoveg, TLocateOptions(loPartialKey));
    } else if (chkNevElejen->isChecked()) {
        tvCikk->FindPanel().SetSearchText(QString());
        if (!Szoveg.isEmpty())
            Cikk->Locate(L("nev"), Szoveg, TLocateOptions(loPartialKey) | loCaseInsensitive);
    } else {
        tvCikk->FindPanel().SetSearchText(Szoveg);
    }
}

void TVirelBizonylatForm::KeresesSzovegValtozas() { Cikk_Keresese(edKereses->text()); }

void TVirelBizonylatForm::NevElejenValtozas()
{
    tvCikk->FindPanel().SetSearchText(QString());
    Cikk_Keresese(edKereses->text());
}

// Moves in the article list from the search field. Setting Key to 0 tells eventFilter to swallow
// the key press; other keys keep their value and reach the edit.
void TVirelBizonylatForm::KeresesBillentyu(int& Key)
{
    if (!Cikk->Active())
        return;
    if (Key == Qt::Key_Up) {
        Cikk->Prior();
        Key = 0;
    } else if (Key == Qt::Key_Down) {
        Cikk->Next();
        Key = 0;
    } else if (Key == Qt::Key_F2) {
        int kod = 0;
        if (VirelBizonylat::Cikk_Valasztas && VirelBizonylat::Cikk_Valasztas(kod))
            Cikk->Locate(L("kod"), kod);
        Key = 0;
    } else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        // Enter is swallowed before the line edit sees it, so it does not count as finishing the
        // edit and the typed text is not replaced.
        Key = 0;
    }
}

bool TVirelBizonylatForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // A label has no click signal, so a mouse press on it is caught here; the event then goes on
    // as usual.
    if (Watched == lInfo && Event->type() == QEvent::MouseButtonPress)
        lInfoClick();
    if (Watched == edKereses && Event->type() == QEvent::KeyPress) {
        int k = static_cast<QKeyEvent*>(Event)->key();
        KeresesBillentyu(k);
        if (k == 0)
            return true;
    }
    return TTervixDevExForm::eventFilter(Watched, Event);
}

void TVirelBizonylatForm::Kereso_Ertek_Visszairasa()
{
    // Replaces the typed fragment with the full value of the article found. setText does not raise
    // textEdited, so this starts no new search.
    if (Cikk->Active() && !Cikk->IsEmpty())
        edKereses->setText(Cikk->FieldByName(FKeresoMezo)->AsString());
}

void TVirelBizonylatForm::KeresesElhagyasa() { Kereso_Ertek_Visszairasa(); }

void TVirelBizonylatForm::btnCikktorzsClick()
{
    // The code goes in as the article to stand on and comes back as the one chosen; 0 stands for a
    // closed or empty list.
    int kod = Cikk->Active() && !Cikk->IsEmpty() ? Fd(Cikk, "kod")->AsInteger() : 0;
    if (!VirelBizonylat::CikkekForm_Megjelenites(kod))
        return;
    Cikk->Locate(L("kod"), kod);
    Kereso_Ertek_Visszairasa();
}

void TVirelBizonylatForm::btnSzuresClick()
{
    QString elo, nev;
    if (!CsopVal::CsoportValasztas(QString(), elo, nev))
        return;
    // The group's range compared in code: a group prefix never becomes
    // filter text.
    FSzuroCsoport = elo;
    // The bounds are compared as text. For the group 0102 they are "0102" and "01029999": the
    // article number "01020015" passes, "0103" does not.
    const QString tol = elo, ig = elo + L("9999");
    // The bounds are captured by value, because the filter goes on being called after this method
    // has returned.
    Cikk->OnFilterRecord = [tol, ig](TDataSet* d, bool& Accept) {
        const QString c = d->FieldByName(QStringLiteral("cikkszam"))->AsString();
        Accept = c >= tol && c <= ig;
    };
    Cikk->SetFiltered(true);
    lSzuro->setText(nev);
}

void TVirelBizonylatForm::btnSzuresTorlesClick()
{
    FSzuroCsoport.clear();
    Cikk->SetFiltered(false);
    // The callback is dropped only after filtering is off, so the query does not filter through an
    // empty function.
    Cikk->OnFilterRecord = nullptr;
    if (Cikk->Active())
        Cikk->First();
    lSzuro->setText(L("Nincs"));
}

// --- Adding lines -----------------------------------------------------------------------------

void TVirelBizonylatForm::btnFelveszClick()
{
    if (!Cikk->Active() || Cikk->IsEmpty())
        return;
    try {
        double p = 0;
        // Checks the article against the movement and the lines so far, and sets the price that
        // the new lines get.
        dmVirel::Tetel_Cikk_Ellenorzes_Es_Ar(FMozgas_Kod, Cikk, Tetelek(), p);
        if (FIrany == 1)
            Bevet_Tetelek_Felvitele(p);
        else
            Kiadas_Tetelek_Felvitele(p);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixShowMessage(Uzenet(e));
    }
    // Runs after an error too, since some lines may have been posted before it came.
    Osszesitesek_Frissitese();
    edKereses->setFocus();
}

namespace {

// The in-memory package record the package dialog edits.
std::unique_ptr<TClientDataSet> Virtualis_Egyseg(int aCikkKod)
{
    auto e = std::make_unique<TClientDataSet>();
    auto& d = e->FieldDefs();
    d.Add(L("kod"), ftInteger);
    d.Add(L("cikk_kod"), ftInteger);
    d.Add(L("mennyiseg"), ftFloat);
    d.Add(L("eredeti_mennyiseg"), ftFloat);
    d.Add(L("lokacio_kod"), ftInteger);
    d.Add(L("megjegyzes"), ftWideString, 250);
    d.Add(L("sorsz_tol"), ftLargeint);
    d.Add(L("sorsz_ig"), ftLargeint);
    d.Add(L("egysegar"), ftFloat);
    e->CreateDataSet();
    // The single row is left unposted in insert mode: the dialog fills it in and the caller reads
    // its fields straight from there.
    e->Append();
    Fd(e.get(), "cikk_kod")->SetAsInteger(aCikkKod);
    return e;
}

}  // namespace

// Enters a quantity received, split into packages when the dialog gives a package size. A quantity
// of 250 with a size of 100 makes lines of 100, 100 and 50; if the serial numbers start at 1001,
// they get 1001-1100, 1101-1200 and 1201-1250. Without a positive size there is one line for the
// whole. A cancelled dialog adds nothing.
void TVirelBizonylatForm::Bevet_Tetelek_Felvitele(double P)
{
    const int cikk = Fd(Cikk, "kod")->AsInteger();
    const bool beszerzes = TervixQuery::SQLHasRows(L("select 1 from mozgas where kod = :kod and beszerzes"),
                                                   {L("kod")}, {FMozgas_Kod});
    auto e = Virtualis_Egyseg(cikk);
    double bontas = -1;
    if (!VirelBizonylat::Uj_Egyseg_Megnyitas
        || !VirelBizonylat::Uj_Egyseg_Megnyitas(cikk, FMozgas_Kod, e.get(), true, beszerzes, true, P, bontas, true, 0))
        return;
    const double q = R4(Fd(e.get(), "mennyiseg")->AsFloat());
    const double s = bontas > 0 ? R4(bontas) : -1;
    // Serial numbers are dealt out only when both ends are filled in; the upper end just switches
    // this on, as each line's end follows from its quantity.
    const bool sorszamos = !Fd(e.get(), "sorsz_tol")->IsNull() && !Fd(e.get(), "sorsz_ig")->IsNull();
    qint64 n = sorszamos ? Fd(e.get(), "sorsz_tol")->AsLargeInt() : 0;
    TDataSet* t = Tetelek();
    double r = q;
    {
        const TDisableControls tiltas(t);
        // If filling a line fails, the guard cancels the row not yet posted; lines posted earlier
        // stay. It is declared after tiltas, so it runs before the controls are enabled again.
        TRestoreGuard elvetes([t] {
            if (t->State() == dsInsert)
                t->Cancel();
        });
        while (r > 0) {
            // A full package as long as enough is left, then the rest as the last line.
            const double m = (s > 0 && r >= s) ? s : r;
            t->Append();
            Fd(t, "MENNYISEG")->SetAsFloat(m);
            Fd(t, "ERTEK")->SetAsFloat(P);
            Fd(t, "NEV")->SetAsString(Fd(Cikk, "nev")->AsString());
            Fd(t, "CIKK")->SetAsInteger(cikk);
            // -1 marks a line with no existing package behind it; btnMennyisegClick then sets no
            // package limit on its quantity.
            Fd(t, "egyseg_kod")->SetAsInteger(-1);
            Fd(t, "lokacio_kod")->SetAsVariant(Fd(e.get(), "lokacio_kod")->AsVariant());
            Fd(t, "megjegyzes")->SetAsVariant(Fd(e.get(), "megjegyzes")->AsVariant());
            if (sorszamos) {
                Fd(t, "sorsz_tol")->SetAsLargeInt(n);
                // Both ends belong to the range, hence the minus one; the next line begins right
                // after it.
                Fd(t, "sorsz_ig")->SetAsLargeInt(n + qint64(m) - 1);
                n += qint64(m);
            }
            VirelBizonylatDM::Tetel_Megnevezesek_Kitoltese(t);
            t->Post();
            r = R4(r - m);
        }
        // Each line has been posted by now, so there is nothing for the guard to cancel.
        elvetes.Dismiss();
    }
    // An article has one price within the document, so its earlier lines take over the price of
    // this entry.
    Cikk_Egysegar_Beallitasa(cikk, P);
}

void TVirelBizonylatForm::Cikk_Egysegar_Beallitasa(int aCikk, double P)
{
    TDataSet* t = Tetelek();
    const TBookmark b = t->GetBookmark();
    const TDisableControls tiltas(t);
    // Only lines of this article with a different price are written. The walk moves the current
    // row, so a bookmark brings it back, and the controls are disabled to keep the grid from
    // following.
    for (t->First(); !t->Eof(); t->Next())
        if (Fd(t, "CIKK")->AsInteger() == aCikk && Fd(t, "ERTEK")->AsFloat() != P) {
            t->Edit();
            Fd(t, "ERTEK")->SetAsFloat(P);
            t->Post();
        }
    if (t->BookmarkValid(b))
        t->GotoBookmark(b);
}

// Enters lines from existing packages. The user picks packages, their present total is read from
// the database, and a second dialog asks for the quantity, location and remark. The data module
// then spreads the quantity over the chosen packages. Cancelling either dialog adds nothing.
void TVirelBizonylatForm::Kiadas_Tetelek_Felvitele(double P)
{
    const int cikk = Fd(Cikk, "kod")->AsInteger();
    TDataSet* t = Tetelek();
    // Collects the packages already on the document for the picker; lines without an existing
    // package have no positive code and are passed over.
    QStringList mar;
    {
        const TBookmark b = t->GetBookmark();
        for (t->First(); !t->Eof(); t->Next())
            if (Fd(t, "egyseg_kod")->AsInteger() > 0)
                mar << Fd(t, "egyseg_kod")->AsString();
        if (t->BookmarkValid(b))
            t->GotoBookmark(b);
    }
    int celTipus = 0;
    dmVirel::Mozgas_Cel_Raktar_Tipus(FMozgas_Kod, celTipus);
    QStringList valasztott;
    if (!VirelBizonylat::Csomagok_Kivalasztasa
        || !VirelBizonylat::Csomagok_Kivalasztasa(cikk, mar, celTipus, valasztott) || valasztott.isEmpty())
        return;
    QStringList kodok;
    // Each code must be a whole number, or the entry stops with an exception. The codes 12 and 15
    // make the array text "{12,15}", which is bound as one parameter and cast in the statement.
    for (const QString& k : valasztott) {
        bool ok = false;
        const int v = k.trimmed().toInt(&ok);
        if (!ok)
            throw Exception(L("Érvénytelen csomagkód: ") + k);
        kodok << QString::number(v);
    }
    const QString tomb = QLatin1Char('{') + kodok.join(QLatin1Char(',')) + QLatin1Char('}');
    const QString r4 = TervixQuery::SQLRoundDouble(L("mennyiseg"), 4);
    QVariant osszeg;
    // The total is read again after the choice, so a package used up in the meantime adds nothing.
    // If none has any quantity left, the user is told and no line is made.
    TervixQuery::GetSQLValue(L("select sum(mennyiseg) from cikk_egyseg where ") + r4
                                 + L(" > 0 and kod = any(cast(:kodok as integer[])) "),
                             {L("kodok")}, {tomb}, QString(), osszeg);
    const double sum = osszeg.isNull() ? 0 : osszeg.toDouble();
    if (sum <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Egyes tételek megváltoztak a kiválasztás óta!"));
        return;
    }
    std::unique_ptr<TTervixQuery> lk(CreateTervixQuery(
        nullptr, L("select distinct lokacio_kod lk from cikk_egyseg where ") + r4
                     + L(" > 0 and lokacio_kod > 0 and kod = any(cast(:kodok as integer[])) ")));
    lk->ParamByName(L("kodok"))->SetAsString(tomb);
    lk->Open();
    auto e = Virtualis_Egyseg(cikk);
    Fd(e.get(), "eredeti_mennyiseg")->SetAsFloat(sum);
    // The location offered: 0 when no chosen package has one, its code when they share a single
    // one, and -1 when they lie in several places.
    Fd(e.get(), "lokacio_kod")->SetAsInteger(lk->RecordCount() == 0 ? 0 : lk->RecordCount() == 1 ? Fd(lk.get(), "lk")->AsInteger() : -1);
    double bontas = -1;
    if (!VirelBizonylat::Uj_Egyseg_Megnyitas
        || !VirelBizonylat::Uj_Egyseg_Megnyitas(cikk, FMozgas_Kod, e.get(), FIrany == 0, false, false, P, bontas, false,
                                                sum))
        return;
    double bemasolt = 0;
    auto* dm = dynamic_cast<Tdm_VirelBizonylat*>(FBizonylatG->CBDM());
    if (!dm)
        return;
    dm->Kivalasztottak_Masolasa_a_TBizalba_2(FIrany, Fd(e.get(), "mennyiseg")->AsFloat(), cikk, Fd(Cikk, "nev")->AsString(),
                                             Fd(e.get(), "lokacio_kod")->AsInteger(), Fd(e.get(), "megjegyzes")->AsString(),
                                             P, valasztott, bemasolt);
}

// --- Editing the current line ---------------------------------------------------------------

void TVirelBizonylatForm::btnMennyisegClick()
{
    TDataSet* t = Tetelek();
    if (!t || !t->Active() || t->IsEmpty())
        return;
    // The upper limit for a line without a package, the largest 32-bit whole number. For a package
    // line it is replaced below by what the package holds in the database now.
    double maximum = 2147483647;
    if (Fd(t, "egyseg_kod")->AsInteger() >= 0) {
        q_egyseg->Close();
        q_egyseg->ParamByName(L("kod"))->SetAsInteger(Fd(t, "egyseg_kod")->AsInteger());
        try {
            kxdstools::OpenAndCheckNotEmpty(q_egyseg, L("csomag"));
        } catch (const Exception& e) {
            frmTervixMsgDialog::TervixShowMessage(e.Message());
            return;
        }
        maximum = Fd(q_egyseg, "mennyiseg")->AsFloat();
    }
    QString szoveg = Fd(t, "MENNYISEG")->AsString();
    double uj = 0;
    for (;;) {
        if (!frmGetValue::GetStringValue(L("Új mennyiség"), L("Mennyiség"), szoveg, 20))
            return;
        // Text that is not a number becomes -1 and so fails the same test as 0 or too large a
        // quantity. The question then comes back with the typed text still in it.
        uj = StrToFloatDef(szoveg.trimmed(), -1);
        if (uj > 0 && uj <= maximum)
            break;
        frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen, vagy túl nagy mennyiség!"));
    }
    Szerkesztesbe(t);
    Fd(t, "MENNYISEG")->SetAsFloat(uj);
    // What stays in the package: taking 120 out of 500 leaves 380.
    if (FIrany < 0)
        Fd(t, "r_mennyiseg")->SetAsFloat(maximum - uj);
    // The serial ranges depend on the quantities, so they are adjusted after these are set and
    // before the row is posted.
    VirelBizonylatDM::Sorszam_Tartomany_Igazitasa(t, FIrany);
    t->Post();
    Osszesitesek_Frissitese();
}

void TVirelBizonylatForm::btnLokacioClick(bool Maradek)
{
    TDataSet* t = Tetelek();
    if (!t || !t->Active() || t->IsEmpty() || !VirelBizonylat::Lokacio_Valasztas)
        return;
    int tipus = 0;
    dmVirel::Mozgas_Cel_Raktar_Tipus(FMozgas_Kod, tipus);
    // One method serves both buttons; Maradek selects the location of the part that remains in the
    // package.
    const char* mezo = Maradek ? "r_lokacio_kod" : "lokacio_kod";
    int kod = Fd(t, mezo)->AsInteger();
    if (!VirelBizonylat::Lokacio_Valasztas(tipus, kod))
        return;
    Szerkesztesbe(t);
    Fd(t, mezo)->SetAsInteger(kod);
    // The line also holds the location's name, which is filled in again to match the new code.
    VirelBizonylatDM::Tetel_Megnevezesek_Kitoltese(t);
    t->Post();
}

void TVirelBizonylatForm::btnMegjegyzesClick(bool Maradek)
{
    TDataSet* t = Tetelek();
    if (!t || !t->Active() || t->IsEmpty())
        return;
    // As with the location, Maradek selects the remark of the remaining part.
    const char* mezo = Maradek ? "r_megjegyzes" : "megjegyzes";
    QString s = Fd(t, mezo)->AsString();
    if (!frmGetValue::GetStringValue(L("Megjegyzés"), L("Megjegyzés"), s, 50, false, true))
        return;
    Szerkesztesbe(t);
    Fd(t, mezo)->SetAsString(s);
    t->Post();
}

void TVirelBizonylatForm::btnSorszamClick()
{
    TDataSet* t = Tetelek();
    if (!t || !t->Active() || t->IsEmpty() || !VirelBizonylat::Sorszam_Szerkesztes)
        return;
    int menny = qRound(Fd(t, "MENNYISEG")->AsFloat());
    QString tol = Fd(t, "sorsz_tol")->IsNull() ? QString() : QString::number(Fd(t, "sorsz_tol")->AsLargeInt());
    QString ig = Fd(t, "sorsz_ig")->IsNull() ? QString() : QString::number(Fd(t, "sorsz_ig")->AsLargeInt());
    // On intake the dialog may change the quantity together with the range, so the quantity is
    // written back below; for other movements only the range is taken over.
    if (!VirelBizonylat::Sorszam_Szerkesztes(menny, FIrany == 1, tol, FIrany == 1, ig))
        return;
    Szerkesztesbe(t);
    if (FIrany == 1)
        Fd(t, "MENNYISEG")->SetAsFloat(menny);
    // An empty text is stored as null and not as 0, because Sorszamok_Rendben tells an unused
    // range by its nulls.
    Fd(t, "sorsz_tol")->SetAsVariant(tol.trimmed().isEmpty() ? QVariant() : QVariant(Szam64(tol)));
    Fd(t, "sorsz_ig")->SetAsVariant(ig.trimmed().isEmpty() ? QVariant() : QVariant(Szam64(ig)));
    t->Post();
    Osszesitesek_Frissitese();
}

void TVirelBizonylatForm::btnRSorszamClick()
{
    TDataSet* t = Tetelek();
    if (!t || !t->Active() || t->IsEmpty() || !VirelBizonylat::Sorszam_Szerkesztes)
        return;
    // The same dialog for the range that remains in the package. The remaining quantity is only
    // passed in: btnMennyisegClick derives it from the package, so it is not written back here.
    int menny = qRound(Fd(t, "r_mennyiseg")->AsFloat());
    QString tol = Fd(t, "r_sorsz_tol")->IsNull() ? QString() : QString::number(Fd(t, "r_sorsz_tol")->AsLargeInt());
    QString ig = Fd(t, "r_sorsz_ig")->IsNull() ? QString() : QString::number(Fd(t, "r_sorsz_ig")->AsLargeInt());
    if (!VirelBizonylat::Sorszam_Szerkesztes(menny, false, tol, true, ig))
        return;
    Szerkesztesbe(t);
    Fd(t, "r_sorsz_tol")->SetAsVariant(tol.trimmed().isEmpty() ? QVariant() : QVariant(Szam64(tol)));
    Fd(t, "r_sorsz_ig")->SetAsVariant(ig.trimmed().isEmpty() ? QVariant() : QVariant(Szam64(ig)));
    t->Post();
    Osszesitesek_Frissitese();
}

void TVirelBizonylatForm::btnTorlesClick()
{
    TDataSet* t = Tetelek();
    try {
        if (t && t->Active() && !t->IsEmpty()) {
            // A row still being edited is posted first, so that Delete works on a finished row.
            if (Szerkesztes(t))
                t->Post();
            t->Delete();
        }
    } catch (const std::exception&) {
    }
    Osszesitesek_Frissitese();
}

void TVirelBizonylatForm::btnTeljesTorlesClick()
{
    // Emptying in one step is an ability of the in-memory dataset; without lines the cast gives
    // null and only the totals are refreshed.
    if (auto* c = dynamic_cast<TClientDataSet*>(Tetelek()))
        c->EmptyDataSet();
    Osszesitesek_Frissitese();
}

void TVirelBizonylatForm::btnPartnerClick()
{
    TField* p = FBizonylatG->Partner_Kod_Mezo();
    int kod = p->AsInteger();
    // The picker starts from the present partner and changes kod only for use here, so a cancelled
    // choice leaves the head as it was.
    if (!Partner::PartnerValasztoMegnyitas(kod, this))
        return;
    Szerkesztesbe(Fej());
    p->SetAsInteger(kod);
    QVariant nev;
    TervixQuery::GetSQLValue(L("select company from partner where code = :code"), {L("code")}, {kod}, QString(), nev);
    edPartnerNev->setText(nev.toString());
}

void TVirelBizonylatForm::TaskaExit()
{
    try {
        TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(edTaska->text().trimmed(), true);
        // An empty or unknown number leaves the head unchanged and gives no message here;
        // Lezaras_Ellenorzesek reports it when the document is closed.
        if (!t || !t->Letezik())
            return;
        Szerkesztesbe(Fej());
        FBizonylatG->Taska_Kod_Mezo()->SetAsInteger(t->daSzam());
        FBizonylatG->Bizonylat_Megjegyzes_Legyen(QString(), true);
    } catch (const std::exception&) {
    }
}

void TVirelBizonylatForm::lInfoClick() { pcLapok->setCurrentIndex(1); }

// --- Totals -------------------------------------------------------------------------------------

void TVirelBizonylatForm::Osszesites_Csoportositva(TDataSet* Forras, TClientDataSet* Cel, const QStringList& Kulcsok)
{
    // Adds each source line to the target row with the same key values, which come from the
    // article's record and not from the line. Two lines of 100 and 50 for one article end as CSDB
    // 2 and MENNYISEG 150. A line whose article is not found is left out. Cel has to be empty at
    // the start, or the earlier totals would be counted again.
    for (Forras->First(); !Forras->Eof(); Forras->Next()) {
        TTervixQuery* c = TervixCommonTools::GetTablaRekordQuery(L("cikk"), L("kod"), Fd(Forras, "cikk")->AsInteger());
        if (!c || !c->Active() || c->IsEmpty())
            continue;
        QStringList ertekek;
        for (const QString& k : Kulcsok)
            ertekek << c->FieldByName(k)->AsString();
        const QString kulcs = ertekek.join(QLatin1Char(';'));
        bool megvan = false;
        // The target is searched from its first row for each line, which leaves its cursor on the
        // row to be increased when a match is found.
        for (Cel->First(); !Cel->Eof(); Cel->Next()) {
            QStringList v;
            for (const QString& k : Kulcsok)
                v << Cel->FieldByName(k)->AsString();
            if (v.join(QLatin1Char(';')) == kulcs) {
                megvan = true;
                break;
            }
        }
        if (megvan) {
            Cel->Edit();
        } else {
            Cel->Append();
            for (int i = 0; i < Kulcsok.size(); ++i)
                Cel->FieldByName(Kulcsok[i])->SetAsString(ertekek[i]);
            // A new group starts at zero, so the addition below serves new and existing groups
            // alike.
            Fd(Cel, "CSDB")->SetAsInteger(0);
            Fd(Cel, "MENNYISEG")->SetAsFloat(0);
        }
        Fd(Cel, "CSDB")->SetAsInteger(Fd(Cel, "CSDB")->AsInteger() + 1);
        Fd(Cel, "MENNYISEG")->SetAsFloat(Fd(Cel, "MENNYISEG")->AsFloat() + Fd(Forras, "mennyiseg")->AsFloat());
        Cel->Post();
    }
}

// Rebuilds both totals, the serial number messages and the summary line from scratch. It is called
// after changes to the lines that affect quantities or serial numbers, so nothing has to be kept
// up to date step by step.
void TVirelBizonylatForm::Osszesitesek_Frissitese()
{
    memoInfo->clear();
    lInfo->clear();
    // Emptied before the test below, so a form without lines shows empty totals and not the
    // previous ones.
    c_cikksum->EmptyDataSet();
    c_summe->EmptyDataSet();
    TDataSet* t = Tetelek();
    if (!t || !t->Active())
        return;
    // The copy is made from the dataset's rows, so a line still being edited is posted first.
    if (Szerkesztes(t))
        t->Post();
    // The work is done on a copy: going through it several times leaves the current line of the
    // grid where it is.
    TClientDataSet masolat;
    masolat.CopyDataSet(t, true);
    Osszesites_Csoportositva(&masolat, c_cikksum, {L("CIKKSZAM"), L("NEV"), L("ME")});
    Osszesites_Csoportositva(&masolat, c_summe, {L("ME")});
    QStringList sorok, lista;
    for (c_cikksum->First(); !c_cikksum->Eof(); c_cikksum->Next()) {
        const QString cikkszam = Fd(c_cikksum, "CIKKSZAM")->AsString();
        QVariant kod;
        TervixQuery::GetSQLValue(L("select kod from cikk where cikkszam = :cikkszam"), {L("cikkszam")}, {cikkszam},
                                 QString(), kod);
        QString jel;
        // The check gets the copy from its first row for each article, as the previous round has
        // moved it.
        masolat.First();
        const QString hiba = dmVirel::dmVirel_Peldany()->SorszamFolytonossag_Ellenorzes_2(&masolat, L("cikk"), kod.toInt());
        // An article with a serial number problem gets a line in the memo and the sign [!] in the
        // summary, which then also starts with the error text.
        if (!hiba.isEmpty()) {
            sorok << cikkszam + L(": ") + hiba;
            jel = L("[!]");
        }
        lista << cikkszam + jel + L(" = ") + FormatFloat(L(",##0.00##"), Fd(c_cikksum, "MENNYISEG")->AsFloat());
    }
    c_cikksum->First();
    c_summe->First();
    memoInfo->setPlainText(sorok.join(QLatin1Char('\r')));
    const QString szoveg = lista.join(L("; "));
    lInfo->setText(sorok.isEmpty() ? szoveg : L("!!! HIBA !!! ") + szoveg);
}

// --- Closing ------------------------------------------------------------------------------------

bool TVirelBizonylatForm::Csomag_Valtozatlan(QString& Hiba)
{
    // Tells whether the packages taken out are still as they were when their lines were added.
    // Only a negative direction is tested. On failure the loop stops at the line concerned, which
    // thus stays the current one.
    Hiba.clear();
    if (FIrany >= 0)
        return true;
    TDataSet* t = Tetelek();
    for (t->First(); !t->Eof(); t->Next()) {
        const int kod = Fd(t, "egyseg_kod")->AsInteger();
        // False with an empty Hiba: the callers then stop without a message.
        if (kod < 0)
            return false;
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from cikk_egyseg where kod = :kod")));
        q->ParamByName(L("kod"))->SetAsInteger(kod);
        q->Open();
        if (q->IsEmpty()) {
            Hiba = Format(L("Az adott csomag (kódja: %d) már nem található. Kérem, ellenőrizze!"), {kod});
            return false;
        }
        TField* most = Fd(q.get(), "modositva");
        TField* akkor = Fd(t, "e_modositva");
        // The stamps are compared as texts down to the millisecond, so a finer difference does not
        // count as a change.
        if (Idobelyeg(most) != Idobelyeg(akkor)) {
            Hiba = Format(L("Az adott csomag (kódja: %d) már megváltozott a felvitel kezdete óta. \r\n(Az eredeti "
                            "időbélyeg eltér az aktuálistól: "),
                          {kod})
                   + Idobelyeg(akkor) + L(" <> ") + Idobelyeg(most) + L(")") + L("\r\n") + L("Kérem, vegye fel újra!");
            return false;
        }
    }
    return true;
}

// Tests the serial ranges in two rounds: first against each other within the document, then
// against the packages in stock. A clash returns false with the message in Hiba and moves to the
// line concerned; a negative number is thrown as an exception instead. Lines without a range are
// passed over.
bool TVirelBizonylatForm::Sorszamok_Rendben(QString& Hiba)
{
    Hiba.clear();
    TDataSet* t = Tetelek();
    std::vector<TSorszam> tart;
    // On intake the range of the new package is tested, otherwise the range that stays in the old
    // one, since these are the ranges in stock after the save.
    const char* tolM = FIrany == 1 ? "sorsz_tol" : "r_sorsz_tol";
    const char* igM = FIrany == 1 ? "sorsz_ig" : "r_sorsz_ig";
    for (t->First(); !t->Eof(); t->Next()) {
        TField* a = Fd(t, tolM);
        TField* b = Fd(t, igM);
        // A range needs both ends or neither.
        if (a->IsNull() != b->IsNull()) {
            Hiba = L("A sorszám kitöltés hiányos!");
            return false;
        }
        if (a->IsNull())
            continue;
        TSorszam s;
        s.Kod = Fd(t, "kod")->AsInteger();
        s.Egyseg_Kod = Fd(t, "egyseg_kod")->AsInteger();
        s.Cikk_Kod = Fd(t, "CIKK")->AsInteger();
        s.s1 = QString::number(a->AsLargeInt());
        s.s2 = QString::number(b->AsLargeInt());
        if (Szam64(s.s1) < 0 || Szam64(s.s2) < 0)
            throw Exception(L("Hibás (negatív) sorszám!"));
        tart.push_back(s);
    }
    // Each pair is looked at once, and ranges of different articles may overlap. For one article
    // 100-199 and 150-250 clash, as 150 to 199 would occur twice.
    for (size_t i = 0; i < tart.size(); ++i)
        for (size_t j = i + 1; j < tart.size(); ++j) {
            const TSorszam &x = tart[i], &y = tart[j];
            if (x.Cikk_Kod != y.Cikk_Kod)
                continue;
            if (kxmathtools::IntervalsOverlap(Szam64(x.s1), Szam64(x.s2), Szam64(y.s1), Szam64(y.s2))) {
                t->Locate(L("kod"), x.Kod);
                Hiba = Format(L("Ütköző sorszám tartományok: (%s-%s) és (%s-%s)!"), {x.s1, x.s2, y.s1, y.s2});
                return false;
            }
        }
    // Packages on this document are left out of the stock check: their stored range still includes
    // the part that remains, so a line would clash with its own package.
    QStringList sajat;
    for (const TSorszam& s : tart)
        if (s.Egyseg_Kod > 0)
            sajat << QString::number(s.Egyseg_Kod);
    const QString tomb = QLatin1Char('{') + sajat.join(QLatin1Char(',')) + QLatin1Char('}');
    q_ell->Close();
    // The first two conditions find stored ranges with an end inside the new one; the last two
    // find those that enclose it. A new 200-300 within a stored 100-500 is found only by the last
    // two. Packages whose rounded quantity is 0 do not count.
    q_ell->SetSQLText(L("select kod, cikk_kod, sorsz_tol, sorsz_ig from cikk_egyseg where ")
                      + TervixQuery::SQLRoundDouble(L("mennyiseg"), 4) + L(" > 0 and  cikk_kod = :ck ")
                      + (sajat.isEmpty() ? QString() : L(" and kod <> all(cast(:sajat as integer[]))"))
                      + L("\nand (\n(sorsz_tol between :S1 and :S2) or\n(sorsz_ig between :S1 and :S2) or\n"
                          "(:S1 between sorsz_tol and sorsz_ig) or\n(:S2 between sorsz_tol and sorsz_ig)\n)"));
    for (const TSorszam& s : tart) {
        q_ell->Close();
        q_ell->ParamByName(L("ck"))->SetAsInteger(s.Cikk_Kod);
        // The parameter exists only when the statement was built with the condition on the
        // document's own packages.
        if (!sajat.isEmpty())
            q_ell->ParamByName(L("sajat"))->SetAsString(tomb);
        q_ell->ParamByName(L("S1"))->SetAsLargeInt(Szam64(s.s1));
        q_ell->ParamByName(L("S2"))->SetAsLargeInt(Szam64(s.s2));
        q_ell->Open();
        if (!q_ell->IsEmpty()) {
            t->Locate(L("kod"), s.Kod);
            Hiba = Format(L("Már létezik csomag (kódja: %d) átfedő sorszám tartománnyal (%s-%s)!"),
                          {Fd(q_ell, "kod")->AsInteger(), Fd(q_ell, "sorsz_tol")->AsString(),
                           Fd(q_ell, "sorsz_ig")->AsString()});
            q_ell->Close();
            return false;
        }
    }
    q_ell->Close();
    return true;
}

// Runs within the save, where nobody looks at a return value, so each failure becomes an
// exception. An empty message turns into a silent abort.
void TVirelBizonylatForm::Zarolas_Utani_Ellenorzes()
{
    QString hiba;
    if (!Csomag_Valtozatlan(hiba)) {
        if (hiba.isEmpty())
            Abort();
        throw Exception(hiba);
    }
    if (!Sorszamok_Rendben(hiba))
        throw Exception(hiba);
}

// Goes through the conditions for closing, and false keeps the window open. The line being edited
// is posted first, so that the checks see its final values. Questions and simple refusals are
// handled here, while exceptions go on to btnLezarClick.
bool TVirelBizonylatForm::Lezaras_Ellenorzesek()
{
    TDataSet* f = Fej();
    TDataSet* t = Tetelek();
    if (Szerkesztes(t))
        t->Post();
    const TDateTime kelt = FBizonylatG->Kelt_Mezo()->AsDateTime();
    // The whole part of a date value is the day, so the time of day does not make today's date
    // count as different.
    if (int(kelt) != int(Date())
        && !frmTervixMsgDialog::TervixQuestion(L("Ön a mai naptól eltérő dátumot adott meg.\rValóban ezt akarja?")))
        return false;
    if (Halmozo::VirelLezartIdoszakEllenorzes(true, false, kelt))
        return false;
    Halmozo::VirelHalmozasZarEllenorzes();
    // The number is required only where FormShow has made its field visible, which depends on the
    // movement. It is looked up again because the text may have changed since.
    if (wTaska->isVisibleTo(this)) {
        if (edTaska->text().trimmed().isEmpty()) {
            frmTervixMsgDialog::TervixShowMessage(L("A táskaszám megadása kötelező!"));
            return false;
        }
        TTervixTaskaData* ta = TervixCommonTools::GetTaskaDataTaskaszammal(edTaska->text().trimmed(), true);
        if (!ta || !ta->Letezik()) {
            frmTervixMsgDialog::TervixShowMessage(L("Ismeretlen táskaszám!"));
            return false;
        }
    }
    QString hiba;
    // The serial check runs only if the packages are unchanged, so hiba belongs to the check that
    // failed first.
    if (!Csomag_Valtozatlan(hiba) || !Sorszamok_Rendben(hiba)) {
        if (!hiba.isEmpty())
            frmTervixMsgDialog::TervixShowMessage(hiba);
        return false;
    }
    (void)f;
    // Comes last and gives no result that is used here, so only an exception can still stop the
    // closing.
    FBizonylatG->CBDM()->Bizonylat_Mentesi_Eloellenorzes(false);
    return true;
}

// Saves nothing: it ends the dialog with OK, and Bizonylat_Szerkesztese calls Mentes after that.
// Errors are shown here and the window stays open with the lines intact; an abort stays silent.
void TVirelBizonylatForm::btnLezarClick()
{
    try {
        if (Lezaras_Ellenorzesek())
            SetModalResult(mrOk);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixShowMessage(Uzenet(e));
    }
}

void TVirelBizonylatForm::btnEldobClick()
{
    // A confirmed discard ends the dialog with Cancel, so Mentes is not reached.
    if (frmTervixMsgDialog::TervixQuestion(L("Valóban eldobja a bizonylatot?")))
        SetModalResult(mrCancel);
}

// During this call the data module runs Zarolas_Utani_Ellenorzes, which still reads the form's
// lines, so the form must live until the save is over.
void TVirelBizonylatForm::Mentes() { FBizonylatG->Bizonylat_Generalasa(); }

// --- Opening ------------------------------------------------------------------------------------

namespace VirelBizonylat {

// Returns true only after a finished save; a cancelled partner choice or a discarded document
// gives false. An exception from Beallitas or Mentes passes to the caller, and the form is
// destroyed on each of these ways out.
bool Bizonylat_Szerkesztese(int aMozgas_Kod, int aPartner_Kod, bool aKell_Valasztas)
{
    std::unique_ptr<TVirelBizonylatForm> f(CreateForm<TVirelBizonylatForm>(nullptr));
    GSzerkeszto = f.get();
    if (!f->Beallitas(aMozgas_Kod, aPartner_Kod, aKell_Valasztas))
        return false;
    if (f->ShowModal() != mrOk)
        return false;
    f->Mentes();
    return true;
}

// False when no editor exists, and also while one is being prepared or saved without being on
// screen.
bool Szerkeszto_Lathato() { return GSzerkeszto && GSzerkeszto->isVisible(); }

}  // namespace VirelBizonylat
