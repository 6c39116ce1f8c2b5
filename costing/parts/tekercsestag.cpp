/*
 * Edits a roll-fed part of a job: its press, delivery mode, lanes, paper width and costs. Leiras
 * describes the editor to the shared presenter (press query, defaults of a new part, checks on
 * OK), and TTekercsesTagForm ties the controls to the presenter's part row. A changed field comes
 * back through dsTag's OnDataChange, which brings the delivery mode and the computed figures up to
 * date; Frissites does the same for a whole row. FBetoltes marks both passes, so that their own
 * writes do not start another. One form instance serves all calls and is handed to the calculation
 * editor through Regisztralas.
 */
#include "costing/parts/tekercsestag.h"

#include "costing/editor/checktag.h"
#include "costing/editor/montirvazlattorzs.h"
#include "costing/editor/munka.h"
#include "costing/editor/prepresstorzs.h"
#include "costing/editor/setrpap.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/papirmutacio.h"
#include "costing/parts/tagkiloves.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QVariant>

#include <cmath>

using TagSzerkeszto::TTagSzerkesztoAlap;

namespace TekercsesTag {

namespace {

using TervixRovid::Tr;

// For columns that some databases lack; FieldByName is used where the column is taken for granted.
bool VanMezo(TDataSet* d, const char* Mezo)
{
    return d->FindField(QLatin1String(Mezo)) != nullptr;
}

// "# ### ###"
QString Ezres(qint64 v)
{
    // Spaces go in from the right, so the earlier positions stay valid: 1234567 becomes "1234
    // 567", then "1 234 567". The loop stops before position 0, so 123456 gets no leading space.
    // The sign is put back at the end.
    QString s = QString::number(v < 0 ? -v : v);
    for (int i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, QLatin1Char(' '));
    return v < 0 ? QLatin1Char('-') + s : s;
}

// A missing column reads as false.
bool Logikai(TDataSet* d, const char* Mezo)
{
    TField* f = d->FindField(QLatin1String(Mezo));
    return f && f->AsBoolean();
}

}  // namespace

// The number and its caption are kept apart because the captions use a decimal comma. A position
// in this list is also the index in cbPalya, which Frissites relies on.
const std::vector<std::pair<double, QString>>& PalyaErtekek()
{
    static const std::vector<std::pair<double, QString>> e = {
        {1, QStringLiteral("1")},   {1.5, QStringLiteral("1,5")}, {1.75, QStringLiteral("1,75")},
        {2, QStringLiteral("2")},   {2.5, QStringLiteral("2,5")}, {3, QStringLiteral("3")},
        {3.5, QStringLiteral("3,5")}, {4, QStringLiteral("4")}};
    return e;
}

// Returns the variants' total number of copies when it differs from the part's quantity, else 0.
// Variants of 3000 and 2000 against a quantity of 5200 give 5000; against 5000 they give 0.
int MutacioPldElteres(TTagSzerkesztoAlap& P)
{
    if (P.TagKod() <= 0)
        return 0;
    QVariant osszeg;
    TervixQuery::GetSQLValue(QStringLiteral("select coalesce(sum(pld), 0) from tagpapir where tag = :tag"),
                             {QStringLiteral("tag")}, {P.TagKod()}, QString(), osszeg);
    const qint64 pld = osszeg.toLongLong();
    // Without variants, or without a job row to take the quantity from, there is nothing to
    // compare.
    if (pld == 0 || !P.Munka() || !P.Munka()->Active() || P.Munka()->IsEmpty())
        return 0;
    return pld != GetGyekData()->GetTagMennyiseg(P.Tag(), P.Munka()) ? int(pld) : 0;
}

TagSzerkeszto::TTagSzerkesztoLeiras Leiras(const TNyomdaProfil& Profil)
{
    using namespace TagSzerkeszto;
    TTagSzerkesztoLeiras l;
    l.Nev = QStringLiteral("TTekercsesTagForm");
    l.Felirat = QStringLiteral("Tekercses tag");
    l.TechKod = 10;
    l.GepSQL = QStringLiteral("select * from gep where techkod=10 and aktiv=true order by kod");
    // Mode 1 (a new part) copies the paper on every move of the list.
    // Mode 0 ("Név:") presets the weight filter to the part's grammage.
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int Mod) {
        TSetRPapForm* f = SetRPap::GetSetRPapForm();
        if (Mod == 0) {
            f->chkSuly->setChecked(true);
            f->cbSuly->SetEditValue(P.Szam(QStringLiteral("papirsuly")));
        }
        return f->SetTekPapir(P.Tag(), Mod == 1) ? TValasztasEredmeny::OK : TValasztasEredmeny::Megsem;
    };
    // Read now and captured by value, since the stored function runs later, when the profile
    // object may be gone.
    const bool negySzin = Profil.TekercsesUjTagNegySzin();
    l.UjTagAlap = [negySzin](TTagSzerkesztoAlap& P) {
        TDataSet* t = P.Tag();
        t->FieldByName(QStringLiteral("nyomasmod"))->SetAsFloat(1);
        if (negySzin) {
            t->FieldByName(QStringLiteral("szin1"))->SetAsInteger(4);
            t->FieldByName(QStringLiteral("szin2"))->SetAsInteger(4);
        }
        const int gep = P.Egesz(QStringLiteral("gep"));
        // The paper's y size starts as the press's maxy; a null result turns into 0. The x size
        // stays 0 until it is typed in or taken over with the computed width.
        const QVariant maxy = P.Gep()->Lookup(QStringLiteral("kod"), gep, QStringLiteral("maxy"));
        t->FieldByName(QStringLiteral("papiry"))->SetAsFloat(maxy.toDouble());
        t->FieldByName(QStringLiteral("papirx"))->SetAsFloat(0);
        t->FieldByName(QStringLiteral("ivesar"))->SetAsBoolean(false);
        t->FieldByName(QStringLiteral("vagas"))->SetAsFloat(1);
        // the first delivery mode of the press
        QVariant lev;
        // The first by name, the same order in which the form lists them. A press without delivery
        // modes leaves 0.
        TervixQuery::GetSQLValue(QStringLiteral("select kod from levezetes where gep = :gep order by nev"),
                                 {QStringLiteral("gep")}, {gep}, QString(), lev);
        t->FieldByName(QStringLiteral("levezetes"))->SetAsInteger(lev.toInt());
    };
    l.OkSzabalyok.push_back(Tiltas(QStringLiteral("terjedelem"),
                                   [](TTagSzerkesztoAlap& P) { return P.Egesz(QStringLiteral("oldal")) == 0; },
                                   QStringLiteral("Nem adott meg terjedelmet!")));
    l.OkSzabalyok.push_back(Tiltas(QStringLiteral("kilövés"),
                                   [](TTagSzerkesztoAlap& P) { return P.Egesz(QStringLiteral("maxoldal")) == 0; },
                                   QStringLiteral("Nem adott meg kilövést!")));
    l.OkSzabalyok.push_back(Tiltas(QStringLiteral("mutáció"),
                                   [](TTagSzerkesztoAlap& P) { return MutacioPldElteres(P) != 0; },
                                   QStringLiteral("A tag és a papírmutációk példányszáma nem egyezik!")));
    if (!Profil.TekercsesMontirvazlatEllenorzesNelkul()) {
        // The question has no fixed text: the check runs once to decide whether to ask, and
        // UzenetFv runs it again for the wording, so the message fits the part as it is at that
        // moment.
        TOkSzabaly sablon = Kerdes(
            QStringLiteral("montírvázlat"),
            [](TTagSzerkesztoAlap& P) {
                QString szoveg;
                montirvazlattorzs::MontirvazlatEllenorzes(P.Tag(), szoveg);
                return !szoveg.isEmpty();
            },
            QString());
        sablon.UzenetFv = [](TTagSzerkesztoAlap& P) {
            QString szoveg;
            montirvazlattorzs::MontirvazlatEllenorzes(P.Tag(), szoveg);
            return szoveg + QStringLiteral("\r\r") + QStringLiteral("Bezárja az ablakot?");
        };
        l.OkSzabalyok.push_back(sablon);
    }
    // the plausibility check of the sheet-fed editor, shared
    l.OkSzabalyok.push_back(Tiltas(QStringLiteral("ellenőrzés"),
                                   [](TTagSzerkesztoAlap& P) {
                                       // Returns false whatever the check finds, so this rule does
                                       // not stop the closing by itself. It does nothing while the
                                       // procedure is unassigned.
                                       if (IvesTag::TagEllenorzesProc)
                                           IvesTag::TagEllenorzesProc(P);
                                       return false;
                                   },
                                   QString()));
    return l;
}

