/*
 * Records a new stock voucher in a modal editor: the user picks articles from a filtered list,
 * gathers lines in the in-memory set Bizal and saves them behind a progress window.
 * Uj_Bizonylat_Rogzitese reuses one form, sets the movement, partner and mode on it, rebuilds
 * Bizal and shows it; FormShow then fits the controls to the movement. PluszClick adds lines
 * plainly or by packages, depending on the print shop. FFrissites is on while the form fills its
 * own controls or list, FLezaras_Alatt from closing until the next show, and handlers that test
 * them then do nothing.
 */
#include "stock/documents/bizonylat.h"

#include "framework/tervixrovid.h"
#include "stock/documents/cikkcsomagbizrendalabontas.h"
#include "stock/documents/keszletcikkszolgaltatasok.h"
#include "stock/engine/tervixbizonylatmentes.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/engine/tervixkeszletrutinok.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "partners/partner.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "quotes/leker.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/progress_modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using TervixCommonTools::Kerekit4Tizedes;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

using TervixRovid::CRLF;

// A guarded pointer: it turns null by itself if the form is destroyed, and the next recording then
// creates a new one instead of touching freed memory.
QPointer<TBizonylatForm> GSzerkeszto;

using TervixRovid::S;

}  // namespace

namespace Bizonylat {

// Null until the first recording that needs the editor, so callers must check the result.
TBizonylatForm* Szerkeszto() { return GSzerkeszto.data(); }

// Shows the error itself, so a caller only has to stop on false. Outside the Csalad251 profiles
// each movement passes.
bool Csomagbontas_Mozgas_Ellenorzes(int aMozgasKod)
{
    if (TNyomdaProfil::Aktualis().Csalad251() && aMozgasKod == TervixCommonTools::KAdmParam.csomagbont) {
        frmTervixMsgDialog::TervixErrorMessage(S("A csomag bontás bizonylat csak a megfelelő menüből használható!"));
        return false;
    }
    return true;
}

// Returns true once the voucher was saved and the editor closed with OK. aAlapCikkKod is an
// article to stand on at opening, with a negative value for none, and aRegiBizfoKod above zero
// names an old voucher, which bulk mode refuses.
bool Uj_Bizonylat_Rogzitese(int aMozgasKod, int aPartnerKod, bool aTomeges, int aAlapCikkKod, int aRegiBizfoKod)
{
    if (aTomeges && aRegiBizfoKod > 0)
        throw Exception(S("Tömeges művelet nem végezhető régi bizonylatból!"));
    Naploz(S("Új bizonylat létrehozás kezdete."));
    // These profiles enter vouchers through a hook of their own. The result is false here even if
    // the hook recorded something, so false does not prove that nothing was saved.
    if (TNyomdaProfil::Aktualis().Csalad251()) {
        if (Csomagbontas_Mozgas_Ellenorzes(aMozgasKod) && KeszletDokumentumok::KeszletCikk().Virel_Bizonylat_Felvitele)
            KeszletDokumentumok::KeszletCikk().Virel_Bizonylat_Felvitele(aMozgasKod, aPartnerKod, false);
        return false;
    }
    if (!GSzerkeszto)
        GSzerkeszto = CreateForm<TBizonylatForm>(nullptr);
    TBizonylatForm* f = GSzerkeszto;
    // The form survives between recordings, so each of these fields has to be set anew, and before
    // ShowModal, because FormShow reads them. A field left out would keep the previous voucher's
    // value.
    f->FRegi_Bizfo_Kod = aRegiBizfoKod;
    f->pkod = aPartnerKod;
    f->FTomegesBevetelezes = aTomeges;
    f->mozgaskod = aMozgasKod;
    // Closing the form also closes Bizal, so the set must be created again before each show; this
    // also drops lines of the previous voucher.
    f->Tetelek_Letrehozasa();
    f->MezoTorles();
    f->FalapCikk_kod = aAlapCikkKod;
    const bool eredmeny = f->ShowModal() == mrOk;
    Naploz(S("Új bizonylat létrehozás vége. Sikeres: ") + kxsystools::BoolToYesNo(eredmeny));
    // Bulk mode opens the next empty voucher after each saved one, until the user cancels. The -1
    // keeps the starting article from being selected again, and the inner result is ignored, so
    // the outcome of the first voucher is returned.
    if (eredmeny && aTomeges)
        Uj_Bizonylat_Rogzitese(aMozgasKod, aPartnerKod, aTomeges, -1, 0);
    return eredmeny;
}

}  // namespace Bizonylat

// --- Creating the form ----------------------------------------------------------------