// Copies the row the dataset stands on, so the caller has to locate it first. Van is set only once
// there is a row; the calculations test it before they use the other values.
TLevezetes LevezetesSor(TDataSet* d)
{
    TLevezetes l;
    if (!d || !d->Active() || d->IsEmpty())
        return l;
    const auto szam = [d](const char* m) { return d->FieldByName(QLatin1String(m))->AsFloat(); };
    const auto egesz = [d](const char* m) { return d->FieldByName(QLatin1String(m))->AsInteger(); };
    l.Van = true;
    l.Kod = egesz("kod");
    l.Ivenx = egesz("ivenx");
    l.Iveny = egesz("iveny");
    l.Dupla = d->FieldByName(QStringLiteral("dupla"))->AsBoolean();
    l.Kifutox = szam("kifutox");
    l.Kifutoy = szam("kifutoy");
    l.Szalirany = d->FieldByName(QStringLiteral("szalirany"))->AsString();
    l.Margo = szam("margo");
    l.Ful = szam("ful");
    l.Frezeles = szam("frezeles");
    // A column that may be absent; the default then stays.
    if (VanMezo(d, "montirvazlatkod"))
        l.Montirvazlatkod = egesz("montirvazlatkod");
    return l;
}

TSzelessegAdat SzelessegAdat(TDataSet* t)
{
    TSzelessegAdat a;
    a.Meretx = t->FieldByName(QStringLiteral("meretx"))->AsFloat();
    a.Merety = t->FieldByName(QStringLiteral("merety"))->AsFloat();
    a.Maxoldal = t->FieldByName(QStringLiteral("maxoldal"))->AsInteger();
    a.Elesvagas = Logikai(t, "elesvagas");
    a.Ful = Logikai(t, "ful");
    a.Frezeles = Logikai(t, "frezeles");
    return a;
}

// Width of roll the part needs, or 0 if the press cannot take it. EngineSzelesseg counts only when
// no delivery mode with at least one Iveny is given.
int TPapirX(const TLevezetes& L, const TSzelessegAdat& T, int EngineSzelesseg, double Maxy)
{
    qint64 szel = EngineSzelesseg;
    if (L.Van && L.Iveny >= 1) {
        // With Elesvagas on, the delivery mode's Kifutox and Kifutoy are left out of the width.
        const double e = T.Elesvagas ? 0 : L.Kifutox;
        const double k = T.Elesvagas ? 0 : L.Kifutoy;
        // A part with Maxoldal 2 gets Kifutox twice per Iveny, others once.
        const double p = T.Maxoldal == 2 ? 2 : 1;
        if (L.Szalirany != QLatin1String("||")) {
            // Merety lies across the web. Iveny 2, Merety 297, Kifutoy 3 and Margo 20 give 2 * (6
            // + 297) + 20 = 626 before rounding.
            szel = TervixUtils::FelfeleKerekit(L.Iveny * (2 * k + T.Merety) + L.Margo);
        } else {
            // Meretx lies across the web. Iveny 2, Meretx 210, Kifutox 5, Margo 20 and Maxoldal 4
            // give 2 * (5 + 210) + 20 = 450 before rounding.
            szel = TervixUtils::FelfeleKerekit(L.Iveny * (e * p + T.Meretx) + L.Margo);
            // Ful is added once for the whole width, Frezeles once for each Iveny: 3 with Iveny 2
            // adds 6.
            if (T.Ful)
                szel += qint64(std::llround(L.Ful));
            if (T.Frezeles)
                szel += TervixUtils::FelfeleKerekit(L.Iveny * L.Frezeles);
        }
    }
    // 0 means wider than the press takes. With Maxy 0, as when the press is not found, any
    // positive width gives 0 too.
    return szel > Maxy ? 0 : int(szel);
}

// Tells whether the delivery mode fixes the part's maxoldal, and writes it when Irhato is set. For
// a locked part it still returns true, so that the caller disables the fields, but the row is left
// alone.
bool LevezetesKiloves(TDataSet* Tag, const TLevezetes& L, bool Irhato)
{
    // Multiplied in 64 bits, so large factors do not overflow; a zero in either one leaves
    // maxoldal to the user.
    if (!L.Van || !Tag->Active() || qint64(L.Ivenx) * L.Iveny < 1)
        return false;
    if (Irhato) {
        // Edit is called only from browse; a row already being edited or inserted keeps its state.
        if (Tag->State() == dsBrowse)
            Tag->Edit();
        // 2 by 4 gives 2 * 4 * 2 = 16.
        Tag->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(int(std::trunc(double(L.Ivenx) * L.Iveny * 2)));
        Tag->FieldByName(QStringLiteral("dupla"))->SetAsBoolean(L.Dupla);
    }
    return true;
}

}  // namespace TekercsesTag

// ---- the lanes dialog

TSetPalyakForm::TSetPalyakForm(TDataSource* Tag, QObject* AOwner)
    : TTervixDevExForm(AOwner), FTag(Tag)
{
    // The dialog's own source over the same dataset as the editor, so its entries go straight into
    // the part row being edited.
    auto* ds = new TDataSource(this);
    ds->setObjectName(QStringLiteral("dsTag"));
    ds->SetDataSet(Tag->DataSet());
    setupUi(this);
    setWindowTitle(QStringLiteral("Pálya beállítások"));
    // Index i belongs to lane i + 1; Beallitas reaches the rows and fields through these arrays.
    sor[0] = sor1;
    sor[1] = sor2;
    sor[2] = sor3;
    sor[3] = sor4;
    edPapirx[0] = edPapirx1;
    edPapirx[1] = edPapirx2;
    edPapirx[2] = edPapirx3;
    edPapirx[3] = edPapirx4;
    EgyszeruTagok::JeloloKotes(this, chFixpapirx, ds, QStringLiteral("fixpapirx"), EgyszeruTagok::Szerkesztesbe);
    connect(chFixpapirx, &QCheckBox::toggled, this, [this] { Beallitas(); });
    btnBezaras->SetModalResult(mrOk);
}