TBizonylatForm::TBizonylatForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The condition is never true, so the query yields the article's fields without rows; the real
    // list is loaded by Cikklista_Szurese.
    Cikk = CreateTervixQuery(this, QStringLiteral("select * from cikk where 1=0"));
    Cikk->setObjectName(QStringLiteral("Cikk"));
    Kateg = CreateTervixQuery(this, QString());
    Ktghely = CreateTervixQuery(this, QString());
    Mrraktar = CreateTervixQuery(this, QStringLiteral("select * from mrraktar order by nev"));
    // Both sets live in memory only, so adding or deleting lines changes nothing in the database
    // before the save.
    Bizal = new TTervixClientDataSet(this);
    Bizal->setObjectName(QStringLiteral("Bizal"));
    Alabontas = new TTervixClientDataSet(this);
    Alabontas->setObjectName(QStringLiteral("Alabontas"));
    auto forras = [this](TDataSet* ds, const char* nev) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(ds);
        return s;
    };
    dsCikk = forras(Cikk, "dsCikk");
    dsKateg = forras(Kateg, "dsKateg");
    dsKtghely = forras(Ktghely, "dsKtghely");
    dsMrraktar = forras(Mrraktar, "dsMrraktar");
    dsBizal = forras(Bizal, "dsBizal");

    setupUi(this);

    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    const bool csomagos = TervixCommonTools::IsAlabontasosNyomda();
    img_mentes->setVisible(false);

    // The article list.
    const TGridColumns tvCikkOszlopok = {
        {"cikkszam", "Cikkszám", "colCikkszam"},
        {"suly", "Súly", "colSuly"},
        {"nev", "Megnevezés", "colNev"},
        {"x", "X", "colX"},
        {"y", "Y", "colY"},
        {"cikk_z", "Z", "colZ"},
        {"szalirany", "Sz.i.", "colSzalirany"},
        {"tipus", "Típus", "colTipus"},
        {"raktar", "Készlet", "colRaktar"},
        {"cegkod", "Cég", "colCeg"},
        {"aktiv", "Aktív", "colAktiv"},
    };
    tvCikk = CreateGridView(cxGridCikk, QStringLiteral("tvCikk"), dsCikk, tvCikkOszlopok, {.Editing = false});
    // At least two and at most four decimals are shown: 12.5 appears with two, 0.1234 with four.
    // The second section is for negative numbers.
    tvCikk->FindItemByName(QStringLiteral("colRaktar"))->Properties.DisplayFormat = QStringLiteral(",0.00##;-,0.00##");
    tvCikk->FindItemByName(QStringLiteral("colZ"))->SetVisible(TervixCommonTools::IsCsomagoloNyomda());

    // Company filter.
    if (TervixCommonTools::IsTobbCegesKeszlet()) {
        // The item for all companies comes first, so index 0 means no restriction; CegChange
        // relies on this position.
        TervixCommonTools::CegComboFeltoltesEx(cb_ceg, S("* Mind *"), nullptr, true, true);
        cb_ceg->setCurrentIndex(0);
        cb_ceg->setVisible(true);
    } else {
        tvCikk->DeleteColumn(tvCikk->FindItemByName(QStringLiteral("colCeg")));
        cb_ceg->setVisible(false);
    }

    // The voucher lines.
    const struct {
        // Szerkesztheto opens the column for typing, and Csomag marks columns that exist only for
        // shops keeping stock by package. FormShow adjusts some of the package columns further for
        // each movement.
        const char *Nev, *Mezo, *Felirat;
        bool Szerkesztheto, Csomag;
    } tetelOszlopok[] = {{"colTCikkszam", "CIKKSZAM", "Cikkszám", false, false},
                         {"colTSuly", "SULY", "Súly", false, false},
                         {"colTNev", "NEV", "Megnevezés", false, false},
                         {"colTX", "X", "X", false, false},
                         {"colTY", "Y", "Y", false, false},
                         {"colTSzalirany", "SZALIRANY", "Sz.i.", false, false},
                         {"colTMennyiseg", "MENNYISEG", "Mennyiség", true, false},
                         {"colTErtek", "ERTEK", "Egységár", true, false},
                         {"colTUjkeszlet", "ujkeszlet", "Új készlet", false, false},
                         {"colTCsomagAzo", "csomag_azo", "Csomag azo.", false, true},
                         {"colTBontva", "csomag_bontva", "Bontva?", true, true},
                         {"colTRaktar", "csomag_mrraktar_kod", "Raktár név", false, true},
                         {"colTHelykod", "csomag_helykod", "Helykód", true, true},
                         {"colTCsk", "csk_kod", "Csk. kód", true, true},
                         {"colTKulsoAzo", "kulso_azo", "Külső azo.", true, true}};
    TGridColumns tvTetelOszlopok;
    // The flags are turned into the grid's own terms here: a package column is visible only in a
    // package shop, and a column that is not editable is read-only. colTBontva holds a yes/no
    // value and so gets a check box.
    for (const auto& o : tetelOszlopok)
        tvTetelOszlopok.push_back({QString::fromLatin1(o.Mezo), S(o.Felirat), QString::fromLatin1(o.Nev), 0,
                                   !o.Csomag || csomagos, !o.Szerkesztheto, {},
                                   QLatin1String(o.Nev) == QLatin1String("colTBontva") ? epkCheckBox : epkText});
    tvTetel = CreateGridView(cxGridTetel, QStringLiteral("tvTetel"), dsBizal, tvTetelOszlopok);
    // the lines' figures as the article list shows its stock
    for (const char* o : {"colTMennyiseg", "colTErtek", "colTUjkeszlet"})
        tvTetel->FindItemByName(QLatin1String(o))->Properties.DisplayFormat = QStringLiteral(",0.00##;-,0.00##");
    // The line stores the warehouse's code while the grid shows its name, looked up in Mrraktar;
    // that set is opened only where the package columns are in use.
    TcxGridDBColumn* raktarNev = tvTetel->FindItemByName(QStringLiteral("colTRaktar"));
    raktarNev->Properties.Kind = epkLookupCombo;
    raktarNev->Properties.ListSource = dsMrraktar;
    raktarNev->Properties.KeyFieldNames = QStringLiteral("kod");
    raktarNev->Properties.ListFieldNames = QStringLiteral("nev");
    if (csomagos)
        Mrraktar->Open();

    // Groups, search, cost centres.
    Kateg->SQL()->SetText(QStringLiteral(
        "select elo, elo || ' - ' || nev as eloesnev, kod, focsoport from kateg union all"
        " (select '' as elo, 'Mind' as eloesnev, 0 as kod, -1 as focsoport from tervixparams limit 1)"
        " order by eloesnev"));
    cb_kereses->SetItems({S("Cikkszám:"), S("Megnevezés:")});
    // Item 0 searches by article number, item 1 by name. The same index also decides the order of
    // the article list.
    cb_kereses->SetItemIndex(profil.Kod() == 375 ? 1 : 0);
    // Cost centres come from a different table in some profiles. The code here relies on kod and
    // nev alone, so a new source must offer these two.
    if (profil.Kod() == 237)
        Ktghely->SQL()->SetText(QStringLiteral("select * from konyvktghely"));
    else if (profil.Csalad427())
        Ktghely->SQL()->SetText(QStringLiteral("select kod, nev from mgep"));
    else
        Ktghely->SQL()->SetText(QStringLiteral("select * from ktghely"));
    Ktghely->Open();
    Kateg->Open();
    cb_ktghely->SetListSource(dsKtghely);
    cb_ktghely->SetKeyFieldNames(QStringLiteral("kod"));
    cb_ktghely->SetListFieldNames(QStringLiteral("nev"));
    SpeedButton3->setVisible(profil.Kod() == 237);

    // Number editors and their calculator.
    for (TcxCurrencyEdit* e : {e_mennyiseg, e_egysegar, e_osszesen}) {
        e->SetDisplayFormat(QStringLiteral(",0.0000;-,0.0000"));
        e->SetDecimalPlaces(4);
    }
    e_mennyiseg->AddButton(bkGlyph, S("Számológép"));
    e_egysegar->AddButton(bkGlyph, S("Számológép"));
    e_mennyiseg->OnButtonClick = [this](QObject*, int) { Szamolo(e_mennyiseg); };
    e_egysegar->OnButtonClick = [this](QObject*, int) { Szamolo(e_egysegar); };

    // Handlers.
    e_cikkcsoport->OnExit = [this](QObject*) { CikkCsoportExit(); };
    // FormShow ticks this box itself while FFrissites is on; without the test the article list
    // would be queried with half-set filters.
    connect(cb_nulla, &QCheckBox::toggled, this, [this](bool b) {
        if (FLezaras_Alatt || FFrissites)
            return;
        FSzures_NullaMennyisegNe = b;
        Cikklista_Szurese();
    });
    connect(cb_aktiv, &QCheckBox::toggled, this, [this] { Cikklista_Szurese(); });
    connect(cb_egyezo_ktghely, &QCheckBox::toggled, this, [this] { EgyezoKtghelyClick(); });
    // The find panel may still be filtering by the old text, which would hide rows from the user
    // when searching switches to jumping to the beginning of a name. It is emptied before the
    // search runs again.
    connect(cb_eleje, &QCheckBox::toggled, this, [this] {
        if (FLezaras_Alatt)
            return;
        tvCikk->FindPanel().SetSearchText(QString());
        SearchChange();
    });
    connect(cb_ceg, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CegChange(); });
    cb_kereses->OnEditValueChanged = [this](QObject*) { Cikklista_Szurese(); };
    // Cikk_Sor_Masolasa also writes into this editor. The focus test lets only the user's own
    // typing start a search, so selecting an article does not set off another one.
    e_kereses->OnChange = [this](QObject*) {
        if (e_kereses->InnerControl()->hasFocus())
            SearchChange();
    };
    // The arrows step through the article list while the cursor stays in the search box. Setting
    // Key to 0 marks the key as used, so the editor does not act on it too.
    e_kereses->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            e_mennyiseg->setFocus();
        } else if (Key == Qt::Key_Up || Key == Qt::Key_Down) {
            if (Cikk->Active())
                Key == Qt::Key_Up ? Cikk->Prior() : Cikk->Next();
            Key = 0;
        }
    };
    e_kereses->OnExit = [this](QObject*) { KeresesKilepes(); };
    Cikk->AfterScroll = [this](TDataSet*) { CikkScroll(); };
    e_mennyiseg->OnExit = [this](QObject*) { OsszesenSzamitas(); };
    e_egysegar->OnExit = [this](QObject*) { OsszesenSzamitas(); };
    e_osszesen->OnExit = [this](QObject*) { OsszesenExit(); };
    // Wraps an action in a key handler that reacts to both the main Enter key and the one on the
    // number pad, and to nothing else.
    auto enter = [](std::function<void()> f) {
        return [f](QObject*, int& Key, Qt::KeyboardModifiers) {
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
                f();
        };
    };
    e_mennyiseg->OnKeyDown = [this, enter](QObject* s, int& Key, Qt::KeyboardModifiers m) {
        if (Key == Qt::Key_F12)
            Szamolo(e_mennyiseg);
        else
            enter([this] { MennyisegEnter(); })(s, Key, m);
    };
    e_egysegar->OnKeyDown = [this, enter](QObject* s, int& Key, Qt::KeyboardModifiers m) {
        if (Key == Qt::Key_F12)
            Szamolo(e_egysegar);
        else
            enter([this] { EgysegarEnter(); })(s, Key, m);
    };
    // Moving the focus makes e_osszesen run its OnExit first, so the unit price is already
    // recalculated from the total when the line is added.
    e_osszesen->OnKeyDown = enter([this] { Plusz->setFocus(); });
    e_taska->OnExit = [this](QObject*) { TaskaExit(); };
    e_taska->AddButton(bkEllipsis);
    e_taska->OnButtonClick = [this](QObject*, int) { TaskaPropertiesButtonClick(); };
    cb_ktghely->OnEditValueChanged = [this](QObject*) { KtghelyChange(); };
    // KtghelyChange is called again on leaving, which costs nothing if the code is unchanged, as
    // it compares the code with the one last filtered by.
    cb_ktghely->OnExit = [this](QObject*) {
        KtghelyChange();
        KtghelyExit();
    };
    connect(Plusz, &QPushButton::clicked, this, [this] { PluszClick(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(Nev2, &QPushButton::clicked, this, [this] { Nev2Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(btn_ok, &QPushButton::clicked, this, [this] { btn_okClick(); });
    connect(b_eldob, &QPushButton::clicked, this, [this] { b_eldobClick(); });

    TervixQuery::CreateFieldsFromSQL(Cikk, Cikk, QStringLiteral("select * from cikk where 1=0"));
    Tetelek_Letrehozasa();
}

TBizonylatForm::~TBizonylatForm() = default;

// Builds the empty line set from scratch, losing any lines in it. The text widths given here are
// matched by the cuts in Cikk_Mezok, so a width changed here has to be changed there too.
void TBizonylatForm::Tetelek_Letrehozasa()
{
    Bizal->Close();
    Bizal->FieldDefs().Clear();
    Bizal->FieldDefs().Add(QStringLiteral("MENNYISEG"), ftFloat);
    Bizal->FieldDefs().Add(QStringLiteral("ERTEK"), ftFloat);
    Bizal->FieldDefs().Add(QStringLiteral("NEV"), ftWideString, 50);
    Bizal->FieldDefs().Add(QStringLiteral("SULY"), ftFloat);
    Bizal->FieldDefs().Add(QStringLiteral("SZALIRANY"), ftWideString, 1);
    Bizal->FieldDefs().Add(QStringLiteral("CIKKSZAM"), ftWideString, 15);
    Bizal->FieldDefs().Add(QStringLiteral("X"), ftInteger);
    Bizal->FieldDefs().Add(QStringLiteral("Y"), ftInteger);
    Bizal->FieldDefs().Add(QStringLiteral("RAKTAR"), ftFloat);
    Bizal->FieldDefs().Add(QStringLiteral("CIKK"), ftInteger);
    Bizal->FieldDefs().Add(QStringLiteral("ujkeszlet"), ftFloat);
    // Holds the package's code as text; an empty value means that the line names no existing
    // package.
    Bizal->FieldDefs().Add(QStringLiteral("csomag_kod"), ftWideString, 20);
    Bizal->FieldDefs().Add(QStringLiteral("csomag_tipus"), ftInteger);
    Bizal->FieldDefs().Add(QStringLiteral("csomag_azo"), ftWideString, 20);
    Bizal->FieldDefs().Add(QStringLiteral("csomag_bontva"), ftBoolean);
    Bizal->FieldDefs().Add(QStringLiteral("csomag_mrraktar_kod"), ftInteger);
    Bizal->FieldDefs().Add(QStringLiteral("csomag_helykod"), ftWideString, 100);
    Bizal->FieldDefs().Add(QStringLiteral("csk_kod"), ftWideString, 30);
    Bizal->FieldDefs().Add(QStringLiteral("kulso_azo"), ftWideString, 50);
    Bizal->CreateDataSet();
    // The field object exists only once the set has been created, so the format cannot be given
    // earlier.
    qobject_cast<TNumericField*>(Bizal->FieldByName(QStringLiteral("RAKTAR")))->SetDisplayFormat(QStringLiteral("# ##0.00"));
    // The stock after the voucher, kept with every post of the line.
    Bizal->BeforePost = [this](TDataSet* DS) {
        // With keszletmod -1, a stock of 100 and a quantity of 30 give 70; with 1 they give 130.
        // The factor is read from the database at each post, and a missing one counts as 0, which
        // leaves the stock figure unchanged.
        const int keszletmod = Mozgas_Szoveg(QStringLiteral("keszletmod")).toInt();
        DS->FieldByName(QStringLiteral("ujkeszlet"))
            ->SetAsFloat(keszletmod * Kerekit4Tizedes(DS->FieldByName(QStringLiteral("MENNYISEG"))->AsFloat())
                         + DS->FieldByName(QStringLiteral("RAKTAR"))->AsFloat());
    };
    Alabontas->Close();
}

// Clears the header editors for a new voucher. The job bag is not among them, because DoClose
// empties it, and the partner is set by the caller.
void TBizonylatForm::MezoTorles()
{
    de_datum->SetDate(QDate::currentDate());
    e_megjegyzes->SetText(QString());
    e_szallito->SetText(QString());
    e_szamla->SetText(QString());
    cb_ktghely->SetEditValue(QVariant());
}

// Reads one field of the current movement as text, with a query at each call. Numbers must be
// converted by the caller, and a yes/no field is compared with the text "true".
QString TBizonylatForm::Mozgas_Szoveg(const QString& aMezo) const
{
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select * from mozgas where kod = :kod"), {QStringLiteral("kod")},
                             {mozgaskod}, aMezo, v);
    return v.toString();
}

// --- Showing ---------------------------------------------------------------------------

void TBizonylatForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FormShow();
}

// Runs at each show and resets what the previous voucher left behind, since the form is reused.
// The order matters: filters are cleared, the movement's settings applied, and only then is
// FFrissites released and the article list loaded once.
void TBizonylatForm::FormShow()
{
    FLezaras_Alatt = false;
    FCsendes_Visszautasitas = false;
    // From here on, the form's own changes to check boxes and combos must not reload the list;
    // each would otherwise run a query.
    FFrissites = true;
    img_mentes->setVisible(false);
    FSzures_CikkSzamTol.clear();
    FSzures_CikkSzamIg.clear();
    FSzures_NullaMennyisegNe = false;
    FSzures_CsakAzonosKtgHely = false;
    cb_egyezo_ktghely->setVisible(false);
    cb_egyezo_ktghely->setChecked(false);
    e_cikkcsoport->SetText(QString());

    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from mozgas where kod = :kod")));
    m->ParamByName(QStringLiteral("kod"))->SetAsInteger(mozgaskod);
    m->Open();
    auto mezo = [&m](const char* n) { return m->FieldByName(QString::fromLatin1(n)); };
    const bool csomagos = TervixCommonTools::IsAlabontasosNyomda();
    if (csomagos) {
        TervixBizonylatGenerator::Mozgas_Irany_Es_Beszerzes(mozgaskod, FBeszerzes, FIrany);
        // True for purchases coming in. Only these create new packages, so only then are the
        // opened mark, warehouse and place shown and the two code columns open for typing.
        const bool bevet = FIrany == 1 && FBeszerzes;
        for (const char* c : {"colTBontva", "colTRaktar", "colTHelykod"})
            tvTetel->FindItemByName(QString::fromLatin1(c))->SetVisible(bevet);
        for (const char* c : {"colTCsk", "colTKulsoAzo"})
            tvTetel->FindItemByName(QString::fromLatin1(c))->Options.Editing = bevet;
        tvTetel->FindItemByName(QStringLiteral("colTCsk"))->SetVisible(true);
        // Articles without stock are hidden for outgoing movements, as there is nothing to give
        // out; the user can bring them back with cb_nulla. Shops without packages decide the same
        // by the sign of keszletmod below.
        if (FIrany < 0)
            FSzures_NullaMennyisegNe = true;
    } else if (!m->IsEmpty() && mezo("keszletmod")->AsInteger() < 0) {
        FSzures_NullaMennyisegNe = true;
    }
    cb_nulla->setChecked(FSzures_NullaMennyisegNe);

    if (csomagos) {
        // Reopened because the form lives on between vouchers and would otherwise offer warehouses
        // as they were at the first show. The cost centres are refreshed for the same reason.
        Mrraktar->Close();
        Mrraktar->Open();
    }
    Ktghely->Close();
    Ktghely->Open();
    l_partner->setText(pkod < 1 ? QString() : TervixCommonTools::GetPartnerData(pkod, true)->daCegnev());

    // The caption joins the movement's name, mark and serial number: "Bevét" with mark B and
    // number 12 gives "Bevét - B12".
    SetCaption(mezo("nev")->AsString() + QStringLiteral(" - ") + mezo("jel")->AsString()
               + QString::number(mezo("sorszam")->AsInteger()));

    // The movement's own flags decide which header groups can be filled in. The cost centre gets
    // the focus when it is in use, the note otherwise.
    const bool ktg = mezo("ktghely")->AsBoolean();
    gb_ktghely->setEnabled(ktg);
    cb_ktghely->SetEditValue(QVariant());
    SpeedButton3->setEnabled(ktg);
    gb_taska->setEnabled(mezo("taska")->AsBoolean());
    // The visibility of this group is more than looks: the line handlers test it to decide whether
    // the typed price counts and where the focus goes next. Bulk entry hides it.
    gb_ar->setVisible(mezo("beszerzes")->AsBoolean() && !FTomegesBevetelezes);
    gb_partner->setEnabled(mezo("partner")->AsBoolean());
    btn_ok->setEnabled(true);
    if (ktg)
        cb_ktghely->setFocus();
    else
        e_megjegyzes->setFocus();

    QStringList csk;
    cxTervixDBComboBox::GetListakLista(QStringLiteral("cikklista"), QStringLiteral("csk_kod"), csk);
    FBelso_MozgasNem = false;
    if (TervixCommonTools::IsTekercsesNyomda()) {
        // An internal movement starts with articles of the chosen cost centre only. The combo was
        // emptied above, so the filter begins with code 0 and follows the choice through
        // KtghelyChange.
        FBelso_MozgasNem = mezo("belso")->AsBoolean();
        if (FBelso_MozgasNem) {
            cb_egyezo_ktghely->setVisible(true);
            cb_egyezo_ktghely->setChecked(true);
            FSzures_CsakAzonosKtgHely = true;
            FSzures_Ktghely_Kod = Ktghely_Kod();
        }
    }
    FFrissites = false;
    Cikklista_Szurese();
    Kereses();
    // The starting article is searched in the filtered list, so one hidden by a filter, for
    // example with zero stock on an outgoing movement, is reported as not found.
    if (FalapCikk_kod >= 0) {
        if (Cikk->Locate(QStringLiteral("kod"), FalapCikk_kod))
            e_mennyiseg->setFocus();
        else
            frmTervixMsgDialog::TervixShowMessage(S("A cikk nem található!"));
    }
}

// --- Article list ------------------------------------------------------------------------

void TBizonylatForm::Cikklista_Szurese()
{
    // Builds the query anew from the filter fields, joining the conditions that apply with "and";
    // with none of them the whole article table is listed. The group limits travel as parameters,
    // the numeric codes are written into the text.
    if (FLezaras_Alatt || FFrissites)
        return;
    QStringList feltetelek;
    QStringList nevek;
    QVariantList ertekek;
    if (!FSzures_CikkSzamTol.isEmpty()) {
        feltetelek << QStringLiteral("cikkszam >= :tol");
        nevek << QStringLiteral("tol");
        ertekek << FSzures_CikkSzamTol;
    }
    if (!FSzures_CikkSzamIg.isEmpty()) {
        feltetelek << QStringLiteral("cikkszam <= :ig");
        nevek << QStringLiteral("ig");
        ertekek << FSzures_CikkSzamIg;
    }
    // Articles with negative stock stay in the list, since only an exact zero is left out.
    if (FSzures_NullaMennyisegNe)
        feltetelek << QStringLiteral("raktar <> 0");
    if (FSzures_CsakAzonosKtgHely)
        feltetelek << QStringLiteral("cikk_mktghely_kod = ") + QString::number(FSzures_Ktghely_Kod);
    if (cb_ceg->isVisible() && FSzures_Ceg >= 0)
        feltetelek << QStringLiteral("cegkod = ") + QString::number(FSzures_Ceg);
    // In this profile users without the right -10 see only articles whose tipus equals the ceg
    // value of their own user data.
    if (TNyomdaProfil::Aktualis().Kod() == 325 && !TervixJogok::VanJogosultsag(-10))
        feltetelek << QStringLiteral("tipus=") + QString::number(TervixCommonTools::CurUserData.ceg);
    if (cb_aktiv->isChecked())
        feltetelek << QStringLiteral("aktiv = true");
    if (TervixCommonTools::IsNyomda325Csoport() && Mozgas_Szoveg(QStringLiteral("belso")) == QStringLiteral("true"))
        feltetelek << QStringLiteral("belso");
    QString sql = QStringLiteral("select * from cikk");
    if (!feltetelek.isEmpty())
        sql += QStringLiteral(" where ") + feltetelek.join(QStringLiteral(" and "));
    // The list is ordered by the field being searched, so neighbouring rows share the beginning
    // the user types.
    sql += QStringLiteral(" order by ") + (cb_kereses->ItemIndex() == 0 ? QStringLiteral("cikkszam") : QStringLiteral("nev"));
    // Reopening moves the cursor and fires AfterScroll. The flag keeps CikkScroll from copying the
    // first row into the search box and the price.
    FFrissites = true;
    Cikk->Close();
    Cikk->SQL()->SetText(sql);
    for (int i = 0; i < nevek.size(); ++i)
        Cikk->ParamByName(nevek[i])->SetAsString(ertekek[i].toString());
    Cikk->Open();
    FFrissites = false;
}

// Turns a group's prefix into a range of article numbers: "12" gives "12" to "129999", which takes
// in "120345". Empty text removes the range, and a group that is not in Kateg leaves the previous
// range in force.
void TBizonylatForm::CikkCsoportExit()
{
    if (FLezaras_Alatt)
        return;
    const QString t = e_cikkcsoport->Text().trimmed();
    if (t.isEmpty()) {
        FSzures_CikkSzamTol.clear();
        FSzures_CikkSzamIg.clear();
    } else if (Kateg->Locate(QStringLiteral("elo"), t)) {
        FSzures_CikkSzamTol = t;
        FSzures_CikkSzamIg = t + QStringLiteral("9999");
    }
    Cikklista_Szurese();
}

void TBizonylatForm::CegChange()
{
    if (FLezaras_Alatt)
        return;
    // Index 0 becomes -1, which Cikklista_Szurese takes as no restriction; the item at index 2
    // filters on cegkod 1.
    FSzures_Ceg = cb_ceg->currentIndex() - 1;
    Cikklista_Szurese();
}

// An empty choice is returned as 0, which callers treat as no cost centre.
int TBizonylatForm::Ktghely_Kod() const
{
    const QVariant v = cb_ktghely->EditValue();
    return v.isNull() ? 0 : v.toInt();
}

void TBizonylatForm::EgyezoKtghelyClick()
{
    if (FLezaras_Alatt || FFrissites)
        return;
    FSzures_CsakAzonosKtgHely = cb_egyezo_ktghely->isChecked();
    FSzures_Ktghely_Kod = Ktghely_Kod();
    Cikklista_Szurese();
}

// Reloads the list only if the cost centre filter is active for an internal movement and the code
// really changed, so repeated events for the same choice run no query.
void TBizonylatForm::KtghelyChange()
{
    if (FLezaras_Alatt || FFrissites)
        return;
    if (TervixCommonTools::IsTekercsesNyomda() && FBelso_MozgasNem && FSzures_CsakAzonosKtgHely
        && Ktghely_Kod() != FSzures_Ktghely_Kod) {
        FSzures_Ktghely_Kod = Ktghely_Kod();
        Cikklista_Szurese();
    }
}

// --- Search ---------------------------------------------------------------------------------

void TBizonylatForm::SearchChange()
{
    if (FLezaras_Alatt)
        return;
    Kereses();
}

// Searches in one of three ways. By number and by the beginning of the name it moves the cursor to
// a partial match and leaves the list whole; otherwise the grid's find panel filters the rows.
void TBizonylatForm::Kereses()
{
    if (!Cikk->Active())
        return;
    const QString t = e_kereses->Text();
    if (cb_kereses->ItemIndex() == 0) {
        if (!t.isEmpty())
            Cikk->Locate(QStringLiteral("cikkszam"), t, loPartialKey);
    } else if (cb_eleje->isChecked()) {
        if (!t.isEmpty())
            Cikk->Locate(QStringLiteral("nev"), t, TLocateOptions(loPartialKey | loCaseInsensitive));
    } else {
        // Empty text is passed on too, because this is what removes the panel's filter; the two
        // jumping searches ignore it and stay where they are.
        tvCikk->FindPanel().SetSearchText(t);
    }
}

// Brings the selected article into the entry row: its number or name, whichever is being searched,
// and its ubear as the proposed unit price. An unfinished price typed before is overwritten.
void TBizonylatForm::Cikk_Sor_Masolasa()
{
    if (!Cikk->Active() || Cikk->IsEmpty())
        return;
    e_kereses->SetText(cb_kereses->ItemIndex() == 0 ? Cikk->FieldByName(QStringLiteral("cikkszam"))->AsString()
                                                    : Cikk->FieldByName(QStringLiteral("nev"))->AsString());
    e_egysegar->SetValue(Cikk->FieldByName(QStringLiteral("ubear"))->AsFloat());
}

// The typed fragment is replaced by the article found: after "12" landed on "120345", the box
// shows "120345" and its price is proposed.
void TBizonylatForm::KeresesKilepes()
{
    if (FLezaras_Alatt)
        return;
    Cikk_Sor_Masolasa();
}

// While the user types, the search itself moves the cursor; copying then would overwrite the text
// under the user's hands. KeresesKilepes makes up for it when the box is left.
void TBizonylatForm::CikkScroll()
{
    if (FLezaras_Alatt || FFrissites || e_kereses->InnerControl()->hasFocus())
        return;
    Cikk_Sor_Masolasa();
}

// --- Quantity, price and total ------------------------------------------------------------------

void TBizonylatForm::MennyisegEnter()
{
    // The total is refreshed before the focus moves on, to the price if it is shown and otherwise
    // straight to the add button.
    OsszesenSzamitas();
    if (gb_ar->isVisible())
        e_egysegar->setFocus();
    else
        Plusz->setFocus();
}

void TBizonylatForm::EgysegarEnter()
{
    OsszesenSzamitas();
    e_osszesen->setFocus();
}

// The calculator starts from the present quantity and price and changes them through its
// arguments; if it returns false, the editors stay as they were. Afterwards the focus continues
// from the editor that opened it, so typing can go on.
void TBizonylatForm::Szamolo(QWidget* aHonnan)
{
    if (FLezaras_Alatt || !KeszletDokumentumok::KeszletCikk().Szamolo_Megnyitas || !Cikk->Active() || Cikk->IsEmpty())
        return;
    double menny = e_mennyiseg->Value(), ar = e_egysegar->Value();
    if (!KeszletDokumentumok::KeszletCikk().Szamolo_Megnyitas(Cikk->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                                              menny, ar))
        return;
    e_mennyiseg->SetValue(menny);
    // A price worked out while the group is hidden is not taken over, as the user could not see
    // it.
    if (gb_ar->isVisible())
        e_egysegar->SetValue(ar);
    OsszesenSzamitas();
    if (aHonnan == e_egysegar)
        Plusz->setFocus();
    else if (gb_ar->isVisible())
        e_osszesen->setFocus();
    else
        e_mennyiseg->setFocus();
}

void TBizonylatForm::OsszesenSzamitas()
{
    if (FLezaras_Alatt)
        return;
    // Rounded to the four decimals that the editors show.
    e_osszesen->SetValue(Kerekit4Tizedes(e_egysegar->Value() * e_mennyiseg->Value()));
}

// Works backwards from a typed total: 100 for a quantity of 3 gives 33.333, because the price is
// cut to three decimals, not rounded. The total itself is left as typed. A zero quantity or a
// failing truncation keeps the old price.
void TBizonylatForm::OsszesenExit()
{
    if (FLezaras_Alatt)
        return;
    try {
        const double menny = e_mennyiseg->Value();
        if (menny != 0)
            e_egysegar->SetValue(double(TervixUtils::BiztonsagosTrunc(e_osszesen->Value() / menny * 1000)) / 1000);
    } catch (const Exception&) {
    }
}

// --- Job bag and cost centre ------------------------------------------------------------------------

int TBizonylatForm::Taska_Belso_Szam(bool aKotelezo)
{
    return TervixBizonylatMentes::Taska_Belso_Szam(e_taska->Text(), aKotelezo);
}

// A job bag that exists replaces the note with its own description, including a note typed
// earlier. An unknown number or a failed lookup leaves the note and does not hold the user in the
// field.
void TBizonylatForm::TaskaExit()
{
    if (FLezaras_Alatt)
        return;
    try {
        const QString t = e_taska->Text().trimmed();
        if (t.isEmpty())
            return;
        TTervixTaskaData* d = TervixCommonTools::GetTaskaDataTaskaszammal(t, true);
        if (d && d->Letezik())
            e_megjegyzes->SetText(d->daTaskaszamPartnerCim());
    } catch (const Exception&) {
    }
}

// Puts the cost centre in the note as code and name, such as "5 - Raktár", replacing what was
// there. Without a choice the note is not touched.
void TBizonylatForm::KtghelyExit()
{
    if (FLezaras_Alatt || Ktghely_Kod() == 0)
        return;
    if (Ktghely->Locate(QStringLiteral("kod"), Ktghely_Kod()))
        e_megjegyzes->SetText((Ktghely->FieldByName(QStringLiteral("kod"))->AsString() + QStringLiteral(" - ")
                               + Ktghely->FieldByName(QStringLiteral("nev"))->AsString())
                                  .trimmed());
}

// --- Lines -----------------------------------------------------------------------------------------

void TBizonylatForm::PluszClick()
{
    if (FLezaras_Alatt)
        return;
    // Blank editors are set to zero first, so the steps below always have a number to read; the
    // quantity checks then deal with the zero.
    for (TcxCurrencyEdit* e : {e_mennyiseg, e_egysegar, e_osszesen})
        if (e->EditValue().isNull() || e->Text().trimmed().isEmpty())
            e->SetValue(0.0);
    if (!Cikk->Active() || Cikk->IsEmpty())
        return;
    if (TervixCommonTools::IsAlabontasosNyomda())
        Tetel_Felvetele_Csomagokkal();
    else
        Tetel_Felvetele_Egyszeru();
}

// Copies the article's data into the current line, which must already be in insert or edit state.
// Texts are cut to the widths of the line set, and a missing size stays null instead of becoming
// 0. RAKTAR must be filled before the post, since the new stock is calculated from it.
static void Cikk_Mezok(TDataSet* Cikk, TDataSet* Bizal)
{
    auto c = [Cikk](const char* n) { return Cikk->FieldByName(QString::fromLatin1(n)); };
    auto b = [Bizal](const char* n) { return Bizal->FieldByName(QString::fromLatin1(n)); };
    b("NEV")->SetAsString(c("nev")->AsString().left(50));
    b("X")->SetValue(c("x")->IsNull() ? QVariant() : QVariant(qRound(c("x")->AsFloat())));
    b("Y")->SetValue(c("y")->IsNull() ? QVariant() : QVariant(qRound(c("y")->AsFloat())));
    b("SULY")->SetValue(c("suly")->Value());
    b("CIKK")->SetAsInteger(c("kod")->AsInteger());
    b("SZALIRANY")->SetAsString(c("szalirany")->AsString().left(1));
    b("CIKKSZAM")->SetAsString(c("cikkszam")->AsString().left(15));
    b("RAKTAR")->SetAsFloat(Kerekit4Tizedes(c("raktar")->AsFloat()));
}

// Keeps one line per article. Zero and negative quantities are allowed here after a question,
// unlike in the package version.
void TBizonylatForm::Tetel_Felvetele_Egyszeru()
{
    const double menny = e_mennyiseg->Value();
    if (menny <= 0
        && !frmTervixMsgDialog::TervixQuestion(S("Valóban negatív v. nulla mennyiséggel akarja felvenni a tételt?"))) {
        frmTervixMsgDialog::TervixErrorMessage(S("Érvénytelen mennyiség!"));
        e_mennyiseg->setFocus();
        return;
    }
    // Asked before anything is changed in Bizal, so stopping here needs no undoing.
    if (!TervixKeszletRutinok::Vedett_Cikk_Figyelmeztetes(Cikk))
        return;
    const int cikk = Cikk->FieldByName(QStringLiteral("kod"))->AsInteger();
    const bool arLathato = gb_ar->isVisible();
    // Locate also stands on the line found. Adding 5 to a line of 10 makes it 15, and the latest
    // price replaces the old one if the price group is shown; otherwise the line keeps its price.
    if (Bizal->Locate(QStringLiteral("CIKK"), cikk)) {
        Bizal->Edit();
        Bizal->FieldByName(QStringLiteral("MENNYISEG"))
            ->SetAsFloat(Kerekit4Tizedes(Bizal->FieldByName(QStringLiteral("MENNYISEG"))->AsFloat())
                         + Kerekit4Tizedes(menny));
        if (arLathato)
            Bizal->FieldByName(QStringLiteral("ERTEK"))->SetAsFloat(e_egysegar->Value());
    } else {
        Bizal->Append();
        Cikk_Mezok(Cikk, Bizal);
        Bizal->FieldByName(QStringLiteral("MENNYISEG"))->SetAsFloat(Kerekit4Tizedes(menny));
        // With no visible price the value comes from the article: halmozott in the Nyomda237
        // profile, ubear elsewhere.
        double ar;
        if (arLathato)
            ar = e_egysegar->Value();
        else if (TNyomdaProfil::Aktualis().Nyomda237())
            ar = Cikk->FieldByName(QStringLiteral("halmozott"))->AsFloat();
        else
            ar = Cikk->FieldByName(QStringLiteral("ubear"))->AsFloat();
        Bizal->FieldByName(QStringLiteral("ERTEK"))->SetAsFloat(ar);
    }
    Bizal->Post();
    e_mennyiseg->SetValue(0.0);
    e_egysegar->SetValue(0.0);
    e_osszesen->SetValue(0.0);
    e_kereses->setFocus();
}

// Decides which packages the quantity comes from or goes into, checks them, then adds one line per
// package. The questions and checks come before the first Append, so a refusal or a cancelled
// window leaves the lines unchanged.
void TBizonylatForm::Tetel_Felvetele_Csomagokkal()
{
    const double menny = e_mennyiseg->Value();
    if (menny <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(S("Érvénytelen mennyiség!"));
        e_mennyiseg->setFocus();
        return;
    }
    const int cikk = Cikk->FieldByName(QStringLiteral("kod"))->AsInteger();
    TTervixCCSIRekord info;
    TervixCikkData::CCSI_Rekord_Kitoltese(cikk, true, true, info);
    TervixBizonylatGenerator::Csomag_Tipus_Ellenorzes(info.Csomag_Tipus);
    // The editor is read even when its group is hidden; Cikk_Sor_Masolasa puts the article's ubear
    // there.
    const double ar = e_egysegar->Value();
    if (!info.Ertek0EsNegativIsLehet && ar <= 0)
        throw Exception(S("Az érték nem lehet nulla vagy negatív!"));
    if (!TervixKeszletRutinok::Vedett_Cikk_Figyelmeztetes(Cikk))
        return;

    // True when an incoming quantity is put back into packages that already exist, instead of
    // forming new ones.
    const bool visszavet = TervixBizonylatGenerator::Csomagvalasztas_Bevetelnel(FIrany, FBeszerzes, info.Csomag_Tipus, false);
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    QStringList kodok;
    QList<double> mennyisegek;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    // Only outgoing movements in shops working with rolls let the selection change the requested
    // quantity, as a whole roll may differ from what was asked.
    igeny.Az_Igeny_Modosithato = tekercses && FIrany < 0;
    bool alabontas = false;
    // Existing packages are selected in this branch. The other one serves purchases whose packages
    // the user describes in a breakdown. Either way kodok and mennyisegek are filled in parallel,
    // so one index means the same package in both.
    if (visszavet || FIrany < 0 || !FBeszerzes || info.Auto) {
        if (!TervixBizonylatGenerator::Csomagkodok_Valasztasa(FIrany, FBeszerzes, cikk, menny, kodok, mennyisegek, false,
                                                              igeny, false))
            return;
    } else {
        alabontas = true;
        if (!CikkCsomagBizRendAlabontas::Bizonylat_Csomag_Alabontas(cikk, Alabontas, false, menny))
            return;
        double osszeg = 0;
        for (Alabontas->First(); !Alabontas->Eof(); Alabontas->Next()) {
            kodok << QString();
            mennyisegek << Alabontas->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
            osszeg += Alabontas->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        }
        // The sum replaces the requested quantity so that no row is lost: for a request of 100 and
        // rows of 60, 45 and 10, counting down from 100 would stop after the second, while 115
        // keeps all three.
        if (tekercses)
            igeny.Modositott_Igeny = osszeg;
        // The summing ran to the end of the set. It goes back to the first row because the loop
        // below steps through it together with kodok.
        Alabontas->First();
    }

    if (visszavet) {
        for (int i = 0; i < kodok.size(); ++i) {
            if (kodok[i].isEmpty())
                continue;
            QVariant most, eredeti;
            TervixQuery::GetSQLValue(QStringLiteral("select mennyiseg from cikk_csomag where kod = :kod"),
                                     {QStringLiteral("kod")}, {kodok[i].toInt()}, QString(), most);
            TervixQuery::GetSQLValue(QStringLiteral("select eredeti_mennyiseg from cikk_csomag where kod = :kod"),
                                     {QStringLiteral("kod")}, {kodok[i].toInt()}, QString(), eredeti);
            // A package may be refilled only up to its original quantity: one holding 70 of an
            // original 100 can take back 30, but 40 would make 110 and raises. Entries without a
            // code have no original to compare with and are skipped above.
            const double uj = Kerekit4Tizedes(most.toDouble()) + Kerekit4Tizedes(mennyisegek[i]);
            if (uj > Kerekit4Tizedes(eredeti.toDouble()))
                throw Exception(Format(S("A csomag számára megadott mennyiség túllépi az eredeti mennyiségét (%f > %f)!"),
                                       {uj, eredeti.toDouble()}));
        }
    }

    // Counts down what the lines still have to cover. A quantity changed during selection takes
    // the place of the typed one.
    double maradek = Kerekit4Tizedes(menny);
    if (igeny.Modositott_Igeny.isValid() && !igeny.Modositott_Igeny.isNull())
        maradek = Kerekit4Tizedes(igeny.Modositott_Igeny.toDouble());
    const bool ubearbol = TervixCommonTools::KAdmParam.Bizonylat_Tetel_Ar_Az_UBEARbol;
    for (int i = 0; i < kodok.size(); ++i) {
        Bizal->Append();
        Cikk_Mezok(Cikk, Bizal);
        auto b = [this](const char* n) { return Bizal->FieldByName(QString::fromLatin1(n)); };
        b("csomag_tipus")->SetAsInteger(info.Csomag_Tipus);
        b("MENNYISEG")->SetAsFloat(mennyisegek[i]);
        b("csomag_kod")->SetAsString(kodok[i]);
        // An existing package brings its own identifiers, warehouse and place into the line. Its
        // price is its own too, unless the setting asks for the article's last purchase price.
        if (!kodok[i].isEmpty()) {
            std::unique_ptr<TTervixQuery> cs(CreateTervixQuery(
                nullptr, QStringLiteral("select csomag_azonosito, megbontott, mrraktar_kod, helykod, csk_kod, kulso_azo,"
                                        " egysegar from cikk_csomag where kod = :kod")));
            cs->ParamByName(QStringLiteral("kod"))->SetAsInteger(kodok[i].toInt());
            cs->Open();
            if (!cs->IsEmpty()) {
                b("csomag_azo")->SetAsString(cs->FieldByName(QStringLiteral("csomag_azonosito"))->AsString().left(20));
                b("csomag_bontva")->SetAsBoolean(cs->FieldByName(QStringLiteral("megbontott"))->AsBoolean());
                b("csomag_mrraktar_kod")->SetValue(cs->FieldByName(QStringLiteral("mrraktar_kod"))->Value());
                b("csomag_helykod")->SetAsString(cs->FieldByName(QStringLiteral("helykod"))->AsString());
                b("csk_kod")->SetAsString(cs->FieldByName(QStringLiteral("csk_kod"))->AsString());
                b("kulso_azo")->SetAsString(cs->FieldByName(QStringLiteral("kulso_azo"))->AsString());
                b("ERTEK")->SetAsFloat(ubearbol ? info.Utolso_Beszerzesi_Ar
                                                : cs->FieldByName(QStringLiteral("egysegar"))->AsFloat());
            }
        } else {
            // Without an existing package the typed price applies. In a breakdown the codes are
            // all empty, so each pass comes through here and Next keeps Alabontas on the row that
            // belongs to index i.
            b("ERTEK")->SetAsFloat(ar);
            if (alabontas) {
                auto a = [this](const char* n) { return Alabontas->FieldByName(QString::fromLatin1(n)); };
                b("csomag_bontva")->SetAsBoolean(a("bontott")->AsBoolean());
                b("csomag_mrraktar_kod")->SetValue(a("mrraktar_kod")->Value());
                b("csomag_helykod")->SetAsString(a("helykod")->AsString());
                b("csk_kod")->SetAsString(a("csk_kod")->AsString());
                b("kulso_azo")->SetAsString(a("kulso_azo")->AsString());
                Alabontas->Next();
            }
        }
        Bizal->Post();
        // Rounding at each step removes binary remainders: 0.8 less 0.7 less 0.1 would otherwise
        // stay slightly above zero and let one more package in. Packages left over once the
        // quantity is covered are not added.
        maradek = Kerekit4Tizedes(maradek - b("MENNYISEG")->AsFloat());
        if (maradek <= 0)
            break;
    }
    e_mennyiseg->SetValue(0.0);
    e_egysegar->SetValue(0.0);
    e_osszesen->SetValue(0.0);
    e_kereses->setFocus();
}

// Removes the selected line without a question. The set is in memory, so nothing in the database
// is affected, and a failing delete is passed over.
void TBizonylatForm::BitBtn5Click()
{
    if (FLezaras_Alatt)
        return;
    try {
        if (!Bizal->IsEmpty())
            Bizal->Delete();
    } catch (const Exception&) {
    }
}

// Lets the user pick from the article register, starting at the current article, and then stands
// on the choice in the list.
void TBizonylatForm::BitBtn4Click()
{
    if (FLezaras_Alatt || !KeszletDokumentumok::KeszletCikk().Cikk_Valasztas)
        return;
    int kod = Cikk->Active() && !Cikk->IsEmpty() ? Cikk->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    if (!KeszletDokumentumok::KeszletCikk().Cikk_Valasztas(kod, false))
        return;
    if (!FSzures_CikkSzamTol.isEmpty() || !FSzures_CikkSzamIg.isEmpty()) {
        QVariant cikkszam;
        TervixQuery::GetSQLValue(QStringLiteral("select cikkszam from cikk where kod = :kod"), {QStringLiteral("kod")},
                                 {kod}, QString(), cikkszam);
        const QString sz = cikkszam.toString();
        // With a range of "12" to "129999", picking "345001" would never be found, so the range is
        // dropped. The lower limit needs no test for being empty, as no text sorts before an empty
        // one. The other filters stay and may still hide the article.
        if (sz < FSzures_CikkSzamTol || (!FSzures_CikkSzamIg.isEmpty() && sz > FSzures_CikkSzamIg)) {
            FSzures_CikkSzamTol.clear();
            FSzures_CikkSzamIg.clear();
            e_cikkcsoport->SetText(QString());
        }
    }
    Cikklista_Szurese();
    if (Cikk->Locate(QStringLiteral("kod"), kod)) {
        Cikk_Sor_Masolasa();
        e_mennyiseg->setFocus();
    } else {
        frmTervixMsgDialog::TervixShowMessage(S("A cikk nem található!"));
    }
}

void TBizonylatForm::Nev2Click()
{
    if (FLezaras_Alatt)
        return;
    // The picker works on a copy, so pkod keeps its value when the choice is cancelled.
    int kod = pkod;
    if (Partner::PartnerValasztoMegnyitas(kod, this)) {
        pkod = kod;
        l_partner->setText(pkod < 1 ? QString() : TervixCommonTools::GetPartnerData(pkod, true)->daCegnev());
    }
}

// The cost centres are read again afterwards, so entries added or renamed in the opened register
// appear in the combo. Nyomda237 passes the query of its own table.
void TBizonylatForm::SpeedButton3Click()
{
    if (KeszletDokumentumok::KeszletCikk().KtgHely_Torzs_Megnyitas)
        KeszletDokumentumok::KeszletCikk().KtgHely_Torzs_Megnyitas(
            TNyomdaProfil::Aktualis().Nyomda237() ? QStringLiteral("select * from konyvktghely") : QString());
    Ktghely->Close();
    Ktghely->Open();
}

void TBizonylatForm::TaskaPropertiesButtonClick()
{
    // The text is both the starting point and the result of the choice; the editor is changed only
    // when a job bag was chosen.
    QString szam = e_taska->Text().trimmed();
    if (Leker::LekerTaskaValasztas(szam))
        e_taska->SetText(szam);
}

// --- Ending -------------------------------------------------------------------------------------------

void TBizonylatForm::b_eldobClick()
{
    // Answering yes ends the dialog with cancel; the lines are lost when DoClose closes Bizal.
    if (frmTervixMsgDialog::TervixQuestion(S("Valóban eldobja a bizonylatot?")))
        SetModalResult(mrCancel);
}

// Asks its questions first, then settles the editors and runs the save behind the progress window.
// The dialog closes with OK only after a save without error or refusal; in the other cases it
// stays open with its lines, so the user can correct and try again.
void TBizonylatForm::btn_okClick()
{
    const QString taska = e_taska->Text().trimmed();
    if (!taska.isEmpty()) {
        TTervixTaskaData* d = TervixCommonTools::GetTaskaDataTaskaszammal(taska, true);
        // A true result stops the save. A number that belongs to no existing job bag is not
        // stopped at this point.
        if (d && d->Letezik() && TervixBizonylatGenerator::Lezart_Taska_Megszakitas(d->daSzam()))
            return;
    }
    if (de_datum->Date() > QDate::currentDate()
        && !frmTervixMsgDialog::TervixQuestion(S("A bizonylat dátuma nagyobb, mint az aktuális. Elmenti a bizonylatot?")))
        return;
    Naploz(S("A keresés törlése."));
    e_kereses->SetText(QString());
    Naploz(S("A fókusz áthelyezése a megjegyzés mezőre."));
    // If an editor still has the focus, leaving it runs its OnExit handler, so a total or price
    // typed last is worked in before the save begins.
    e_megjegyzes->setFocus();
    img_mentes->setVisible(true);
    img_mentes->setFocus();

    // Reset before each attempt, or a refusal from an earlier one would be taken as the result of
    // this one.
    FCsendes_Visszautasitas = false;
    bool hibaVolt = false;
    QString hiba;
    Progress_Modal::FolyamatFuttatas(S("Bizonylat mentése"), true, true,
                                     [this](QObject* Sender) { Bizonylat_Mentes_Futtatasa(Sender); }, hibaVolt, hiba,
                                     false);
    if (hibaVolt) {
        img_mentes->setVisible(false);
        frmTervixMsgDialog::TervixErrorMessage(hiba.isEmpty() ? S("Ismeretlen hiba") : hiba);
        return;
    }
    // A refusal without an error: the dialog stays open and no message is shown here.
    if (FCsendes_Visszautasitas) {
        img_mentes->setVisible(false);
        return;
    }
    SetModalResult(mrOk);
}

// Leaves the decision to the base class and only records it in the log.
bool TBizonylatForm::CloseQuery()
{
    const bool mehet = TTervixDevExForm::CloseQuery();
    Naploz(S("Ablak bezárhatósági kérdés. Mehet: ") + kxsystools::BoolToYesNo(mehet));
    return mehet;
}

void TBizonylatForm::DoClose(TCloseAction& Action)
{
    Naploz(S("Ablak bezárás eljárás kezdete. Action: ") + QString::number(int(Action)));
    // Set before anything is cleared, because emptying editors and closing sets fires their
    // handlers, which would start searches and queries on a form being closed. FormShow turns it
    // off again.
    FLezaras_Alatt = true;
    btn_ok->setEnabled(false);
    // Each step has its own catch, so one that fails is logged and the remaining ones still run;
    // the form is reused, and a set left open would carry over to the next voucher.
    auto lepes = [](const char* Szoveg, const std::function<void()>& f) {
        Naploz(S(Szoveg));
        try {
            f();
        } catch (const Exception& e) {
            NaplozHiba(e.Message());
        }
    };
    lepes("Táskaszám beviteli mező törlése.", [this] { e_taska->SetText(QString()); });
    lepes("Bizonylat tétel adathalmaz bezárása.", [this] { Bizal->Close(); });
    // The combo is emptied while its list is still open, so it is not left holding a code that it
    // can no longer look up.
    lepes("Költséghely legyen NULL", [this] { cb_ktghely->SetEditValue(QVariant()); });
    lepes("Költséghely adathalmaz bezárása.", [this] { Ktghely->Close(); });
    lepes("Cikk adathalmaz bezárása.", [this] { Cikk->Close(); });
    Naploz(S("Ablak bezárás mehet."));
    TTervixDevExForm::DoClose(Action);
}