TSetPalyakForm::~TSetPalyakForm() = default;

// Fits the dialog to the current row. The editor calls it before each showing, because the dialog
// is kept and the number of lanes may have changed meanwhile.
void TSetPalyakForm::Beallitas()
{
    TDataSet* t = FTag->DataSet();
    if (!t || !t->Active() || t->IsEmpty())
        return;
    const double palya = t->FieldByName(QStringLiteral("palya"))->AsFloat();
    // A started lane counts as a whole one: 2.5 shows the rows of lanes 2 and 3 and hides lane 4.
    // The first row is not touched.
    for (int i = 1; i < 4; ++i)
        sor[i]->setVisible(palya > i);
    const bool egyedi = chFixpapirx->isChecked();
    // Widths of their own are open for lanes 2 to 4 only while the box is ticked; the first lane's
    // field is left as it is.
    for (int i = 1; i < 4; ++i) {
        edPapirx[i]->SetReadOnly(!egyedi);
        edPapirx[i]->setEnabled(egyedi);
    }
    adjustSize();
}

// ---- the editor

namespace {

// Both turn null by themselves when the form they point to is deleted, so the tests below are
// enough.
QPointer<TTekercsesTagForm> TekercsesForm;
QPointer<TMunkaForm> TekercsesMunkaForm;

const char* const TekercsesPiros = "background-color: rgb(255, 128, 128)";   // 8421631

}  // namespace

// The order counts: the presenter owns the datasets behind the sources, the sources are made
// before the controls, and the signals are connected to controls that already exist.
TTekercsesTagForm::TTekercsesTagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    FPresenter = std::make_unique<TTagSzerkesztoAlap>(TekercsesTag::Leiras(profil), this);
    TTagSzerkesztoAlap& p = *FPresenter;
    // The parameter is the press code; Setlev fills it in whenever the press may have changed.
    FLevezetes = CreateTervixQuery(this, QStringLiteral("select *  from levezetes where gep=:kod order by nev"), false);
    FLevezetes->SetName(QStringLiteral("levezetes"));
    dsTag = EgyszeruTagok::Forras(this, p.Tag(), QStringLiteral("dsTag"));
    dsGep = EgyszeruTagok::Forras(this, p.Gep(), QStringLiteral("dsGep"));
    dsLevezetes = EgyszeruTagok::Forras(this, FLevezetes, QStringLiteral("dsLevezetes"));
    setupUi(this);
    setWindowTitle(p.Leiras().Felirat);

    cbGep->SetListSource(dsGep);
    cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    cbGep->SetListFieldNames(QStringLiteral("nev"));
    cbLevezetes->SetListSource(dsLevezetes);
    cbLevezetes->SetKeyFieldNames(QStringLiteral("kod"));
    cbLevezetes->SetListFieldNames(QStringLiteral("nev"));
    // The number travels as the item's data, where PalyaValtozas reads it instead of parsing the
    // caption.
    for (const auto& [ertek, szoveg] : TekercsesTag::PalyaErtekek())
        cbPalya->addItem(szoveg, ertek);
    cbFixpld->addItems({QStringLiteral("pld"), QStringLiteral("db/pld")});
    lblArEgyseg->setText(profil.TekercsesPapirArFtKg() ? QStringLiteral("Ft/kg") : QStringLiteral("EUR/t"));
    FPrepressLista = PrepressTorzs::KategoriaLista(edPrepresskat, this);
    // "Élesvágás" and "Vágás:" only where the part table has their columns
    const bool elesvagas = TervixQuery::FieldExists(QStringLiteral("tag"), QStringLiteral("elesvagas"));
    const bool fejben = TervixQuery::FieldExists(QStringLiteral("tag"), QStringLiteral("fejben"));
    chElesvagas->setVisible(elesvagas);
    for (QWidget* w : std::initializer_list<QWidget*>{lblFejben, chFejbenvagva, edFejben})
        w->setVisible(fejben);

    using EgyszeruTagok::JeloloKotes;
    const std::pair<QCheckBox*, const char*> jelolok[] = {
        {chLcs, "lcs"},          {chFix, "fixzu"},         {chDupla, "dupla"},         {chFul, "ful"},
        {chFrezeles, "frezeles"}, {chMosas, "mosaskell"}, {chMontir, "montir"},    {chMasol, "masol"},
        {chBeig, "nobeig"},   {chRaallas, "raallaskell"}, {chFormavaltas, "formavaltaskell"}};
    for (const auto& [ch, mezo] : jelolok)
        JeloloKotes(this, ch, dsTag, QLatin1String(mezo), EgyszeruTagok::Szerkesztesbe);
    if (elesvagas)
        JeloloKotes(this, chElesvagas, dsTag, QStringLiteral("elesvagas"), EgyszeruTagok::Szerkesztesbe);
    // The box is shown by the column fejben, but it is tied to fejbenvagva, so both have to exist.
    if (fejben && TervixQuery::FieldExists(QStringLiteral("tag"), QStringLiteral("fejbenvagva")))
        JeloloKotes(this, chFejbenvagva, dsTag, QStringLiteral("fejbenvagva"), EgyszeruTagok::Szerkesztesbe);
    connect(chLcs, &QCheckBox::toggled, this, [this] { Jelolok(); });
    connect(chFix, &QCheckBox::toggled, this, [this] { Jelolok(); });
    // activated comes from the user's choice alone, not from setCurrentIndex, so filling the form
    // writes nothing back. Index 1 stores true.
    connect(cbFixpld, &QComboBox::activated, this, [this](int i) {
        if (FBetoltes || FPresenter->TagKod() < 0)
            return;
        EgyszeruTagok::Szerkesztesbe(FPresenter->Tag());
        FPresenter->Tag()->FieldByName(QStringLiteral("fixpld"))->SetAsBoolean(i == 1);
    });
    connect(cbPalya, &QComboBox::activated, this, [this](int i) { PalyaValtozas(i); });
    connect(btnPalyak, &QPushButton::clicked, this, [this] { PalyakClick(); });
    // a click copies the computed width into the roll width
    connect(btnTPapirx, &QPushButton::clicked, this, [this] {
        if (FPresenter->TagKod() < 0 || FPresenter->Lezart())
            return;
        EgyszeruTagok::Szerkesztesbe(FPresenter->Tag());
        FPresenter->Tag()->FieldByName(QStringLiteral("papirx"))->SetAsInteger(FTPapirx);
    });
    connect(btnNev, &QPushButton::clicked, this, [this] {
        FPresenter->AnyagValasztas(0);
        Frissites();
    });
    connect(btnMutacio, &QPushButton::clicked, this, [this] {
        // The variants refer to the part by its code, so a positive code is required here, while
        // other handlers accept 0.
        if (FPresenter->TagKod() <= 0)
            return;
        PapirMutacio::PapirMutaciok(FPresenter->Tag());
        Frissites();
        if (FPresenter->KtgFrame())
            FPresenter->KtgFrame()->Setenabled2(FPresenter->TagKod(), !FPresenter->Lezart());
    });
    connect(btnSzabvany, &QPushButton::clicked, this, [this] {
        if (TagKiloves::SzabvanyMeret(*FPresenter, edOldal))
            Frissites();
    });
    connect(btnSzinValaszto, &QPushButton::clicked, this, [this] { IvesTag::SzinValasztas(*FPresenter); });
    connect(btnMontir, &QPushButton::clicked, this, [this] {
        if (IvesTag::MontirvazlatValasztas(*FPresenter))
            Frissites();
    });
    connect(btnMontirTorles, &QPushButton::clicked, this, [this] {
        if (IvesTag::MontirvazlatTorles(*FPresenter))
            Frissites();
    });
    connect(btnMontirTorzs, &QPushButton::clicked, this, [this] {
        const int kod = FPresenter->Egesz(QStringLiteral("montirvazlatkod"));
        if (kod > 0)
            montirvazlattorzs::MontirvazlatTorzsMegnyitas(kod);
    });
    connect(btnPrepress, &QPushButton::clicked, this, [this] {
        PrepressTorzs::PrepressTorzsMegnyitas();
        // Closed and opened again so that changes made in the master data appear in the list.
        FPrepressLista->Close();
        FPrepressLista->Open();
    });
    connect(btnSugo, &QPushButton::clicked, this, [] { Checktag::CheckTagMegjelenites(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OkClick(false); });
    connect(btnKovetkezo, &QPushButton::clicked, this, [this] { OkClick(true); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Every change of the part row: the figures, the press, the delivery
    // mode and the part check.
    const auto regi = dsTag->OnDataChange;
    dsTag->OnDataChange = [this, regi](TDataSource* s, TField* Mezo) {
        if (regi)
            regi(s, Mezo);
        // Without a field the event concerns the whole row, which Frissites handles. FBetoltes
        // stops the events that the writes below would raise.
        if (FBetoltes || !Mezo || FPresenter->TagKod() < 0)
            return;
        FBetoltes = true;
        const QString nev = Mezo->FieldName().toLower();
        if (nev == QLatin1String("gep")) {
            // Setlev loads the new press's delivery modes and may write another one into the part.
            // That write raises no second pass here, so LevezetesAlkalmazas has to be called
            // explicitly, after it.
            GepAllapot();
            Setlev();
            LevezetesAlkalmazas(true);
        } else if (nev == QLatin1String("levezetes")) {
            LevezetesAlkalmazas(true);
        }
        Szamitottak();
        btnSugo->setVisible(IvesTag::Ellenorzes(*FPresenter, btnSugo).Van);
        FBetoltes = false;
    };
    FPalyak = new TSetPalyakForm(dsTag, this);
    p.KtgFrameLetrehozas(pnlKtgLista);
    pnlKtgLista->layout()->addWidget(p.KtgFrame());
    p.KtgFrame()->show();
    // The presenter calls back into the form: to show it, after a part has been loaded, and when
    // its lock changes.
    p.Megjelenites = [this](TTagSzerkesztoAlap&) { return Megjelenites(); };
    p.Leiras().Betoltve = [this](TTagSzerkesztoAlap&) { Frissites(); };
    p.LezartValtozott = [this](bool) { Jelolok(); };
    // The destructor takes this entry out again with an equal ErtesitesMethod; the list must not
    // keep a method of a deleted form.
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &TTekercsesTagForm::TervixErtesites, QStringLiteral("TervixErtesites")));
}

TTekercsesTagForm::~TTekercsesTagForm()
{
    TervixFormDevExUnit::GlobalErtesitesList()->RemoveProc(
        ErtesitesMethod(this, &TTekercsesTagForm::TervixErtesites, QStringLiteral("TervixErtesites")));
    // The presenter is destroyed after this body, so a lock change on the way out must not reach
    // Jelolok any more.
    FPresenter->LezartValtozott = nullptr;
}

void TTekercsesTagForm::SetMunkaDataSet(TDataSet* Munka)
{
    FPresenter->SetMunka(Munka);
}

void TTekercsesTagForm::TagBetoltes(int Kod)
{
    // The current job, if there is one, is handed over before the part is loaded; otherwise the
    // dataset set earlier stays in use.
    if (Munka::AktMunka)
        FPresenter->SetMunka(Munka::AktMunka);
    FPresenter->TagBetoltes(Kod);
}

// Brings all controls in line with the loaded row. FBetoltes is set throughout, because Setlev and
// LevezetesAlkalmazas may write fields. The delivery mode comes before the figures, which depend
// on it.
void TTekercsesTagForm::Frissites()
{
    TTagSzerkesztoAlap& p = *FPresenter;
    if (p.TagKod() < 0)
        return;
    FBetoltes = true;
    TDataSet* t = p.Tag();
    cbFixpld->setCurrentIndex(t->FieldByName(QStringLiteral("fixpld"))->AsBoolean() ? 1 : 0);
    const double palya = t->FieldByName(QStringLiteral("palya"))->AsFloat();
    // A number not in the list, such as 1.25, leaves -1 and the combo shows nothing; the part
    // keeps its value.
    int pi = -1;
    const auto& ertekek = TekercsesTag::PalyaErtekek();
    for (size_t i = 0; i < ertekek.size(); ++i)
        if (std::abs(ertekek[i].first - palya) < 1e-9)
            pi = int(i);
    cbPalya->setCurrentIndex(pi);
    GepAllapot();
    Setlev();
    // No question while loading; the offer to change the template belongs to a change made by the
    // user.
    LevezetesAlkalmazas(false);
    // bold while the part has paper variants
    QVariant mutacio;
    TervixQuery::GetSQLValue(QStringLiteral("select min(kod) from tagpapir where tag = :tag"), {QStringLiteral("tag")},
                             {p.TagKod()}, QString(), mutacio);
    QFont f = btnMutacio->font();
    f.setBold(!mutacio.isNull());
    btnMutacio->setFont(f);
    lblMontir->setText(IvesTag::MontirText(t));
    btnMontirTorles->setEnabled(p.Egesz(QStringLiteral("montirvazlatkod")) > 0);
    Szamitottak();
    Jelolok();
    btnSugo->setVisible(IvesTag::Ellenorzes(p, btnSugo).Van);
    FBetoltes = false;
}

void TTekercsesTagForm::Jelolok()
{
    const bool szerkesztheto = !FPresenter->Lezart();
    grpSzerkeszto->setEnabled(szerkesztheto);
    btnOK->setEnabled(szerkesztheto);
    btnKovetkezo->setEnabled(szerkesztheto);
    // The cost frame is addressed by part code, so it is left alone until the part has a positive
    // one.
    if (FPresenter->KtgFrame() && FPresenter->TagKod() > 0)
        FPresenter->KtgFrame()->Setenabled2(FPresenter->TagKod(), szerkesztheto);
    edLemezcsere->SetReadOnly(chLcs->isChecked());
    edLemezcsere->setStyleSheet(chLcs->isChecked() ? QStringLiteral("background-color: palette(button)") : QString());
    // With chFix ticked, edNhozalek and edKhozalek are open and edPlushoz is closed; unticked, the
    // other way round.
    const bool fix = chFix->isChecked();
    edNhozalek->setEnabled(fix);
    edKhozalek->setEnabled(fix);
    edPlushoz->setEnabled(!fix);
}

// Sheets, plates and the roll width the part needs.
void TTekercsesTagForm::Szamitottak()
{
    TTagSzerkesztoAlap& p = *FPresenter;
    TDataSet* t = p.Tag();
    TDataSet* m = p.Munka();
    // Without a job row the sheet label keeps its last text.
    if (m && m->Active() && !m->IsEmpty()) {
        const qint64 iv = std::llround(GetGyekData()->GetTagIv(t, m));
        lblIv->setText(TekercsesTag::Ezres(iv));
    }
    lblLemez->setText(QString::number(GetGyekData()->GetTagTekLemezszam(t)));
    // Locate also moves the query onto the row that LevezetesSor then reads, so the two belong
    // together.
    const TekercsesTag::TLevezetes lev =
        FLevezetes->Active() && FLevezetes->Locate(QStringLiteral("kod"), p.Egesz(QStringLiteral("levezetes")))
            ? TekercsesTag::LevezetesSor(FLevezetes)
            : TekercsesTag::TLevezetes{};
    // The engine is asked only where TPapirX will use its answer; the condition is the opposite of
    // the one there and has to change with it.
    const int motor = lev.Van && lev.Iveny >= 1 ? 0 : GetGyekData()->GetTagTPapirx(t);
    const double maxy = p.Gep()->Lookup(QStringLiteral("kod"), p.Egesz(QStringLiteral("gep")), QStringLiteral("maxy")).toDouble();
    // Kept in the form because a click on the button writes this value into papirx.
    FTPapirx = TekercsesTag::TPapirX(lev, TekercsesTag::SzelessegAdat(t), motor, maxy);
    btnTPapirx->setText(QString::number(FTPapirx));
}

// The press combo reads light red when the part's press is not an active
// roll-fed press; "Pályák" shows for more than one lane.
void TTekercsesTagForm::GepAllapot()
{
    const bool ismert = FPresenter->GepIsmert();
    cbGep->setStyleSheet(ismert ? QString() : QLatin1String(TekercsesPiros));
    btnPalyak->setVisible(ismert && FPresenter->Szam(QStringLiteral("palya")) > 1);
}

// Makes the list match the part's press. If the part's delivery mode is not among that press's,
// the first by name is written into the part; a press without any leaves the part as it is.
void TTekercsesTagForm::Setlev()
{
    TTagSzerkesztoAlap& p = *FPresenter;
    TervixQuery::ReopenByParam(FLevezetes, QStringLiteral("kod"), p.Egesz(QStringLiteral("gep")), true);
    if (FLevezetes->IsEmpty() || FLevezetes->Locate(QStringLiteral("kod"), p.Egesz(QStringLiteral("levezetes"))))
        return;
    FLevezetes->First();
    EgyszeruTagok::Szerkesztesbe(p.Tag());
    p.Tag()->FieldByName(QStringLiteral("levezetes"))->SetAsInteger(
        FLevezetes->FieldByName(QStringLiteral("kod"))->AsInteger());
}

// Applies the part's delivery mode to its maxoldal and dupla. Kerdez allows the question about the
// template and is true only after a field change.
void TTekercsesTagForm::LevezetesAlkalmazas(bool Kerdez)
{
    TTagSzerkesztoAlap& p = *FPresenter;
    TDataSet* t = p.Tag();
    const TekercsesTag::TLevezetes lev =
        FLevezetes->Active() && FLevezetes->Locate(QStringLiteral("kod"), p.Egesz(QStringLiteral("levezetes")))
            ? TekercsesTag::LevezetesSor(FLevezetes)
            : TekercsesTag::TLevezetes{};
    const bool irhato = !p.Lezart();
    const bool kotott = TekercsesTag::LevezetesKiloves(t, lev, irhato);
    if (kotott && irhato && Kerdez && lev.Montirvazlatkod > 0) {
        const int sajat = p.Egesz(QStringLiteral("montirvazlatkod"));
        // Asks only if the part has a template of its own that differs: 12 against the delivery
        // mode's 15 asks, while none or an equal one is left without a question.
        if (sajat > 0 && sajat != lev.Montirvazlatkod &&
            frmTervixMsgDialog::TervixQuestion(TekercsesTag::Tr(QStringLiteral("Módosítja a montírvázlatot?")))) {
            t->FieldByName(QStringLiteral("montirvazlatkod"))->SetAsInteger(lev.Montirvazlatkod);
            lblMontir->setText(IvesTag::MontirText(t));
        }
    }
    // Values dictated by the delivery mode cannot be typed; without one, both fields open again.
    edMaxoldal->setEnabled(!kotott);
    chDupla->setEnabled(!kotott);
}

void TTekercsesTagForm::PalyaValtozas(int Index)
{
    if (Index < 0 || FPresenter->TagKod() < 0 || FPresenter->Lezart())
        return;
    const double palya = cbPalya->itemData(Index).toDouble();
    EgyszeruTagok::Szerkesztesbe(FPresenter->Tag());
    FPresenter->Tag()->FieldByName(QStringLiteral("palya"))->SetAsFloat(palya);
    GepAllapot();
    btnPalyak->setVisible(palya != 1);
    // Other than one lane, the lane settings open at once.
    if (palya != 1)
        PalyakClick();
}

void TTekercsesTagForm::PalyakClick()
{
    FPalyak->Beallitas();
    // The result is not looked at: the dialog writes into the row directly, so there is nothing to
    // take over or discard, only figures to recompute.
    FPalyak->ShowModal();
    Szamitottak();
}

void TTekercsesTagForm::OkClick(bool Kovetkezo)
{
    // Remembered because the checks on OK may move the presenter to another part.
    const int elotte = FPresenter->TagKod();
    TagSzerkeszto::TMentesEredmeny e;
    const bool zar = IvesTag::OkGomb(*FPresenter, e);
    // Errors and warnings share one label, errors first, one to a line.
    lblUzenet->setText((e.Hibak + e.Figyelmeztetesek).join(QLatin1Char('\n')));
    if (!zar) {
        // the split offer may have moved the editor onto the new part
        if (FPresenter->TagKod() != elotte && FPresenter->TagKod() > 0)
            FPresenter->TagBetoltes(FPresenter->TagKod());
        Frissites();
        return;
    }
    // Leaves word with the calculation editor whether the next part should be edited after this
    // one.
    if (TekercsesMunkaForm)
        TekercsesMunkaForm->KovetkezoTagEdit = Kovetkezo;
    SetModalResult(mrOk);
}

void TTekercsesTagForm::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    // Only a change of the press master data matters here: the press list is opened again, and a
    // loaded part is shown anew because its press may have become unknown or known.
    if (ATipus != seKalkgeptorzs)
        return;
    FPresenter->GepMegnyitas(true);
    if (FPresenter->TagKod() >= 0)
        Frissites();
}

bool TTekercsesTagForm::Megjelenites()
{
    // The lock is settled before Frissites, which decides by it whether fields may be written and
    // which buttons work. A closed job or the missing right 7 is enough to lock.
    FPresenter->SetLezart(TTagSzerkesztoAlap::MunkaLezart(FPresenter->Munka()) || !TervixJogok::VanJogosultsag(7));
    FPrepressLista->Close();
    FPrepressLista->Open();
    Frissites();
    edOldal->setFocus();
    const bool ok = ShowModal() == mrOk;
    // Runs after OK and Cancel alike. The form itself stays alive for the next part, whose
    // Frissites opens the delivery modes again.
    if (FPresenter->KtgFrame())
        FPresenter->KtgFrame()->KtgFrameOff();
    FLevezetes->Close();
    return ok;
}

namespace TekercsesTagForm {

// Made on first use with no owner, so TekercsesTagFormFelszabaditas has to delete it; a call after
// that makes a new one.
TTekercsesTagForm* GetTekercsesTagForm()
{
    if (!TekercsesForm)
        TekercsesForm = CreateForm<TTekercsesTagForm>(nullptr);
    return TekercsesForm.data();
}

void TekercsesTagFormFelszabaditas()
{
    delete TekercsesForm.data();
}

void Regisztralas()
{
    // The name has to equal the Rutin of the registration table's row for technology 6. The form
    // is not created here but when the dispatcher runs the factory, which also notes the
    // calculation editor that OkClick reports to.
    TagSzerkeszto::Regisztralas(QStringLiteral("dmTekercs.TekercsRegisztralas"),
                                [](const TechnologiaRegisztracio::TTechRegisztracio&, TMunkaForm& Form) {
                                    TekercsesMunkaForm = &Form;
                                    return GetTekercsesTagForm()->Presenter();
                                });
}

}  // namespace TekercsesTagForm
